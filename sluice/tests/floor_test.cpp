// The floor strip, the floor-slab design and the crack checks of slab and wall.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/fault.h"
#include "core/numtext.h"
#include "testing/calc_testing.h"
#include "worked_cases.h"

using namespace ostrel;
using ostrel::worked::Bars;
using ostrel::worked::Faults;
using ostrel::worked::W1Basic;
using ostrel::worked::W1Blocks;
using suite::test_support::CrackTexts;
using suite::test_support::ExpectCrackTexts;

namespace {

using suite::test_support::Shown;

// Through the stability computation, ready for the floor strip.
ostrelmain Stable(ostrelmain m, const ostrel::worked::Blocks& blocks = W1Blocks()) {
  SluiceWallAndLoads(m);
  ostrel::worked::StoreBlocks(m, blocks);
  SluiceStability(m);
  return m;
}

// Extremes over sections 0..last of all three cases, from a start of 0.
struct Extremes {
  float kMax = 0, kMin = 0, dMax = 0, dMin = 0;
};
Extremes Over(const ostrelmain& m, int last) {
  Extremes e;
  for (int c = 0; c < kSlabCases; ++c)
    for (int j = 0; j <= last; ++j) {
      e.kMax = std::max(e.kMax, m.SlabMomentK[c][j]);
      e.kMin = std::min(e.kMin, m.SlabMomentK[c][j]);
      e.dMax = std::max(e.dMax, m.SlabMomentD[c][j]);
      e.dMin = std::min(e.dMin, m.SlabMomentD[c][j]);
    }
  return e;
}

void ExpectExtremes(const ostrelmain& m, const Extremes& e) {
  EXPECT_EQ(m.SlabMkMax, e.kMax);
  EXPECT_EQ(m.SlabMkMin, e.kMin);
  EXPECT_EQ(m.SlabMdMax, e.dMax);
  EXPECT_EQ(m.SlabMdMin, e.dMin);
}

}  // namespace

TEST(FloorStrip, SectionZeroIsTheWallEndMoment) {
  ostrelmain m = Stable(W1Basic());
  FloorStripMoments(m);
  EXPECT_EQ(m.SlabMomentK[0][0], m.WallMomentK);
  EXPECT_EQ(m.SlabMomentK[2][0], m.WallMomentK);
  EXPECT_FLOAT_EQ(m.SlabMomentK[1][0], m.WallMomentK - 10 * 4.5 * 4.5 * 4.5 / 6);
  for (int c = 0; c < kSlabCases; ++c)
    for (int j = 0; j < kSections; ++j)
      EXPECT_EQ(m.SlabMomentD[c][j], static_cast<float>(1.2 * m.SlabMomentK[c][j])) << c << "," << j;
}

TEST(FloorStrip, MomentsUseTheRoundedLoads) {
  ostrelmain m = Stable(W1Basic());
  const StripAnalysis a = FloorStripMoments(m);
  for (int c = 0; c < kSlabCases; ++c) {
    EXPECT_EQ(m.StripLoad[c], static_cast<float>(suite::RoundN(a.q[c], 2)));
    EXPECT_NE(static_cast<double>(m.StripLoad[c]), a.q[c]);
    const double q = m.StripLoad[c], Pw = m.StripPointLoad[kWall][c], Mw = a.WallEndMoment[c];
    const double B2 = m.B2, Bo = m.Bo;
    const double x = 2 * B2 + Bo;  // middle of the first opening, twice over
    EXPECT_EQ(m.SlabMomentK[c][1], static_cast<float>(x * x * q / 8 + Mw - (Bo + B2) * Pw / 2)) << c;
  }
}

TEST(FloorStrip, WithoutPiersOnlySectionsZeroAndOneCount) {
  ostrelmain m = W1Basic();
  m.n = 1, m.ElementCount[kPier] = 0, m.B1 = 0, m.BlockCount[kPier] = 0;
  m = Stable(m, {{}, W1Blocks().wall, W1Blocks().slab});
  const StripAnalysis a = FloorStripMoments(m);
  EXPECT_DOUBLE_EQ(a.webWidth, 2 * static_cast<double>(m.B2));
  // The piers take no share of the shear and carry no load.
  EXPECT_EQ(m.StripPointLoad[kPier][0], 0);
  EXPECT_EQ(m.StripPointLoad[kPier][2], 0);
  // Sections 2 to 5 are computed all the same, outside the extremes.
  EXPECT_NE(m.SlabMomentK[0][5], 0);
  ExpectExtremes(m, Over(m, 1));
}

TEST(FloorStrip, ExtremesOverTheSectionsUpToN) {
  for (float n : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 2.5f, 5.5f, -1.0f}) {
    ostrelmain m = Stable(W1Basic());
    m.n = n;
    FloorStripMoments(m);
    Extremes e;
    if (n >= 0) e = Over(m, static_cast<int>(n));
    ExpectExtremes(m, e);
    EXPECT_GE(m.SlabMkMax, 0);
    EXPECT_LE(m.SlabMkMin, 0);
  }
}

TEST(FloorStrip, ExtremesDoNotCarryOverFromAnEarlierRun) {
  ostrelmain first = Stable(W1Basic());
  FloorStripMoments(first);
  ostrelmain m = first;
  m.h1 = 1;  // a different run in between, then the first data again
  m = Stable(m);
  FloorStripMoments(m);
  ASSERT_NE(m.SlabMkMax, first.SlabMkMax);
  ostrelmain again = W1Basic();
  again.SlabMkMax = m.SlabMkMax, again.SlabMkMin = -1e6f, again.SlabMdMax = 1e6f, again.SlabMdMin = -1e6f;
  again = Stable(again);
  FloorStripMoments(again);
  ExpectExtremes(again, {first.SlabMkMax, first.SlabMkMin, first.SlabMdMax, first.SlabMdMin});
}

TEST(FloorStrip, MoreOpeningsThanSectionsIsAFaultBeforeAnyResult) {
  ostrelmain m = Stable(W1Basic());
  m.n = 6;
  const ostrelmain before = m;
  EXPECT_THROW(FloorStripMoments(m), suite::CalcFault);
  EXPECT_EQ(m.StripLoad, before.StripLoad);
  EXPECT_EQ(m.SlabMomentK, before.SlabMomentK);
  m.n = 1e9f;
  EXPECT_THROW(FloorStripMoments(m), suite::CalcFault);
}

TEST(FloorStrip, ZeroDivisorsAreFaults) {
  // No piers and walls of no thickness: no web. (A wall thinner than its
  // cover is refused by its own design, so the webs go after it.)
  ostrelmain noWeb = W1Basic();
  noWeb.ElementCount[kPier] = 0;
  noWeb = Stable(noWeb);
  noWeb.B2 = 0, noWeb.WallWidth = 0;
  EXPECT_TRUE(Faults([&] { FloorStripMoments(noWeb); }));
  ostrelmain noWidth = Stable(W1Basic());
  noWidth.B = 0;
  EXPECT_TRUE(Faults([&] { FloorStripMoments(noWidth); }));
  ostrelmain ok = Stable(W1Basic());
  EXPECT_FALSE(Faults([&] { FloorStripMoments(ok); }));
}

namespace {

// A slab of D = 1.0 m in C25 with the given design extremes.
ostrelmain Slab(float mdMax, float mdMin) {
  ostrelmain m = W1Basic();
  m.D = 1.0f;
  m.SlabMdMax = mdMax;
  m.SlabMdMin = mdMin;
  return m;
}

// Design moment (kN.m) between the capacities of the areas As - 0.01 and
// As (cm2) on h0 = 95 cm, K = 1.2, C25.
float MomentJustNeeding(double As) {
  auto capacity = [](double a) {
    const double x = 300 * a / (11.9f * 100.0);
    return 100.0 * (11.9f * 100.0 * x * (95 - x / 2));
  };
  return static_cast<float>((capacity(As - 0.01) + capacity(As)) / 2 / 1.2f / 100000.0);
}

}  // namespace

TEST(FloorSlabDesign, NoMomentTakesTheMinimumOfAMetreSlab) {
  ostrelmain m = Slab(0, 0);
  const SlabDesign d = FloorSlabDesign(m);
  EXPECT_EQ(d.bottom.h0, 95);
  EXPECT_EQ(d.bottom.steel.steps, 0);
  EXPECT_EQ(d.bottom.steel.As, 4.75f);  // 0.05 % of 100 x 95
  EXPECT_EQ(m.SlabBottomAs, 14.25f);
  EXPECT_EQ(m.SlabBottomRatio, 0.05f);
  EXPECT_EQ(m.SlabTopAs, 14.25f);
  EXPECT_EQ(m.Es, 200000);
  EXPECT_EQ(m.MinSteelRatio, 0.15f);
}

TEST(FloorSlabDesign, AreaOfTheSearchIsNotRounded) {
  ostrelmain m = Slab(MomentJustNeeding(17.33), 0);
  const SlabDesign d = FloorSlabDesign(m);
  EXPECT_EQ(d.bottom.steel.AsComp, 0);
  EXPECT_EQ(Shown(m.SlabBottomAs, 2), "17.33");
  EXPECT_NE(m.SlabBottomAs, static_cast<float>(suite::RoundN(m.SlabBottomAs, 2)));
  EXPECT_EQ(m.SlabBottomRatio, 0.18f);
}

TEST(FloorSlabDesign, MinimumRuleAtTheRoundedRatio) {
  struct Case { double As; float ratio; const char* shownAs; };
  for (Case c : {Case{13.87, 0.15f, "13.87"},    // 0.146 % rounds to 0.15: kept
                 {13.68, 0.14f, "14.25"},        // 0.144 % rounds to 0.14: the minimum
                 {14.25, 0.15f, "14.25"}}) {     // exactly 0.15 is not below
    ostrelmain m = Slab(MomentJustNeeding(c.As), 0);
    FloorSlabDesign(m);
    EXPECT_EQ(m.SlabBottomRatio, c.ratio) << c.As;
    EXPECT_EQ(Shown(m.SlabBottomAs, 2), c.shownAs) << c.As;
  }
}

TEST(FloorSlabDesign, MinimumAreaFromTheFourByteRatioRoundsAnExactHalfUp) {
  // Int(MinSteelRatio*100*h0 + 0.5)/100 with the 4-byte 0.15: 0.15*h0 on an
  // exact half of 0.01 cm2 goes up.
  struct Case { float D; const char* shownAs; };
  for (Case c : {Case{0.781f, "10.97"}, {0.533f, "7.25"}, {0.645f, "8.93"}, {1.0f, "14.25"}}) {
    ostrelmain m = Slab(0, 0);
    m.D = c.D;
    FloorSlabDesign(m);
    EXPECT_EQ(Shown(m.SlabBottomAs, 2), c.shownAs) << c.D;
    EXPECT_EQ(Shown(m.SlabTopAs, 2), c.shownAs) << c.D;
    EXPECT_EQ(m.SlabBottomRatio, 0.05f) << c.D;
  }
}

TEST(FloorSlabDesign, CompressionSteelRoundsAndStaysInItsLayer) {
  ostrelmain m = Slab(300, -4000);
  const SlabDesign d = FloorSlabDesign(m);
  EXPECT_EQ(m.SlabMdMin, 4000);  // the top layer's moment as a magnitude
  ASSERT_GT(d.top.steel.AsComp, 0);
  const double x = 0.85 * 0.55 * 95;
  EXPECT_EQ(d.top.steel.x, suite::RoundN(x, 2));
  EXPECT_EQ(d.top.steel.AsComp, suite::RoundN(d.top.steel.AsComp, 2));
  EXPECT_EQ(d.top.steel.As, static_cast<float>(suite::RoundN((11.9f * 100 * x + 300 * d.top.steel.AsComp) / 300, 2)));
  EXPECT_EQ(m.SlabTopAs, static_cast<float>(d.top.steel.As));

  ostrelmain alone = Slab(300, 0);
  FloorSlabDesign(alone);
  EXPECT_EQ(m.SlabBottomAs, alone.SlabBottomAs);
  EXPECT_EQ(m.SlabBottomRatio, alone.SlabBottomRatio);
}

TEST(FloorSlabDesign, SlabSoThinThatTheCompressionSteelHasNoArmIsAFault) {
  ostrelmain noArm = Slab(100, 0);
  noArm.D = 0.1f;  // h0 = a': the compression steel has no lever arm
  EXPECT_TRUE(Faults([&] { FloorSlabDesign(noArm); }));
}

namespace {

// The steel area to 0.001 and gammaM as computed, then the crack row.
void ExpectTexts(const suite::FlexureCracking& c, const std::string& As, const std::string& gammaM,
                 const CrackTexts& row) {
  EXPECT_EQ(Shown(c.As, 3), As);
  EXPECT_EQ(suite::NumToText(c.gammaM), gammaM);
  ExpectCrackTexts(suite::CrackRowOf(c), row);
}

}  // namespace

TEST(SlabCracks, MetreSlabInC25) {
  ostrelmain m = W1Basic();
  m.Es = 200000;
  m.D = 1.0f;
  m.SlabMkMax = 100;
  m.SlabMkMin = 0;  // no hogging anywhere: the top row shows 0 beside the limit
  const SlabCracks c = CheckFloorSlabCracks(m, Bars(2.0, 5), Bars(2.0, 5));
  ExpectTexts(c.bottom, "15.708", "1.55",
              {.sigmaSk = "77", .sigmaCt = "0.373", .limit = "1.513", .w = "0.094"});
  ExpectTexts(c.top, "15.708", "1.55",
              {.sigmaSk = "0", .sigmaCt = "0", .limit = "1.513", .w = "0"});
}

TEST(SlabCracks, TopLayerTakesTheMagnitudeAndThinSlabsTheCap) {
  ostrelmain m = W1Basic();
  m.Es = 200000;
  m.D = 0.6f;
  m.SlabMkMax = 100;
  m.SlabMkMin = -100;
  const SlabCracks c = CheckFloorSlabCracks(m, Bars(2.0, 5), Bars(2.0, 5));
  EXPECT_EQ(c.top.gammaM, 1.705);  // 1.55 x (0.7 + 30/60) = 1.86 is capped
  EXPECT_EQ(c.top.sigmaSk, c.bottom.sigmaSk);
  EXPECT_EQ(c.top.w, c.bottom.w);
  EXPECT_GT(c.top.sigmaSk, 0);
}

TEST(WallCracks, WallOf80CentimetresInC25) {
  ostrelmain m = W1Basic();
  m.Es = 200000;
  m.WallThickness = 80;
  m.WallMomentK = 150;
  ExpectTexts(CheckWallCracks(m, Bars(2.2, 6)), "22.808", "1.66625",
              {.sigmaSk = "100.8", .sigmaCt = "0.793", .limit = "1.513", .w = "0.127"});
  m.WallThickness = 70;
  EXPECT_EQ(CheckWallCracks(m, Bars(2.2, 6)).gammaM, 1.705);
}

TEST(Cracks, NoBarsIsAFault) {
  ostrelmain m = W1Basic();
  m.Es = 200000, m.D = 1, m.SlabMkMax = 100, m.WallThickness = 80, m.WallMomentK = 150;
  EXPECT_TRUE(Faults([&] { CheckFloorSlabCracks(m, Bars(2.0, 5), Bars(2.0, 0)); }));
  EXPECT_TRUE(Faults([&] { CheckFloorSlabCracks(m, Bars(0, 5), Bars(2.0, 5)); }));
  EXPECT_TRUE(Faults([&] { CheckWallCracks(m, Bars(2.2, 0)); }));
  EXPECT_FALSE(Faults([&] { CheckWallCracks(m, Bars(2.2, 6)); }));
}
