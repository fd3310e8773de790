#include <gtest/gtest.h>

#include <string>

#include "calc/lustrane_calc.h"
#include "core/fault.h"
#include "core/numtext.h"
#include "worked_cases.h"

using namespace lustrane;
using worked::Bars;
using suite::test_support::ExpectCrackTexts;

namespace {

using worked::Shown;
using worked::Stored;

// The upper table of a wall form as its load step shows it: the moment to
// 0.001, As to 0.01, the ratios and As' as the design stored them.
struct DesignTexts {
  const char *M, *As, *rho, *AsC, *rhoC;
};

void ExpectDesign(const Module1& m, WallMember member, int i, DesignTexts t) {
  const WallDesignRow r = WallDesign(m, member, i);
  EXPECT_EQ(Shown(r.M, 3), t.M) << i;
  EXPECT_EQ(Shown(r.As, 2), t.As) << i;
  EXPECT_EQ(Stored(r.rho), t.rho) << i;
  EXPECT_EQ(Stored(r.AsC), t.AsC) << i;
  EXPECT_EQ(Stored(r.rhoC), t.rhoC) << i;
}

Module1 ComputedA() {
  Module1 m = worked::CaseA();
  OpenTroughFrameForces(m.NoBar);
  m.Es = 200000;
  DesignNoBarWalls(m);
  return m;
}

Module1 ComputedB() {
  Module1 m = worked::CaseB();
  BracedTroughFrameForces(m.Bar);
  m.Es = 200000;
  DesignBarWalls(m);
  return m;
}

}  // namespace

// Form6 of the worked case A when it loads; case 1 is the wall design worked
// by hand (h0 = 25 cm, As0 = 1.25 cm2, As = 4.80 cm2 after the search with
// x = 1.21 cm).
TEST(NoBarWallDesign, WorkedCaseForm6) {
  const Module1 m = ComputedA();
  ExpectDesign(m, WallMember::NoBarBottom, 1, {"30.534", "4.8", "0.19", "0", "0"});
  ExpectDesign(m, WallMember::NoBarBottom, 2, {"16.555", "3.75", "0.11", "0", "0"});
  EXPECT_NEAR(m.NoBar.CompZoneX[1], 1.21, 0.005);
  // Case 2 is raised to the minimum 0.15 % of 100*25 while its ratio stays.
  EXPECT_EQ(m.NoBar.SteelAs[2], 3.75f);
  EXPECT_EQ(m.NoBar.WallSteelRatio[2], 0.11f);
  // After the press the K of case 2 (basic) is the one held.
  EXPECT_EQ(m.NoBar.SafetyFactorK, 1.2f);
}

TEST(BarWallDesign, WorkedCaseForm9AndForm10) {
  const Module1 m = ComputedB();
  ExpectDesign(m, WallMember::BarBottom, 1, {"34.431", "4.98", "0.2", "0", "0"});
  ExpectDesign(m, WallMember::BarBottom, 2, {"26.623", "4.38", "0.18", "0", "0"});
  ExpectDesign(m, WallMember::BarHalf, 1, {"-9.806", "3.75", "0.06", "0", "0"});
  ExpectDesign(m, WallMember::BarHalf, 2, {"-4.371", "3.75", "0.03", "0", "0"});
}

// A moment beyond 0.85*XiB*h0 needs compression steel; its ratio is kept
// beside the tension-steel ratio, and a second design gives the same steel.
TEST(NoBarWallDesign, CompressionSteelAndRepeatablePress) {
  Module1 m = worked::CaseA();
  m.NoBar.NetHeight = 6;  // a 6 m cantilever on a 30 cm wall
  OpenTroughFrameForces(m.NoBar);
  DesignNoBarWalls(m);
  const NoBarRoad first = m.NoBar;
  EXPECT_GT(first.SteelAsc[1], 0.0f);
  const double h0 = 25;
  EXPECT_EQ(first.SteelRatioC[1], suite::Narrow(suite::RoundN(100.0 * first.SteelAsc[1] / (100 * h0), 2)));
  EXPECT_EQ(first.SteelAsc[1], suite::Narrow(suite::RoundN(first.SteelAsc[1], 2)));
  DesignNoBarWalls(m);
  EXPECT_EQ(m.NoBar.SteelAs[1], first.SteelAs[1]);
  EXPECT_EQ(m.NoBar.SteelAsc[1], first.SteelAsc[1]);
}

// A negative joint moment at the wall bottom is carried by the start area:
// the minimum steel, with the start area's ratio 0.05 % shown.
TEST(BarWallDesign, NegativeBottomMomentTakesTheMinimum) {
  Module1 m = worked::CaseB();
  BracedTroughFrameForces(m.Bar);
  m.Bar.MomentD[1] = -5;
  DesignBarWalls(m);
  EXPECT_EQ(m.Bar.BottomSteelAs[1], 3.75f);
  EXPECT_EQ(m.Bar.BottomSteelRatio[1], 0.05f);
}

TEST(WallDesign, KThatIsNotANumberNamesItsBox) {
  Module1 m = ComputedA();
  m.NoBar.KAccidental = suite::TextField{"abc"};
  try {
    DesignNoBarWalls(m);
    FAIL();
  } catch (const suite::ConversionFault& e) {
    EXPECT_EQ(e.value(), suite::ValueId(&NoBarRoad::KAccidental));
  }
}

// The wall check's own worked rows (t1 = 0.3 m and 0.8 m, C25).
TEST(WallCracking, WorkedRows) {
  Module1 m = worked::WithGrade("C25");
  m.Es = 200000;
  m.NoBar.WallBottomThickness = 0.3f;
  m.NoBar.MomentK[1] = 20;
  m.NoBar.MomentK[2] = 20;
  auto rows = CheckWallCracking(m, WallMember::NoBarBottom, {{1, Bars(1.6f, 5)}, {2, Bars(1.6f, 5)}});
  ExpectCrackTexts(rows[0],
                   {.moment = "20", .sigmaSk = "91.5", .sigmaCt = "0.747", .limit = "1.513", .w = "0.105"}, "1");
  EXPECT_NEAR(m.NoBar.SteelAs[1], 10.0531, 1e-4);

  m.NoBar.WallBottomThickness = 0.8f;
  m.NoBar.MomentK[1] = 100;
  rows = CheckWallCracking(m, WallMember::NoBarBottom, {{1, Bars(2.2f, 8)}, {2, Bars(1.6f, 5)}});
  ExpectCrackTexts(rows[0],
                   {.moment = "100", .sigmaSk = "50.4", .sigmaCt = "0.518", .limit = "1.513", .w = "0.063"}, "1");
}

// Form6 of case A after its check: the bars' area replaces the designed
// steel of the road, so that Form6 loaded again shows it.
TEST(WallCracking, WorkedCaseForm6) {
  Module1 m = ComputedA();
  const auto rows = CheckWallCracking(m, WallMember::NoBarBottom, {{1, Bars(1.2f, 5)}, {2, Bars(1.0f, 5)}});
  ExpectCrackTexts(rows[0],
                   {.moment = "27.802", .sigmaSk = "226", .sigmaCt = "1.059", .limit = "1.513", .w = "0.242"}, "1");
  ExpectCrackTexts(rows[1],
                   {.moment = "15.093", .sigmaSk = "176.7", .sigmaCt = "0.579", .limit = "1.513", .w = "0.182"}, "2");
  EXPECT_EQ(m.NoBar.BarDiameter[1], 1.2f);
  EXPECT_EQ(m.NoBar.BarCount[2], 5.0f);
  EXPECT_EQ(Shown(WallDesign(m, WallMember::NoBarBottom, 1).As, 2), "5.65");
}

TEST(WallCracking, WorkedCaseForm9AndForm10) {
  Module1 m = ComputedB();
  auto rows = CheckWallCracking(m, WallMember::BarBottom, {{1, Bars(1.4f, 6)}, {2, Bars(1.2f, 6)}});
  ExpectCrackTexts(rows[0],
                   {.moment = "31.442", .sigmaSk = "156.5", .sigmaCt = "1.173", .limit = "1.309", .w = "0.174"}, "1");
  ExpectCrackTexts(rows[1],
                   {.moment = "24.344", .sigmaSk = "164.9", .sigmaCt = "0.919", .limit = "1.309", .w = "0.177"}, "2");
  // The half-height moment is negative: shown with its sign, checked by its size.
  rows = CheckWallCracking(m, WallMember::BarHalf, {{1, Bars(1.0f, 5)}, {2, Bars(1.0f, 5)}});
  ExpectCrackTexts(rows[0],
                   {.moment = "-8.844", .sigmaSk = "103.5", .sigmaCt = "0.339", .limit = "1.309", .w = "0.107"}, "1");
  ExpectCrackTexts(rows[1],
                   {.moment = "-3.903", .sigmaSk = "45.7", .sigmaCt = "0.15", .limit = "1.309", .w = "0.047"}, "2");
  // The with-bar design tables are untouched by the checks.
  EXPECT_EQ(Shown(WallDesign(m, WallMember::BarBottom, 1).As, 2), "4.98");
}

// The roads keep their own values: checks and computes on the braced trough
// change nothing that Form6 shows or checks with.
TEST(WallCracking, RoadsKeepTheirOwnValues) {
  Module1 m = ComputedA();
  const Module1 b = ComputedB();
  m.Bar = b.Bar;
  const NoBarRoad before = m.NoBar;
  CheckWallCracking(m, WallMember::BarBottom, {{1, Bars(1.4f, 6)}, {2, Bars(1.2f, 6)}});
  DesignBarWalls(m);
  EXPECT_EQ(m.NoBar.SteelAs, before.SteelAs);
  EXPECT_EQ(m.NoBar.MomentK, before.MomentK);
  const auto rows = CheckWallCracking(m, WallMember::NoBarBottom, {{1, Bars(1.2f, 5)}, {2, Bars(1.0f, 5)}});
  EXPECT_EQ(Shown(rows[0].sigmaSk, 1), "226");
}

// No bars, no Es (no compute yet) or no grade: the check faults.
TEST(WallCracking, ZeroDivisorsAreFaults) {
  struct Case { float d, n, Es, Ec; };
  for (Case c : {Case{0, 5, 200000, 28000}, Case{1.2f, 0, 200000, 28000}, Case{1.2f, 5, 0, 28000},
                 Case{1.2f, 5, 200000, 0}}) {
    Module1 m = ComputedA();
    m.Es = c.Es;
    m.Ec = c.Ec;
    EXPECT_THROW(suite::RunChecked([&] {
                   CheckWallCracking(m, WallMember::NoBarBottom, {{1, Bars(c.d, c.n)}, {2, Bars(1, 5)}});
                 }),
                 suite::CalcFault)
        << c.d << " " << c.n << " " << c.Es << " " << c.Ec;
  }
}

// With cross-bars: a wall bottom that needs compression steel keeps its
// ratio; after the compute the basic K is the one held.
TEST(BarWallDesign, CompressionSteelRatioAndHeldK) {
  Module1 m = worked::CaseB();
  m.Bar.NetHeight = 9;
  m.Bar.DesignDepth = 8.5f;
  ComputeBar(m);
  const BarRoad& r = m.Bar;
  EXPECT_GT(r.BottomSteelAsc[1], 0.0f);
  EXPECT_EQ(r.BottomSteelRatioC[1], suite::Narrow(suite::RoundN(r.BottomSteelAsc[1] / (100.0 * 25) * 100, 2)));
  EXPECT_EQ(WallDesign(m, WallMember::BarBottom, 1).AsC, r.BottomSteelAsc[1]);
  EXPECT_EQ(r.SafetyFactorK, 1.2f);
}
