/*
 * Checks the longitudinal beam step of a U-shell trough against hand-checked numbers for three
 * worked cases. Each test builds a Module1 from a worked case with Typed and runs
 * UShellLongitudinalBeam. It then compares the returned LongitudinalTrace, which holds working
 * values such as sumA, y2, the unrounded inertia and phi0, and the fields the call writes into the
 * module, either within a relative tolerance or as the texts Stored and Shown give. Arrays indexed
 * by kCheckDepth and kDesignDepth hold one value per water depth. Further tests cover the cut
 * tension force, equal depths, faults that leave the module untouched, and the guard before
 * computing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "core/fault.h"
#include "core/numtext.h"
#include "core/record.h"
#include "worked_cases.h"

using namespace tavolen;
using namespace tavolen::worked;

namespace {

// Absolute tolerance; the label names the quantity in a failure message.
void ExpectClose(double actual, double expected, double tolerance, const char* what) {
  EXPECT_NEAR(actual, expected, tolerance) << what;
}

// A hand-checked value given to 8 significant digits.
void Expect8(double actual, double expected, const char* what) {
  // For an expected 1.2692194 the band is 2e-7 * 1.2692194 + 1e-9, about 2.55e-7; the 1e-9 keeps a
  // nonzero band when the expected value is 0.
  ExpectClose(actual, expected, 2e-7 * std::fabs(expected) + 1e-9, what);
}

}  // namespace

// The hand calculation is given to five decimals, so section values use 1e-5 and loads, which run
// to tens, use 1e-4.
TEST(LongitudinalBeam, HandCalculationOfACTwentyFiveTrough) {
  Module1 m = Typed(kBeamCase);
  const LongitudinalTrace tr = UShellLongitudinalBeam(m);
  ExpectClose(tr.sumA, 0.96211, 1e-5, "sum A");
  ExpectClose(m.CentroidDepth, 1.28915, 1e-5, "y1");
  ExpectClose(tr.y2, 1.03085, 1e-5, "y2");
  ExpectClose(tr.inertia, 0.60844, 1e-5, "I before rounding");
  EXPECT_EQ(m.SectionInertia, 0.608f);
  ExpectClose(m.CentroidSine, 0.44176, 1e-5, "s");
  ExpectClose(tr.phi0, 1.11324, 1e-5, "phi0");
  ExpectClose(m.SectionFirstMoment, 0.34314, 1e-5, "S");
  EXPECT_EQ(m.TensileLimit, 1.513f);
  ExpectClose(m.TotalLoadK[kCheckDepth], 84.0405, 1e-4, "qk check depth");
  ExpectClose(m.TotalLoadD[kCheckDepth], 91.0657, 1e-4, "qd check depth");
  ExpectClose(m.TotalLoadK[kDesignDepth], 78.0405, 1e-4, "qk design depth");
  ExpectClose(m.TotalLoadD[kDesignDepth], 84.4657, 1e-4, "qd design depth");

  // The lower table is the check water depth, the upper the design one.
  EXPECT_EQ(Shown(m.SectionFirstMoment, 3), "0.343");
  // Forces and stresses are checked as the text Stored gives, which is what the form's boxes show.
  EXPECT_EQ(Stored(m.BottomStress[kCheckDepth]), "1.775");
  EXPECT_EQ(Stored(m.PrincipalTension[kCheckDepth]), "1.087");
  EXPECT_EQ(Stored(m.BottomStress[kDesignDepth]), "1.649");
  EXPECT_EQ(Stored(m.PrincipalTension[kDesignDepth]), "1.009");
  EXPECT_EQ(Stored(m.TensileLimit), "1.513");
  // The module's WaterDepthCase reads 3 after the run.
  EXPECT_EQ(m.WaterDepthCase, 3.0f);
}

namespace {

// Expected per-depth values: Hr and the characteristic load parts, then the totals qk
// (characteristic) and qd (design).
struct DepthValues {
  double Hr, shell, bars, walkway, crowd, water, qk, qd;
};
// Expected section values of one worked case, with the load values of both depths.
struct SectionValues {
  const WorkedCase* worked;
  double sumA, y1, y2, inertia, s, phi0, S;
  DepthValues check, design;
};

// Case B's design depth has a negative Hr, so the loads must also be right when that value drops
// below zero.
const SectionValues kSectionValues[] = {
    {&kCaseA,
     1.1689019,
     1.7793055,
     1.3406945,
     1.2692194,
     0.39760485,
     1.161895,
     0.54140627,
     {0.8000001, 29.22255, 0.7125, 9, 11.22, 87.1057, 137.2607, 149.0401},
     {0.6, 29.22255, 0.7125, 9, 11.22, 79.5057, 129.6608, 140.6801}},
    {&kCaseB,
     1.57782,
     1.9007066,
     1.4692934,
     1.9967357,
     0.38588271,
     1.1746356,
     0.79002696,
     {0.8, 39.4455, 0.6, 8.400001, 9.900001, 94.83179, 153.1773, 166.0728},
     {-0.2, 39.4455, 0.6, 8.400001, 9.900001, 54.8318, 113.1773, 122.0728}},
};

// k selects the depth slot of every per-depth array; Hr is not compared here, because the module
// keeps only one DepthAboveCentre.
void ExpectDepth(const Module1& m, int k, const DepthValues& v) {
  SCOPED_TRACE(k == kCheckDepth ? "check depth" : "design depth");
  // The loads are hand-checked to 7 significant digits.
  auto near7 = [](double a, double e, const char* what) { EXPECT_NEAR(a, e, 6e-7 * std::fabs(e) + 1e-9) << what; };
  near7(m.ShellLoadK[k], v.shell, "shell");
  near7(m.BarLoadK[k], v.bars, "bars");
  near7(m.WalkwayLoadK[k], v.walkway, "walkway");
  near7(m.CrowdLoadK[k], v.crowd, "crowd");
  near7(m.WaterLoadK[k], v.water, "water");
  near7(m.TotalLoadK[k], v.qk, "qk");
  near7(m.TotalLoadD[k], v.qd, "qd");
}

}  // namespace

// Same quantities as the hand calculation test, but to 8 significant digits for cases A and B.
TEST(LongitudinalBeam, SectionAndLoadsOfBothWorkedCases) {
  for (const SectionValues& c : kSectionValues) {
    SCOPED_TRACE(c.worked->name);
    Module1 m = Typed(*c.worked);
    const LongitudinalTrace tr = UShellLongitudinalBeam(m);
    Expect8(tr.sumA, c.sumA, "sum A");
    Expect8(m.CentroidDepth, c.y1, "y1");
    Expect8(tr.y2, c.y2, "y2");
    Expect8(tr.inertia, c.inertia, "I before rounding");
    Expect8(m.CentroidSine, c.s, "s");
    Expect8(tr.phi0, c.phi0, "phi0");
    Expect8(m.SectionFirstMoment, c.S, "S");
    ExpectDepth(m, kCheckDepth, c.check);
    ExpectDepth(m, kDesignDepth, c.design);
    // Hr of the design depth is what the loop leaves.
    EXPECT_FLOAT_EQ(m.DepthAboveCentre, static_cast<float>(c.design.Hr));
  }
}

// The texts of every box of Form5: each row names a case, a depth slot and nine expected texts in
// the order of names below.
TEST(LongitudinalBeam, EveryBoxOfForm5InBothWorkedCases) {
  // I, S, Mk, Md, sigma, T, tau, As, [sigma] of the lower (check depth) and
  // the upper (design depth) table.
  const struct {
    const WorkedCase* worked;
    int k;
    const char* texts[9];
  } rows[] = {
      {&kCaseA, kCheckDepth, {"1.269", "0.541", "2811.1", "3052.34", "2.2", "1302250", "1.464", "4557.9", "1.708"}},
      {&kCaseA, kDesignDepth, {"1.269", "0.541", "2655.45", "2881.13", "2.078", "1229205", "1.383", "4916.8", "1.708"}},
      {&kCaseB, kCheckDepth, {"1.997", "0.79", "4250.86", "4608.73", "2.317", "1823245", "1.424", "6685.2", "2.032"}},
      {&kCaseB, kDesignDepth, {"1.997", "0.79", "3140.81", "3387.67", "1.712", "1340185", "1.052", "5584.1", "2.032"}},
      {&kBeamCase,
       kCheckDepth,
       {"0.608", "0.343", "1413.56", "1531.73", "1.775", "864478", "1.087", "3313.8", "1.513"}},
      {&kBeamCase,
       kDesignDepth,
       {"0.608", "0.343", "1312.64", "1420.71", "1.649", "801820", "1.009", "3608.2", "1.513"}},
  };
  for (const auto& r : rows) {
    Module1 m = Typed(*r.worked);
    UShellLongitudinalBeam(m);
    const int k = r.k;
    // S goes through Shown with 3 digits, all other boxes through Stored; this order must match
    // texts and names.
    const std::string shown[9] = {
        Stored(m.SectionInertia),      Shown(m.SectionFirstMoment, 3), Stored(m.MomentK[k]),
        Stored(m.MomentD[k]),          Stored(m.BottomStress[k]),        Stored(m.TensionForce[k]),
        Stored(m.PrincipalTension[k]), Stored(m.TensionSteel[k]),        Stored(m.TensileLimit)};
    const char* names[9] = {"I", "S", "Mk", "Md", "sigma", "T", "tau", "As", "[sigma]"};
    // A failure names the case, the depth slot and the box.
    for (size_t i = 0; i < std::size(shown); ++i) EXPECT_EQ(shown[i], r.texts[i]) << r.worked->name << " case " << r.k << " " << names[i];
  }
}

TEST(LongitudinalBeam, TensionIsCutToAWholeNewton) {
  // S*Md/I*1000 = 801820.81 (the hand calculation, design depth) and
  // 1302250.59 (case A, check depth): both cut, not rounded.
  Module1 beam = Typed(kBeamCase);
  UShellLongitudinalBeam(beam);
  // An exact float match with the whole number shows the fraction .81 was dropped; rounding would
  // give 801821.
  EXPECT_EQ(beam.TensionForce[kDesignDepth], 801820.0f);
  Module1 a = Typed(kCaseA);
  UShellLongitudinalBeam(a);
  EXPECT_EQ(a.TensionForce[kCheckDepth], 1302250.0f);
}

// With the design depth set to the check depth, slots 1 and 2 get the same loads, so every force
// and stress must match exactly.
TEST(LongitudinalBeam, EqualDepthsDifferOnlyInTheSteel) {
  Module1 m = Typed(kCaseA);
  m.DesignDepth = m.CheckDepth;
  UShellLongitudinalBeam(m);
  EXPECT_EQ(m.MomentK[1], m.MomentK[2]);
  EXPECT_EQ(m.MomentD[1], m.MomentD[2]);
  EXPECT_EQ(m.BottomStress[1], m.BottomStress[2]);
  EXPECT_EQ(m.PrincipalTension[1], m.PrincipalTension[2]);
  EXPECT_EQ(m.TensionForce[1], m.TensionForce[2]);
  // KCheck 1.05 below, KDesign 1.2 above.
  EXPECT_LT(m.TensionSteel[1], m.TensionSteel[2]);
}

// Each case spoils one input of case A; the call must throw CalcFault and leave inertia, loads and
// moments as they were.
TEST(LongitudinalBeam, ZeroDivisorsAndImpossibleSectionsAreFaultsThatKeepNothing) {
  const struct {
    const char* what;
    void (*spoil)(Module1&);
  } cases[] = {
      {"L1 = 0", [](Module1& m) { m.L1 = 0; }},
      {"no section at all", [](Module1& m) { m.R0 = m.t = m.f = m.a = m.b = m.c = m.t0 = m.d0 = m.S0 = 0; }},
      {"t = 0", [](Module1& m) { m.t = 0; }},
      {"I below 0.0005 m4",
       [](Module1& m) {
         // A tiny section whose inertia falls under the 0.0005 m4 limit.
         m.R0 = 0.1f, m.t = 0.02f, m.f = 0.05f, m.a = 0.02f, m.b = 0.02f, m.c = 0.01f;
         m.t0 = 0.01f, m.d0 = 0.05f, m.S0 = 0.01f;
       }},
      {"centroid below the mean radius", [](Module1& m) { m.t0 = 20, m.d0 = 10; }},
  };
  for (const auto& c : cases) {
    Module1 m = Typed(kCaseA);
    c.spoil(m);
    // PrepareCompute runs before the snapshot, so only changes made by UShellLongitudinalBeam are
    // compared.
    PrepareCompute(m);
    const Module1 before = m;
    EXPECT_THROW(UShellLongitudinalBeam(m), suite::CalcFault) << c.what;
    EXPECT_EQ(m.SectionInertia, before.SectionInertia) << c.what;
    EXPECT_EQ(m.TotalLoadK, before.TotalLoadK) << c.what;
    EXPECT_EQ(m.MomentK, before.MomentK) << c.what;
  }
}

// Typed already fills derived values such as KDesignCopy and Rm; a default Module1 must fail
// ReadyToCompute.
TEST(LongitudinalBeam, ComputeOfForm2BeforeItsGuard) {
  Module1 m = Typed(kCaseA);
  EXPECT_EQ(m.KDesignCopy, 1.2f);
  EXPECT_FLOAT_EQ(m.Rm, 1.96f);
  EXPECT_TRUE(ReadyToCompute(m));
  Module1 none;
  EXPECT_FALSE(ReadyToCompute(none));
}

// Checks that the typed fields land on L and L0, with Ln and the two factors next to them.
TEST(UShellData, FieldsEighteenAndNineteenAreLAndL0) {
  const Module1 a = Typed(kCaseA);
  EXPECT_EQ(a.L, 13.3f);
  EXPECT_EQ(a.L0, 12.8f);
  EXPECT_EQ(a.Ln, 12.0f);
  EXPECT_EQ(a.KCheck, 1.05f);
  EXPECT_EQ(a.KDesign, 1.2f);
}
