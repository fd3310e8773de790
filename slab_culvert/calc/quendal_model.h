#pragma once
// Program-wide values of the cover-slab culvert program. Every value outlives
// a button press and starts at 0 (texts empty); nothing is reset between
// computations. Both roads (reinforced and plain walls and floor) share them.
#include "core/record.h"

#include "calc/grades.h"

namespace quendal {

// Cover a = a' of the sections (cm) and least tension steel (% of b*h0).
inline constexpr double CoverA = 4.0;
inline constexpr double MinSteelRatio = 0.15;

struct Module1 {
  // " 无汽车荷载" 1.0, " 有汽车荷载" 2.0, 0 until clicked; never stored in a file.
  float VehicleFlag = 0;
  // Grade option of Form2 or Form6: fc, ftk, Ec, ft (MPa); ConcreteGrade is not kept.
  float fc = 0, ftk = 0, Ec = 0, ft = 0;
  // 200000 MPa, set by each compute of Form2 and Form6; read by the crack checks.
  float Es = 0;

  // Inputs of Form2 and Form6 in record order (Text1 to Text8), in m and
  // kN/m3 as typed. A design turns the thicknesses it uses into cm in place:
  // Form2's compute d1, d2, d3; Form6's compute d2 only. Form4 and Form5 then
  // store the thicknesses typed on them.
  float B = 0, H = 0, d1 = 0, d2 = 0, d3 = 0, Hd = 0, gamma = 0, Ks = 0;
  // The safety factor and the friction angle (degrees) are held as typed and
  // converted to 8-byte values at every use.
  suite::TextField K, phi;

  // Vehicle pressure on the cover slab, kN/m2, characteristic and design.
  float VehiclePressureK = 0, VehiclePressureD = 0;

  // Moments (kN.m per metre), positive when the underside of the slab, the
  // inner face of the wall or the top face of the floor is in tension.
  float SlabMomentK = 0, SlabMomentD = 0;
  float WallBottomMomentK = 0, WallBottomMomentD = 0;
  float WallSpanMomentK = 0, WallSpanMomentD = 0;
  float FloorEndMomentK = 0, FloorEndMomentD = 0;
  float FloorMidMomentK = 0;  // the design value is 8-byte and not kept
  // Horizontal reaction at the wall top (kN) and depth of the zero-shear point (m).
  float WallTopReactionK = 0, WallTopReactionD = 0, ZeroShearDepth = 0;

  // Cover-slab tension steel (cm2) and its computed ratio (%), shown on Form7.
  float SlabSteelArea = 0, SlabSteelRatio = 0;

  // Section constants of the crack checks: Es/Ec, the effective tension area
  // (cm2) and the concrete tensile-stress limit [sigma] (MPa).
  float alphaE = 0, TensionArea = 0, StressLimit = 0;
};

}  // namespace quendal
