#pragma once
// Program-wide values of the on-ground flume program. Every value outlives a
// button press and starts at 0; a value keeps what its last
// writer stored, whichever form wrote it.
#include "calc/grades.h"

namespace pravik {

// Cover a = a' of the sections (cm) and least tension steel (% of b*h0).
inline constexpr double CoverA = 5.0;
inline constexpr double MinSteelRatio = 0.15;

// One row of the crack-check form: the section as checked for the bars typed
// on it. The floor row keeps its steel stress and crack width in 8 bytes; the
// wall row's are 4-byte values held here widened.
struct CheckedSection {
  float h0 = 0, As = 0, y0 = 0, I0 = 0, W0 = 0, gm = 0, sct = 0, c = 0, rhote = 0;
  double ssk = 0, w = 0;
};

struct Module1 {
  // Road chosen on the notes form (the project choice and name live in the
  // shell): 1.0 plain (Form2), 2.0 reinforced (Form3), 0 none yet.
  float CalcKind = 0;

  // Inputs shared by both roads (m, degrees); D1 and D2 in cm: results of
  // the plain road, inputs of the reinforced road.
  float H = 0, B = 0, h0 = 0, h1 = 0, h2 = 0, phi = 0, K = 0, D1 = 0, D2 = 0;

  // Each road keeps the grade chosen on its own form, so a grade clicked on
  // one form never feeds the other's guard or computation (the plain form's
  // N/cm2 would otherwise be read as MPa and the other way round).
  float ftPlain = 0;                  // Form2: ft x 100, N/cm2 (91, 110, 127, 143)
  float fc = 0, ftk = 0, ft = 0, Ec = 0;  // Form3: MPa; the grade number is not kept

  // Moments and loads of the last compute, kN.m, kN, kN/m2 per metre; bt in
  // cm. After a reinforced compute they hold the characteristic values.
  float Mwi = 0, E1 = 0, E2 = 0, E3 = 0;
  double Mwb = 0;
  float Mw = 0, absMw = 0;
  float bt = 0, G1 = 0, G2 = 0, Gs = 0, qw = 0, p = 0, Me = 0, Mm = 0, Mf = 0;

  // Set by every reinforced compute that passes its guard (MPa, cm, %).
  float XiB = 0, fy = 0, fyc = 0, Es = 0, a = 0, aPrime = 0, MinSteelRatio = 0;
  // Design of the wall and floor sections (cm2, %); x and As' are shared by
  // both sections and hold the floor's after a compute.
  float AsWall = 0, ratioWall = 0, AsFloor = 0, ratioFloor = 0, x = 0, AsPrime = 0;

  // Crack checks of the last Form4 compute; one limit for both rows.
  CheckedSection wall, floor;
  float sigmaLimit = 0;
};

}  // namespace pravik
