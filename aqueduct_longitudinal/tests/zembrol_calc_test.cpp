#include "calc/zembrol_calc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/grades.h"
#include "core/fault.h"
#include "core/numtext.h"
#include "core/record.h"
#include "testing/calc_testing.h"

using namespace zembrol;
using suite::BeamShape;

namespace {

void ChooseGrade(Module1& m, const char* name) {
  const suite::Grade* g = suite::FindGrade(name);
  ASSERT_NE(g, nullptr);
  suite::StoreGrade(m, *g);
}

// A trough 2 m high and 2 m wide inside, design depth 1.5 m, walls 0.25 m at
// the bottom and 0.15 m at the top, floor 0.25 m, haunch 0.2 m, span 10 m,
// no walkway and no cross-bars, C20, Kbas 1.35, Kacc 1.15.
Module1 Trough() {
  Module1 m;
  m.H = 2.0f, m.B = 2.0f, m.h = 1.5f, m.t1 = 0.25f, m.t2 = 0.25f, m.t3 = 0.15f;
  m.c = 0.2f, m.L = 10, m.a = 5;
  m.Kbas = 1.35f, m.Kacc = 1.15f, m.SectionKind = 1;
  ChooseGrade(m, "C20");
  return m;
}

using suite::test_support::Shown;

void SetBars(Module1& m, float d, float n) {
  m.d = {d, d};
  m.n = {n, n};
}

}  // namespace

TEST(TroughMoments, TroughWithoutWalkwayOrCrossBars) {
  Module1 m = Trough();
  SimpleSpanTroughMoments(m);
  // g = 25 x (0.625 + 0.8 + 0.04) = 36.625 kN/m; water 40 or 30 kN/m.
  EXPECT_FLOAT_EQ(m.qk[kFullTrough], 76.625f);
  EXPECT_FLOAT_EQ(m.qd[kFullTrough], 82.45625f);
  EXPECT_FLOAT_EQ(m.qk[kDesignDepth], 66.625f);
  EXPECT_FLOAT_EQ(m.qd[kDesignDepth], 71.45625f);
  EXPECT_FLOAT_EQ(m.M[kFullTrough], 82.45625f * 100 / 8);
  EXPECT_EQ(Shown(m.Mk[kFullTrough], 1), "957.8");
  EXPECT_EQ(Shown(m.M[kFullTrough], 1), "1030.7");
  EXPECT_EQ(Shown(m.Mk[kDesignDepth], 1), "832.8");
  EXPECT_EQ(Shown(m.M[kDesignDepth], 1), "893.2");
}

TEST(TroughMoments, WalkwaysCrowdAndCrossBars) {
  Module1 m = Trough();
  m.Lc = 0.8f, m.t4 = 0.2f, m.q = 2.5f, m.nb = 5, m.bb = 0.2f, m.hb = 0.3f;
  SimpleSpanTroughMoments(m);
  // g = 25 x (0.625 + 0.8 + 2 x 0.8 x 0.2 + 0.04) = 44.625; crowd
  // 2 x (0.15 + 0.8) x 2.5 = 4.75; bars 25 x 5 x 0.2 x 0.3 x 2 / 10 = 1.5.
  EXPECT_NEAR(m.qk[kFullTrough], 44.625 + 40 + 4.75 + 1.5, 1e-4);
  EXPECT_NEAR(m.qd[kFullTrough], 1.05 * 44.625 + 44 + 1.1 * 4.75 + 1.05 * 1.5, 1e-4);
  EXPECT_NEAR(m.qk[kDesignDepth], 44.625 + 30 + 4.75 + 1.5, 1e-4);
  EXPECT_NEAR(m.qd[kDesignDepth], 1.05 * 44.625 + 33 + 1.1 * 4.75 + 1.05 * 1.5, 1e-4);
  EXPECT_NEAR(m.Mk[kFullTrough], m.qk[kFullTrough] * 100.0 / 8, 1e-3);
  EXPECT_NEAR(m.M[kDesignDepth], m.qd[kDesignDepth] * 100.0 / 8, 1e-3);
}

TEST(TroughDesign, WorkedTroughBothCases) {
  Module1 m = Trough();
  ComputeSpan(m);
  // b = 40 cm, h0 = 220 cm, the search starting from 4.5 cm2.
  EXPECT_EQ(Shown(m.As[kFullTrough], 2), "18.58");
  EXPECT_EQ(Shown(m.x[kFullTrough], 2), "14.52");
  EXPECT_EQ(suite::NumToText(m.ratio[kFullTrough]), "0.21");
  EXPECT_EQ(Shown(m.As[kDesignDepth], 2), "18.91");
  EXPECT_EQ(Shown(m.x[kDesignDepth], 2), "14.77");
  EXPECT_EQ(suite::NumToText(m.ratio[kDesignDepth]), "0.21");
  EXPECT_EQ(m.AsC[kFullTrough], 0);
  EXPECT_EQ(m.AsC[kDesignDepth], 0);
  // x is that of the last trial area, not rounded.
  EXPECT_FLOAT_EQ(m.x[kFullTrough], static_cast<float>(300 * 18.58 / (9.6 * 40)));
  // The constants the crack checks read later.
  EXPECT_EQ(m.Es, 200000);
  EXPECT_EQ(m.fy, 300);
  EXPECT_EQ(m.fyc, 300);
  EXPECT_FLOAT_EQ(m.XiB, 0.55f);
}

TEST(TroughDesign, CompressionSteelInOneCaseOnly) {
  // A shallow trough on a 12 m span: the full trough needs compression steel
  // at x = 0.85 x 0.55 x 115 cm, the design depth does not.
  Module1 m = Trough();
  m.H = 1.0f, m.B = 3.0f, m.h = 0.3f, m.t1 = 0.1f, m.t2 = 0.2f, m.t3 = 0.1f, m.L = 12;
  ComputeSpan(m);
  EXPECT_FLOAT_EQ(m.AsC[kFullTrough], 7.63f);
  EXPECT_FLOAT_EQ(m.x[kFullTrough], static_cast<float>(0.85 * 0.55 * 115));
  EXPECT_EQ(Shown(m.As[kFullTrough], 2), "42.04");
  EXPECT_EQ(m.AsC[kDesignDepth], 0);
  EXPECT_EQ(Shown(m.As[kDesignDepth], 2), "28.93");
  EXPECT_LT(m.x[kDesignDepth], 0.85 * 0.55 * 115);
}

TEST(TroughDesign, SmallCompressionZoneTakesTheLeverArmToTheCompressionSteel) {
  // A trough only 20 cm deep with the steel 3 cm from the bottom: the depth
  // limit 0.4675 x 17 cm lies below 2a' = 10 cm, so the moment is carried
  // by the steel with the lever arm h0 - a' = 12 cm (not h0 - a = 14 cm).
  Module1 m = Trough();
  m.H = 0.15f, m.B = 2.0f, m.h = 0.1f, m.t1 = 0.1f, m.t2 = 0.05f, m.t3 = 0.1f;
  m.c = 0, m.L = 6, m.a = 3;
  ComputeSpan(m);
  for (int i : {kFullTrough, kDesignDepth}) {
    EXPECT_GT(m.AsC[i], 0);
    EXPECT_EQ(m.x[i], 10);
    const double K = i == kFullTrough ? m.Kacc : m.Kbas;
    const double lever = 100 * (static_cast<double>(m.t2) + m.H) - m.a - 5;
    EXPECT_FLOAT_EQ(m.As[i], static_cast<float>(suite::RoundN(K * m.M[i] * 100000 / 300 / 100 / lever, 2)));
  }
  EXPECT_EQ(Shown(m.As[kFullTrough], 2), "10.03");
  EXPECT_EQ(Shown(m.As[kDesignDepth], 2), "9.91");
}

TEST(TroughDesign, MinimumSteelFromTheFullHeightStartArea) {
  // A 1 m span and the steel centroid 100.29 cm up: the first trial area
  // 5 x 0.4 x 2.25 = 4.5 cm2 (0.05 % of b times the full height) already
  // carries the moment, and its ratio to b x h0 = 40 x 124.71 shows 0.09.
  Module1 m = Trough();
  m.L = 1, m.a = 100.29f;
  ComputeSpan(m);
  const double h0 = 225 - static_cast<double>(m.a);
  for (int i : {kFullTrough, kDesignDepth}) {
    EXPECT_FLOAT_EQ(m.x[i], static_cast<float>(300 * 4.5 / (9.6 * 40)));  // 3.515625, not 3.52
    EXPECT_EQ(suite::NumToText(m.ratio[i]), "0.09");
    // The minimum 0.2 % of b x h0, not rounded to 0.01 cm2.
    EXPECT_FLOAT_EQ(m.As[i], static_cast<float>(0.002 * 40 * h0));
    EXPECT_NEAR(m.As[i], 9.9768, 1e-4);
  }
}

// The compute press runs these on a copy of the program-wide values, which
// it keeps only when no fault was raised (the forms tests hold that).
TEST(TroughDesign, ZeroDivisorsAndOverflowsAreFaults) {
  struct Case { const char* what; void (*spoil)(Module1&); };
  for (auto c : {Case{"span 0 divides the cross-bar load", [](Module1& m) { m.L = 0; }},
                 Case{"span 0 with cross-bars", [](Module1& m) { m.L = 0, m.nb = 2, m.bb = 0.3f, m.hb = 0.3f; }},
                 Case{"no wall width divides the first x", [](Module1& m) { m.t1 = 0, m.t3 = 0; }},
                 Case{"moments beyond the 4-byte range", [](Module1& m) { m.L = 1e30f; }}}) {
    Module1 m = Trough();
    ComputeSpan(m);
    c.spoil(m);
    EXPECT_THROW(suite::RunChecked([&] { ComputeSpan(m); }), suite::CalcFault) << c.what;
  }
}

TEST(TroughDesign, GuardNeedsGradeSafetyFactorsAndSection) {
  EXPECT_TRUE(ReadyToCompute(Trough()));
  for (float Module1::*v : {&Module1::ConcreteGrade, &Module1::Kbas, &Module1::Kacc, &Module1::SectionKind}) {
    Module1 m = Trough();
    m.*v = 0;
    EXPECT_FALSE(ReadyToCompute(m));
  }
}

TEST(TroughCracking, WorkedTroughInvertedTAndRectangle) {
  struct Case { BeamShape shape; const char* sigmaCt; const char* w; };
  for (auto c : {Case{BeamShape::InvertedT, "0.827", "0.135"}, Case{BeamShape::Rectangle, "1.898", "0.088"}}) {
    Module1 m = Trough();
    ComputeSpan(m);
    SetBars(m, 2.5f, 10);
    CheckBeamCracking(m, c.shape, kFullTrough);
    EXPECT_NEAR(m.Asb[kFullTrough], 49.0873, 1e-4);
    EXPECT_EQ(Shown(m.Mk[kFullTrough], 1), "957.8");
    EXPECT_EQ(Shown(m.sigmaSk[kFullTrough], 1), "101.9");
    EXPECT_EQ(Shown(m.sigmaCt[kFullTrough], 3), c.sigmaCt);
    EXPECT_EQ(suite::NumToText(m.sigmaLimit), "1.309");
    EXPECT_EQ(Shown(m.w[kFullTrough], 3), c.w);
    EXPECT_FLOAT_EQ(m.cb, 3.75f);
    // The typed bars are kept apart from the designed steel.
    EXPECT_EQ(Shown(m.As[kFullTrough], 2), "18.58");
  }
}

TEST(TroughCracking, FormRowsAreBothCasesEachWithItsBarsAndMoment) {
  using suite::test_support::Bars;
  for (auto shape : {BeamShape::InvertedT, BeamShape::Rectangle}) {
    Module1 m = Trough();
    ComputeSpan(m);
    const Module1 designed = m;
    std::vector<suite::CrackRow> rows;
    suite::RunChecked([&] { rows = CheckMidSpanCracking(m, shape, {Bars(2.5f, 10), Bars(2.0f, 8)}); });
    ASSERT_EQ(rows.size(), 2u);
    // The typed bars are kept apart from the designed steel.
    EXPECT_EQ(m.d, (PerCase{2.5f, 2.0f}));
    EXPECT_EQ(m.n, (PerCase{10, 8}));
    EXPECT_EQ(m.As, designed.As);
    const float d[2] = {2.5f, 2.0f}, n[2] = {10, 8};
    for (int i : {kFullTrough, kDesignDepth}) {
      Module1 alone = designed;
      SetBars(alone, d[i], n[i]);
      suite::RunChecked([&] { CheckBeamCracking(alone, shape, i); });
      EXPECT_EQ(rows[i].sigmaSk, alone.sigmaSk[i]) << i;
      EXPECT_EQ(rows[i].sigmaCt, alone.sigmaCt[i]) << i;
      EXPECT_EQ(rows[i].w, alone.w[i]) << i;
      EXPECT_EQ(rows[i].limit, alone.sigmaLimit) << i;
      EXPECT_EQ(rows[i].moment, alone.Mk[i]) << i;
      EXPECT_TRUE(rows[i].shown) << i;
    }
  }
  // The worked trough's full-trough row as the inverted-T form shows it.
  Module1 m = Trough();
  ComputeSpan(m);
  std::vector<suite::CrackRow> rows;
  suite::RunChecked([&] { rows = CheckMidSpanCracking(m, BeamShape::InvertedT, {Bars(2.5f, 10), Bars(2.5f, 10)}); });
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Shown(rows[kFullTrough].moment, 1), "957.8");
  EXPECT_EQ(Shown(rows[kFullTrough].sigmaSk, 1), "101.9");
  EXPECT_EQ(Shown(rows[kFullTrough].sigmaCt, 3), "0.827");
  EXPECT_EQ(Shown(rows[kFullTrough].limit, 3), "1.309");
  EXPECT_EQ(Shown(rows[kFullTrough].w, 3), "0.135");
}

TEST(TroughCracking, DesignDepthScalesWithItsMoment) {
  for (auto shape : {BeamShape::InvertedT, BeamShape::Rectangle}) {
    Module1 m = Trough();
    ComputeSpan(m);
    SetBars(m, 2.5f, 10);
    CheckBeamCracking(m, shape, kFullTrough);
    CheckBeamCracking(m, shape, kDesignDepth);
    const double ratio = static_cast<double>(m.Mk[kDesignDepth]) / m.Mk[kFullTrough];
    EXPECT_NEAR(m.sigmaSk[kDesignDepth], m.sigmaSk[kFullTrough] * ratio, 1e-4);
    EXPECT_NEAR(m.sigmaCt[kDesignDepth], m.sigmaCt[kFullTrough] * ratio, 1e-6);
    EXPECT_NEAR(m.w[kDesignDepth], m.w[kFullTrough] * ratio, 1e-6);
  }
}

TEST(TroughCracking, EffectiveTensionAreaByShape) {
  // Bars 3.2 cm x 20: As = 160.85 cm2. Over the rectangle's 2 x 5 x 40 cm2
  // the ratio is 0.402; over the T's 2 x 5 x 250 cm2 it is 0.064. Both lie
  // above the 0.03 floor, so the width shows which area was taken.
  for (auto shape : {BeamShape::InvertedT, BeamShape::Rectangle}) {
    Module1 m = Trough();
    ComputeSpan(m);
    SetBars(m, 3.2f, 20);
    CheckBeamCracking(m, shape, kFullTrough);
    const double Ate = shape == BeamShape::InvertedT ? 2 * 5 * 250 : 2 * 5 * 40;
    const double rho = m.Asb[kFullTrough] / Ate;
    const double w = 2.1 * m.sigmaSk[kFullTrough] * (10 * 3.4 + 30 + 0.7 * 3.2 / rho) / 200000;
    EXPECT_NEAR(m.w[kFullTrough], w, 1e-6);
  }
}

TEST(TroughCracking, HighTroughCapsThePlasticityHeight) {
  // 3.1 m high: gamma_m = 0.8 gamma_m0, so the edge stress is Mk/(0.8 gamma_m0 W0).
  for (auto shape : {BeamShape::InvertedT, BeamShape::Rectangle}) {
    Module1 m = Trough();
    m.H = 2.85f;
    ComputeSpan(m);
    SetBars(m, 2.5f, 10);
    CheckBeamCracking(m, shape, kFullTrough);
    const auto s = TroughBeamSection(m);
    const auto p = suite::TransformedSectionProperties(
        shape, s, 200000.0 / 25500 * static_cast<double>(m.Asb[kFullTrough]));
    const double gamma = (shape == BeamShape::InvertedT ? 1.4 : 1.55) * 0.8;
    EXPECT_FLOAT_EQ(m.sigmaCt[kFullTrough], static_cast<float>(m.Mk[kFullTrough] * 1000.0 / gamma / p.W0));
  }
}

TEST(TroughCracking, ZeroDivisorsAreFaults) {
  struct Case { const char* what; bool compute; float d, n; const char* grade; };
  for (auto c : {Case{"check before any compute", false, 2.5f, 10, "C20"},
                 Case{"check before any compute or grade", false, 2.5f, 10, nullptr},
                 Case{"bar diameter 0", true, 0, 10, "C20"},
                 Case{"bar count 0", true, 2.5f, 0, "C20"}}) {
    Module1 m = Trough();
    if (!c.grade) m.ConcreteGrade = m.fc = m.ftk = m.ft = m.Ec = 0;
    if (c.compute) ComputeSpan(m);
    SetBars(m, c.d, c.n);
    for (auto shape : {BeamShape::InvertedT, BeamShape::Rectangle}) {
      Module1 work = m;
      EXPECT_THROW(suite::RunChecked([&] { CheckBeamCracking(work, shape, kFullTrough); }), suite::CalcFault)
          << c.what;
    }
  }
}

TEST(TroughConstants, CoverTypedAndMinimumSteel) {
  EXPECT_EQ(zembrol::CoverA, 5.0);
  EXPECT_EQ(zembrol::MinSteelRatio, 0.2);
}
