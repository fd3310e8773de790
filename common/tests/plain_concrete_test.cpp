#include "calc/plain_concrete.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/fault.h"
#include "core/numtext.h"
#include "testing/calc_testing.h"

using namespace suite;

TEST(PlainConcreteThickness, WorkedThicknesses) {
  // The last one is shown as 20 (the flume's result boxes); the value is kept.
  struct Case { float K, M, ft; const char* rounded; int reevaluations; };
  for (auto c : {Case{2.0f, 10.0f, 110.0f, "25.29", 0},
                 Case{2.0f, 100.0f, 110.0f, "81.1", 3},
                 // The sign of the moment does not matter.
                 Case{2.0f, -100.0f, 110.0f, "81.1", 3},
                 Case{1.65f, -4.9535f, 91.0f, "17.78", 0}}) {
    int runs = -1;
    float h = PlainConcreteThickness(c.K, c.M, c.ft, &runs);
    EXPECT_EQ(test_support::Shown(h, 2), c.rounded) << c.M;
    EXPECT_EQ(runs, c.reevaluations) << c.M;
  }
}

TEST(PlainConcreteThickness, ReevaluatesExactlyThreeTimesAbove75) {
  // 79.99 -> 80.91 -> 81.07 -> 81.10; a fourth step would give 81.11.
  float h = PlainConcreteThickness(2.0f, 100.0f, 110.0f);
  EXPECT_DOUBLE_EQ(RoundN(h, 2), 81.10);
}

// No lower bound: the flume's result boxes show 20 cm for a thinner strip,
// and the value found is the one used further.
TEST(PlainConcreteThickness, SmallValueIsKept) {
  float h = PlainConcreteThickness(1.65f, -4.9535f, 91.0f);
  EXPECT_DOUBLE_EQ(RoundN(h, 2), 17.78);  // the value used further
}

TEST(PlainConcreteThickness, ExactlySeventyFiveIsNotReevaluated) {
  // K*M = 5625*1.705*ft/6000 puts the first value on 75 cm.
  int runs = -1;
  float h = PlainConcreteThickness(1.0f, 159.84375f, 100.0f, &runs);
  ASSERT_EQ(h, 75.0f);
  EXPECT_EQ(runs, 0);
  // A little more moment crosses the threshold, and then all three run.
  PlainConcreteThickness(1.0f, 160.0f, 100.0f, &runs);
  EXPECT_EQ(runs, 3);
}

TEST(PlainConcreteThickness, ZeroMomentGivesZero) {
  float h = -1;
  RunChecked([&] { h = PlainConcreteThickness(2.0f, 0.0f, 110.0f); });
  EXPECT_EQ(h, 0.0f);
}

TEST(PlainConcreteSafetyFactor, ShownFactorsOfC20Strips) {
  struct Case { float t; double M; const char* shown; };
  const float ft = 1.10f;  // C20
  for (auto c : {Case{0.4f, -14.12447, "3.54"}, Case{0.5f, 41.18413, "1.9"}, Case{0.8f, 50, "3.91"},
                 Case{1.0f, 50, "5.68"}, Case{1.2f, 50, "7.77"}, Case{0.4f, 14.12447, "3.54"}}) {
    EXPECT_EQ(test_support::Shown(PlainConcreteSafetyFactor(c.t, c.M, ft), 2), c.shown) << c.t << " " << c.M;
  }
}

TEST(PlainConcreteSafetyFactor, PlasticityCoefficientMeetsItsCapAt75cm) {
  // K / (ft * 1000 * t^2 / 6 / |M|) is gamma_m.
  auto gm = [](float t) {
    const double td = t;
    return PlainConcreteSafetyFactor(t, 1.0, 1.0f) / (1000 * td * td / 6);
  };
  EXPECT_NEAR(gm(0.3f), 1.705, 1e-12);
  EXPECT_NEAR(gm(0.75f), 1.705, 1e-12);
  EXPECT_NEAR(gm(0.8f), 1.66625, 1e-7);
  EXPECT_NEAR(gm(1.0f), 1.55, 1e-7);
  EXPECT_NEAR(gm(1.2f), 1.4725, 1e-7);
}

TEST(PlainConcreteSafetyFactor, ZeroMomentOrThicknessIsADivisionByZero) {
  volatile float zero = 0.0f;
  double K = 0;
  EXPECT_THROW(RunChecked([&] { K = PlainConcreteSafetyFactor(0.4f, zero, 1.10f); }), CalcFault);
  EXPECT_THROW(RunChecked([&] { K = PlainConcreteSafetyFactor(zero, 10.0, 1.10f); }), CalcFault);
}

TEST(PlainLiningEdgeStresses, WorkedLiningCrowns) {
  // Crown totals of the worked linings (d 0.5 m and 0.4 m) and the stresses
  // their results files hold.
  struct Case { double M, N; float d; double inner, outer; };
  for (auto c : {Case{71.0167096583734, 155.167006534606, 0.5f, -981.161538110323, 1417.99533949807},
                 Case{26.8700627223297, 103.30808844208, 0.4f, -527.406759977284, 890.954279869374}}) {
    const EdgeStresses s = PlainLiningEdgeStresses(c.M, c.N, c.d);
    EXPECT_NEAR(s.inner, c.inner, 1e-9 * std::fabs(c.inner)) << c.M;
    EXPECT_NEAR(s.outer, c.outer, 1e-9 * std::fabs(c.outer)) << c.M;
  }
}

TEST(PlainLiningEdgeStresses, BendingFactorIsTheProductNotTheLiteral) {
  // 1.2*6 is a hair below 7.2; a pure moment shows which one was taken.
  ASSERT_NE(1.2 * 6, 7.2);
  const EdgeStresses s = PlainLiningEdgeStresses(1.0, 0.0, 1.0f);
  EXPECT_EQ(s.outer, 1.2 * 6 * 1.0 / (1.0 * 1.0) / 1.705);
  EXPECT_EQ(s.inner, -s.outer);
  // Pure compression: both edges alike; the inner edge takes the moment's tension.
  const EdgeStresses n = PlainLiningEdgeStresses(0.0, 100.0, 0.5f);
  EXPECT_EQ(n.inner, n.outer);
  EXPECT_LT(PlainLiningEdgeStresses(10.0, 100.0, 0.5f).inner, n.inner);
}

TEST(PlainLiningEdgeStresses, ZeroThicknessIsADivisionByZero) {
  volatile float zero = 0.0f;
  EXPECT_THROW(RunChecked([&] { PlainLiningEdgeStresses(1.0, 1.0, zero); }), CalcFault);
}
