/*
 * Tests the calculation against a hand-worked cantilever wall: loads, stability, section design,
 * the moments and constants Form4 uses, the crack check and the fault cases. WorkedWall builds the
 * case, and Press runs Compute on a copy that is written back only when RunChecked returns. A
 * thrown CalcFault therefore leaves the caller's values unchanged. Shown and NumToText reproduce
 * the text the boxes would display.
 */
#include "calc/drelmar_calc.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>

#include "calc/grades.h"
#include "core/fault.h"
#include "core/numtext.h"
#include "testing/calc_testing.h"

using namespace drelmar;
using suite::NumToText;
using suite::test_support::Bars;
using suite::RoundN;

namespace {

// The grade option clicked.
void ChooseGrade(Module1& m, const char* name) { suite::StoreGrade(m, *suite::FindGrade(name)); }

// The wall worked by hand: 4.5 m stem 0.3 to 0.5 m thick, 2.5 m heel, 1 m
// toe, 4 m base, 5 m of fill with 2 m of groundwater, C25, K = 1.2.
Module1 WorkedWall(float waterstop = 1.0f) {
  Module1 m;
  m.h0 = 4.5f, m.D0 = 0.3f, m.D1 = 0.5f, m.B1 = 2.5f, m.D2 = 0.5f, m.D3 = 0.3f;
  m.B2 = 1.0f, m.D4 = 0.5f, m.B = 4.0f, m.h = 5.0f, m.h1 = 2.0f;
  m.gamma = 18, m.gammaSat = 20, m.gammaSub = 10, m.phi = 30, m.f = 0.4f, m.K = 1.2f;
  ChooseGrade(m, "C25");
  // 1 means no waterstop at the toe and 2 means a waterstop; Form2's Option5 and Option6 set the
  // same values.
  m.WaterstopKind = waterstop;
  return m;
}

// As the form runs it: on a copy, kept only when no fault was raised.
Results Press(Module1& m) {
  // If RunChecked throws, the exception skips the write-back, so m keeps its state before the
  // press.
  Module1 work = m;
  Results r;
  suite::RunChecked([&] { Compute(work, r); });
  m = work;
  return r;
}

using suite::test_support::Shown;

}  // namespace

TEST(DrelmarLoads, WorkedWallWithoutWaterstop) {
  Module1 m = WorkedWall();
  Press(m);
  // For this wall the expected 3 and 1.5 equal h − h1 = 5 − 2 and h1 − D2 = 2 − 0.5.
  EXPECT_FLOAT_EQ(m.hd, 3);
  EXPECT_FLOAT_EQ(m.hw, 1.5);
  const LoadSet& c = m.Characteristic;
  struct Load { const char* name; float value; double expected; };
  // Each load is checked to 5e-4, and its name is printed when a check fails.
  for (Load l : {Load{"G1", c.G1, 33.75}, {"G2", c.G2, 11.25}, {"G3", c.G3, 6.25}, {"G4", c.G4, 6.25},
                 {"G5", c.G5, 18.75}, {"G6", c.G6, 12.5}, {"W1", c.W1, 8.1}, {"W2", c.W2, 135},
                 {"W3", c.W3, 75}, {"W4", c.W4, 5}, {"U1", c.U1, 20}, {"U2", c.U2, 30},
                 {"E1", c.E1, 27}, {"E2", c.E2, 36}, {"E3", c.E3, 6.667}, {"P1", c.P1, 20},
                 {"P2", c.P2, 1.25}})
    EXPECT_NEAR(l.value, l.expected, 5e-4) << l.name;
  EXPECT_NEAR(c.SumV, 261.85, 5e-3);
  EXPECT_NEAR(c.SumH, 88.42, 5e-3);
  EXPECT_NEAR(c.SumM, 38.93, 5e-3);
  EXPECT_NEAR(m.Design.SumV, 299.69, 5e-3);
  EXPECT_NEAR(m.Design.SumM, 39.56, 5e-3);
  EXPECT_NEAR(m.Design.Pmax, 89.76, 5e-3);
  EXPECT_NEAR(m.Design.Pmin, 60.09, 5e-3);
}

TEST(DrelmarLoads, WaterstopAndDryFillReplacements) {
  Module1 w = WorkedWall(2.0f);
  Press(w);
  // With the waterstop, U1 is 80 and U2 is 0, and the du and dv checks below expect zero
  // differences.
  EXPECT_FLOAT_EQ(w.Characteristic.U1, 80);
  EXPECT_FLOAT_EQ(w.Characteristic.U2, 0);
  EXPECT_FLOAT_EQ(w.Characteristic.P2, 7.0);
  EXPECT_NEAR(w.Characteristic.SumV, 231.85, 5e-3);
  EXPECT_NEAR(w.Characteristic.SumH, 82.67, 5e-3);
  // 38.93 - 20 (no triangle) + 0.21 - 1.225 (front pressure): 17.9146.
  EXPECT_NEAR(w.Characteristic.SumM, 17.9146, 5e-4);
  // Uniform head under heel and toe.
  EXPECT_EQ(w.Characteristic.du, 0);
  EXPECT_EQ(w.Characteristic.dv, 0);
  EXPECT_EQ(w.Design.du, 0);

  // 0.3 m of groundwater under a 0.5 m heel root: a dry fill, also with the
  // waterstop chosen (the dry replacements win).
  for (float kind : {1.0f, 2.0f}) {
    Module1 d = WorkedWall(kind);
    d.h1 = 0.3f;
    Press(d);
    EXPECT_EQ(d.h1, 0) << kind;
    const LoadSet& c = d.Characteristic;
    EXPECT_FLOAT_EQ(c.W2, 202.5);
    EXPECT_FLOAT_EQ(c.W4, 4.5);
    EXPECT_NEAR(c.E1, 75, 5e-4);
    // In the dry fill every water-related load and moment listed here is zero.
    for (float zero : {c.W3, c.U1, c.U2, c.E2, c.E3, c.P1, c.P2, c.MP2}) EXPECT_EQ(zero, 0) << kind;
    EXPECT_NEAR(c.SumV, 303.85, 5e-3);
    EXPECT_NEAR(c.SumH, 75, 5e-3);
  }
}

TEST(DrelmarLoads, WaterBetweenHeelTopAndToeTopGivesNegativeTriangle) {
  Module1 m = WorkedWall();
  m.D4 = 0.6f;
  m.h1 = 0.55f;
  Press(m);
  // 5 × 4.0 × (0.55 − 0.6) = −1.0: water above the heel top but below the 0.6 m toe top gives a
  // negative triangle.
  EXPECT_FLOAT_EQ(m.Characteristic.U2, 5 * 4.0 * (0.55f - 0.6f));
  EXPECT_LT(m.Characteristic.U2, 0);
}

TEST(DrelmarLoads, ThinToeWithWaterstopGivesNoOrReversedFrontPressure) {
  Module1 m = WorkedWall(2.0f);
  m.D4 = 0.15f;
  Press(m);
  // A 0.15 m toe with the waterstop brings P2 to zero, and the thinner 0.12 m toe below makes it
  // negative.
  EXPECT_NEAR(m.Characteristic.P2, 0, 1e-5);
  Module1 t = WorkedWall(2.0f);
  t.D4 = 0.12f;
  Press(t);
  EXPECT_LT(t.Characteristic.P2, 0);
}

TEST(DrelmarCompute, Form2ShowsTheWorkedCases) {
  struct Case {
    const char* name;
    float waterstop, h1;
    std::array<const char*, 12> texts;  // Text20 to Text31; nullptr: not worked by hand
  };
  for (const Case& c :
       {Case{"no waterstop", 1.0f, 2.0f,
             {"1.18", "80.06", "50.86", "114.3", "10.47", "0.23", "84.71", "7.7", "0.17", "-40.83",
              "6.75", "0.08"}},
        Case{"waterstop", 2.0f, 2.0f,
             {"1.12", "64.68", "51.24", "114.3", "10.47", nullptr, "83.87", "7.62", nullptr,
              "-40.64", "6.75", nullptr}},
        Case{"dry fill", 1.0f, 0.3f,
             {"1.62", "81.8", "70.12", "109.35", "10.01", nullptr, "77.2", "7", nullptr, "-39",
              "6.75", nullptr}}}) {
    Module1 m = WorkedWall(c.waterstop);
    m.h1 = c.h1;
    Results r = Press(m);
    // Text20 to Text31 as the form shows them, each beside its box.
    const std::array<std::pair<const char*, std::string>, 12> shown = {{{"Text20", Shown(r.Kc, 2)},
                                                                        {"Text21", Shown(r.Pmax, 2)},
                                                                        {"Text22", Shown(r.Pmin, 2)},
                                                                        {"Text23", Shown(r.stem.M, 2)},
                                                                        {"Text24", Shown(r.stem.As, 2)},
                                                                        {"Text25", Shown(r.stem.ratio, 3)},
                                                                        {"Text26", Shown(r.heel.M, 2)},
                                                                        {"Text27", Shown(r.heel.As, 2)},
                                                                        {"Text28", Shown(r.heel.ratio, 3)},
                                                                        {"Text29", Shown(r.toe.M, 2)},
                                                                        {"Text30", Shown(r.toe.As, 2)},
                                                                        {"Text31", Shown(r.toe.ratio, 3)}}};
    for (size_t i = 0; i < shown.size(); ++i) {
      const auto& [box, text] = shown[i];
      // Boxes not worked by hand are skipped but still computed.
      if (!c.texts[i]) continue;
      EXPECT_EQ(text, c.texts[i]) << c.name << ", " << box;
    }
  }
}

TEST(DrelmarCompute, ToeTakesTheMinimumAndShowsItsOwnRatio) {
  Module1 m = WorkedWall();
  Results r = Press(m);
  // The toe search ends at 0.08 %: raised to 0.15 % of 100 x 45.
  EXPECT_DOUBLE_EQ(r.toe.ratio, 0.08);
  // The 45 is the 50 cm toe less CoverA = 5 cm.
  EXPECT_DOUBLE_EQ(r.toe.As, 6.75);
  EXPECT_LT(r.toe.M, 0);
  // No compression steel is taken.
  EXPECT_DOUBLE_EQ(r.stem.AsComp, 0);
}

TEST(DrelmarCompute, CharacteristicMomentsThicknessesAndConstantsForForm4) {
  struct Case { float waterstop, h1; float Mk1, Mk2, Mk3; std::array<const char*, 6> texts; };
  // Only the first case checks the moments; the zero Mk1 in the other cases skips that check.
  for (const Case& c : {Case{1.0f, 2.0f, 95.2498f, 68.788f, -35.689f, {"50", "95.2", "50", "68.8", "50", "-35.7"}},
                        Case{2.0f, 2.0f, 0, 0, 0, {"50", "95.2", "50", "68.1", "50", "-35.5"}},
                        Case{1.0f, 0.3f, 0, 0, 0, {"50", "91.1", "50", "62.5", "50", "-34.2"}}}) {
    Module1 m = WorkedWall(c.waterstop);
    m.h1 = c.h1;
    Press(m);
    if (c.Mk1 != 0) {
      EXPECT_NEAR(m.Mk1, c.Mk1, 5e-4);
      EXPECT_NEAR(m.Mk2, c.Mk2, 5e-4);
      EXPECT_NEAR(m.Mk3, c.Mk3, 5e-4);
    }
    // Form4's load step: thicknesses as stored, moments to 0.1.
    const std::array<std::string, 6> shown = {NumToText(m.D1), Shown(m.Mk1, 1), NumToText(m.D2),
                                              Shown(m.Mk2, 1), NumToText(m.D4), Shown(m.Mk3, 1)};
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], c.texts[i]) << c.waterstop << c.h1;
    // After Compute the thickness is held as 50 (cm), not the 0.5 m typed in, and Es and XiB are
    // set.
    EXPECT_EQ(m.D1, 50);
    EXPECT_EQ(m.Es, 200000);
    EXPECT_EQ(m.XiB, 0.55f);
  }
}

TEST(DrelmarCompute, DryFillStemMomentIsTheTriangleOfEarth) {
  Module1 m = WorkedWall();
  m.h1 = 0;
  Press(m);
  // ka = tan²(45° − φ/2) with φ = 30 and π taken as 3.14159. The expected moment is ka·γ·h0³/6 for
  // the 4.5 m stem.
  double ka = std::pow(std::tan((45 - 15) * 3.14159 / 180), 2);
  EXPECT_NEAR(m.Mk1, ka * 18 * std::pow(4.5, 3) / 6, 1e-4);
}

TEST(DrelmarCompute, StabilityDoesNotDependOnTheGrade) {
  Module1 a = WorkedWall();
  ChooseGrade(a, "C15");
  Module1 b = WorkedWall();
  ChooseGrade(b, "C30");
  Results ra = Press(a);
  Results rb = Press(b);
  // The grade changes the steel area but not the stability results or the moment.
  EXPECT_EQ(ra.Kc, rb.Kc);
  EXPECT_EQ(ra.Pmax, rb.Pmax);
  EXPECT_EQ(ra.Pmin, rb.Pmin);
  EXPECT_EQ(ra.stem.M, rb.stem.M);
  EXPECT_NE(ra.stem.As, rb.stem.As);
}

TEST(DrelmarCompute, HeelWithNegativeMomentTakesTheMinimum) {
  // Thick stem on a short heel under little fill: the base pressure lifts the heel.
  Module1 m = WorkedWall();
  // A 1 m stem on a 0.3 m heel under 2 m of fill, with water below the heel top.
  m.h0 = 1.5f, m.D0 = 0.8f, m.D1 = 1.0f, m.B1 = 0.3f, m.B = 2.3f, m.h = 2.0f, m.h1 = 0.3f;
  Results r = Press(m);
  EXPECT_LT(r.heel.M, 0);
  // The computed ratio of 0.05 % is shown as is, while As is raised to the 0.15 % minimum of 100 ×
  // 45.
  EXPECT_DOUBLE_EQ(r.heel.ratio, 0.05);
  EXPECT_DOUBLE_EQ(r.heel.As, 6.75);
  // Shown gives the same text as rounding to two places and then formatting.
  EXPECT_EQ(Shown(r.heel.M, 2), NumToText(RoundN(r.heel.M, 2)));
}

TEST(DrelmarCompute, BaseNarrowerThanItsPartsIsAccepted) {
  Module1 m = WorkedWall();
  // A base width smaller than B2 + D1 + B1 is used as given and raises no fault.
  m.B = 3.0f;  // B2 + D1 + B1 = 4 m
  EXPECT_NO_THROW(Press(m));
}

TEST(DrelmarCompute, ZeroDivisorsAreFaults) {
  struct Case { const char* what; void (*change)(Module1&); };
  // Each change makes a divisor zero; after the throw, m must still equal its state before the
  // press.
  for (const Case& c : {Case{"no base width", [](Module1& m) { m.B = 0; }},
                        Case{"no fill and no water", [](Module1& m) { m.h = 0, m.h1 = 0; }},
                        Case{"no stem height", [](Module1& m) { m.h0 = 0; }},
                        Case{"no grade", [](Module1& m) { m.fc = 0; }}}) {
    Module1 m = WorkedWall();
    c.change(m);
    const Module1 before = m;
    EXPECT_THROW(Press(m), suite::CalcFault) << c.what;
    // The program-wide values keep the state before the press.
    EXPECT_EQ(m.Mk1, before.Mk1) << c.what;
    EXPECT_EQ(m.D1, before.D1) << c.what;
  }
}

TEST(DrelmarCompute, ThicknessesTypedInMillimetresAreAFaultNotAHang) {
  Module1 m = WorkedWall();
  // Thicknesses typed in millimetres must raise a CalcFault within 5 seconds instead of running
  // on.
  m.D0 = 300, m.D1 = 500, m.D2 = 500, m.D3 = 300, m.D4 = 500;
  auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(Press(m), suite::CalcFault);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(DrelmarCompute, ReadyOnlyWithGradeAndWaterstopChoice) {
  Module1 m = WorkedWall();
  EXPECT_TRUE(ReadyToCompute(m));
  // ReadyToCompute is false when WaterstopKind is 0 or when ft is 0.
  m.WaterstopKind = 0;
  EXPECT_FALSE(ReadyToCompute(m));
  Module1 n = WorkedWall();
  n.ft = 0;
  EXPECT_FALSE(ReadyToCompute(n));
}

TEST(DrelmarCrack, StemRowOfTheWorkedWall) {
  Module1 m = WorkedWall();
  Press(m);
  // Form4 reads its boxes back: the moments as shown, to 0.1.
  m.Mk1 = *suite::StrictToFloat(Shown(m.Mk1, 1));
  m.Mk2 = *suite::StrictToFloat(Shown(m.Mk2, 1));
  m.Mk3 = *suite::StrictToFloat(Shown(m.Mk3, 1));
  std::vector<CrackRow> rows = CheckSections(m, {Bars(1.6, 6), Bars(1.6, 6), Bars(1.6, 6)});
  EXPECT_EQ(Shown(rows[0].sigmaSk, 1), "201.6");
  EXPECT_EQ(Shown(rows[0].sigmaCt, 3), "1.28");
  EXPECT_EQ(Shown(rows[0].w, 3), "0.231");
  EXPECT_EQ(Shown(rows[0].limit, 3), "1.513");
  // The toe row checks the magnitude of its moment.
  CrackRow toe = CheckRow(m, m.D4, 35.7f, 1.6, 6);
  EXPECT_EQ(rows[2].sigmaSk, toe.sigmaSk);
  EXPECT_GT(rows[2].w, 0);
}

TEST(DrelmarCrack, ToeMomentShownToOneDecimalIsWhatTheCheckUses) {
  Module1 m = WorkedWall();
  Press(m);
  m.Mk3 = -35.27f;
  EXPECT_EQ(Shown(m.Mk3, 1), "-35.3");
  m.Mk3 = *suite::StrictToFloat(Shown(m.Mk3, 1));
  std::vector<CrackRow> rows = CheckSections(m, {Bars(1.6, 6), Bars(1.6, 6), Bars(1.2, 7)});
  // 50 is the toe thickness in centimetres that Compute left in D4.
  EXPECT_EQ(rows[2].sigmaSk, CheckRow(m, 50, 35.3f, 1.2, 7).sigmaSk);
}

TEST(DrelmarCrack, FaultsOfTheCrackForm) {
  Module1 m = WorkedWall();
  Press(m);
  auto check = [&](const Module1& mm, const std::vector<suite::TypedBars>& bars) {
    suite::RunChecked([&] { CheckSections(mm, bars); });
  };
  const std::vector<suite::TypedBars> good{Bars(1.6, 6), Bars(1.6, 6), Bars(1.6, 6)};
  EXPECT_NO_THROW(check(m, good));
  // A zero bar diameter or a zero bar count in any row raises a CalcFault.
  EXPECT_THROW(check(m, {Bars(1.6, 6), Bars(0, 6), Bars(1.6, 6)}), suite::CalcFault);
  EXPECT_THROW(check(m, {Bars(1.6, 6), Bars(1.6, 6), Bars(1.6, 0)}), suite::CalcFault);
  Module1 noGrade = m;
  noGrade.Ec = 0;  // the form computed before any grade was chosen
  EXPECT_THROW(check(noGrade, good), suite::CalcFault);
  Module1 noCompute = WorkedWall();  // Es is set by the first compute
  noCompute.D1 = noCompute.D2 = noCompute.D4 = 50;
  noCompute.Mk1 = noCompute.Mk2 = noCompute.Mk3 = 10;
  EXPECT_THROW(check(noCompute, good), suite::CalcFault);
}

TEST(DrelmarConstants, CoverAndMinimumSteel) {
  // Cover of 5 cm and a minimum steel ratio of 0.15 %, the values the section-design tests rely
  // on.
  EXPECT_EQ(drelmar::CoverA, 5.0);
  EXPECT_EQ(drelmar::MinSteelRatio, 0.15);
}
