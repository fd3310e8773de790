#pragma once
// Program-wide values of the longitudinal aqueduct program. Every value
// outlives a button press; all start at 0. Lengths are in m as typed except
// a, the cover of the bottom steel, which is typed in cm.
#include <array>

#include "calc/grades.h"

namespace zembrol {

// Cover a' of the trough (cm; a itself is typed by the engineer) and least
// tension steel (% of b*h0).
inline constexpr double CoverA = 5.0;
inline constexpr double MinSteelRatio = 0.2;

// The two water cases; every per-case array is indexed by them.
inline constexpr int kFullTrough = 0;   // "满槽水深": water up to the wall top, Kacc
inline constexpr int kDesignDepth = 1;  // "设计水深": design water depth, Kbas
using PerCase = std::array<float, 2>;

struct Module1 {
  // Form2 inputs.
  float H = 0, B = 0, h = 0, t1 = 0, t2 = 0, t3 = 0;  // trough: heights, widths (m)
  float Lc = 0, t4 = 0, q = 0;                        // walkway slab and crowd load (kN/m2)
  float nb = 0, bb = 0, hb = 0;                       // cross-bars of one span
  float L = 0, a = 0, c = 0;                          // span (m), cover (cm), haunch (m)
  float Kbas = 0, Kacc = 0;                           // basic and accidental safety factors
  // Grade option (C20 to C30); ft is set but not used by this program.
  float ConcreteGrade = 0, fc = 0, ftk = 0, ft = 0, Ec = 0;
  // Section taken for the crack checks: 1.0 inverted T, 2.0 rectangle.
  float SectionKind = 0;
  // Steel constants, set by every compute that passed the guard; the crack
  // checks read Es, so a check before any compute divides by zero.
  float fy = 0, fyc = 0, XiB = 0, Es = 0;

  // Loads (kN/m), mid-span moments (kN.m) and the designed bottom steel:
  // compression steel AsC and tension steel As (cm2), compression depth x
  // (cm), steel ratio (%, as computed before the minimum rule).
  PerCase qk{}, qd{}, Mk{}, M{}, AsC{}, As{}, x{}, ratio{};

  // Crack checks: the bars typed on a results form (diameter cm, number in
  // the whole section) and their area, kept apart from the designed As so
  // that the upper tables go on showing the design.
  PerCase d{}, n{}, Asb{};
  PerCase sigmaSk{}, sigmaCt{}, w{};  // steel stress, edge tensile stress (MPa), crack width (mm)
  float cb = 0;                       // cover to the bar surface (cm), of the last case checked
  double sigmaLimit = 0;              // [sigma] (MPa)
};

}  // namespace zembrol
