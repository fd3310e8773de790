#pragma once
// Computations of the transverse aqueduct program: the compute guard, the
// frame forces of the open and of the braced trough, the design of the wall
// and floor sections and their crack checks. Pure functions over Module1;
// the forms read the boxes, run these inside suite::RunChecked on a copy of
// the program-wide values (so that a fault keeps none of the results) and
// show the numbers.
#include <array>
#include <vector>

#include "calc/cracking.h"
#include "lustrane_model.h"

namespace lustrane {

// Steel centroid to the near face, a = a' (cm), and the minimum tension-steel
// ratio (% of b*h0) of every section of this program.
inline constexpr double CoverA = 5.0;
inline constexpr double MinSteelRatio = 0.15;

// ---- Compute guard ------------------------------------------------------

// After the record was written: false (return silently) when no grade was
// chosen or either K of the road reads as 0. Both K texts are converted, the
// basic one first, so a K that is not a number throws suite::ConversionFault
// naming it (&NoBarRoad::KBasic, ...) even when no grade was chosen.
bool ReadyToCompute(const Module1& m, const NoBarRoad& road);
bool ReadyToCompute(const Module1& m, const BarRoad& road);

// ---- Frame forces -------------------------------------------------------

// Open trough, per metre: each wall a cantilever fixed in the floor under the
// water and the walkway slab's moment; the floor spanning L = t1 + B between
// the wall centre lines with the wall-bottom moments at its ends and the
// water thrust of the walls as tension. Cases 1 to 7 of MomentK/MomentD,
// 5 to 7 of AxialK/AxialD, WaterDepth, FrameSpan and the walkway values;
// every stored value a 4-byte float, nothing rounded.
void OpenTroughFrameForces(NoBarRoad& r);

// Braced trough: each wall propped at its top by the cross-bar and fixed to
// the floor; one distribution step of the unbalanced joint moment between the
// wall (stiffness 3*Iw/H, mean thickness t) and the floor (2*If/L). Cases 1
// to 3 (full flume, design depth, three-quarter width). H = 0, L = 0, or t
// and t2 both 0 leave the distribution nothing to divide by: a
// division-by-zero fault.
void BracedTroughFrameForces(BarRoad& r);

// ---- Section design -------------------------------------------------------

// How the design of a section ended, for checking a result by hand.
struct DesignBranch {
  bool depthLimit = false;         // the zone reached 0.85*XiB*h0: compression steel
  bool smallZone = false;          // x < 2a': moments about the compression steel
  bool largeEccentricity = false;  // floors: the tension outside the steel layers
  bool raisedToMinimum = false;    // As raised to the minimum area
};
// Branches of the no-bar road by case (1 to 7).
using NoBarBranches = std::array<DesignBranch, 8>;
// Branches of the with-bar road by section and case (1, 2).
struct BarBranches {
  std::array<DesignBranch, 3> bottom, half, end, mid;
};

// Compute of Form2 after its guard: the forces, Es, then the wall bottom
// (cases 1, 2) in bending and the floor (cases 3 to 7) in eccentric tension.
NoBarBranches ComputeNoBar(Module1& m);
// Compute of Form3 after its guard: the forces, Es, then the wall bottom, the
// wall at half height, the floor end and the floor mid-span, each for cases
// 1 and 2.
BarBranches ComputeBar(Module1& m);

// The designs alone, with the forces in place. Each case converts its K
// text into SafetyFactorK first (accidental for the full flume, basic for
// the others); a K that is not a number throws suite::ConversionFault. Each
// fills the branches of its sections.
void DesignNoBarWalls(Module1& m, NoBarBranches* branches = nullptr);
void DesignBarWalls(Module1& m, BarBranches* branches = nullptr);
// Floor strips of 1000 mm, a = a' = 50 mm, in eccentric tension under the
// design moment's magnitude and the floor tension: cases 3 to 7 (start area
// 0.05*h0, ratios after the minimum rule), resp. the floor end and mid-span
// of cases 1 and 2 (start area 0.02*h0, ratios before it). A floor without
// tension (no water) divides by zero.
void DesignNoBarFloors(Module1& m, NoBarBranches* branches = nullptr);
void DesignBarFloors(Module1& m, BarBranches* branches = nullptr);

// ---- Wall results forms (Form6, Form9, Form10) ------------------------------

enum class WallMember {
  NoBarBottom,  // Form6: wall bottom, no cross-bars
  BarBottom,    // Form9: wall bottom, with cross-bars
  BarHalf,      // Form10: wall at half height, with cross-bars
};

// What the load step shows for case i (1, 2): the design moment (kN.m) and
// the steel as the design stored it: As, As' (cm2), rho, rho' (%).
struct WallDesignRow {
  float M = 0, As = 0, rho = 0, AsC = 0, rhoC = 0;
};
WallDesignRow WallDesign(const Module1& m, WallMember member, int i);

// One row of a crack table: the signed characteristic moment (kN.m), for the
// floors the tension (kN), and the check's steel stress, edge stress, width
// (the 4-byte values the road stores) and its limit.
using suite::CrackRow;

// A row of a crack table as the check takes it: the case the row shows and
// the bars typed on it.
struct CaseBars {
  int i = 0;
  suite::TypedBars bars;
};

// The crack check of a wall form, a row for each entry of `rows` (cases 1
// and 2), with the bars typed on it (diameter in cm and number per metre,
// read as 4-byte values), on a 100 cm strip of thickness 100*t1: writes
// BarDiameter, BarCount, SteelAs (cm2), EdgeStress, SteelStress and
// CrackWidth of the road at each row's case.
std::vector<CrackRow> CheckWallCracking(Module1& m, WallMember member, const std::vector<CaseBars>& rows);

// ---- Floor results forms (Form7, Form8, Form11, Form12) --------------------

enum class FloorMember {
  NoBarEnd,  // Form7: floor end, cases 3 and 4
  NoBarMid,  // Form8: floor mid-span, cases 5, 6 and 7
  BarEnd,    // Form11: floor end, cases 1 and 2
  BarMid,    // Form12: floor mid-span, cases 1 and 2
};

// What the load step shows for case i of a floor form: the design moment
// (kN.m) and tension (kN), the steel turned into cm2, the ratios (%) as the
// design stored them. The tension steel is the stored area over 100 in 8
// bytes, which the box rounds as every shown value (RoundN): the 8-byte
// product of the quotient and 100 decides a half, so 151.5 mm2 (1.515 *
// 100 is 151.5) shows 1.52 and 217.5 mm2 (2.175 * 100 is 217.49999999999997)
// shows 2.17. The compression steel, shown unrounded, is that quotient as
// a 4-byte value. Form8 shows no compression steel and no ratios.
struct FloorDesignRow {
  float M = 0, N = 0;
  double As = 0;
  float AsC = 0, rho = 0, rhoC = 0;
};
FloorDesignRow FloorDesign(const Module1& m, FloorMember member, int i);

// The crack check of a floor form, a row for each entry of `rows` (cases 3
// and 4 on Form7, 5 to 7 on Form8, 1 and 2 on Form11 and Form12), in N, mm
// and MPa on a 1000 mm strip of thickness 1000*t2: the transformed section
// counts the tension steel alone in its centroid and inertia and the
// designed compression steel in its area; e = e0 - (h/2 - a) signed, by its
// magnitude on Form8. Writes BarDiameter, BarCount, SteelAs (mm2), Ecc0,
// EccS (mm), EdgeStress, SteelStress and CrackWidth of the road at each
// row's case.
std::vector<CrackRow> CheckFloorCracking(Module1& m, FloorMember member, const std::vector<CaseBars>& rows);

}  // namespace lustrane
