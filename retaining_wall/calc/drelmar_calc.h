#pragma once
// The retaining-wall computation: loads on one metre of wall, sliding factor,
// base pressures, the moments at the stem bottom, heel root and toe root, the
// tension steel of the three sections, and the crack checks of the bars the
// engineer chooses. Pure calculation: the forms read boxes into Module1, call
// these inside suite::RunChecked and show the results.
#include <vector>

#include "calc/cracking.h"

#include "calc/drelmar_model.h"

namespace drelmar {

// Design of one section as shown on Form2.
struct SectionResult {
  double M = 0;       // design moment, kN.m, with its sign
  double As = 0;      // tension steel after the minimum rule, cm2
  double ratio = 0;   // steel ratio in %, computed before the minimum rule
  double x = 0;       // compression depth, cm (not shown)
  double AsComp = 0;  // compression steel, cm2 (not shown)
};

// Everything Form2 shows after a compute.
struct Results {
  float Kc = 0;    // sliding safety factor, characteristic loads
  float Pmax = 0;  // base pressure at the toe end, kN/m2
  float Pmin = 0;  // at the heel end
  SectionResult stem, heel, toe;
};

// The compute guard: a grade and a waterstop option have been chosen.
bool ReadyToCompute(const Module1& m);

// Loads, stability, section moments and steel, in place on m (h1 dropped to 0
// when below D2; D1, D2, D4 turned into cm; Mk1 to Mk3, Es, XiB and the
// working values set). Run it inside suite::RunChecked on a copy of the
// program-wide values: a zero divisor (B = 0, no horizontal load, h0 = 0) or
// an absurd section raises the fault after m was partly written.
void Compute(Module1& m, Results& r);

// One row of the crack check: section thickness D (cm), characteristic
// moment Mk as the row uses it (kN.m), bar diameter d (cm), bars per metre n;
// b = 100 cm, a = 5 cm, the grade's Ec and ftk and the Es of Module1. The
// limit [sigma] is already kept to 0.001 MPa.
using suite::CrackRow;
CrackRow CheckRow(const Module1& m, float D, float Mk, double d, double n);

// The three rows of Form4 from the program-wide thicknesses and moments: stem
// (D1, Mk1), heel (D2, Mk2), toe (D4, |Mk3|), with the bars typed on each
// (read as numbers).
std::vector<CrackRow> CheckSections(const Module1& m, const std::vector<suite::TypedBars>& bars);

}  // namespace drelmar
