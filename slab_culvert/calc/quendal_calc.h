#pragma once
// Computations of the cover-slab culvert: the compute guard, the
// culvert forces, the reinforced design of five sections, the crack checks
// and the plain road's safety factors. Pure functions over Module1; the forms
// read the boxes, call these inside suite::RunChecked and show the results.
#include <string>
#include <vector>

#include "calc/cracking.h"
#include "core/record.h"
#include "quendal_model.h"

namespace quendal {

// K and phi at one use, converted from their texts (ConversionFault naming
// the value, &Module1::K or &Module1::phi, when they are not numbers).
double SafetyFactorK(const Module1& m);
double FrictionAngle(const Module1& m);

// The compute guard after the file was written: false (return silently) when
// K is 0, no vehicle option or no grade was chosen. K is converted first, so
// a K that is not a number throws even when an option is missing.
bool ReadyToCompute(const Module1& m);

// ---- Forces -------------------------------------------------------------

struct ForceInputs {
  float B = 0, H = 0, d2 = 0, d3 = 0, Hd = 0, gamma = 0, Ks = 0;
  suite::TextField phi;
  float qvk = 0, qv = 0, hvk = 0, hv = 0;  // VehicleFillPressure, 4-byte
};

// Widths as the culvert holds them: sums and products in 8 bytes except the
// 4-byte results named float here and the 4-byte sums inside the earth
// pressures (hv + Hd + d2, H plus that, and the characteristic sums times gamma).
struct CulvertForces {
  float qtk = 0;
  double qt = 0;
  double Ka = 0;
  double e1k = 0, e1 = 0, e2k = 0, e2 = 0;
  float qbk = 0;
  double qb = 0;
  float SlabMomentK = 0, SlabMomentD = 0;
  float WallBottomMomentK = 0, WallBottomMomentD = 0;
  float WallTopReactionK = 0, WallTopReactionD = 0;
  float ZeroShearDepth = 0;
  double x0d = 0;
  float WallSpanMomentK = 0, WallSpanMomentD = 0;
  float FloorEndMomentK = 0, FloorEndMomentD = 0;
  float FloorMidMomentK = 0;
  double FloorMidMomentD = 0;
};

// Loads and moments per metre of the empty culvert: the cover slab simply
// supported over B + d2, each wall held at the top and fixed at the bottom
// under the trapezoidal active pressure, the floor under the uniform ground
// reaction with the wall-bottom moments at its ends.
CulvertForces CoverSlabCulvertForces(const ForceInputs& in);

// The vehicle load (stored in VehiclePressureK/D) and the forces (stored in
// the program-wide moments); returns the forces for the result tables.
CulvertForces ComputeLoadsAndForces(Module1& m);

// ---- Reinforced road (Form2) --------------------------------------------

struct SectionDesign {
  double M = 0;    // design moment as shown, with its sign
  double As = 0;   // tension steel after the minimum rule, cm2
  double rho = 0;  // ratio before the minimum rule, %, already to 0.01
};

struct ReinforcedTable {
  double qt = 0, e1 = 0, e2 = 0, qb = 0;  // design loads, kN/m2
  SectionDesign slab = {}, wallBottom = {}, wallSpan = {}, floorEnd = {}, floorMid = {};
};

// Steps after the guard of Form2's compute: vehicle load, forces, Es, the
// five designs (d2, d3, d1 end in cm).
ReinforcedTable ComputeReinforced(Module1& m);

// ---- Plain road (Form6) ---------------------------------------------------

struct PlainTable {
  double wallBottomM = 0, wallBottomK = 0;
  double wallSpanM = 0, wallSpanK = 0;
  double floorEndM = 0, floorEndK = 0;
  double floorMidM = 0, floorMidK = 0;
};

// Steps after the guard of Form6's compute: vehicle load, forces, Es, the
// cover-slab design (d2 in cm, SlabSteelArea, SlabSteelRatio) and the safety
// factors of the plain wall and floor sections (d3, d1 stay in m).
PlainTable ComputePlain(Module1& m);

// ---- Crack checks (Form4, Form5, Form7) ---------------------------------

// Bars typed for one section: diameter (cm) and number per metre, held as
// texts and converted at their first use.
using Bars = suite::TypedBars;

// A row's results, with the limit StressLimit of its check.
using suite::CrackRow;

struct SlabAndWallCracks {
  CrackRow slab, wallBottom, wallSpan;
  float limit = 0;  // [sigma], MPa
};

struct FloorCracks {
  CrackRow floorEnd, floorMid;
  float limit = 0;
};

// Form4's compute, after its thickness and moment boxes were stored in d2,
// SlabMomentK, d3 (wall-bottom box, then wall-span box), WallBottomMomentK and
// WallSpanMomentK. Sets alphaE, TensionArea and StressLimit.
SlabAndWallCracks CheckSlabAndWalls(Module1& m, const Bars& slab, const Bars& wallBottom,
                                    const Bars& wallSpan);

// Form5's compute, after its boxes were stored in d1 (twice), FloorEndMomentK
// and FloorMidMomentK. It works out the section constants from the current
// grade itself, as Form4 does, rather than reusing whatever an earlier check
// left behind.
FloorCracks CheckFloor(Module1& m, const Bars& floorEnd, const Bars& floorMid);

// Form7's check of the plain road's cover slab, with d2 (cm) and SlabMomentK
// (with its sign, unrounded) as Form6's compute left them: the row beside
// the moment it checked, as held.
CrackRow CheckPlainRoadSlab(Module1& m, const Bars& slab);

}  // namespace quendal
