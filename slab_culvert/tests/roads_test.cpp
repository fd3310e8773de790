#include <gtest/gtest.h>

#include <utility>

#include "calc/grades.h"
#include "calc/quendal_calc.h"
#include "calc/vehicle.h"
#include "core/fault.h"
#include "core/numtext.h"
#include "testing/calc_testing.h"

using namespace quendal;

namespace {

using suite::test_support::Shown;

// The grade option clicked.
void ChooseGrade(Module1& m, const char* name) { suite::StoreGrade(m, *suite::FindGrade(name)); }

// The worked example as the basic-data form leaves it after reading its boxes.
Module1 Example() {
  Module1 m;
  m.B = 2;
  m.H = 2;
  m.d1 = 0.5f;
  m.d2 = 0.3f;
  m.d3 = 0.4f;
  m.Hd = 1;
  m.gamma = 18;
  m.Ks = 1.2f;
  m.K = suite::TextField{"1.2"};
  m.phi = suite::TextField{"30"};
  m.VehicleFlag = suite::kWithVehicle;
  ChooseGrade(m, "C20");
  return m;
}

Bars Bar(const char* d, const char* n, size_t row = 0) { return Bars{{d}, {n}, row}; }

using suite::test_support::Faults;

}  // namespace

TEST(Guard, StopsSilentlyOnZeroKOrMissingChoice) {
  Module1 m = Example();
  EXPECT_TRUE(ReadyToCompute(m));
  for (const char* zero : {"0", "0.0", " 0 "}) {
    Module1 z = Example();
    z.K = suite::TextField{zero};
    EXPECT_FALSE(ReadyToCompute(z)) << zero;
  }
  // K enters the design as the 8-byte value of its text: one too small for
  // 4 bytes is still a K, and the guard lets it compute.
  Module1 tinyK = Example();
  tinyK.K = suite::TextField{"1e-300"};
  EXPECT_TRUE(ReadyToCompute(tinyK));
  Module1 noVehicle = Example();
  noVehicle.VehicleFlag = 0;
  EXPECT_FALSE(ReadyToCompute(noVehicle));
  Module1 noGrade = Example();
  noGrade.ft = 0;
  EXPECT_FALSE(ReadyToCompute(noGrade));
  // K "0" with a friction angle that is not a number: the guard returns and
  // the angle is never converted.
  Module1 zeroK = Example();
  zeroK.K = suite::TextField{"0"};
  zeroK.phi = suite::TextField{"abc"};
  EXPECT_FALSE(ReadyToCompute(zeroK));
}

TEST(Guard, KThatIsNotANumberFailsEvenWithAnOptionMissing) {
  for (const char* bad : {" ", "", "abc"}) {
    Module1 m = Example();
    m.K = suite::TextField{bad};
    m.VehicleFlag = 0;
    try {
      ReadyToCompute(m);
      FAIL() << bad;
    } catch (const suite::ConversionFault& e) {
      EXPECT_EQ(e.value(), suite::ValueId(&Module1::K));
    }
  }
}

TEST(ReinforcedRoad, WorkedCapacityTable) {
  Module1 m = Example();
  ReinforcedTable t;
  ASSERT_FALSE(Faults([&] { t = ComputeReinforced(m); }));
  EXPECT_EQ(Shown(t.qt, 2), "61.82");
  EXPECT_EQ(Shown(t.e1, 2), "20.57");
  EXPECT_EQ(Shown(t.e2, 2), "34.97");
  EXPECT_EQ(Shown(t.qb, 2), "76.82");
  struct Row { const char* what; const SectionDesign& s; const char *M, *As, *rho; };
  for (auto r : {Row{"slab", t.slab, "40.88", "6.55", "0.25"}, {"wall bottom", t.wallBottom, "-14.12", "5.4", "0.05"},
                 {"wall span", t.wallSpan, "7.45", "5.4", "0.05"}, {"floor end", t.floorEnd, "-14.12", "6.9", "0.05"},
                 {"floor mid", t.floorMid, "41.18", "6.9", "0.08"}}) {
    EXPECT_EQ(Shown(r.s.M, 2), r.M) << r.what;
    EXPECT_EQ(Shown(r.s.As, 2), r.As) << r.what;
    EXPECT_EQ(Shown(r.s.rho, 3), r.rho) << r.what;
  }
  // The thicknesses are now in cm, as the crack forms show them.
  EXPECT_EQ(suite::NumToText(m.d2), "30");
  EXPECT_EQ(suite::NumToText(m.d3), "40");
  EXPECT_EQ(suite::NumToText(m.d1), "50");
  EXPECT_EQ(m.Es, 200000.0f);
  EXPECT_EQ(suite::NumToText(m.SlabSteelArea), "6.55");
  EXPECT_EQ(suite::NumToText(m.SlabSteelRatio), "0.25");
  // Moments as the crack forms' load steps show them.
  EXPECT_EQ(Shown(m.SlabMomentK, 2), "32.48");
  EXPECT_EQ(Shown(m.WallBottomMomentK, 2), "-10.44");
  EXPECT_EQ(Shown(m.WallSpanMomentK, 2), "5.46");
  EXPECT_EQ(Shown(m.FloorEndMomentK, 2), "-10.44");
  EXPECT_EQ(Shown(m.FloorMidMomentK, 2), "35.21");
}

TEST(ReinforcedRoad, MinimumSteelRoundsAnExactHalfUp) {
  // Int(0.5 + 100*0.15*h0)/100: on h0 = 26.5 and 33.5 cm, 0.15 % of b*h0
  // lies on an exact half of 0.01 cm2 and goes up. A short span leaves every
  // section on the minimum.
  struct Case { float t; const char* As; };
  for (Case c : {Case{0.305f, "3.98"}, {0.375f, "5.03"}}) {
    Module1 m = Example();
    m.B = 0.5f;
    m.d1 = m.d2 = m.d3 = c.t;
    ReinforcedTable t;
    ASSERT_FALSE(Faults([&] { t = ComputeReinforced(m); }));
    for (const SectionDesign* s : {&t.slab, &t.wallBottom, &t.wallSpan, &t.floorEnd, &t.floorMid})
      EXPECT_EQ(Shown(s->As, 2), c.As) << c.t;
    EXPECT_EQ(suite::NumToText(m.SlabSteelArea), c.As) << c.t;
  }
}

TEST(ReinforcedRoad, RatioOnAnExactHalfRoundsUpAndKeepsTheArea) {
  // A 0.58 m wall whose search ends at 7.83 cm2, exactly 0.145 % of 100 x 54:
  // Int(As/(100*h0)*10000 + 0.5)/100 makes it 0.15, not below the minimum.
  Module1 m = Example();
  m.d3 = 0.58f;
  m.H = 4.64f;
  ReinforcedTable t;
  ASSERT_FALSE(Faults([&] { t = ComputeReinforced(m); }));
  EXPECT_EQ(Shown(t.wallBottom.As, 2), "7.83");
  EXPECT_EQ(Shown(t.wallBottom.rho, 3), "0.15");
}

TEST(ReinforcedRoad, ThicknessesSwappedAreHandedOnInCentimetres) {
  Module1 m = Example();
  m.d1 = 0.4f;
  m.d2 = 0.3f;
  m.d3 = 0.5f;
  ASSERT_FALSE(Faults([&] { ComputeReinforced(m); }));
  // 100 * d - 4 is stored as a 4-byte h0 and 4 added back, so a thickness
  // shows as whole centimetres although 0.3 m leaves 30.000002.
  EXPECT_EQ(suite::NumToText(m.d1), "40");
  EXPECT_EQ(suite::NumToText(m.d2), "30");
  EXPECT_EQ(suite::NumToText(m.d3), "50");
  EXPECT_EQ(m.d2, static_cast<float>(static_cast<float>(100 * static_cast<double>(0.3f) - 4) + 4.0));
}

TEST(ReinforcedRoad, CrackChecksOfTheWorkedExample) {
  Module1 m = Example();
  ASSERT_FALSE(Faults([&] { ComputeReinforced(m); }));
  // Form4 and Form5 read back the moments as their load steps showed them.
  m.SlabMomentK = 32.48f;
  m.WallBottomMomentK = -10.44f;
  m.WallSpanMomentK = 5.46f;
  SlabAndWallCracks c;
  ASSERT_FALSE(Faults([&] { c = CheckSlabAndWalls(m, Bar("1.2", "6"), Bar("1.2", "5"), Bar("1.0", "5")); }));
  struct Row { const char* what; const CrackRow& r; const char *sk, *ct, *w; };
  for (auto r : {Row{"slab", c.slab, "211.6", "1.219", "0.204"}, {"wall bottom", c.wallBottom, "58.9", "0.223", "0.057"},
                 {"wall span", c.wallSpan, "44.4", "0.118", "0.041"}}) {
    EXPECT_EQ(Shown(r.r.sigmaSk, 1), r.sk) << r.what;
    EXPECT_EQ(Shown(r.r.sigmaCt, 3), r.ct) << r.what;
    EXPECT_EQ(Shown(r.r.w, 3), r.w) << r.what;
  }
  EXPECT_EQ(suite::NumToText(c.limit), "1.309");
  EXPECT_EQ(m.TensionArea, 800.0f);

  m.FloorEndMomentK = -10.44f;
  m.FloorMidMomentK = 35.21f;
  FloorCracks fl;
  ASSERT_FALSE(Faults([&] { fl = CheckFloor(m, Bar("1.2", "5"), Bar("1.4", "6")); }));
  EXPECT_EQ(Shown(fl.floorEnd.sigmaSk, 1), "46.1");
  EXPECT_EQ(Shown(fl.floorMid.sigmaSk, 1), "95.3");
  EXPECT_EQ(Shown(fl.floorEnd.sigmaCt, 3), "0.143");
  EXPECT_EQ(Shown(fl.floorMid.sigmaCt, 3), "0.475");
  EXPECT_EQ(Shown(fl.floorEnd.w, 3), "0.045");
  EXPECT_EQ(Shown(fl.floorMid.w, 3), "0.096");
  EXPECT_EQ(suite::NumToText(fl.limit), "1.309");
}

TEST(ReinforcedRoad, WallRowsShareTheWallSpanThickness) {
  Module1 m = Example();
  ASSERT_FALSE(Faults([&] { ComputeReinforced(m); }));
  SlabAndWallCracks a, b;
  ASSERT_FALSE(Faults([&] { a = CheckSlabAndWalls(m, Bar("1.2", "6"), Bar("1.2", "5"), Bar("1.0", "5")); }));
  m.d3 = 45;  // the wall-span box; it replaces the wall-bottom box's value
  ASSERT_FALSE(Faults([&] { b = CheckSlabAndWalls(m, Bar("1.2", "6"), Bar("1.2", "5"), Bar("1.0", "5")); }));
  EXPECT_NE(a.wallBottom.sigmaSk, b.wallBottom.sigmaSk);
  EXPECT_NE(a.wallSpan.sigmaSk, b.wallSpan.sigmaSk);
  EXPECT_EQ(a.slab.sigmaSk, b.slab.sigmaSk);
}

TEST(ReinforcedRoad, FloorCheckWorksOutItsOwnSectionConstants) {
  // Without a slab and wall check since the start, and after a grade change,
  // the floor check uses the current grade.
  Module1 m = Example();
  ASSERT_FALSE(Faults([&] { ComputeReinforced(m); }));
  ChooseGrade(m, "C25");
  FloorCracks fl;
  ASSERT_FALSE(Faults([&] { fl = CheckFloor(m, Bar("1.2", "5"), Bar("1.4", "6")); }));
  EXPECT_EQ(suite::NumToText(fl.limit), "1.513");
  EXPECT_EQ(m.alphaE, static_cast<float>(200000.0 / 28000.0));
  EXPECT_EQ(m.TensionArea, 800.0f);
}

TEST(ReinforcedRoad, ZeroDivisorsAndBarsOfNoSizeOfTheCrackChecks) {
  Module1 m = Example();
  ASSERT_FALSE(Faults([&] { ComputeReinforced(m); }));
  const Bars ok = Bar("1.2", "6");
  // Bars of no size are refused by their box before they divide.
  for (const Bars& none : {Bar("1.2", "0"), Bar("0", "6"), Bar("1.2", "-6"), Bar("-1.2", "6")})
    EXPECT_THROW(CheckSlabAndWalls(m, none, ok, ok), suite::ConversionFault)
        << none.diameter.text << " " << none.count.text;
  Module1 four = m;
  four.d2 = 4;  // h0 = 0
  EXPECT_TRUE(Faults([&] { CheckSlabAndWalls(four, ok, ok, ok); }));
  Module1 noGrade = m;
  noGrade.Ec = 0;
  EXPECT_TRUE(Faults([&] { CheckFloor(noGrade, ok, ok); }));
  Module1 noDesign = Example();  // Es is 0 until a basic-data compute ran
  noDesign.d1 = 50;
  noDesign.FloorEndMomentK = -10.44f;
  noDesign.FloorMidMomentK = 35.21f;
  EXPECT_TRUE(Faults([&] { CheckFloor(noDesign, ok, ok); }));
  EXPECT_FALSE(Faults([&] { CheckSlabAndWalls(m, ok, ok, ok); }));
}

TEST(ReinforcedRoad, BarTextThatIsNotANumberNamesItsBox) {
  Module1 m = Example();
  ASSERT_FALSE(Faults([&] { ComputeReinforced(m); }));
  // The slab's row (the first) holds a count that is not a number.
  try {
    CheckSlabAndWalls(m, Bar("1.2", "six", 0), Bar("1.2", "5", 1), Bar("1.0", "5", 2));
    FAIL();
  } catch (const suite::ConversionFault& e) {
    EXPECT_EQ(e.value(), suite::ValueId(&Bars::count, 0));
    EXPECT_EQ(e.text(), "six");
  }
}

TEST(ReinforcedRoad, ZeroDivisorsOfTheBasicDataCompute) {
  struct Case { const char* what; void (*change)(Module1&); };
  for (auto c : {Case{"H = 0", [](Module1& m) { m.H = 0; }}, Case{"gamma = 0", [](Module1& m) { m.gamma = 0; }},
                 Case{"gamma = 0 without vehicle",
                      [](Module1& m) {
                        m.gamma = 0;
                        m.VehicleFlag = suite::kNoVehicle;
                      }},
                 Case{"phi = 90", [](Module1& m) { m.phi = suite::TextField{"90"}; }}}) {
    Module1 m = Example();
    c.change(m);
    EXPECT_TRUE(Faults([&] { ComputeReinforced(m); })) << c.what;
  }
}

TEST(PlainRoad, WorkedSafetyFactorsAndSlab) {
  Module1 m = Example();
  PlainTable t;
  ASSERT_FALSE(Faults([&] { t = ComputePlain(m); }));
  EXPECT_EQ(Shown(t.wallBottomM, 2), "-14.12");
  EXPECT_EQ(Shown(t.wallBottomK, 2), "3.54");
  EXPECT_EQ(Shown(t.wallSpanM, 2), "7.45");
  EXPECT_EQ(Shown(t.wallSpanK, 2), "6.71");
  EXPECT_EQ(Shown(t.floorEndM, 2), "-14.12");
  EXPECT_EQ(Shown(t.floorEndK, 2), "5.53");
  EXPECT_EQ(Shown(t.floorMidM, 2), "41.18");
  EXPECT_EQ(Shown(t.floorMidK, 2), "1.9");
  // Form7's upper table; the walls and floor stay in metres.
  EXPECT_EQ(suite::NumToText(m.d2), "30");
  EXPECT_EQ(Shown(m.SlabMomentD, 2), "40.88");
  EXPECT_EQ(suite::NumToText(m.SlabSteelArea), "6.55");
  EXPECT_EQ(suite::NumToText(m.SlabSteelRatio), "0.25");
  EXPECT_EQ(m.d3, 0.4f);
  EXPECT_EQ(m.d1, 0.5f);
}

TEST(PlainRoad, SlabMinimumRoundsAnExactHalfUp) {
  for (auto [t, As] : {std::pair{0.305f, "3.98"}, {0.375f, "5.03"}}) {
    Module1 m = Example();
    m.B = 0.5f;
    m.d2 = t;
    ASSERT_FALSE(Faults([&] { ComputePlain(m); }));
    EXPECT_EQ(suite::NumToText(m.SlabSteelArea), As) << t;
    EXPECT_EQ(suite::NumToText(m.SlabSteelRatio), "0.05") << t;
  }
}

TEST(PlainRoad, SlabCrackCheckWithTheUnroundedMoment) {
  Module1 m = Example();
  ASSERT_FALSE(Faults([&] { ComputePlain(m); }));
  CrackRow r;
  ASSERT_FALSE(Faults([&] { r = CheckPlainRoadSlab(m, Bar("1.2", "6")); }));
  EXPECT_EQ(Shown(r.sigmaSk, 1), "211.6");
  EXPECT_EQ(Shown(r.sigmaCt, 3), "1.219");
  EXPECT_EQ(Shown(r.w, 3), "0.204");
  EXPECT_EQ(suite::NumToText(m.StressLimit), "1.309");
  EXPECT_EQ(suite::NumToText(m.SlabMomentK), "32.47801");
  // The row shows the moment it checked, as held.
  EXPECT_EQ(suite::NumToText(static_cast<float>(r.moment)), "32.47801");
}

TEST(PlainRoad, ZeroDivisors) {
  // A crack check before any compute of Form6: d2 = 0 and Es = 0.
  Module1 fresh;
  ChooseGrade(fresh, "C20");
  EXPECT_TRUE(Faults([&] { CheckPlainRoadSlab(fresh, Bar("1.2", "6")); }));
  // A plain section of zero thickness.
  Module1 m = Example();
  m.d1 = 0;
  EXPECT_TRUE(Faults([&] { ComputePlain(m); }));
}

TEST(CulvertConstants, CoverAndMinimumSteel) {
  EXPECT_EQ(quendal::CoverA, 4.0);
  EXPECT_EQ(quendal::MinSteelRatio, 0.15);
}
