#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/lustrane_calc.h"
#include "core/fault.h"
#include "core/numtext.h"
#include "worked_cases.h"

using namespace lustrane;
using worked::Bars;
using suite::test_support::CrackTexts;
using suite::test_support::ExpectCrackTexts;

namespace {

using worked::Shown;
using worked::Stored;

// The design table of a floor form as its load step shows it: M and N to
// 0.001, As in cm2 to 0.01, As' in cm2 and the ratios as stored.
struct DesignTexts {
  const char *M, *N, *As, *AsC, *rho, *rhoC;
};

void ExpectDesign(const Module1& m, FloorMember member, int i, DesignTexts t) {
  const FloorDesignRow d = FloorDesign(m, member, i);
  EXPECT_EQ(Shown(d.M, 3), t.M) << i;
  EXPECT_EQ(Shown(d.N, 3), t.N) << i;
  EXPECT_EQ(Shown(d.As, 2), t.As) << i;
  if (t.AsC) {
    EXPECT_EQ(Stored(d.AsC), t.AsC) << i;
  }
  if (t.rho) {
    EXPECT_EQ(Stored(d.rho), t.rho) << i;
  }
  if (t.rhoC) {
    EXPECT_EQ(Stored(d.rhoC), t.rhoC) << i;
  }
}

// The crack table: Mk, Nk, sigma_sk, sigma, [sigma], w, a row each.
void ExpectCracks(const std::vector<CrackRow>& rows, std::vector<CrackTexts> texts) {
  ASSERT_EQ(rows.size(), texts.size());
  for (size_t k = 0; k < rows.size(); ++k) ExpectCrackTexts(rows[k], texts[k], std::to_string(k));
}

Module1 ComputedA() {
  Module1 m = worked::CaseA();
  ComputeNoBar(m);
  return m;
}

Module1 ComputedB() {
  Module1 m = worked::CaseB();
  ComputeBar(m);
  return m;
}

}  // namespace

// Case 3 of the worked case A, the floor end worked by hand: e0 = 817.13 mm
// > 125, e = 692.13, e' = 942.13; the search ends on the capacity test with x
// below 2a' and As' = 0, so As = 1.15*34375*942.13/(300*250) = 496.58 mm2.
TEST(NoBarFloorDesign, WorkedFloorEnd) {
  const Module1 m = ComputedA();
  const NoBarRoad& r = m.NoBar;
  EXPECT_NEAR(r.Ecc0[3], 817.13, 0.005);
  EXPECT_NEAR(r.EccS[3], 692.13, 0.005);
  EXPECT_NEAR(r.EccS2[3], 942.13, 0.005);
  EXPECT_EQ(Stored(r.SteelAs[3]), "496.58");
  EXPECT_EQ(r.SteelAsc[3], 0.0f);
  EXPECT_EQ(r.FloorSteelRatio[3], 0.17f);
  EXPECT_EQ(r.SteelRatioC[3], 0.0f);
  EXPECT_NEAR(r.CompZoneX[3], 7.8, 0.05);
  EXPECT_FLOAT_EQ(r.FloorH0[3], 30.0f);
  EXPECT_FLOAT_EQ(r.FloorH0Prime[3], 30.0f);
  // The floor cases 4 to 7 are raised to 0.15 % of 1000*300 mm2, and the
  // ratio is taken after the rule.
  for (int i : {4, 5, 6, 7}) {
    EXPECT_EQ(r.SteelAs[i], 450.0f) << i;
    EXPECT_EQ(r.FloorSteelRatio[i], 0.15f) << i;
  }
  // After the press the basic K of case 7 is held.
  EXPECT_EQ(r.SafetyFactorK, 1.2f);
}

TEST(NoBarFloorDesign, WorkedCaseForm7AndForm8) {
  const Module1 m = ComputedA();
  ExpectDesign(m, FloorMember::NoBarEnd, 3, {"28.089", "34.375", "4.97", "0", "0.17", "0"});
  ExpectDesign(m, FloorMember::NoBarEnd, 4, {"13.243", "22", "4.5", "0", "0.15", "0"});
  ExpectDesign(m, FloorMember::NoBarMid, 5, {"-13.391", "34.375", "4.5", nullptr, nullptr, nullptr});
  ExpectDesign(m, FloorMember::NoBarMid, 6, {"-22.049", "22", "4.5", nullptr, nullptr, nullptr});
  ExpectDesign(m, FloorMember::NoBarMid, 7, {"-24.726", "12.375", "4.5", nullptr, nullptr, nullptr});
}

TEST(BarFloorDesign, WorkedCaseForm11AndForm12) {
  const Module1 m = ComputedB();
  ExpectDesign(m, FloorMember::BarEnd, 1, {"23.735", "52.513", "5.07", "0", "0.2", "0"});
  ExpectDesign(m, FloorMember::BarEnd, 2, {"17.486", "39.113", "4.28", "0", "0.17", "0"});
  ExpectDesign(m, FloorMember::BarMid, 1, {"-27.2", "52.513", "5.68", "0", "0.23", "0"});
  ExpectDesign(m, FloorMember::BarMid, 2, {"-26.024", "39.113", "5.99", "0", "0.24", "0"});
  // The working values are those of the last section designed, mid-span.
  EXPECT_NEAR(m.Bar.Ecc0[2], 1000.0 * 26.0238 / 39.1129, 0.5);
  EXPECT_FLOAT_EQ(m.Bar.FloorH0[1], 25.0f);
}

// With cross-bars the ratios are those before the minimum rule: a floor that
// the rule raises shows the ratio of the computed steel.
TEST(BarFloorDesign, RatioBeforeTheMinimumRule) {
  Module1 m = worked::CaseB();
  BracedTroughFrameForces(m.Bar);
  m.Es = 200000;
  m.Bar.EndMomentD[2] = 1;  // small eccentricity, little steel
  DesignBarFloors(m);
  EXPECT_EQ(m.Bar.EndSteelAs[2], 375.0f);  // 0.15 % of 1000*250
  EXPECT_LT(m.Bar.EndSteelRatio[2], 0.15f);
}

// e0 exactly h/2 - a (125 mm on a 35 cm floor) is small eccentricity: N lies
// on the tension steel's line, e = 0 and e' = 250 mm.
TEST(NoBarFloorDesign, EccentricityAtTheSteelLine) {
  Module1 m = worked::CaseA();
  OpenTroughFrameForces(m.NoBar);
  m.NoBar.MomentD[5] = 12.5f;
  m.NoBar.AxialD[5] = 100;
  DesignNoBarFloors(m);
  EXPECT_EQ(m.NoBar.Ecc0[5], 125.0f);
  EXPECT_EQ(m.NoBar.EccS[5], 0.0f);
  EXPECT_EQ(m.NoBar.EccS2[5], 250.0f);
}

// A second press gives the same steel (As' starts at 0 on every section),
// also after a press that needed compression steel.
TEST(FloorDesign, EveryPressStartsAfresh) {
  Module1 m = worked::CaseA();
  m.NoBar.NetWidth = 12;  // a wide, heavily loaded floor
  ComputeNoBar(m);
  const NoBarRoad heavy = m.NoBar;
  bool compression = false;
  for (int i : {3, 4, 5, 6, 7}) compression = compression || heavy.SteelAsc[i] > 0;
  EXPECT_TRUE(compression);
  ComputeNoBar(m);
  EXPECT_EQ(m.NoBar.SteelAs, heavy.SteelAs);
  EXPECT_EQ(m.NoBar.SteelAsc, heavy.SteelAsc);
  m.NoBar.NetWidth = 3;
  ComputeNoBar(m);
  EXPECT_EQ(m.NoBar.SteelAs, ComputedA().NoBar.SteelAs);
  EXPECT_EQ(m.NoBar.SteelAsc, ComputedA().NoBar.SteelAsc);
}

// No water, no floor tension: e0 = M/0 is a fault, never a number.
TEST(FloorDesign, FloorWithoutTensionIsAFault) {
  Module1 a = worked::CaseA();
  a.NoBar.DesignDepth = 0;
  EXPECT_THROW(suite::RunChecked([&] { ComputeNoBar(a); }), suite::CalcFault);
  Module1 b = worked::CaseB();
  b.Bar.NetHeight = 0;
  EXPECT_THROW(suite::RunChecked([&] { ComputeBar(b); }), suite::CalcFault);
}

// The floor check's worked row: t2 = 0.4 m, C25, d = 1.6 cm, n = 5,
// Mk = 20 kN.m, Nk = 50 kN, As' = 0; and with Mk = 5 (N between the layers,
// e signed on Form7, Form11, Form12, by its magnitude on Form8).
TEST(FloorCracking, WorkedRows) {
  struct Member { FloorMember member; int i; const char *sigmaSk, *w; };
  for (Member c : {Member{FloorMember::NoBarEnd, 3, "41.9", "0.055"}, Member{FloorMember::NoBarMid, 5, "57.6", "0.076"},
                   Member{FloorMember::BarEnd, 1, "41.9", "0.055"}, Member{FloorMember::BarMid, 1, "41.9", "0.055"}}) {
    Module1 m = worked::WithGrade("C25");
    m.Es = 200000;
    m.NoBar.FloorThickness = 0.4f;
    m.Bar.FloorThickness = 0.4f;
    for (float Mk : {20.0f, 5.0f}) {
      m.NoBar.MomentK.fill(Mk);
      m.NoBar.AxialK.fill(50);
      m.Bar.EndMomentK.fill(Mk);
      m.Bar.MidMomentK.fill(Mk);
      m.Bar.AxialK.fill(50);
      const auto rows = CheckFloorCracking(m, c.member, {{c.i, Bars(1.6f, 5)}});
      const CheckArrays& out = c.member == FloorMember::NoBarEnd || c.member == FloorMember::NoBarMid
                                   ? static_cast<const CheckArrays&>(m.NoBar)
                                   : static_cast<const CheckArrays&>(m.Bar);
      EXPECT_NEAR(out.SteelAs[c.i], 1005.31, 0.01);
      if (Mk == 20) {
        ExpectCracks({rows[0]}, {{"20", "50", "88.8", "0.544", "1.513", "0.117"}});
        EXPECT_NEAR(out.Ecc0[c.i], 400, 1e-3);
        EXPECT_NEAR(out.EccS[c.i], 250, 1e-3);
      } else {
        ExpectCracks({rows[0]}, {{"5", "50", c.sigmaSk, "0.228", "1.513", c.w}});
        EXPECT_NEAR(out.EccS[c.i], c.member == FloorMember::NoBarMid ? 50 : -50, 1e-3);
      }
    }
  }
}

TEST(FloorCracking, ZeroMomentGivesTheAxialStressAlone) {
  Module1 m = worked::WithGrade("C25");
  m.Es = 200000;
  m.Bar.FloorThickness = 0.4f;
  m.Bar.AxialK.fill(50);
  const auto rows = CheckFloorCracking(m, FloorMember::BarEnd, {{1, Bars(1.6f, 5)}, {2, Bars(1.6f, 5)}});
  EXPECT_EQ(m.Bar.Ecc0[1], 0.0f);
  const double alphaE = static_cast<float>(200000.0 / 28000.0);
  const double A0 = 400000 + alphaE * static_cast<float>(100 * 3.14159 * 1.6f * 1.6f * 5 / 4);
  EXPECT_NEAR(rows[0].sigmaCt, 50000 / A0, 1e-6);
}

TEST(FloorCracking, WorkedCaseForm7AndForm8) {
  Module1 m = ComputedA();
  auto rows = CheckFloorCracking(m, FloorMember::NoBarEnd, {{3, Bars(1.2f, 8)}, {4, Bars(1.2f, 8)}});
  ExpectCracks(rows, {{"25.297", "31.25", "121.2", "0.786", "1.513", "0.148"},
                      {"11.801", "20", "59.8", "0.382", "1.513", "0.073"}});
  EXPECT_NEAR(m.NoBar.SteelAs[3], 904.778, 0.001);
  EXPECT_NEAR(m.NoBar.Ecc0[3], 809.503, 0.001);
  EXPECT_NEAR(m.NoBar.EccS[3], 684.503, 0.001);
  // Form7 loaded again shows the bars' area as its tension steel.
  EXPECT_EQ(Shown(FloorDesign(m, FloorMember::NoBarEnd, 3).As, 2), "9.05");

  rows = CheckFloorCracking(m, FloorMember::NoBarMid, {{5, Bars(1, 5)}, {6, Bars(1, 5)}, {7, Bars(1, 5)}});
  ExpectCracks(rows, {{"-12.672", "31.25", "161.4", "0.446", "1.513", "0.19"},
                      {"-20.543", "20", "219.4", "0.636", "1.513", "0.259"},
                      {"-22.976", "11.25", "230", "0.68", "1.513", "0.271"}});
  EXPECT_EQ(m.NoBar.BarDiameter[7], 1.0f);
  EXPECT_EQ(m.NoBar.BarCount[7], 5.0f);
}

TEST(FloorCracking, WorkedCaseForm11AndForm12) {
  Module1 m = ComputedB();
  auto rows = CheckFloorCracking(m, FloorMember::BarEnd, {{1, Bars(1.4f, 5)}, {2, Bars(1.2f, 5)}});
  ExpectCracks(rows, {{"21.638", "47.781", "158.5", "0.97", "1.309", "0.201"},
                      {"15.957", "35.599", "159.4", "0.723", "1.309", "0.195"}});
  rows = CheckFloorCracking(m, FloorMember::BarMid, {{1, Bars(1.4f, 6)}, {2, Bars(1.4f, 6)}});
  ExpectCracks(rows, {{"-25.05", "47.781", "148.3", "1.09", "1.309", "0.188"},
                      {"-23.981", "35.599", "135.8", "1.011", "1.309", "0.172"}});
  // The design tables of the road are untouched by its checks.
  ExpectDesign(m, FloorMember::BarEnd, 1, {"23.735", "52.513", "5.07", "0", "0.2", "0"});
}

// The worked mend: the with-bar floor checks write their bar areas (mm2)
// into their own road, never into the no-bar wall steel that Form6 shows in
// cm2; a with-bar compute leaves the no-bar moments and thicknesses alone.
TEST(FloorCracking, RoadsKeepTheirOwnValues) {
  Module1 m = ComputedA();
  m.Bar = worked::BarInputsB();
  const NoBarRoad before = m.NoBar;
  ComputeBar(m);
  CheckFloorCracking(m, FloorMember::BarEnd, {{1, Bars(1.4f, 5)}, {2, Bars(1.2f, 5)}});
  CheckFloorCracking(m, FloorMember::BarMid, {{1, Bars(1.4f, 6)}, {2, Bars(1.4f, 6)}});
  EXPECT_EQ(m.NoBar.SteelAs, before.SteelAs);
  EXPECT_EQ(m.NoBar.MomentK, before.MomentK);
  EXPECT_EQ(m.NoBar.MomentD, before.MomentD);
  EXPECT_EQ(m.NoBar.WallBottomThickness, before.WallBottomThickness);
  EXPECT_EQ(m.NoBar.FloorThickness, before.FloorThickness);
  EXPECT_EQ(Shown(WallDesign(m, WallMember::NoBarBottom, 1).As, 2), "4.8");
  // ... and the no-bar road computed after the other gives its own results.
  ComputeNoBar(m);
  const auto rows = CheckFloorCracking(m, FloorMember::NoBarEnd, {{3, Bars(1.2f, 8)}, {4, Bars(1.2f, 8)}});
  EXPECT_EQ(Shown(rows[0].sigmaSk, 1), "121.2");
  ExpectDesign(m, FloorMember::BarMid, 2, {"-26.024", "39.113", "5.99", "0", "0.24", "0"});
}

// No bars, a floor of no thickness, no tension or no compute: faults.
TEST(FloorCracking, ZeroDivisorsAreFaults) {
  auto faults = [](Module1 m, const suite::TypedBars& bars) {
    EXPECT_THROW(suite::RunChecked([&] { CheckFloorCracking(m, FloorMember::NoBarEnd, {{3, bars}, {4, bars}}); }),
                 suite::CalcFault);
  };
  faults(ComputedA(), Bars(0, 8));
  faults(ComputedA(), Bars(1.2f, 0));
  Module1 thin = ComputedA();
  thin.NoBar.FloorThickness = 0;
  faults(thin, Bars(1.2f, 8));
  Module1 dry = ComputedA();
  dry.NoBar.AxialK.fill(0);
  faults(dry, Bars(1.2f, 8));
  faults(worked::CaseA(), Bars(1.2f, 8));  // before any compute: Es = 0, no tension
}

// The branches the worked cases' designs take.
TEST(Design, WorkedCaseBranches) {
  struct R { bool depthLimit, smallZone, large, raised; };
  auto expect = [](const DesignBranch& d, R r, const char* what) {
    EXPECT_EQ(d.depthLimit, r.depthLimit) << what;
    EXPECT_EQ(d.smallZone, r.smallZone) << what;
    EXPECT_EQ(d.largeEccentricity, r.large) << what;
    EXPECT_EQ(d.raisedToMinimum, r.raised) << what;
  };
  Module1 a = worked::CaseA();
  const NoBarBranches na = ComputeNoBar(a);
  expect(na[1], {false, false, false, false}, "1: search");
  expect(na[2], {false, false, false, true}, "2: search + min");
  expect(na[3], {false, true, true, false}, "3: moment about As', large");
  for (int i : {4, 5, 6, 7}) expect(na[i], {false, true, true, true}, "4-7: moment about As' + min, large");

  Module1 b = worked::CaseB();
  const BarBranches rb = ComputeBar(b);
  for (int i : {1, 2}) {
    expect(rb.bottom[i], {false, false, false, false}, "bottom: search");
    expect(rb.half[i], {false, false, false, true}, "half: search + min");
    expect(rb.end[i], {false, true, true, false}, "end: moment about As', large");
    expect(rb.mid[i], {false, true, true, false}, "mid: moment about As', large");
  }
}

// The tension steel a floor form shows is the stored area over 100 in 8
// bytes, rounded as every shown value is: the product of that quotient and
// 100, in 8 bytes, decides a half. A small trough (1 m wide, 1 m high, 0.8 m
// of water) whose floors take the minimum steel shows 151.5 mm2 (0.15 % of
// 1000*101 on a 0.151 m floor; 1.515 * 100 is 151.5) as 1.52 and 265.5 mm2
// (a 0.227 m floor) as 2.66, never the 1.51 and 2.65 of a 4-byte quotient;
// but 217.5 mm2 (a 0.195 m floor) as 2.17, since 2.175 * 100 is
// 217.49999999999997. The compression steel stays the 4-byte quotient,
// shown as held.
TEST(FloorDesign, TensionSteelRoundsAsItsQuotientTimes100Is) {
  auto small = [](auto& road, float t2) {
    road.NetWidth = 1;
    road.NetHeight = 1;
    road.DesignDepth = 0.8f;
    road.FloorThickness = t2;
  };
  struct Case { float t2; float As; const char* shown; };
  // Each floor form and the cases of its rows.
  struct Member { FloorMember member; std::vector<int> cases; };
  for (Case c : {Case{0.151f, 151.5f, "1.52"}, Case{0.227f, 265.5f, "2.66"}, Case{0.195f, 217.5f, "2.17"}}) {
    Module1 a = worked::CaseA();
    small(a.NoBar, c.t2);
    ComputeNoBar(a);
    Module1 b = worked::CaseB();
    small(b.Bar, c.t2);
    ComputeBar(b);
    for (const auto& [m, form] : {std::pair{&a, Member{FloorMember::NoBarEnd, {3, 4}}},
                                  std::pair{&a, Member{FloorMember::NoBarMid, {5, 6, 7}}},
                                  std::pair{&b, Member{FloorMember::BarEnd, {1, 2}}},
                                  std::pair{&b, Member{FloorMember::BarMid, {1, 2}}}})
      for (int i : form.cases) {
        const FloorMember member = form.member;
        const std::string where = std::to_string(c.t2) + " form " + std::to_string(static_cast<int>(member)) +
                                  " case " + std::to_string(i);
        const float As = member == FloorMember::NoBarEnd || member == FloorMember::NoBarMid ? m->NoBar.SteelAs[i]
                         : member == FloorMember::BarEnd                                    ? m->Bar.EndSteelAs[i]
                                                                                            : m->Bar.MidSteelAs[i];
        // The thinner trough's floor ends without cross-bars need more.
        if (c.t2 == 0.151f && member == FloorMember::NoBarEnd) {
          EXPECT_GT(As, c.As) << where;
          continue;
        }
        EXPECT_EQ(As, c.As) << where;
        const FloorDesignRow d = FloorDesign(*m, member, i);
        EXPECT_EQ(Shown(d.As, 2), c.shown) << where;
        EXPECT_EQ(Stored(d.AsC), "0") << where;
      }
  }
}
