#pragma once
// Program-wide values of the retaining-wall program. Every value outlives a
// button press; all start at 0. Lengths are in m as typed, except D1, D2 and
// D4, which a compute press that passed the guard turns into cm.
#include "calc/grades.h"

namespace drelmar {

// Cover a = a' of the sections (cm) and least tension steel (% of b*h0).
inline constexpr double CoverA = 5.0;
inline constexpr double MinSteelRatio = 0.15;

// One set of loads on a metre of wall, characteristic or design: forces in kN
// (vertical downward positive, horizontal toward the toe positive), their
// moments about the centre of the base in kN.m (positive pressing the toe),
// the sums, the end pressures and the uplift and pressure rises that the
// heel and toe moments read.
struct LoadSet {
  // Concrete: stem rectangle and batter, slab under the stem, heel taper and
  // rectangle, toe.
  float G1 = 0, G2 = 0, G3 = 0, G4 = 0, G5 = 0, G6 = 0;
  // Fill: wedge on the battered back face, over the heel above and below the
  // water, over the heel taper.
  float W1 = 0, W2 = 0, W3 = 0, W4 = 0;
  // Uplift, rectangle and triangle (upward).
  float U1 = 0, U2 = 0;
  // Earth pressure above the water, of the fill above acting over the water
  // depth, of the submerged fill.
  float E1 = 0, E2 = 0, E3 = 0;
  // Water pressure behind the wall, in front of the toe.
  float P1 = 0, P2 = 0;
  // Moments of the loads above (U1 acts at the centre and has none).
  float MG1 = 0, MG2 = 0, MG3 = 0, MG4 = 0, MG5 = 0, MG6 = 0;
  float MW1 = 0, MW2 = 0, MW3 = 0, MW4 = 0;
  float MU2 = 0, ME1 = 0, ME2 = 0, ME3 = 0, MP1 = 0, MP2 = 0;
  float SumV = 0, SumH = 0, SumM = 0;
  // Base pressures at the toe end and the heel end, kN/m2.
  float Pmax = 0, Pmin = 0;
  // Uplift heads at the toe and heel ends, their rise to the heel root and
  // over the toe; base pressure rise over the heel and to the toe root (kN/m2).
  float ut = 0, uh = 0, du = 0, dv = 0, dp = 0, dq = 0;
};

struct Module1 {
  // Form2 inputs, in record order (Text1 to Text17).
  float h0 = 0, D0 = 0, D1 = 0, B1 = 0, D2 = 0, D3 = 0, B2 = 0, D4 = 0, B = 0;
  float h = 0, h1 = 0, gamma = 0, gammaSat = 0, gammaSub = 0, phi = 0, f = 0, K = 0;
  // Grade option (C15 to C30) and waterstop option (1.0 none, 2.0 waterstop).
  float ConcreteGrade = 0, fc = 0, ftk = 0, ft = 0, Ec = 0;
  float WaterstopKind = 0;
  // Set by every compute that passes the guard; Es is read by the crack checks.
  float Es = 0, XiB = 0;
  // Characteristic moments at the stem bottom, heel root and toe root (kN.m).
  float Mk1 = 0, Mk2 = 0, Mk3 = 0;

  // Working values of the last compute: fill above the water and water above
  // the heel top (m), the two load sets and the sliding factor.
  float hd = 0, hw = 0;
  LoadSet Characteristic, Design;
  float Kc = 0;
};

}  // namespace drelmar
