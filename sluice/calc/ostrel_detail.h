#pragma once
// Pieces the sluice's computations share among their source files.
#include "ostrel_calc.h"
#include "ostrelmain.h"

namespace ostrel::detail {

// Pressure at the sill, L1 from the upstream end, on the straight line
// between the two end pressures.
float SillPressure(const ostrelmain& m, float downstream, float upstream);

// Base pressures under the force G and moment M on the slab length L: both
// ends and the sill. Per metre along the flow for one element; over the
// slab width B as well (across = B) for the whole sluice.
PressureRow EndPressures(const ostrelmain& m, float G, float M, double across = 1.0);

// Tension steel of a 100 cm strip with effective depth h0 (cm) under the
// design moment M, and the minimum rule. The two members differ in when the
// steel search rounds its area and depth (the wall's always, the floor
// slab's only after the compression-steel branch) and in how the minimum
// rule writes its ratio and area: the wall's area from an 8-byte 0.15, the
// floor slab's from the 4-byte MinSteelRatio, against which it tests its
// ratio as a 4-byte value.
enum class Member { Wall, FloorSlab };
LayerDesign DesignLayer(const ostrelmain& m, float M, float h0, Member member);

}  // namespace ostrel::detail
