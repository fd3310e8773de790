#include "calc/flume_rc.h"

#include <gtest/gtest.h>

#include "calc/flume_plain.h"
#include "calc/grades.h"
#include "core/fault.h"
#include "core/numtext.h"
#include "testing/calc_testing.h"

using namespace pravik;

namespace {

// The worked flume: 3 m walls and width, 3 m of fill with 1 m of groundwater,
// empty, phi 25, K 1.35, both sections 40 cm.
Module1 WorkedFlume() {
  Module1 m;
  m.H = 3; m.B = 3; m.h0 = 3; m.h1 = 1; m.h2 = 0; m.phi = 25; m.K = 1.35f; m.D1 = 40; m.D2 = 40;
  ChooseReinforcedGrade(m, *suite::FindGrade("C25"));
  return m;
}

std::optional<ReinforcedDesign> Compute(Module1& m) {
  std::optional<ReinforcedDesign> d;
  suite::RunChecked([&] { d = ComputeReinforcedRoad(m); });
  return d;
}

// The crack-check form's eight boxes as typed.
struct CrackTyped {
  float D1 = 0, Mw = 0, dWall = 0, nWall = 0;
  float D2 = 0, Mf = 0, dFloor = 0, nFloor = 0;
};
const CrackTyped kWorkedBars{40, 35.8f, 1.2f, 6, 40, 31.5f, 1.2f, 6};

// What the crack form's button does with them: the thicknesses and moments
// stored, the bars handed on to the check.
std::vector<suite::CrackRow> CheckTyped(Module1& m, const CrackTyped& t) {
  m.D1 = t.D1;
  m.Mw = t.Mw;
  m.D2 = t.D2;
  m.Mf = t.Mf;
  return CheckSections(m, {suite::test_support::Bars(t.dWall, t.nWall), suite::test_support::Bars(t.dFloor, t.nFloor)});
}

// What the forms show: the design table of Form3, the load step and the
// result table of Form4.
using suite::test_support::Shown;
std::array<std::string, 7> ReinforcedResultTexts(const ReinforcedDesign& d) {
  return {Shown(d.Mw, 2), Shown(d.AsWall, 2), Shown(d.ratioWall, 3), Shown(d.Me, 2),
          Shown(d.Mm, 2), Shown(d.AsFloor, 2), Shown(d.ratioFloor, 3)};
}
std::array<std::string, 4> CrackFormLoadTexts(const Module1& m) {
  return {suite::NumToText(m.D1), Shown(m.Mw, 1), suite::NumToText(m.D2), Shown(m.Mf, 1)};
}
std::array<std::string, 8> CrackResultTexts(const Module1& m) {
  return {Shown(m.wall.ssk, 1),  Shown(m.wall.sct, 3),  Shown(m.sigmaLimit, 3),  Shown(m.wall.w, 3),
          Shown(m.floor.ssk, 1), Shown(m.floor.sct, 3), Shown(m.sigmaLimit, 3), Shown(m.floor.w, 3)};
}

}  // namespace

TEST(FlumeReinforcedRoad, GradeOptionsStoreTheRowInMegapascal) {
  Module1 m;
  ChooseReinforcedGrade(m, *suite::FindGrade("C20"));
  EXPECT_EQ(m.fc, 9.6f);
  EXPECT_EQ(m.ftk, 1.54f);
  EXPECT_EQ(m.ft, 1.10f);
  EXPECT_EQ(m.Ec, 25500.0f);
  EXPECT_EQ(m.ftPlain, 0.0f);  // the plain form's grade is its own
}

TEST(FlumeReinforcedRoad, WorkedCaseDesign) {
  Module1 m = WorkedFlume();
  auto d = Compute(m);
  ASSERT_TRUE(d);
  // The floor search stops at 5.01 cm2 (ratio 0.14 %), raised to the minimum
  // 0.15 % of 35 cm while the computed ratio stays the one shown.
  std::array<std::string, 7> expected{"42.91", "5.64", "0.16", "38.24", "20.2", "5.25", "0.14"};
  EXPECT_EQ(ReinforcedResultTexts(*d), expected);
  EXPECT_EQ(m.D1, 40.0f);
  EXPECT_EQ(m.D2, 40.0f);
  EXPECT_EQ(m.Es, 200000.0f);
  EXPECT_EQ(m.AsPrime, 0.0f);
}

TEST(FlumeReinforcedRoad, MinimumFromTheFourByteRatioRoundsAnExactHalfUp) {
  // A low flume whose sections take the minimum: 0.15 % of h0 = 15.5 and
  // 26.5 cm lies on an exact half of 0.01 cm2, and the program's 4-byte 0.15
  // takes it up.
  Module1 m = WorkedFlume();
  m.H = 0.5f; m.B = 0.5f; m.h0 = 0.5f; m.h1 = 0; m.D1 = 20.5f; m.D2 = 31.5f;
  auto d = Compute(m);
  ASSERT_TRUE(d);
  EXPECT_EQ(Shown(d->AsWall, 2), "2.33");
  EXPECT_EQ(Shown(d->AsFloor, 2), "3.98");
  EXPECT_EQ(m.MinSteelRatio, 0.15f);
  m = WorkedFlume();
  m.H = 0.5f; m.B = 0.5f; m.h0 = 0.5f; m.h1 = 0; m.D1 = 31.5f; m.D2 = 20.5f;
  d = Compute(m);
  ASSERT_TRUE(d);
  EXPECT_EQ(Shown(d->AsWall, 2), "3.98");
  EXPECT_EQ(Shown(d->AsFloor, 2), "2.33");
}

TEST(FlumeReinforcedRoad, LeavesTheCharacteristicMomentsForTheCrackForm) {
  Module1 m = WorkedFlume();
  Compute(m);
  EXPECT_NEAR(m.Mw, 35.76, 0.005);
  EXPECT_NEAR(m.Mf, 31.55, 0.005);
  EXPECT_EQ(m.absMw, m.Mw);
  std::array<std::string, 4> expected{"40", "35.8", "40", "31.5"};
  EXPECT_EQ(CrackFormLoadTexts(m), expected);
}

TEST(FlumeReinforcedRoad, WithoutItsOwnGradeNothingChanges) {
  Module1 m;
  m.H = 3; m.B = 3; m.h0 = 3; m.h1 = 1; m.phi = 25; m.K = 1.35f; m.D1 = 40; m.D2 = 40;
  m.Mw = 7;
  // A grade clicked on the plain form does not count here.
  ChoosePlainGrade(m, *suite::FindGrade("C25"));
  EXPECT_FALSE(ComputeReinforcedRoad(m));
  EXPECT_EQ(m.Mw, 7.0f);
  EXPECT_EQ(m.Es, 0.0f);
}

TEST(FlumeReinforcedRoad, FloorSearchStartsAgainWithoutCompressionSteel) {
  // A 15 cm wall under 3 m of fill needs compression steel; the floor of
  // 50 cm does not, and its search must not inherit the wall's As'.
  Module1 m = WorkedFlume();
  m.D1 = 15;
  m.D2 = 50;
  auto d = Compute(m);
  ASSERT_TRUE(d);
  EXPECT_EQ(m.AsPrime, 0.0f);
  EXPECT_GT(d->AsWall, 0.4675 * 10 * 11.9 * 100 / 300);  // beyond the depth limit
  EXPECT_EQ(m.D1, 15.0f);
  EXPECT_EQ(m.D2, 50.0f);
}

TEST(CrackChecks, WorkedCase) {
  Module1 m = WorkedFlume();
  Compute(m);
  suite::RunChecked([&] { CheckTyped(m, kWorkedBars); });
  std::array<std::string, 8> expected{"173.3", "0.765", "1.513", "0.186", "152.4", "0.673", "1.513", "0.163"};
  EXPECT_EQ(CrackResultTexts(m), expected);
  // The typed values replace the program-wide ones.
  EXPECT_EQ(m.Mw, 35.8f);
  EXPECT_EQ(m.Mf, 31.5f);
  // Wall row in 4 bytes; the floor's steel stress and crack width in 8.
  EXPECT_EQ(m.wall.ssk, static_cast<double>(static_cast<float>(m.wall.ssk)));
  EXPECT_EQ(m.wall.w, static_cast<double>(static_cast<float>(m.wall.w)));
  EXPECT_NE(m.floor.ssk, static_cast<double>(static_cast<float>(m.floor.ssk)));
  EXPECT_NEAR(m.wall.rhote, 0.03, 1e-8);  // raised from 0.0068
  EXPECT_NEAR(m.wall.c, 4.4, 1e-6);
}

TEST(CrackChecks, FormRowsAreTheWallThenTheFloorBesideTheOneLimit) {
  Module1 m = WorkedFlume();
  Compute(m);
  // The form's boxes as typed: the thicknesses and moments stored, the bars
  // handed on.
  m.D1 = kWorkedBars.D1;
  m.Mw = kWorkedBars.Mw;
  m.D2 = kWorkedBars.D2;
  m.Mf = kWorkedBars.Mf;
  std::vector<suite::CrackRow> rows;
  suite::RunChecked([&] {
    rows = CheckSections(m, {suite::test_support::Bars(kWorkedBars.dWall, kWorkedBars.nWall),
                             suite::test_support::Bars(kWorkedBars.dFloor, kWorkedBars.nFloor)});
  });
  ASSERT_EQ(rows.size(), 2u);
  std::array<std::string, 8> shown{Shown(rows[0].sigmaSk, 1), Shown(rows[0].sigmaCt, 3), Shown(rows[0].limit, 3),
                                   Shown(rows[0].w, 3),       Shown(rows[1].sigmaSk, 1), Shown(rows[1].sigmaCt, 3),
                                   Shown(rows[1].limit, 3),   Shown(rows[1].w, 3)};
  std::array<std::string, 8> expected{"173.3", "0.765", "1.513", "0.186", "152.4", "0.673", "1.513", "0.163"};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(CrackResultTexts(m), expected);
  for (const suite::CrackRow& r : rows) EXPECT_TRUE(r.shown);
}

TEST(CrackChecks, NegativeWallMomentIsCheckedByItsMagnitude) {
  Module1 m = WorkedFlume();
  Compute(m);
  CrackTyped bars = kWorkedBars;
  bars.Mw = -35.8f;
  suite::RunChecked([&] { CheckTyped(m, bars); });
  EXPECT_EQ(CrackResultTexts(m)[0], "173.3");
  EXPECT_EQ(m.Mw, -35.8f);
  // The floor's typed moment is taken as it stands.
  bars.Mf = -31.5f;
  suite::RunChecked([&] { CheckTyped(m, bars); });
  EXPECT_EQ(CrackResultTexts(m)[4], "-152.4");
}

TEST(CrackChecks, EditedThicknessChangesTheSection) {
  Module1 m = WorkedFlume();
  Compute(m);
  CrackTyped bars = kWorkedBars;
  bars.D1 = 100;  // gm = 1.55, no longer capped
  suite::RunChecked([&] { CheckTyped(m, bars); });
  EXPECT_EQ(m.wall.gm, 1.55f);
  EXPECT_EQ(m.wall.h0, 95.0f);
  EXPECT_EQ(m.floor.gm, 1.705f);
}

TEST(CrackChecks, ZeroDivisorsAreFaults) {
  struct Case { const char* what; bool grade; bool computed; CrackTyped in; };
  CrackTyped noBars = kWorkedBars;
  noBars.nFloor = 0;
  CrackTyped noDiameter = kWorkedBars;
  noDiameter.dWall = 0;
  for (auto c : {Case{"no grade on the reinforced form", false, false, kWorkedBars},
                 Case{"no reinforced compute yet", true, false, kWorkedBars},
                 Case{"no bars", true, true, noBars}, Case{"no diameter", true, true, noDiameter}}) {
    Module1 m = WorkedFlume();
    if (!c.grade) m.fc = m.ftk = m.ft = m.Ec = 0;
    if (c.computed) Compute(m);
    EXPECT_THROW(suite::RunChecked([&] { CheckTyped(m, c.in); }), suite::CalcFault) << c.what;
  }
}

TEST(FlumeReinforcedRoad, ZeroDivisorsAreFaults) {
  Module1 m = WorkedFlume();
  m.H = 0;
  EXPECT_THROW(Compute(m), suite::CalcFault);
  Module1 thin = WorkedFlume();
  thin.D2 = 10;  // h0 = a': the compression-steel branch divides by zero
  EXPECT_THROW(Compute(thin), suite::CalcFault);
}
