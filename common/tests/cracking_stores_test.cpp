/*
 * Checks that each 4-byte flag of CrackParams makes CheckFlexureCracking hold its values exactly
 * as 4-byte floats, while the default run keeps them in 8 bytes and the rounded figures shown stay
 * the same.
 */
#include <gtest/gtest.h>

#include "calc/cracking.h"
#include "calc/grades.h"
#include "core/numtext.h"
#include "testing/calc_testing.h"

using namespace suite;

namespace {

// A double fits in 4 bytes exactly when narrowing it to float and widening it back leaves it
// unchanged.
bool IsFloat(double v) { return v == static_cast<double>(static_cast<float>(v)); }

CrackMaterial C25() {
  const Grade& g = *FindGrade("C25");
  return {static_cast<double>(Es), static_cast<double>(g.Ec), static_cast<double>(g.ftk)};
}

}  // namespace

TEST(CheckFlexureCracking, FourByteStoresNarrowEachStoredValue) {
  CrackParams p;
  p.floatSection = true;
  FlexureCracking r = CheckFlexureCracking(50, 95.2f, 1.6f, 6, C25(), p);
  for (double v : {r.h0, r.As, r.section.y0, r.section.I0, r.section.W0, r.gammaM, r.sigmaCt, r.limit, r.c,
                   r.rhoTe})
    EXPECT_TRUE(IsFloat(v)) << v;
  // The steel stress and crack width stay 8-byte unless asked for.
  EXPECT_FALSE(IsFloat(r.sigmaSk));
  // Turning on this flag narrows both the steel stress and the crack width.
  p.floatSteelStress = true;
  FlexureCracking f = CheckFlexureCracking(50, 95.2f, 1.6f, 6, C25(), p);
  EXPECT_TRUE(IsFloat(f.sigmaSk));
  EXPECT_TRUE(IsFloat(f.w));

  // The shown values of the worked row do not move.
  FlexureCracking d = CheckFlexureCracking(50, 95.2f, 1.6f, 6, C25());
  // Compared at the digits each value is shown with, so narrowing moves no shown figure.
  EXPECT_EQ(test_support::Shown(f.sigmaSk, 1), test_support::Shown(d.sigmaSk, 1));
  EXPECT_EQ(test_support::Shown(f.sigmaCt, 3), test_support::Shown(d.sigmaCt, 3));
  EXPECT_EQ(test_support::Shown(f.w, 3), test_support::Shown(d.w, 3));
  EXPECT_NEAR(f.section.W0, d.section.W0, d.section.W0 * 1e-6);
}

TEST(CheckFlexureCracking, FourByteBarAreaAlone) {
  CrackParams p;
  p.floatBarArea = true;
  FlexureCracking r = CheckFlexureCracking(30, 20, 1.6f, 5, C25(), p);
  EXPECT_TRUE(IsFloat(r.As));
  // That is about 10.05 cm2 for five 1.6 cm bars, rounded once to float.
  EXPECT_EQ(r.As, static_cast<double>(static_cast<float>(3.14159 * 1.6f * 1.6f * 5 / 4)));
  // The section built on that area stays 8-byte.
  EXPECT_FALSE(IsFloat(r.section.y0));
  // Without the flag, the same area is not exact in 4 bytes.
  EXPECT_FALSE(IsFloat(CheckFlexureCracking(30, 20, 1.6f, 5, C25()).As));
}
