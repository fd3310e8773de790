#include "calc/flume_moments.h"

#include <gtest/gtest.h>

#include "core/fault.h"
#include "core/numtext.h"

using namespace pravik;

namespace {
constexpr double kFourDecimals = 5e-5;
}

TEST(OnGroundFlumeMoments, ReferenceCaseOfThePlainDesignSet) {
  WallMoments w = FlumeWallMoments(1.5f, 0.5f, 1.5f, 30.0f, PlainDesignFactors);
  EXPECT_NEAR(w.Mwi, 6.1875, kFourDecimals);
  EXPECT_NEAR(w.E1, 3.1667, kFourDecimals);
  EXPECT_NEAR(w.E2, 0.9500, kFourDecimals);
  EXPECT_NEAR(w.E3, 0.0833, kFourDecimals);
  EXPECT_NEAR(w.Mwb, 0.2500, kFourDecimals);
  EXPECT_NEAR(w.Mw, -1.7375, kFourDecimals);

  FloorMoments f = FlumeFloorMoments(2.0f, 1.5f, 1.5f, 1.5f, 30.0f, w.Mw, w.Mwi, PlainDesignFactors);
  EXPECT_NEAR(f.bt, 7.5, kFourDecimals);
  EXPECT_NEAR(f.G1, 10.08, kFourDecimals);
  EXPECT_NEAR(f.G2, 2.52, kFourDecimals);
  EXPECT_NEAR(f.Gs, 1.2825, kFourDecimals);
  EXPECT_NEAR(f.qw, 16.5, kFourDecimals);
  EXPECT_NEAR(f.p, 25.0071, kFourDecimals);
  EXPECT_NEAR(f.Me, -2.5609, kFourDecimals);
  // Negative, but water stands in the flume: no empty-flume rule.
  EXPECT_NEAR(f.Mm, -4.9535, kFourDecimals);
  EXPECT_EQ(f.Mf, -f.Mm);
}

TEST(OnGroundFlumeMoments, GroundwaterLevels) {
  // No groundwater: only the triangle of the dry fill, Ka*c1*h0^3/3.
  WallMoments dry = FlumeWallMoments(1.5f, 0.0f, 0.0f, 30.0f, PlainDesignFactors);
  EXPECT_EQ(dry.E2, 0.0f);
  EXPECT_EQ(dry.E3, 0.0f);
  EXPECT_EQ(dry.Mwb, 0.0);
  EXPECT_NEAR(dry.E1, 0.333333 * 11.4 * 3.375 / 3, 1e-4);
  EXPECT_EQ(dry.Mw, dry.E1);

  // Groundwater up to the fill surface: no dry fill above it.
  WallMoments wet = FlumeWallMoments(1.5f, 1.5f, 0.0f, 30.0f, PlainDesignFactors);
  EXPECT_EQ(wet.E1, 0.0f);
  EXPECT_EQ(wet.E2, 0.0f);
  EXPECT_NEAR(wet.Mwb, 12 * 3.375 / 6, 1e-9);
}

TEST(OnGroundFlumeMoments, FactorSetsDifferInTheirWeights) {
  // Same flume, three sets: the fill and water moments scale with c1..c3, the
  // concrete with cc (24 kN/m3 plain, 25 reinforced).
  auto moments = [](const FlumeFactors& s) {
    WallMoments w = FlumeWallMoments(3.0f, 1.0f, 2.0f, 25.0f, s);
    return std::pair{w, FlumeFloorMoments(3.0f, 3.0f, 3.0f, 2.0f, 40.0f, w.Mw, w.Mwi, s)};
  };
  auto [wp, fp] = moments(PlainDesignFactors);
  auto [wr, fr] = moments(ReinforcedDesignFactors);
  auto [wc, fc] = moments(CharacteristicFactors);
  EXPECT_EQ(wp.Mw, wr.Mw);
  EXPECT_NEAR(wp.Mwi, 11 * 8 / 6.0, 1e-5);
  EXPECT_NEAR(wc.Mwi, 10 * 8 / 6.0, 1e-5);
  EXPECT_NEAR(wc.E1 / wp.E1, 9.5 / 11.4, 1e-6);
  EXPECT_NEAR(fp.G1, 5.04 * 3, 1e-5);
  EXPECT_NEAR(fr.G1, 5.25 * 3, 1e-5);
  EXPECT_NEAR(fc.G1, 5.0 * 3, 1e-5);
  EXPECT_NEAR(fr.G2 / fp.G2, 26.25 / 25.2, 1e-6);
  EXPECT_NEAR(fc.Gs / fp.Gs, 19 / 22.8, 1e-6);
}

TEST(OnGroundFlumeMoments, EmptyFlumeTakesTheWallMomentAsFavourable) {
  // Little fill, no water: the floor hogs at mid-span. The design sets then
  // recompute Mm with 0.95/1.2 of the wall moment; the characteristic set
  // keeps its negative value.
  struct Case { const FlumeFactors* set; double Mm; };
  for (auto c : {Case{&PlainDesignFactors, -13.69}, Case{&ReinforcedDesignFactors, -14.27},
                 Case{&CharacteristicFactors, -13.56}}) {
    WallMoments w = FlumeWallMoments(0.5f, 0.0f, 0.0f, 30.0f, *c.set);
    FloorMoments f = FlumeFloorMoments(3.0f, 3.0f, 0.5f, 0.0f, 30.0f, w.Mw, w.Mwi, *c.set);
    EXPECT_DOUBLE_EQ(suite::RoundN(f.Mm, 2), c.Mm);
  }
  // Without the rule the plain set would give -13.66.
  FlumeFactors noRule = PlainDesignFactors;
  noRule.emptyFlumeRule = false;
  WallMoments w = FlumeWallMoments(0.5f, 0.0f, 0.0f, 30.0f, noRule);
  FloorMoments f = FlumeFloorMoments(3.0f, 3.0f, 0.5f, 0.0f, 30.0f, w.Mw, w.Mwi, noRule);
  EXPECT_DOUBLE_EQ(suite::RoundN(f.Mm, 2), -13.66);
}

TEST(OnGroundFlumeMoments, WallThicknessAtOrBelowTwenty) {
  FloorMoments f = FlumeFloorMoments(2.0f, 1.5f, 1.5f, 1.5f, 20.0f, 1.0f, 6.1875f, PlainDesignFactors);
  EXPECT_EQ(f.bt, 0.0f);
  EXPECT_EQ(f.G2, 0.0f);
  EXPECT_EQ(f.Gs, 0.0f);
  // Below 20 cm the batter turns negative and is used as it is.
  FloorMoments thin = FlumeFloorMoments(2.0f, 1.5f, 1.5f, 1.5f, 15.0f, 1.0f, 6.1875f, PlainDesignFactors);
  EXPECT_LT(thin.bt, 0.0f);
  EXPECT_LT(thin.G2, 0.0f);
  EXPECT_LT(thin.Gs, 0.0f);
}

TEST(OnGroundFlumeMoments, StoresIntoTheProgramWideValues) {
  Module1 m;
  m.H = 2; m.B = 1.5f; m.h0 = 1.5f; m.h1 = 0.5f; m.h2 = 1.5f; m.phi = 30; m.D1 = 30;
  OnGroundFlumeMoments(m, PlainDesignFactors);
  EXPECT_NEAR(m.Mw, -1.7375, kFourDecimals);
  EXPECT_EQ(m.absMw, -m.Mw);
  EXPECT_NEAR(m.Mf, 4.9535, kFourDecimals);
  EXPECT_NEAR(m.p, 25.0071, kFourDecimals);
}

TEST(OnGroundFlumeMoments, ZeroDivisorsAreFaults) {
  // No wall height: the batter h0/H*(D1-20) divides by zero.
  EXPECT_THROW(suite::RunChecked([] {
                 FlumeFloorMoments(0.0f, 1.5f, 1.5f, 1.5f, 30.0f, 1.0f, 1.0f, PlainDesignFactors);
               }),
               suite::CalcFault);
  // 0/0 with no fill either.
  EXPECT_THROW(suite::RunChecked([] {
                 FlumeFloorMoments(0.0f, 1.5f, 0.0f, 1.5f, 30.0f, 1.0f, 1.0f, PlainDesignFactors);
               }),
               suite::CalcFault);
  // No width under the floor: B + 2*D1/100 = 0.
  EXPECT_THROW(suite::RunChecked([] {
                 FlumeFloorMoments(2.0f, 0.0f, 1.5f, 1.5f, 0.0f, 1.0f, 1.0f, PlainDesignFactors);
               }),
               suite::CalcFault);
}
