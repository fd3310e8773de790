/*
 * Checks the cross-bar design and the shell control-section design against hand-checked values of
 * worked cases A and B. Each test types a worked case into a Module1, runs UShellLongitudinalBeam
 * and then ComputeTransverse, the order of the compute button and Form5's transverse button. It
 * then reads either the traces that ComputeTransverse and ShellSectionDesign return or the values
 * left in Module1 for the boxes. The remaining tests change one value of an analysed Module1 and
 * check that a design faults and keeps nothing, carries its compression steel into the next run,
 * or reads the copied safety factor.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <utility>

#include "calc/tavolen_design.h"
#include "core/fault.h"
#include "core/numtext.h"
#include "worked_cases.h"

using namespace tavolen;
using namespace tavolen::worked;

namespace {

// Hand-checked values are given to 8 or 9 significant digits.
void ExpectClose(double actual, double expected, const std::string& what) {
  // The tolerance is relative with a small absolute floor: for an expected 20672.0009 it allows
  // about 0.0062, and for an expected 0 only 1e-9.
  EXPECT_NEAR(actual, expected, 3e-7 * std::fabs(expected) + 1e-9) << what;
}

// The program after Form5's transverse button.
Module1 Transversed(const WorkedCase& c) {
  // The steps run in the forms' order, so the Module1 returned holds both the longitudinal and the
  // transverse results.
  Module1 m = Typed(c);
  UShellLongitudinalBeam(m);
  ComputeTransverse(m);
  return m;
}

// Stop tells whether the trial-area search ended on capacity or on the depth limit. Branch tells
// which of the three ways produced the steel.
enum class Stop { Capacity, DepthLimit };
enum class Branch { Search, ComplementaryArm, TwoCover };

// The expected outcome of one eccentric design. A zero e or x in a row means that value is not
// compared.
struct DesignValues {
  double N, e0, e, eComp, h0;
  long passes;
  Stop stop;
  Branch branch;
  double As, AsComp, x;
};

// Lengths and eccentricities are compared within the relative tolerance. Areas and x are compared
// after rounding both sides to float, so they must agree to the 4-byte value.
void ExpectDesign(const suite::EccentricSteel& s, const DesignValues& v) {
  ExpectClose(s.h0, v.h0, "h0");
  ExpectClose(s.e0, v.e0, "e0");
  // The control-section rows give e = 0 because only e0, e' and h0 are checked for them.
  if (v.e != 0) ExpectClose(s.e, v.e, "e");
  ExpectClose(s.eComp, v.eComp, "e'");
  EXPECT_EQ(s.passes, v.passes);
  EXPECT_EQ(s.depthLimit, v.stop == Stop::DepthLimit);
  // Only the complementary arm (moments about the compression steel) leaves
  // the search's x behind; the 2a' branch keeps the force balance.
  EXPECT_EQ(s.smallZone, v.branch == Branch::ComplementaryArm);
  // On the 2a' branch, x is set to exactly twice the cover, so an exact equality holds.
  if (v.branch == Branch::TwoCover) {
    EXPECT_EQ(s.x, 2 * CoverA);
  }
  // 429.12 and the computed area must round to the same float; a difference below float spacing
  // passes.
  EXPECT_EQ(static_cast<float>(s.As), static_cast<float>(v.As));
  EXPECT_EQ(static_cast<float>(s.AsComp), static_cast<float>(v.AsComp));
  if (v.x != 0) {
    EXPECT_EQ(static_cast<float>(s.x), static_cast<float>(v.x));
  }
}

}  // namespace

// Case A ends on capacity in the search with no compression steel. Case B hits the depth limit and
// takes the 2a' branch with As' = 2.79, so together the two rows cover both stops.
TEST(CrossBar, DesignAndCrackCheckOfBothWorkedCases) {
  const struct {
    const WorkedCase* worked;
    DesignValues design;
    double Nk, e0k, ek, alphaE, A0, y0, I0, W0, sigmaCt, sigmaSk, rhoTe, w;
  } rows[] = {
      {&kCaseA,
       {20672.0009, 1080.39854, 985.398543, 1175.39854, 220, 8363, Stop::Capacity, Branch::Search, 429.12, 0,
        62.970001},
       18791.9998,
       1106.6944,
       1011.6944,
       6.6666665,
       32860.7992,
       133.270523,
       179820986,
       1540493.37,
       8.4898849,
       265.31228,
       0.0596,
       0.18969472},
      {&kCaseB,
       {17438.9992, 727.277952, 682.277949, 772.277955, 120.000006, 9616, Stop::DepthLimit, Branch::TwoCover, 519.32001,
        2.79, 60},
       15902.9999,
       744.010556,
       699.010553,
       6.1538463,
       21212.985,
       81.7849132,
       39245781,
       575324.014,
       12.811736,
       226.84088,
       0.0721278,
       0.15635755},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.worked->name);
    Module1 m = Typed(*r.worked);
    UShellLongitudinalBeam(m);
    // The trace of the transverse button carries the bar's design and its crack check side by
    // side.
    const TransverseButtonTrace tr = ComputeTransverse(m);
    ExpectDesign(tr.bar.design, r.design);
    const suite::EccentricCracking& c = tr.bar.crack;
    // The crack check's eccentricities are a thousandth of the table's, which share the design's
    // scale (1106.69 against a design e0 of 1080.40).
    ExpectClose(1000 * c.e0, r.e0k, "e0 (crack)");
    ExpectClose(1000 * c.e, r.ek, "e (crack)");
    ExpectClose(c.alphaE, r.alphaE, "alphaE");
    ExpectClose(c.section.A0, r.A0, "A0");
    ExpectClose(c.section.y0, r.y0, "y0");
    ExpectClose(c.section.I0, r.I0, "I0");
    ExpectClose(c.section.W0, r.W0, "W0");
    // Both worked cases expect the same gammaM of 1.705.
    EXPECT_DOUBLE_EQ(c.gammaM, 1.705);
    ExpectClose(c.sigmaCt, r.sigmaCt, "sigma_ct");
    ExpectClose(c.sigmaSk, r.sigmaSk, "sigma_sk");
    ExpectClose(c.rhoTe, r.rhoTe, "rho_te");
    ExpectClose(c.w, r.w, "w");
    // Nk in newtons, as the check takes it.
    ExpectClose(1000 * static_cast<double>(m.BarAxialForceK), r.Nk, "Nk");
  }
}

// These are the texts of the cross-bar table's boxes. Each value is rounded as its box rounds it,
// and the tensile limit is shown as stored.
TEST(CrossBar, EveryBoxOfTheCrossBarTable) {
  // Mk, Md, Nk, Nd, As, sigma, [sigma], w.
  const struct {
    const WorkedCase* worked;
    const char* texts[8];
  } rows[] = {
      {&kCaseA, {"20.8", "22.33", "18.79", "20.67", "429.1", "8.49", "1.708", "0.19"}},
      {&kCaseB, {"11.83", "12.68", "15.9", "17.44", "519.3", "12.81", "2.032", "0.16"}},
  };
  for (const auto& r : rows) {
    const Module1 m = Transversed(*r.worked);
    const std::pair<const char*, std::string> shown[8] = {
        {"Text14", Shown(m.BarEndMomentK, 2)},  {"Text15", Shown(m.BarEndMomentD, 2)},
        {"Text16", Shown(m.BarAxialForceK, 2)}, {"Text17", Shown(m.BarAxialForceD, 2)},
        {"Text18", Shown(m.BarSteelArea, 1)},   {"Text19", Shown(m.BarEdgeStress, 2)},
        {"Text20", Stored(m.TensileLimit)},     {"Text21", Shown(m.BarCrackWidth, 2)}};
    // The box name is added to the failure message so that a wrong text points to its box.
    for (size_t i = 0; i < std::size(shown); ++i)
      EXPECT_EQ(shown[i].second, r.texts[i]) << r.worked->name << " " << shown[i].first;
  }
}

// After one press, case B leaves As' = 2.79 in BarCompSteelArea, and the next press starts from
// it.
TEST(CrossBar, CompressionSteelIsCarriedToTheNextPress) {
  Module1 m = Transversed(kCaseB);
  EXPECT_EQ(m.BarCompSteelArea, 2.79f);
  // The second press starts from As' = 2.79, which lowers the x of every
  // trial area: the search runs longer before the depth limit.
  const TransverseButtonTrace second = ComputeTransverse(m);
  // 9616 is the pass count of the first press (case B's row above).
  EXPECT_GT(second.bar.design.passes, 9616);
  EXPECT_TRUE(second.bar.design.depthLimit);
  // Zeroing the carried As' on an identically analysed Module1 brings back 9616 passes. This shows
  // that the carried area alone changes the search.
  Module1 fresh = Transversed(kCaseB);
  fresh.BarCompSteelArea = 0;
  EXPECT_EQ(ComputeTransverse(fresh).bar.design.passes, 9616);
}

// The bar's eccentricity divides by its axial force, so a zero design tie force must raise
// CalcFault.
TEST(CrossBar, ZeroTieForceIsAFaultThatKeepsNothing) {
  // With no load on the cross-bars the tie force can vanish only by the
  // hand of a test: zero the analysis' result and rerun the bar alone.
  Module1 m = Transversed(kCaseA);
  m.BarAxialForceD = 0;
  // The snapshot is taken before the throw, so the checks below show that the faulting design
  // wrote neither steel area.
  const Module1 before = m;
  EXPECT_THROW(CrossBarDesign(m), suite::CalcFault);
  EXPECT_EQ(m.BarSteelArea, before.BarSteelArea);
  EXPECT_EQ(m.BarCompSteelArea, before.BarCompSteelArea);
}

namespace {

// The expected design and crack values of one control section: water depth k, slot 1 to 4,
// thickness h, and the uncracked section A0, y0, W0 with Nk, e0 and the edge stress.
struct SlotValues {
  const WorkedCase* worked;
  int k;
  int slot;
  double h;
  DesignValues design;
  double A0, y0, W0, Nk, e0k, sigma;
};

// In every row h0 = h - 30, for example 219.999999 - 30 = 189.999999 for case A's slot 4. Slot 4
// is thicker than slots 1 to 3 in both cases. Every row ends on capacity by the complementary arm
// with no compression steel.
const SlotValues kSlots[] = {
    // Case A, Form9 then Form10.
    {&kCaseA,
     1,
     1,
     119.999997,
     {13317.0004, 726.890442, 0, 756.890441, 89.9999973, 8394, Stop::Capacity, Branch::ComplementaryArm, 587.96997, 0,
      0},
     123919.797,
     60.948951,
     2496420.1,
     12001.9999,
     742.876227,
     2.1915828},
    {&kCaseA,
     1,
     2,
     119.999997,
     {25497.9992, 295.827142, 0, 325.82714, 89.9999973, 7140, Stop::Capacity, Branch::ComplementaryArm, 484.63, 0, 0},
     123230.864,
     60.7865386,
     2479698.65,
     23179.0009,
     299.408939,
     1.8295763},
    {&kCaseA,
     1,
     3,
     119.999997,
     {58493.9995, 143.108701, 0, 173.1087, 89.9999973, 9316, Stop::Capacity, Branch::ComplementaryArm, 590.66998, 0, 0},
     123937.797,
     60.9531703,
     2496855.72,
     53474.9985,
     144.179528,
     2.2425419},
    {&kCaseA,
     1,
     4,
     219.999999,
     {63902.9999, 236.749444, 0, 316.749444, 189.999999, 8013, Stop::Capacity, Branch::ComplementaryArm, 442.78, 0, 0},
     222951.865,
     111.059194,
     8316214.8,
     58437.9997,
     238.081388,
     1.2433401},
    {&kCaseA,
     2,
     1,
     119.999997,
     {11614.0003, 729.636623, 0, 759.636622, 89.9999973, 8396, Stop::Capacity, Branch::ComplementaryArm, 588.15997, 0,
      0},
     123921.064,
     60.949248,
     2496450.75,
     10454.0005,
     748.134661,
     1.9218075},
    {&kCaseA,
     2,
     2,
     119.999997,
     {22915.0009, 291.424818, 0, 321.424817, 89.9999973, 7245, Stop::Capacity, Branch::ComplementaryArm, 491.03, 0, 0},
     123273.531,
     60.7966498,
     2480736.99,
     20830.9994,
     295.425087,
     1.6239464},
    {&kCaseA,
     2,
     3,
     119.999997,
     {53429.0009, 138.932036, 0, 168.932034, 89.9999973, 9525, Stop::Capacity, Branch::ComplementaryArm, 601.71997, 0,
      0},
     124011.464,
     60.970425,
     2498637.87,
     48869.9989,
     140.085949,
     2.0010518},
    {&kCaseA,
     2,
     4,
     219.999999,
     {58459.9991, 233.989054, 0, 313.989054, 189.999999, 8319, Stop::Capacity, Branch::ComplementaryArm, 458.89001, 0,
      0},
     223059.265,
     111.097203,
     8325260.01,
     53490.0017,
     235.46457,
     1.127113},
    // Case B, Form9 then Form10.
    {&kCaseB,
     1,
     1,
     150.000006,
     {16145.0005, 602.105881, 0, 647.105884, 120.000006, 6664, Stop::Capacity, Branch::ComplementaryArm, 425.64001, 0,
      0},
     152619.329,
     75.7723138,
     3859248.8,
     14590.0002,
     613.776548,
     1.4565356},
    {&kCaseB,
     1,
     2,
     150.000006,
     {28648.0007, 277.192118, 0, 322.192121, 120.000006, 6102, Stop::Capacity, Branch::ComplementaryArm, 376.04001, 0,
      0},
     152314.098,
     75.6836834,
     3846596.1,
     26065.0005,
     280.337618,
     1.2852625},
    {&kCaseB,
     1,
     3,
     150.000006,
     {62680.9998, 138.829944, 0, 183.829947, 120.000006, 8115, Stop::Capacity, Branch::ComplementaryArm, 469.44, 0, 0},
     152888.868,
     75.8502858,
     3870404.94,
     57326.0002,
     139.762064,
     1.589068},
    {&kCaseB,
     1,
     4,
     270.000003,
     {68483.0017, 240.89189, 0, 345.891892, 240.000003, 7640, Stop::Capacity, Branch::ComplementaryArm, 413.60001, 0,
      0},
     272545.234,
     135.98057,
     12446323.2,
     62653.9993,
     242.139364,
     0.94479044},
    {&kCaseB,
     2,
     1,
     150.000006,
     {7282.99999, 539.06359, 0, 584.063592, 120.000006, 3007, Stop::Capacity, Branch::ComplementaryArm, 196.92999, 0,
      0},
     151211.883,
     75.3606523,
     3800735.17,
     6532.99999,
     564.212477,
     0.6120092},
    {&kCaseB,
     2,
     2,
     150.000006,
     {15515.9998, 226.79815, 0, 271.798153, 120.000006, 3145, Stop::Capacity, Branch::ComplementaryArm, 195.24001, 0,
      0},
     151201.483,
     75.3575819,
     3800301.17,
     14126.9999,
     232.604236,
     0.60056846},
    {&kCaseB,
     2,
     3,
     150.000006,
     {37264.9994, 108.0907, 0, 153.090703, 120.000006, 4627, Stop::Capacity, Branch::ComplementaryArm, 264.12, 0, 0},
     151625.36,
     75.4823822,
     3817970.56,
     34221.0007,
     109.990937,
     0.80391383},
    {&kCaseB,
     2,
     4,
     270.000003,
     {41118.9995, 220.287452, 0, 325.287453, 240.000003, 4837, Stop::Capacity, Branch::ComplementaryArm, 360, 0, 0},
     272215.388,
     135.854529,
     12407991.4,
     37777.9999,
     222.616334,
     0.53631},
};

}  // namespace

// Both designs run on the same Module1 in the forms' order, the check depth (Form9) before the
// design depth (Form10).
TEST(ShellSections, DesignAndEdgeStressOfEveryControlSection) {
  for (const WorkedCase* c : {&kCaseA, &kCaseB}) {
    Module1 m = Transversed(*c);
    const auto form9 = ShellSectionDesign(m, kCheckDepth);
    const auto form10 = ShellSectionDesign(m, kDesignDepth);
    for (const SlotValues& v : kSlots) {
      if (v.worked != c) continue;
      SCOPED_TRACE(std::string(c->name) + (v.k == kCheckDepth ? " Form9" : " Form10") + " slot " +
                   std::to_string(v.slot));
      // The traces are indexed by the slot number 1 to 4, as the table gives it.
      const ShellSlotTrace& s = (v.k == kCheckDepth ? form9 : form10)[v.slot];
      ExpectClose(s.h, v.h, "h");
      ExpectDesign(s.design, v.design);
      ExpectClose(s.crack.section.A0, v.A0, "A0");
      ExpectClose(s.crack.section.y0, v.y0, "y0");
      ExpectClose(s.crack.section.W0, v.W0, "W0");
      EXPECT_DOUBLE_EQ(s.crack.gammaM, 1.705);
      ExpectClose(1000 * s.crack.e0, v.e0k, "e0 (crack)");
      ExpectClose(s.crack.sigmaCt, v.sigma, "sigma");
    }
  }
}

// Each row lists what Form9 or Form10 shows for one slot, in the order given by the comment below.
TEST(ShellSections, EveryBoxOfForm9AndForm10) {
  // Md, Nd, As, rho, Mk, Nk, sigma, [sigma] of the rows 15, 30, 75, 90.
  const struct {
    const WorkedCase* worked;
    int k;
    int slot;
    const char* texts[8];
  } rows[] = {
      {&kCaseA, 1, 1, {"9.68", "-13.317", "588", "0.653", "8.916", "-12.002", "2.192", "1.708"}},
      {&kCaseA, 1, 2, {"7.543", "-25.498", "484.6", "0.538", "6.94", "-23.179", "1.83", "1.708"}},
      {&kCaseA, 1, 3, {"-8.371", "-58.494", "590.7", "0.656", "-7.71", "-53.475", "2.243", "1.708"}},
      {&kCaseA, 1, 4, {"-15.129", "-63.903", "442.8", "0.233", "-13.913", "-58.438", "1.243", "1.708"}},
      {&kCaseA, 2, 1, {"8.474", "-11.614", "588.2", "0.654", "7.821", "-10.454", "1.922", "1.708"}},
      {&kCaseA, 2, 2, {"6.678", "-22.915", "491", "0.546", "6.154", "-20.831", "1.624", "1.708"}},
      {&kCaseA, 2, 3, {"-7.423", "-53.429", "601.7", "0.669", "-6.846", "-48.87", "2.001", "1.708"}},
      {&kCaseA, 2, 4, {"-13.679", "-58.46", "458.9", "0.242", "-12.595", "-53.49", "1.127", "1.708"}},
      {&kCaseB, 1, 1, {"9.721", "-16.145", "425.6", "0.355", "8.955", "-14.59", "1.457", "2.032"}},
      {&kCaseB, 1, 2, {"7.941", "-28.648", "376", "0.313", "7.307", "-26.065", "1.285", "2.032"}},
      {&kCaseB, 1, 3, {"-8.702", "-62.681", "469.4", "0.391", "-8.012", "-57.326", "1.589", "2.032"}},
      {&kCaseB, 1, 4, {"-16.497", "-68.483", "413.6", "0.172", "-15.171", "-62.654", "0.945", "2.032"}},
      {&kCaseB, 2, 1, {"3.926", "-7.283", "196.9", "0.164", "3.686", "-6.533", "0.612", "2.032"}},
      {&kCaseB, 2, 2, {"3.519", "-15.516", "195.2", "0.163", "3.286", "-14.127", "0.601", "2.032"}},
      {&kCaseB, 2, 3, {"-4.028", "-37.265", "264.1", "0.22", "-3.764", "-34.221", "0.804", "2.032"}},
      {&kCaseB, 2, 4, {"-9.058", "-41.119", "360", "0.15", "-8.41", "-37.778", "0.536", "2.032"}},
  };
  for (const WorkedCase* c : {&kCaseA, &kCaseB}) {
    Module1 m = Transversed(*c);
    // Md, Nd, As, rho, Mk, Nk, sigma, [sigma] of a row: the forces and the
    // edge stress to 0.001, the steel to 0.1 mm2, the ratio and the limit as
    // stored.
    auto row = [](const Module1& s, int k, int slot) -> std::array<std::string, 8> {
      // kControlSection turns a slot into the column of the moment and axial grids where that
      // section's forces are kept.
      const int j = kControlSection[slot];
      return {Shown(s.MomentGridD.at(k, kMomentSum, j), 3), Shown(s.AxialGridD.at(k, kAxialSum, j), 3),
              Shown(s.SectionSteelArea[slot], 1),           Stored(s.SectionSteelRatio[slot]),
              Shown(s.MomentGridK.at(k, kMomentSum, j), 3), Shown(s.AxialGridK.at(k, kAxialSum, j), 3),
              Shown(s.SectionEdgeStress[slot], 3),          Stored(s.TensileLimit)};
    };
    // Each design overwrites the per-slot arrays of Module1, so Form9's values are copied before
    // Form10's design replaces them.
    ShellSectionDesign(m, kCheckDepth);
    const Module1 form9 = m;
    ShellSectionDesign(m, kDesignDepth);
    const Module1 form10 = m;
    for (const auto& r : rows) {
      if (r.worked != c) continue;
      const auto shown = row(r.k == kCheckDepth ? form9 : form10, r.k, r.slot);
      for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], r.texts[i]) << c->name << (r.k == kCheckDepth ? " Form9" : " Form10") << " slot "
                                        << r.slot << " column " << i;
    }
  }
}

// The three cases are chosen so that the ratio falls on an exact half at 0.001, where the rounding
// direction depends on how the thickness is held.
TEST(ShellSections, RatioFromTheThicknessInMetresOnAnExactHalf) {
  // As/((ts - 0.03)*10000) to 0.001: where As/(b*h0) lies on an exact half,
  // the thickness in m decides which way it goes, as the 4-byte h0 in mm
  // would not.
  struct Case { const WorkedCase& c; float t; int k; int slot; const char* As; const char* ratio; };
  for (Case c : {Case{kBeamCase, 0.078f, kDesignDepth, 2, "934.32", "1.946"},
                 Case{kCaseA, 0.106f, kCheckDepth, 3, "745.18", "0.981"},
                 Case{kCaseA, 0.126f, kCheckDepth, 2, "443.04", "0.461"}}) {
    Module1 m = Typed(c.c);
    // t is changed before both analyses, so the new thickness reaches the longitudinal results,
    // the transverse forces and the sections.
    m.t = c.t;
    UShellLongitudinalBeam(m);
    ComputeTransverse(m);
    ShellSectionDesign(m, kCheckDepth);
    // The design-depth case runs Form9's design first, as the forms do before Form10.
    if (c.k == kDesignDepth) ShellSectionDesign(m, kDesignDepth);
    EXPECT_EQ(Shown(m.SectionSteelArea[c.slot], 2), c.As) << c.c.name << " " << c.t;
    EXPECT_EQ(Stored(m.SectionSteelRatio[c.slot]), c.ratio) << c.c.name << " " << c.t;
  }
}

// The design of the design depth reads KDesignCopy, which the compute button sets, and not the
// KDesign box.
TEST(ShellSections, DesignDepthUsesTheCopyOfItsSafetyFactor) {
  Module1 m = Transversed(kCaseA);
  Module1 changed = m;
  // A KDesign box changed after the compute is not read by the design.
  changed.KDesign = 2;
  ShellSectionDesign(m, kDesignDepth);
  ShellSectionDesign(changed, kDesignDepth);
  // With only KDesign changed, every slot's steel comes out the same.
  EXPECT_EQ(m.SectionSteelArea, changed.SectionSteelArea);
  changed.KDesignCopy = 2;
  ShellSectionDesign(changed, kDesignDepth);
  // Raising the copy to 2 raises the design force, so slot 1 needs more steel.
  EXPECT_GT(changed.SectionSteelArea[1], m.SectionSteelArea[1]);
}

TEST(ShellSections, ZeroAxialForceIsAFaultThatKeepsNothing) {
  Module1 m = Transversed(kCaseA);
  // Index 2 of the grid's section axis is zeroed at the check depth. A design whose section reads
  // this value divides by its axial force.
  m.AxialGridD.at(kCheckDepth, kAxialSum, 2) = 0;
  const Module1 before = m;
  EXPECT_THROW(ShellSectionDesign(m, kCheckDepth), suite::CalcFault);
  // Neither the steel areas nor the tensile limit change, so the fault keeps nothing of the four
  // slots.
  EXPECT_EQ(m.SectionSteelArea, before.SectionSteelArea);
  EXPECT_EQ(m.TensileLimit, before.TensileLimit);
}

TEST(ShellSections, CompressionSteelOfASlotIsTheStartOfItsNextDesign) {
  Module1 fresh = Transversed(kCaseA);
  Module1 held = fresh;
  // An As' of 100 is held for slot 1 only. The fresh copy keeps whatever the analysis left.
  held.SectionCompSteelArea[1] = 100;
  const auto a = ShellSectionDesign(fresh, kCheckDepth);
  const auto b = ShellSectionDesign(held, kCheckDepth);
  // The 15 degree section ends on capacity and keeps the As' it started
  // from; the other slots are untouched by it.
  EXPECT_EQ(held.SectionCompSteelArea[1], 100.0f);
  // Slot 1 searches from a different start, so its pass count changes. Slot 2's count stays the
  // same, which shows that compression steel is not shared between slots.
  EXPECT_NE(b[1].design.passes, a[1].design.passes);
  EXPECT_EQ(b[2].design.passes, a[2].design.passes);
  // As' counts in the area of the crack check only.
  EXPECT_GT(b[1].crack.section.A0, a[1].crack.section.A0);
}

// The search raises the trial area step by step. With a force this large, the area needed lies
// beyond where float steps still advance, so the design must fault rather than loop.
TEST(ShellSections, ASearchThatCannotEndIsAFault) {
  // A tension of a million kN needs more trial steps than a 4-byte area can
  // take: the design stops with a fault instead of hanging.
  Module1 m = Transversed(kCaseA);
  // The negative sign gives tension, matching the negative Nd texts shown for compressed sections
  // above.
  m.AxialGridD.at(kCheckDepth, kAxialSum, 1) = -1e6f;
  const Module1 before = m;
  EXPECT_THROW(ShellSectionDesign(m, kCheckDepth), suite::CalcFault);
  EXPECT_EQ(m.SectionSteelArea, before.SectionSteelArea);
}

// The sign of the tie force is flipped at both load levels, so the design and the crack check both
// see compression.
TEST(CrossBar, ABarInCompressionIsStillDesigned) {
  // A negative tie force is not refused: the search still ends, because x
  // grows with every trial area.
  Module1 m = Transversed(kCaseA);
  m.BarAxialForceD = -m.BarAxialForceD;
  m.BarAxialForceK = -m.BarAxialForceK;
  EXPECT_NO_THROW(CrossBarDesign(m));
  // Finite results show that the search ended normally and nothing overflowed.
  EXPECT_TRUE(std::isfinite(m.BarSteelArea));
  EXPECT_TRUE(std::isfinite(m.BarEdgeStress));
}
