#pragma once
// The basic data of the worked run W1 (two openings, a waterstop, C25) as a
// compute press stores them, for tests that vary one value at a time.
#include "calc/grades.h"
#include "calc/ostrel_calc.h"
#include "testing/calc_testing.h"

namespace ostrel::testing {

inline ostrelmain W1Basic() {
  ostrelmain m;
  m.n = 2, m.Bo = 4, m.B = 10.8f, m.D = 0.9f, m.ElementCount[kPier] = 1, m.B1 = 1, m.gamma = 20;
  m.B2 = 0.9f, m.H = 5, m.f = 0.35f, m.L1 = 6, m.L2 = 8, m.h1 = 4.5f, m.h2 = 4.1f, m.W1 = 20, m.W2 = 18;
  m.BlockCount[kWall] = 3, m.BlockCount[kPier] = 3, m.BlockCount[kSlab] = 2;
  m.K = 1.2f;
  m.ho = {"3"};
  m.phi = {"26"};
  suite::StoreGrade(m, *suite::FindGrade("C25"));
  AfterBasicDataStored(m);
  return m;
}

inline BlockBoxes W1Blocks() {
  return {{{"1527", "133.5", "283.8"}, {"0.24", "-0.93", "-0.82"}},
          {{"934.1", "125.3", "111.7"}, {"-0.14", "-0.92", "-0.5"}},
          {{"1756.8", "1645.2"}, {"-3.39", "3.61"}}};
}

// Bars as a crack form reads them: diameter (cm) and number per metre.
inline suite::TypedBars Bars(double d, double n) {
  suite::TypedBars b;
  b.d = d;
  b.n = n;
  return b;
}

using suite::test_support::Faults;

}  // namespace ostrel::testing
