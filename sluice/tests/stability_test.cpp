// The side wall, the stability loads, the block sums and the base pressures.
#include <gtest/gtest.h>

#include "calc/earth.h"
#include "core/fault.h"
#include "core/numtext.h"
#include "testing/calc_testing.h"
#include "worked_cases.h"

using namespace ostrel;
using ostrel::worked::Faults;
using ostrel::worked::StoreBlocks;
using ostrel::worked::W1Basic;

TEST(ComputeGuard, NoGradeNoComputation) {
  ostrelmain m;
  m.B2 = 0.7f;
  AfterBasicDataStored(m);
  EXPECT_EQ(m.ElementCount[kWall], 2);  // grade or not
  EXPECT_EQ(m.WallWidth, 0.7f);
  EXPECT_FALSE(ReadyToCompute(m));
  EXPECT_TRUE(ReadyToCompute(W1Basic()));
}

TEST(SluiceWallMoments, GroundwaterDepthCases) {
  ostrelmain m = W1Basic();
  const double H = m.H, g = m.gamma;
  // No groundwater: the dry triangle alone.
  m.ho = {"0"};
  WallMoments w = SluiceWallMoments(m);
  EXPECT_FLOAT_EQ(w.WallMomentK, w.Ka * g * H * H * H / 6);
  EXPECT_FLOAT_EQ(w.WallMomentD, 1.2 * w.WallMomentK);
  EXPECT_EQ(w.Mk2, 0);
  EXPECT_EQ(w.Mk4, 0);
  // Groundwater up to the top: submerged fill and water only.
  m.ho = {"5"};
  w = SluiceWallMoments(m);
  EXPECT_FLOAT_EQ(w.WallMomentK, (w.Ka + 1) * 10 * H * H * H / 6);
  EXPECT_FLOAT_EQ(w.WallMomentD, 1.2 * w.WallMomentK);
  // Groundwater above the wall top is taken as it comes (no guard).
  m.ho = {"6"};
  w = SluiceWallMoments(m);
  const double dry = H - 6;
  EXPECT_FLOAT_EQ(w.Mk1, w.Ka * g / 2 * dry * dry * (6 + dry / 3));
  EXPECT_FLOAT_EQ(w.Mk2, w.Ka * g * dry * 36 / 2);
}

TEST(SluiceWallMoments, RankineWithPiAs3_14159) {
  ostrelmain m = W1Basic();
  m.phi = {"30"};
  EXPECT_EQ(suite::test_support::Shown(SluiceWallMoments(m).Ka, 7), "0.3333327");
}

TEST(SluiceWallMoments, TextsThatAreNotNumbersFailAtTheirUse) {
  ostrelmain m = W1Basic();
  m.ho = {" "};
  EXPECT_THROW(SluiceWallAndLoads(m), suite::ConversionFault);
  m = W1Basic();
  m.phi = {"26度"};
  EXPECT_THROW(SluiceWallAndLoads(m), suite::ConversionFault);
}

TEST(SluiceWallDesign, SmallMomentTakesTheMinimumAndShowsTheComputedRatio) {
  ostrelmain m = W1Basic();
  m.H = 0.5f;
  m.ho = {"0"};
  const WallAndLoads r = SluiceWallAndLoads(m);
  EXPECT_EQ(r.wall.steel.steps, 0);
  EXPECT_EQ(r.wall.h0, 85);
  EXPECT_EQ(m.WallSteelAs, 12.75f);  // 0.15 % of 100 x 85
  EXPECT_EQ(m.WallSteelRatio, 0.05f);
  EXPECT_EQ(m.WallThickness, 90);
  EXPECT_EQ(m.Es, 200000);
  EXPECT_EQ(m.MinSteelRatio, 0.15f);
}

TEST(SluiceWallDesign, MinimumAreaRoundsAnExactHalfUp) {
  // Int(0.15*100*h0 + 0.5)/100: 0.15*h0 on an exact half of 0.01 cm2 goes up.
  struct Case { float B2; const char* shownAs; };
  for (Case c : {Case{0.645f, "8.93"}, {0.305f, "3.83"}, {0.375f, "4.88"}, {0.9f, "12.75"}}) {
    ostrelmain m = W1Basic();
    m.H = 0.5f;
    m.ho = {"0"};
    m.B2 = c.B2;
    const WallAndLoads r = SluiceWallAndLoads(m);
    EXPECT_TRUE(r.wall.minimum.raised) << c.B2;
    EXPECT_EQ(suite::NumToText(m.WallSteelAs), c.shownAs) << c.B2;
  }
}

TEST(SluiceWallDesign, SearchAreaAlwaysRounded) {
  // W2's wall: the search ends on the capacity test and the area is still
  // rounded to the 0.01 grid.
  ostrelmain m = W1Basic();
  m.gamma = 18.5f, m.H = 6.5f, m.ho = {"2.5"}, m.phi = {"32"}, m.K = 1.25f;
  suite::StoreGrade(m, *suite::FindGrade("C20"));
  const WallAndLoads r = SluiceWallAndLoads(m);
  EXPECT_EQ(r.wall.steel.AsComp, 0);
  EXPECT_EQ(r.wall.steel.As, static_cast<float>(suite::RoundN(r.wall.steel.As, 2)));
  EXPECT_EQ(suite::NumToText(m.WallSteelAs), "16.97");
  EXPECT_FALSE(r.wall.minimum.raised);

  // A wall thin enough for compression steel.
  m.B2 = 0.3f;
  const WallAndLoads thin = SluiceWallAndLoads(m);
  EXPECT_GT(thin.wall.steel.AsComp, 0);
  EXPECT_EQ(suite::NumToText(m.WallThickness), "30");  // 100*0.3 - 5 + 5 in 4 bytes
}

TEST(StabilityLoads, WithoutPiersTheirGateThrustHasNoMoment) {
  ostrelmain m = W1Basic();
  m.ElementCount[kPier] = 0;
  SluiceWallAndLoads(m);
  EXPECT_EQ(m.GateThrust[kPier], 506.25f);
  EXPECT_EQ(m.GateThrustMoment[kPier], 0);
  EXPECT_EQ(m.GateThrustMoment[kWall], 372.09375f);
}

TEST(StabilityLoads, WithoutWaterstopSeepageOverTheSlabThicknessOnly) {
  ostrelmain m = W1Basic();
  m.h2 = m.h1;
  SluiceWallAndLoads(m);
  const double D = m.D;
  EXPECT_FLOAT_EQ(m.SeepageThrustUp, D * (18 + 20) * m.B);
  EXPECT_FLOAT_EQ(m.SeepageThrustDown, D * 18 * m.B);
  EXPECT_FLOAT_EQ(m.WaterThrustMoment, m.WaterThrust * (m.h1 / 3.0 + D));
}

TEST(StabilityLoads, SlabOfNoLengthIsAFault) {
  ostrelmain m = W1Basic();
  m.L1 = 0, m.L2 = 0;
  EXPECT_TRUE(Faults([&] { SluiceWallAndLoads(m); }));
}

namespace {

// The example of one pier: G1 = 500 kN with M1 = 250 kN.m, side walls of
// 300 kN, slab 2000 kN, on L = 10 m, B = 8 m, L1 = 4 m.
ostrelmain OnePier() {
  ostrelmain m;
  m.ElementCount[kPier] = 1;
  m.ElementCount[kWall] = 2;
  m.BlockCount[kPier] = m.BlockCount[kWall] = m.BlockCount[kSlab] = 1;
  m.SlabLength = 10, m.L1 = 4, m.B = 8, m.f = 0.4f;
  m.WaterThrust = 100;
  m.GateThrustMoment[kPier] = 50;
  m.GateThrustMoment[kWall] = 25;
  StoreBlocks(m, {{{1, "500", "0.5"}}, {{1, "300", "0"}}, {{1, "2000", "0"}}});
  SluiceStability(m);
  return m;
}

}  // namespace

TEST(SluiceStability, WholeSluiceOfTheOnePierExample) {
  const ostrelmain m = OnePier();
  EXPECT_EQ(m.TotalForce, 3100);
  EXPECT_EQ(m.TotalMoment, 250);
  EXPECT_EQ(m.BasePressure[kWhole][kDownstream], 40.625f);
  EXPECT_EQ(m.BasePressure[kWhole][kUpstream], 36.875f);
  EXPECT_EQ(m.BasePressure[kWhole][kSill], 38.375f);
  EXPECT_EQ(m.BasePressure[kPier][kDownstream], 65);
  EXPECT_EQ(m.BasePressure[kPier][kUpstream], 35);
  EXPECT_EQ(m.BasePressure[kPier][kSill], 47);
  // With no water loads the totals stay, and the factor is f*V/H.
  EXPECT_EQ(m.TotalForceW, 3100);
  EXPECT_FLOAT_EQ(m.SlidingFactor, 0.4f * 3100 / 100);
}

TEST(SluiceStability, GateThrustTiltsPiersAndWallsNotTheSlab) {
  const ostrelmain m = OnePier();
  for (auto [kind, Mt] : {std::pair{kPier, 50.0}, {kWall, 25.0}}) {
    const double rise = 6 * Mt / 100;
    EXPECT_FLOAT_EQ(m.BasePressureW[kind][kDownstream], m.BasePressure[kind][kDownstream] + rise);
    EXPECT_FLOAT_EQ(m.BasePressureW[kind][kUpstream], m.BasePressure[kind][kUpstream] - rise);
    const float down = m.BasePressureW[kind][kDownstream], up = m.BasePressureW[kind][kUpstream];
    EXPECT_FLOAT_EQ(m.BasePressureW[kind][kSill], (down - up) * 0.4f + up);
  }
  EXPECT_EQ(m.BasePressureW[kSlab], m.BasePressure[kSlab]);
}

TEST(SluiceStability, PiersCountOnlyByTheirNumber) {
  ostrelmain m = OnePier();
  m.ElementCount[kPier] = 0;  // N1 = 0: whatever the pier blocks hold
  SluiceStability(m);
  EXPECT_EQ(m.KindForce[kPier], 500);
  EXPECT_EQ(m.TotalForce, 2600);
  EXPECT_EQ(m.TotalMoment, 0);
}

TEST(SluiceStability, KindWithoutBlocksContributesNothingAfterAnEarlierRun) {
  ostrelmain m = OnePier();
  m.BlockCount[kPier] = 0;
  SluiceStability(m);
  EXPECT_EQ(m.KindForce[kPier], 0);
  EXPECT_EQ(m.KindMoment[kPier], 0);
  EXPECT_EQ(m.BasePressure[kPier], PressureRow{});
  EXPECT_EQ(m.TotalForce, 2600);
  EXPECT_EQ(m.BlockForce[kPier][1], 500);  // the stored block itself stays
}

// A kind without blocks is a count: every value of the stability is that of
// one block of P 0 at S 0, for each kind, also after a run with its blocks,
// and with or without piers.
TEST(SluiceStability, KindWithoutBlocksIsOneBlockOfNoLoad) {
  for (ElementKind kind : {kPier, kWall, kSlab})
    for (float piers : {1.0f, 0.0f, 3.0f}) {
      ostrelmain none = OnePier();  // an earlier run with the kind's block
      none.ElementCount[kPier] = piers;
      none.BlockCount[kind] = 0;
      SluiceStability(none);
      ostrelmain nothing = OnePier();
      nothing.ElementCount[kPier] = piers;
      nothing.BlockForce[kind][1] = nothing.BlockArm[kind][1] = 0;
      SluiceStability(nothing);
      const std::string where = std::string(KindName(kind)) + " with " + std::to_string(piers) + " piers";
      EXPECT_EQ(none.KindForce[kind], 0) << where;
      EXPECT_EQ(none.KindMoment[kind], 0) << where;
      EXPECT_EQ(none.KindForce, nothing.KindForce) << where;
      EXPECT_EQ(none.KindMoment, nothing.KindMoment) << where;
      EXPECT_EQ(none.BasePressure, nothing.BasePressure) << where;
      EXPECT_EQ(none.BasePressureW, nothing.BasePressureW) << where;
      EXPECT_EQ(none.TotalForce, nothing.TotalForce) << where;
      EXPECT_EQ(none.TotalMoment, nothing.TotalMoment) << where;
      EXPECT_EQ(none.TotalForceW, nothing.TotalForceW) << where;
      EXPECT_EQ(none.TotalMomentW, nothing.TotalMomentW) << where;
      EXPECT_EQ(none.SlidingFactor, nothing.SlidingFactor) << where;
    }
  // No blocks at all: nothing but the water loads.
  ostrelmain m = OnePier();
  m.BlockCount[kPier] = m.BlockCount[kWall] = m.BlockCount[kSlab] = 0;
  SluiceStability(m);
  EXPECT_EQ(m.TotalForce, 0);
  EXPECT_EQ(m.TotalMoment, 0);
  EXPECT_EQ(m.BasePressure[kWhole], PressureRow{});
}

TEST(SluiceStability, PartialSumsAreFourByteValues) {
  ostrelmain m = OnePier();
  m.BlockCount[kSlab] = 3;
  StoreBlocks(m, {{{1, "500", "0.5"}}, {{1, "300", "0"}}, {{1, "0.1", "0.3"}, {2, "1e8", "1"}, {3, "-1e8", "1"}}});
  SluiceStability(m);
  // 0.1 is lost in the 4-byte sum 1e8 + 0.1 and does not come back.
  EXPECT_EQ(m.KindForce[kSlab], 0);
  EXPECT_EQ(m.KindMoment[kSlab], 0);
}

TEST(SluiceStability, ZeroDivisorsAreFaults) {
  ostrelmain noWidth = OnePier();
  noWidth.B = 0;
  EXPECT_TRUE(Faults([&] { SluiceStability(noWidth); }));
  // h2 = 0 and W1 = 0: no horizontal load at all.
  ostrelmain m = W1Basic();
  m.h2 = 0, m.W1 = 0;
  SluiceWallAndLoads(m);
  StoreBlocks(m, ostrel::worked::W1Blocks());
  EXPECT_EQ(HorizontalForceW(m), 0);
  EXPECT_TRUE(Faults([&] { SluiceStability(m); }));
  EXPECT_FALSE(Faults([&] {
    ostrelmain ok = OnePier();
    SluiceStability(ok);
  }));
}
