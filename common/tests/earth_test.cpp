#include "calc/earth.h"

#include <gtest/gtest.h>

#include "core/fault.h"

using namespace suite;

TEST(RankineActiveCoefficient, KnownAngles) {
  EXPECT_NEAR(RankineActiveCoefficient(30), 1.0 / 3.0, 1e-5);
  EXPECT_NEAR(RankineActiveCoefficient(0), 1.0, 1e-5);
  EXPECT_NEAR(RankineActiveCoefficient(25), 0.40586, 1e-4);
  // pi as 3.14159 shows in the sixth digit, not earlier.
  EXPECT_NE(RankineActiveCoefficient(30), 1.0 / 3.0);
}

TEST(SlidingSafetyFactor, FrictionOverHorizontal) {
  EXPECT_DOUBLE_EQ(SlidingSafetyFactor(0.4, 250, 100), 1.0);
}

TEST(BasePressures, EvenAndEccentric) {
  BasePressure even = BasePressures(200, 0, 4);
  EXPECT_DOUBLE_EQ(even.Pmax, 50);
  EXPECT_DOUBLE_EQ(even.Pmin, 50);
  BasePressure p = BasePressures(200, 80, 4);
  EXPECT_DOUBLE_EQ(p.Pmax, 80);
  EXPECT_DOUBLE_EQ(p.Pmin, 20);
  // Resultant outside the middle third: no redistribution.
  BasePressure tilted = BasePressures(100, 100, 4);
  EXPECT_DOUBLE_EQ(tilted.Pmax, 62.5);
  EXPECT_DOUBLE_EQ(tilted.Pmin, -12.5);
}

TEST(BasePressures, SpreadOverAWidthAcross) {
  // A whole sluice: the loads of a base 10 m long and 8 m wide per m2.
  BasePressure p = BasePressures(3100, 250, 10, 8);
  EXPECT_DOUBLE_EQ(p.Pmax, 40.625);
  EXPECT_DOUBLE_EQ(p.Pmin, 36.875);
  // Across 1 m it is the strip form, bit for bit.
  for (double M : {0.1, -7.3, 250.0}) {
    EXPECT_EQ(BasePressures(1944.3, M, 14, 1).Pmax, BasePressures(1944.3, M, 14).Pmax);
    EXPECT_EQ(BasePressures(1944.3, M, 14, 1).Pmin, BasePressures(1944.3, M, 14).Pmin);
  }
  EXPECT_THROW(RunChecked([] { BasePressures(200, 10, 4, 0); }), CalcFault);
}

TEST(EarthAndBase, ZeroDivisorsAreReportedAsFaults) {
  EXPECT_THROW(RunChecked([] { SlidingSafetyFactor(0.4, 250, 0); }), CalcFault);
  EXPECT_THROW(RunChecked([] { BasePressures(200, 10, 0); }), CalcFault);
  EXPECT_NO_THROW(RunChecked([] { BasePressures(200, 10, 4); }));
}

// A zero divisor over a zero dividend too (no friction and no horizontal
// load, no width and no load) is the division by zero, never the invalid
// operation its 0/0 would raise.
TEST(EarthAndBase, AZeroDivisorOverZeroIsADivisionByZero) {
  auto kindOf = [](auto f) {
    try {
      RunChecked(f);
    } catch (const CalcFault& e) {
      return e.kind();
    }
    return FaultKind::Other;
  };
  EXPECT_EQ(kindOf([] { SlidingSafetyFactor(0, 250, 0); }), FaultKind::DivisionByZero);
  EXPECT_EQ(kindOf([] { SlidingSafetyFactor(0.4, 0, 0); }), FaultKind::DivisionByZero);
  EXPECT_EQ(kindOf([] { BasePressures(0, 0, 0); }), FaultKind::DivisionByZero);
  EXPECT_EQ(kindOf([] { BasePressures(0, 0, 4, 0); }), FaultKind::DivisionByZero);
}
