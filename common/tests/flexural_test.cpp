#include "calc/flexural.h"

#include <gtest/gtest.h>

#include "calc/grades.h"
#include "core/fault.h"
#include "core/numtext.h"

using namespace suite;

namespace {

// C25 with the HRB335 steel, as the retaining wall widens its 4-byte values.
FlexuralMaterial C25() {
  return {.fc = static_cast<double>(FindGrade("C25")->fc),
          .fy = static_cast<double>(fy),
          .fyc = static_cast<double>(fyc),
          .XiB = static_cast<double>(XiBFloat)};
}

// Resisting moment without compression steel, N.cm (b = 100 cm).
double Capacity(double As, double h0, const FlexuralMaterial& m) {
  double x = m.fy * As / (m.fc * 100.0);
  return 100.0 * (m.fc * 100.0 * x * (h0 - x / 2.0));
}

}  // namespace

TEST(DesignFlexuralSteel, ZeroMomentKeepsStartAreaThenMinimumRaisesIt) {
  for (double M : {0.0, -40.0}) {  // a negative moment is carried at once too
    FlexuralSteel s = DesignFlexuralSteel(M, 1.2, 45, 0, C25(), {});
    EXPECT_DOUBLE_EQ(s.As, 2.25) << M;  // 0.05 % of 100 x 45
    EXPECT_EQ(s.steps, 0);
    MinimumSteel m = ApplyMinimumSteel(s.As, 45, {});
    EXPECT_DOUBLE_EQ(m.As, 6.75);
    EXPECT_DOUBLE_EQ(m.ratio, 0.05);
    EXPECT_TRUE(m.raised);
  }
}

TEST(DesignFlexuralSteel, MomentJustCarriedGivesThatGridArea) {
  FlexuralMaterial mat = C25();
  for (double target : {3.0, 10.47, 17.33}) {
    // Between the capacities of target - 0.01 and target.
    double mu = (Capacity(target - 0.01, 45, mat) + Capacity(target, 45, mat)) / 2.0;
    FlexuralSteel s = DesignFlexuralSteel(mu / 1.2 / 100000.0, 1.2, 45, 0, mat, {});
    EXPECT_EQ(NumToText(s.As), NumToText(target)) << target;
    EXPECT_EQ(s.AsComp, 0);
    EXPECT_DOUBLE_EQ(s.x, RoundN(mat.fy * target / (mat.fc * 100.0), 2));
  }
}

TEST(DesignFlexuralSteel, TooLargeMomentTakesCompressionSteel) {
  FlexuralMaterial mat = C25();
  FlexuralSteel s = DesignFlexuralSteel(900, 1.2, 45, 0, mat, {});
  double xb = 0.85 * mat.XiB * 45;  // 0.4675 h0
  EXPECT_DOUBLE_EQ(s.x, RoundN(xb, 2));
  double asComp = RoundN((1.2 * 900 * 100000.0 - 100.0 * mat.fc * 100 * xb * (45 - xb / 2)) /
                             mat.fyc / 40 / 100,
                         2);
  EXPECT_GT(asComp, 0);
  EXPECT_DOUBLE_EQ(s.AsComp, asComp);
  EXPECT_DOUBLE_EQ(s.As, RoundN((mat.fyc * asComp + mat.fc * 100 * xb) / mat.fy, 2));
}

TEST(DesignFlexuralSteel, SmallCompressionZoneNeedsCompressionSteel) {
  FlexuralMaterial mat = C25();
  // A 20 cm slab: the depth limit 0.4675 x 15 cm lies below 2a' = 10 cm.
  FlexuralSteel s = DesignFlexuralSteel(120, 1.2, 15, 0, mat, {});
  ASSERT_GT(s.AsComp, 0);
  EXPECT_DOUBLE_EQ(s.x, 10);
  EXPECT_DOUBLE_EQ(s.As, RoundN(1.2 * 120 * 100000.0 / 300 / 100 / 10, 2));
  // The lever arm h0 - a' where a program uses it.
  FlexuralParams p;
  p.a = 6;
  p.smallZoneArm = SmallZoneArm::CompressionCover;
  FlexuralSteel t = DesignFlexuralSteel(120, 1.2, 15, 0, mat, p);
  EXPECT_DOUBLE_EQ(t.As, RoundN(1.2 * 120 * 100000.0 / 300 / 100 / 10, 2));

  // Without compression steel a shallow zone keeps the area of the search.
  FlexuralSteel u = DesignFlexuralSteel(40, 1.2, 45, 0, mat, {});
  EXPECT_LT(u.x, 10);
  EXPECT_EQ(u.AsComp, 0);
  EXPECT_GT(u.As, 2.25);
  EXPECT_LT(u.As, 1.2 * 40 * 100000.0 / 300 / 100 / 40);
}

TEST(DesignFlexuralSteel, DepthLimitReachedWithMomentCarriedAtTheLimit) {
  FlexuralMaterial mat = C25();
  double xb = 0.85 * mat.XiB * 45;
  double atLimit = 100.0 * mat.fc * 100 * xb * (45 - xb / 2);
  // Just below the capacity at the limit depth, above that of every grid area
  // below it: the search leaves on the depth test.
  FlexuralSteel s = DesignFlexuralSteel(atLimit * (1 - 1e-9) / 1.2 / 100000.0, 1.2, 45, 0, mat, {});
  EXPECT_LE(s.AsComp, 0);
  EXPECT_GE(s.AsComp, -0.01);
  EXPECT_DOUBLE_EQ(s.x, RoundN(xb, 2));
  EXPECT_LE(s.As, RoundN(mat.fc * 100 * xb / mat.fy, 2));
  EXPECT_GE(s.As, RoundN(mat.fc * 100 * xb / mat.fy, 2) - 0.01);
}

TEST(DesignFlexuralSteel, StartOnFullHeightAndUnroundedDepth) {
  FlexuralParams p;
  p.startDepth = StartDepth::FullHeight;
  p.roundDepth = false;
  p.a = 5;
  FlexuralSteel s = DesignFlexuralSteel(0, 1.2, 45, 0, C25(), p);
  EXPECT_DOUBLE_EQ(s.As, 2.5);
  EXPECT_DOUBLE_EQ(s.x, 300 * 2.5 / (C25().fc * 100));
}

TEST(DesignFlexuralSteel, RoundingOnlyAfterTheCompressionSteelBranch) {
  FlexuralParams slab;
  slab.floatArea = true;
  slab.roundOnlyAfterCompressionSteel = true;
  FlexuralParams wall = slab;
  wall.roundOnlyAfterCompressionSteel = false;
  // Ended on the capacity test: the 4-byte trial area stands as it is, off
  // the 0.01 grid by the drift of its steps, and x is not rounded either.
  FlexuralSteel kept = DesignFlexuralSteel(114.3, 1.2, 45, 0, C25(), slab);
  FlexuralSteel rounded = DesignFlexuralSteel(114.3, 1.2, 45, 0, C25(), wall);
  EXPECT_EQ(kept.steps, rounded.steps);
  EXPECT_EQ(rounded.As, static_cast<double>(static_cast<float>(RoundN(kept.As, 2))));
  EXPECT_NE(kept.As, rounded.As);
  EXPECT_EQ(kept.x, C25().fy * kept.As / (C25().fc * 100.0));
  // The compression-steel branch rounds in both.
  FlexuralSteel deepSlab = DesignFlexuralSteel(900, 1.2, 45, 0, C25(), slab);
  FlexuralSteel deepWall = DesignFlexuralSteel(900, 1.2, 45, 0, C25(), wall);
  ASSERT_GT(deepSlab.AsComp, 0);
  EXPECT_EQ(deepSlab.As, deepWall.As);
  EXPECT_EQ(deepSlab.x, deepWall.x);
  EXPECT_EQ(deepSlab.AsComp, deepWall.AsComp);
}

TEST(DesignFlexuralSteel, FourByteSearchMatchesEightByteOnOrdinarySections) {
  FlexuralParams p;
  p.floatArea = p.floatDepth = p.floatCompSteel = p.floatResisting = p.floatDemand =
      p.floatDepthLimit = true;
  for (double M : {30.0, 114.3, 250.0}) {
    FlexuralSteel d = DesignFlexuralSteel(M, 1.2, 45, 0, C25(), {});
    FlexuralSteel f = DesignFlexuralSteel(M, 1.2, 45, 0, C25(), p);
    // The 4-byte trial area drifts from the grid by a few ulps per step.
    EXPECT_NEAR(f.As, d.As, 0.02) << M;
    EXPECT_EQ(static_cast<double>(static_cast<float>(f.As)), f.As);
  }
}

TEST(DesignFlexuralSteel, SearchThatStopsAdvancingOrRunsAwayIsAFault) {
  FlexuralParams p;
  p.floatArea = true;
  p.step = 1e-9;  // lost in a 4-byte area of 2.25
  EXPECT_THROW(RunChecked([&] { DesignFlexuralSteel(100, 1.2, 45, 0, C25(), p); }), CalcFault);
  // A thickness of 500 typed in m where mm were meant, under a moment that
  // needs millions of trial areas.
  EXPECT_THROW(RunChecked([&] { DesignFlexuralSteel(1e9, 1.2, 49995, 0, C25(), {}); }), CalcFault);
}

TEST(DesignFlexuralSteel, ZeroDivisorsAreReportedAsFaults) {
  FlexuralMaterial noGrade = C25();
  noGrade.fc = 0;
  EXPECT_THROW(RunChecked([&] { DesignFlexuralSteel(100, 1.2, 45, 0, noGrade, {}); }), CalcFault);
  // h0 = a': the compression steel has no lever arm.
  EXPECT_THROW(RunChecked([&] { DesignFlexuralSteel(100, 1.2, 5, 0, C25(), {}); }), CalcFault);
  EXPECT_THROW(RunChecked([&] { ApplyMinimumSteel(2.25, 0, {}); }), CalcFault);
  EXPECT_NO_THROW(RunChecked([&] { DesignFlexuralSteel(100, 1.2, 45, 0, C25(), {}); }));
}

TEST(ApplyMinimumSteel, RatioRoundedBeforeTheTest) {
  struct Case { double As; double ratio; double As_after; };
  for (Case c : {Case{6.57, 0.15, 6.57},    // 0.146 % rounds to 0.15, not below
                 Case{6.48, 0.14, 6.75},    // 0.144 % rounds to 0.14: raised, 0.14 shown
                 Case{10.47, 0.23, 10.47},  // 0.2327 %
                 Case{6.75, 0.15, 6.75}}) {
    MinimumSteel m = ApplyMinimumSteel(c.As, 45, {});
    EXPECT_DOUBLE_EQ(m.ratio, c.ratio) << c.As;
    EXPECT_DOUBLE_EQ(m.As, c.As_after) << c.As;
  }
  FlexuralParams exact;
  exact.roundRatio = false;
  EXPECT_DOUBLE_EQ(ApplyMinimumSteel(6.57, 45, exact).As, 6.75);
  FlexuralParams unroundedMin;
  unroundedMin.minSteelRatio = 0.2;
  unroundedMin.minimumArea = MinimumAreaForm::Unrounded;
  EXPECT_DOUBLE_EQ(ApplyMinimumSteel(2.0, 45.37, unroundedMin).As, 0.2 / 100.0 * 100 * 45.37);
}

// The forms of the ratio and of the minimum area agree but on an exact half
// of their last digit, where each keeps its own rounding.
TEST(ApplyMinimumSteel, EachFormRoundsAnExactHalfItsOwnWay) {
  struct Case {
    const char* what;
    MinimumAreaForm area;
    double ratio;  // minSteelRatio
    double h0;
    double As;     // the minimum area
  };
  const double floatRatio = static_cast<double>(0.15f);
  for (Case c : {Case{"RoundN(0.15/100*b*h0)", MinimumAreaForm::Rounded, 0.15, 26.5, 3.97},
                 Case{"RoundN(0.15/100*b*h0)", MinimumAreaForm::Rounded, 0.15, 59.5, 8.92},
                 Case{"Int(0.15*b*h0 + 0.5)/100", MinimumAreaForm::Hundredths, 0.15, 26.5, 3.98},
                 Case{"Int(0.15*b*h0 + 0.5)/100", MinimumAreaForm::Hundredths, 0.15, 33.5, 5.03},
                 Case{"Int(0.15*b*h0 + 0.5)/100", MinimumAreaForm::Hundredths, 0.15, 59.5, 8.93},
                 Case{"4-byte 0.15, rounded", MinimumAreaForm::Rounded, floatRatio, 15.5, 2.33},
                 Case{"4-byte 0.15, rounded", MinimumAreaForm::Rounded, floatRatio, 26.5, 3.98},
                 Case{"4-byte 0.15, Int", MinimumAreaForm::Hundredths, floatRatio, 73.1f, 10.97}}) {
    FlexuralParams p;
    p.minSteelRatio = c.ratio;
    p.minimumArea = c.area;
    EXPECT_DOUBLE_EQ(ApplyMinimumSteel(0.01, c.h0, p).As, c.As) << c.what << ", h0 " << c.h0;
  }

  // 7.83 cm2 on 54 cm is exactly 0.145 %.
  struct RatioCase { RatioForm form; double ratio; double As; };
  for (RatioCase c : {RatioCase{RatioForm::Percent, 0.14, 8.1},
                      RatioCase{RatioForm::TenThousandths, 0.15, 7.83},
                      RatioCase{RatioForm::TenThousandAs, 0.15, 7.83},
                      RatioCase{RatioForm::StripThenDepth, 0.14, 8.1}}) {
    FlexuralParams p;
    p.ratioForm = c.form;
    const MinimumSteel m = ApplyMinimumSteel(7.83, 54, p);
    EXPECT_DOUBLE_EQ(m.ratio, c.ratio) << static_cast<int>(c.form);
    EXPECT_DOUBLE_EQ(m.As, c.As) << static_cast<int>(c.form);
  }

  // A 4-byte minimum ratio: a ratio of exactly 0.15 %, held as the 4-byte
  // value it is, is not below it; held in 8 bytes it would be.
  FlexuralParams held;
  held.minSteelRatio = floatRatio;
  held.floatRatio = true;
  EXPECT_FALSE(ApplyMinimumSteel(6.75, 45, held).raised);
  EXPECT_EQ(ApplyMinimumSteel(6.75, 45, held).ratio, static_cast<double>(0.15f));
  held.floatRatio = false;
  EXPECT_TRUE(ApplyMinimumSteel(6.75, 45, held).raised);
}

