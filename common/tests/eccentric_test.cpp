#include "calc/eccentric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "calc/grades.h"
#include "core/fault.h"
#include "core/numtext.h"
#include "testing/calc_testing.h"

using namespace suite;

namespace {

FlexuralMaterial Steel(const char* grade) {
  return {.fc = static_cast<double>(FindGrade(grade)->fc), .fy = fy, .fyc = fyc, .XiB = static_cast<double>(XiBFloat)};
}

CrackMaterial Crack(const char* grade) {
  const Grade& g = *FindGrade(grade);
  return {static_cast<double>(Es), static_cast<double>(g.Ec), static_cast<double>(g.ftk)};
}

using suite::test_support::Stored;
using suite::test_support::Shown;
// The 8-byte values of the hand check, given to 9 significant digits.
void ExpectNear9(double actual, double expected) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * 6e-9) << expected;
}

// One section of the box culvert's worked cases: the design forces as the
// program holds them (4-byte values) and every result of the design.
struct DesignRow {
  const char* name;
  float M, N, h, K;
  const char* grade;
  bool large;
  long passes;
  const char *e0, *e, *eComp, *x, *As, *AsComp, *rho, *rhoComp;
  bool smallZone, raised;
};

void ExpectRow(const DesignRow& c, const EccentricSteel& s) {
  SCOPED_TRACE(c.name);
  EXPECT_EQ(s.largeEccentricity, c.large);
  EXPECT_EQ(s.passes, c.passes);
  EXPECT_EQ(Stored(s.e0), c.e0);
  EXPECT_EQ(Stored(s.e), c.e);
  EXPECT_EQ(Stored(s.eComp), c.eComp);
  EXPECT_EQ(Stored(s.x), c.x);
  EXPECT_EQ(Stored(s.As), c.As);
  EXPECT_EQ(Stored(s.AsComp), c.AsComp);
  EXPECT_EQ(Stored(s.rho), c.rho);
  EXPECT_EQ(Stored(s.rhoComp), c.rhoComp);
  EXPECT_EQ(s.smallZone, c.smallZone);
  EXPECT_EQ(s.raisedToMinimum, c.raised);
}

// The seven sections of the worked culverts W1 (C25) and W2 (C20) without
// internal pressure: every section by the compression design.
const DesignRow kCompressionRows[] = {
    {"W1 #1", 23837864.f, 24336.1465f, 30.0000019f, 1.2f, "C25", true, 283, "979.53", "1089.53", "869.53", "8", "390", "390", "0.15", "0.15", true, true},
    {"W1 #2", 431855.f, 24336.1465f, 30.0000019f, 1.2f, "C25", false, 301, "17.75", "127.75", "92.25001", "8", "390", "390", "0.15", "0.15", true, true},
    {"W1 #3", 27555180.f, 33623.7344f, 30.0000019f, 1.2f, "C25", true, 279, "819.52", "929.52", "709.52", "8", "433.76", "390", "0.17", "0.15", true, false},
    {"W1 #4", 266266.219f, 33623.7344f, 30.0000019f, 1.2f, "C25", false, 300, "7.92", "117.92", "102.08", "8", "390", "390", "0.15", "0.15", true, true},
    {"W1 #5", 4535704.5f, 81600.1953f, 30.0000019f, 1.2f, "C25", false, 293, "55.58", "165.58", "54.42001", "8", "390", "390", "0.15", "0.15", true, true},
    {"W1 #6", 12575172.f, 74633.8516f, 30.0000019f, 1.2f, "C25", true, 287, "168.49", "278.49", "58.48997", "8", "390", "390", "0.15", "0.15", true, true},
    {"W1 #7", 14713286.f, 88566.5469f, 30.0000019f, 1.2f, "C25", true, 284, "166.13", "276.13", "56.12999", "8", "390", "390", "0.15", "0.15", true, true},
    {"W2 #1", 54638476.f, 43411.1484f, 35.f, 1.2f, "C20", true, 318, "1258.63", "1393.63", "1123.63", "8", "722.64", "465", "0.23", "0.15", true, false},
    {"W2 #2", 6724968.5f, 43411.1484f, 35.f, 1.2f, "C20", true, 356, "154.91", "289.91", "19.91", "8", "465", "465", "0.15", "0.15", true, true},
    {"W2 #3", 77171184.f, 48763.0156f, 45.f, 1.2f, "C20", true, 433, "1582.58", "1767.58", "1397.58", "8", "736.76", "615", "0.18", "0.15", true, false},
    {"W2 #4", 5227643.f, 48763.0156f, 45.f, 1.2f, "C20", false, 477, "107.21", "292.21", "77.79", "8", "615", "615", "0.15", "0.15", true, true},
    {"W2 #5", 3377157.25f, 119041.336f, 30.0000019f, 1.2f, "C20", false, 291, "28.37", "138.37", "81.63", "8", "390", "390", "0.15", "0.15", true, true},
    {"W2 #6", 26530642.f, 109612.055f, 30.0000019f, 1.2f, "C20", true, 270, "242.04", "352.04", "132.04", "8", "390", "390", "0.15", "0.15", true, true},
    {"W2 #7", 18056632.f, 128470.609f, 30.0000019f, 1.2f, "C20", true, 276, "140.55", "250.55", "30.54998", "8", "390", "390", "0.15", "0.15", true, true},
};

// W3, with an internal head: every section by the tension design.
const DesignRow kTensionRows[] = {
    {"W3 #1", 11568827.f, 47473.1094f, 35.f, 1.25f, "C20", true, 5317, "243.69", "108.69", "378.69", "2.18", "465", "0", "0.15", "0", true, true},
    {"W3 #2", 9632113.f, 47473.1094f, 35.f, 1.25f, "C20", true, 4794, "202.9", "67.89999", "337.9", "1.36", "465", "0", "0.15", "0", true, true},
    {"W3 #3", 8465218.f, 59508.3438f, 40.f, 1.25f, "C20", false, 5168, "142.25", "17.75", "302.25", "0.38", "540", "0", "0.15", "0", true, true},
    {"W3 #4", 13542747.f, 59508.3438f, 40.f, 1.25f, "C20", true, 5856, "227.58", "67.58", "387.58", "1.46", "540", "0", "0.15", "0", true, true},
    {"W3 #5", 21625202.f, 9098.84766f, 35.f, 1.25f, "C20", true, 6289, "2376.7", "2241.7", "2511.7", "8.69", "465", "0", "0.15", "0", true, true},
    {"W3 #6", 7225927.5f, 5072.10547f, 35.f, 1.25f, "C20", true, 2158, "1424.64", "1289.64", "1559.64", "2.76", "465", "0", "0.15", "0", true, true},
    {"W3 #7", 2295235.75f, 13125.5898f, 35.f, 1.25f, "C20", true, 1204, "174.87", "39.87", "309.87", "0.22", "465", "0", "0.15", "0", true, true},
};

}  // namespace

TEST(DesignEccentricCompressionSteel, WorkedCulvertSections) {
  for (const DesignRow& c : kCompressionRows)
    ExpectRow(c, DesignEccentricCompressionSteel(c.M, c.N, c.h, c.K, Steel(c.grade)));
}

TEST(DesignEccentricTensionSteel, WorkedCulvertSections) {
  for (const DesignRow& c : kTensionRows)
    ExpectRow(c, DesignEccentricTensionSteel(c.M, c.N, c.h, c.K, Steel(c.grade)));
}

TEST(DesignEccentricCompressionSteel, HeavySectionKeepsBalancedDepthAndItsCompressionSteel) {
  // 30 cm strip of C20 under 300 kN.m and 300 kN: the equilibrium at
  // x = XiB*h0 needs more compression steel than the minimum.
  EccentricSteel s = DesignEccentricCompressionSteel(3.0e8, 3.0e5, 30, 1.2, Steel("C20"));
  EXPECT_FALSE(s.compSteelAtMinimum);
  EXPECT_EQ(s.passes, 0);
  EXPECT_EQ(Stored(s.x), "14.3");  // 0.55 * 26
  const double kne = static_cast<float>(1.2 * 3.0e5 * s.e);
  const double concrete = static_cast<float>(1000.0 * 9.6f * 100 * 14.3f * (26 - 14.3f / 2));
  EXPECT_EQ(s.AsComp, RoundN(static_cast<float>((kne - concrete) / 300 / 220), 2));
  EXPECT_GT(s.AsComp, 390);
  EXPECT_EQ(Stored(s.rhoComp), Stored(RoundN(s.AsComp / 100 / 26, 2)));
  EXPECT_EQ(Stored(s.As), Stored(RoundN(static_cast<float>((static_cast<float>(100.0 * 9.6f * 100 * 14.3f) +
                                                   300.0 * static_cast<float>(s.AsComp) -
                                                   static_cast<float>(1.2 * 3.0e5)) / 300),
                              2)));
}

TEST(DesignEccentricCompressionSteel, EccentricityOfThreeTenthsOfTheDepthIsSmall) {
  // h0 = 26 cm: 0.3*h0 = 78 mm; e0 exactly 78 mm is small, a hair more large.
  EccentricSteel small = DesignEccentricCompressionSteel(78.0 * 1e5, 1e5, 30, 1.2, Steel("C25"));
  EXPECT_FALSE(small.largeEccentricity);
  EXPECT_EQ(Stored(small.eComp), Stored(static_cast<float>(10.0 * (15 - 4) - 78)));
  EccentricSteel large = DesignEccentricCompressionSteel(78.01 * 1e5, 1e5, 30, 1.2, Steel("C25"));
  EXPECT_TRUE(large.largeEccentricity);
  EXPECT_EQ(Stored(large.eComp), Stored(static_cast<float>(large.e - 220)));
}

TEST(DesignEccentricCompressionSteel, TunnelCrownWithItsMinimum) {
  // The lining's crown: b = 100 cm, a = 4 cm, K = 1.2, minimum 0.2 %,
  // e0 and the forces unrounded 4-byte values.
  EccentricCompressionParams p;
  p.minSteelRatio = 0.2;
  EccentricSteel s = DesignEccentricCompressionSteel(6.0e7, 3.0e5, 50, 1.2, Steel("C20"), p);
  EXPECT_EQ(Stored(s.AsComp), "920");  // 0.2 % of 100 x 46 read in mm2
  EXPECT_GE(s.As, 920);
  EXPECT_EQ(Stored(s.rhoComp), "0.2");
}

TEST(DesignEccentricTensionSteel, AqueductFloorWithUnroundedEccentricity) {
  // Floor case 3 of the trough without cross-bars: C25, K = 1.15,
  // M = 28.089 kN.m, N = 34.375 kN, t2 = 0.35 m, a = a' = 50 mm.
  EccentricTensionParams p;
  p.a = p.aComp = 50;
  p.roundE0 = false;
  p.floatHalfDepth = true;
  const float M = 1e6f * 28.089f, N = 1000.f * 34.375f, h = 100 * 0.35f;
  EccentricSteel s = DesignEccentricTensionSteel(M, N, h, 1.15f, Steel("C25"), p);
  EXPECT_TRUE(s.largeEccentricity);
  EXPECT_EQ(Shown(s.e0, 2), "817.13");
  EXPECT_EQ(Shown(s.e, 2), "692.13");
  EXPECT_EQ(Shown(s.eComp, 2), "942.13");
  EXPECT_NEAR(s.x, 7.8, 0.05);
  EXPECT_TRUE(s.smallZone);
  EXPECT_EQ(Stored(s.As), "496.58");
  EXPECT_EQ(Stored(s.AsComp), "0");
  EXPECT_EQ(Stored(s.rho), "0.17");
  EXPECT_FALSE(s.raisedToMinimum);  // above the 450 mm2 minimum
}

TEST(DesignEccentricTensionSteel, HeavyLargeEccentricityEndsOnTheDepthLimit) {
  EccentricSteel s = DesignEccentricTensionSteel(4.0e8, 1.0e5, 35, 1.2, Steel("C20"));
  EXPECT_TRUE(s.depthLimit);
  EXPECT_GT(s.AsComp, 0);
  const double h0m = 310;
  EXPECT_EQ(Stored(s.x), Stored(RoundN(static_cast<float>(0.85 * 0.55f * h0m), 2)));
  EXPECT_FALSE(s.smallZone);
  // Force equilibrium: fy*As = K*N + fy'*As' + fc*b*x.
  // x is kept to 0.01 mm after the steel was found from the unrounded x.
  EXPECT_NEAR(300 * s.As, 1.2e5 + 300 * s.AsComp + 9600 * s.x, 9600 * 0.005 + 300 * 0.01);
}

TEST(DesignEccentricTensionSteel, SmallEccentricityTakesMomentsAboutTheCompressionSteel) {
  // e0 = 50 mm lies between the layers of a 35 cm strip (135 mm).
  EccentricSteel s = DesignEccentricTensionSteel(1.5e7, 3.0e5, 35, 1.2, Steel("C20"));
  EXPECT_FALSE(s.largeEccentricity);
  EXPECT_EQ(Stored(s.e), "85");
  EXPECT_EQ(Stored(s.eComp), "185");
  EXPECT_TRUE(s.smallZone);
  EXPECT_EQ(Stored(s.AsComp), "0");
  EXPECT_EQ(Stored(s.As), Stored(RoundN(static_cast<float>(static_cast<float>(1.2 * 3e5 * 185) / (300 * 270.0)), 2)));
}

TEST(DesignEccentricTensionSteel, ForceAlwaysOutsideAndEntryCompressionSteelKept) {
  // The U-shell's cross-bar: lengths in mm, start 0.05*h0 (h0 in mm), N
  // always outside the layers, As' carried from the last design.
  EccentricTensionParams p;
  p.unit = SectionUnit::Millimetre;
  p.a = p.aComp = 30;
  p.roundE0 = false;
  p.position = ForcePosition::AlwaysOutside;
  p.b = 250;
  EccentricSteel s = DesignEccentricTensionSteel(5.0e6, 1.0e5, 300, 1.0, Steel("C25"), p, 12.5);
  EXPECT_TRUE(s.largeEccentricity);  // e0 = 50 mm < h/2 - a = 120 mm, still outside
  EXPECT_EQ(Stored(s.e), "-70");
  EXPECT_EQ(Stored(s.eComp), "170");
  EXPECT_EQ(Stored(s.h0), "270");
  EXPECT_EQ(Stored(s.AsComp), "12.5");
  // The entry As' takes part in the search: the start area is 0.05*270.
  EccentricSteel fresh = DesignEccentricTensionSteel(5.0e6, 1.0e5, 300, 1.0, Steel("C25"), p);
  EXPECT_NE(s.passes, fresh.passes);
}

TEST(DesignEccentricTensionSteel, RatiosBeforeTheMinimumRule) {
  EccentricTensionParams p;
  p.a = p.aComp = 50;
  p.ratioTiming = RatioTiming::BeforeMinimum;
  p.startCoeff = 0.02;
  EccentricSteel s = DesignEccentricTensionSteel(1.0e6, 1.0e5, 35, 1.2, Steel("C25"), p);
  EXPECT_TRUE(s.raisedToMinimum);
  EXPECT_EQ(Stored(s.As), "450");
  EXPECT_LT(s.rho, 0.15);  // the ratio of the computed area is the one kept
}

TEST(EccentricDesigns, ZeroForceAndRunawaySearchAreFaults) {
  EXPECT_THROW(RunChecked([] { DesignEccentricCompressionSteel(1e6, 0, 30, 1.2, Steel("C25")); }),
               CalcFault);
  EXPECT_THROW(RunChecked([] { DesignEccentricTensionSteel(1e6, 0, 30, 1.2, Steel("C25")); }),
               CalcFault);
  EccentricTensionParams p;
  p.maxSteps = 100;
  EXPECT_THROW(DesignEccentricTensionSteel(1e8, 1e5, 35, 1.2, Steel("C25"), p), CalcFault);
  FlexuralMaterial noConcrete = Steel("C25");
  noConcrete.fc = 0;
  EXPECT_THROW(RunChecked([&] { DesignEccentricTensionSteel(1e6, 1e5, 35, 1.2, noConcrete); }),
               CalcFault);
}

TEST(SectionDepth, AThicknessEqualToItsCoverLeavesExactlyNoEffectiveDepth) {
  // 100*t held as a 4-byte value: in 8 bytes from the widened 0.05f,
  // 100*t - 5 would be 7.45e-8.
  EXPECT_EQ(EffectiveDepth(0.05f, 5), 0.0);
  EXPECT_EQ(EffectiveDepth(0.04f, 4), 0.0);
  EXPECT_EQ(SectionDepth(0.05f, SectionUnit::Millimetre), 50.0f);
  EXPECT_EQ(EffectiveDepth(0.5f, 5), 45.0);
  EXPECT_EQ(SectionDepth(0.3f), 30.000002f);  // the 4-byte product
  // In mm the product is 1000*t, the cover 10 times its cm: not ten times
  // the depth in cm (250.00002).
  EXPECT_EQ(EffectiveDepth(0.05f, 5, SectionUnit::Millimetre), 0.0);
  EXPECT_EQ(EffectiveDepth(0.5f, 5, SectionUnit::Millimetre), 450.0);
  EXPECT_EQ(EffectiveDepth(0.3f, 5, SectionUnit::Millimetre), 250.0);
  EXPECT_EQ(EffectiveDepth(0.3f, 5, SectionUnit::Centimetre), EffectiveDepth(0.3f, 5));
}

TEST(SectionsNoThickerThanTheirCover, EveryDesignAndCheckIsADivisionByZero) {
  // h0, or h0 - a' where a branch divides by it, zero or negative: no design
  // and no check, whatever else the numbers would allow.
  const FlexuralMaterial c25 = Steel("C25");
  FlexuralParams coverBelowArm;  // the tension steel deeper than the compression steel
  coverBelowArm.a = 10;
  EccentricSteel noDepth;
  noDepth.As = 450;
  struct Case {
    const char* what;
    std::function<void()> f;
  };
  const Case cases[] = {
      {"bending, h0 = 0", [&] { DesignFlexuralSteel(10, 1.2, 0, 0, c25, {}); }},
      {"bending, h0 < 0", [&] { DesignFlexuralSteel(10, 1.2, -1, 0, c25, {}); }},
      {"bending, compression steel with h0 < a'", [&] { DesignFlexuralSteel(100, 1.2, 3, 0, c25, {}); }},
      {"bending, small zone with h0 < a", [&] { DesignFlexuralSteel(100, 1.2, 8, 0, c25, coverBelowArm); }},
      {"bending minimum, h0 = 0", [&] { ApplyMinimumSteel(2.25, 0, FlexuralParams{}); }},
      {"eccentric compression, h0 = 0", [&] { DesignEccentricCompressionSteel(1e7, 1e5, 4, 1.2, c25); }},
      {"eccentric compression, h0 < a'", [&] { DesignEccentricCompressionSteel(1e7, 1e5, 6, 1.2, c25); }},
      {"eccentric tension, h0 = 0", [&] { DesignEccentricTensionSteel(1e7, 1e5, 4, 1.2, c25); }},
      {"eccentric tension, h0 < 0", [&] { DesignEccentricTensionSteel(1e7, 1e5, 3, 1.2, c25); }},
      {"eccentric tension, h0 < a'", [&] { DesignEccentricTensionSteel(1e7, 1e5, 6, 1.2, c25); }},
      {"eccentric minimum, h0 = 0", [&] { ApplyMinimumSteel(noDepth, 100, EccentricMinimumParams{}); }},
      {"bending check, h0 = 0", [&] { CheckFlexureCracking(5, 10, 1.2, 5, Crack("C25")); }},
      {"bending check, h0 < 0", [&] { CheckFlexureCracking(4, 10, 1.2, 5, Crack("C25")); }},
      {"compression check, h0 < 0",
       [&] {
         CheckEccentricCompressionCracking({30, 10, 100, 565, 0, 1.2, {}}, Crack("C25"));
       }},
      {"tension check, h0 = 0",
       [&] {
         CheckEccentricTensionCracking({40, 10, 100, 565, 0, 1.2, {}}, Crack("C25"));
       }},
  };
  for (const Case& c : cases) {
    try {
      RunChecked(c.f);
      ADD_FAILURE() << c.what << ": no fault";
    } catch (const CalcFault& e) {
      EXPECT_EQ(e.kind(), FaultKind::DivisionByZero) << c.what << ": " << e.what();
    }
  }
}

TEST(EccentricDesigns, ZeroDivisorsAreFoundBeforeTheSearch) {
  // No axial force (e0 = M/N) and no concrete strength (each trial's zone
  // depth divides by fc*b) are divisions by zero, also where the search would
  // otherwise run on their infinities or nans to its step limit.
  const FlexuralMaterial c25 = Steel("C25");
  FlexuralMaterial noConcrete = c25;
  noConcrete.fc = 0;
  FlexuralParams noStartArea;
  noStartArea.startRatio = 0;
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"compression, N = 0", [&] { DesignEccentricCompressionSteel(1e6, 0, 30, 1.2, c25); }},
      {"compression, M = N = 0", [&] { DesignEccentricCompressionSteel(0, 0, 30, 1.2, c25); }},
      {"tension, N = 0", [&] { DesignEccentricTensionSteel(1e6, 0, 30, 1.2, c25); }},
      {"tension, M = N = 0", [&] { DesignEccentricTensionSteel(0, 0, 30, 1.2, c25); }},
      {"tension, fc = 0", [&] { DesignEccentricTensionSteel(1e6, 1e5, 35, 1.2, noConcrete); }},
      {"bending, fc = 0", [&] { DesignFlexuralSteel(100, 1.2, 45, 0, noConcrete, {}); }},
      {"bending, fc = 0 from a start area of 0",
       [&] { DesignFlexuralSteel(100, 1.2, 45, 0, noConcrete, noStartArea); }},
  };
  for (const auto& [what, design] : cases) {
    try {
      RunChecked(design);
      ADD_FAILURE() << what;
    } catch (const CalcFault& e) {
      EXPECT_EQ(e.kind(), FaultKind::DivisionByZero) << what << ": " << e.what();
    }
  }
  // A search that really runs away says so.
  EccentricTensionParams p;
  p.maxSteps = 100;
  try {
    RunChecked([&] { DesignEccentricTensionSteel(1e8, 1e5, 35, 1.2, Steel("C25"), p); });
    ADD_FAILURE();
  } catch (const CalcFault& e) {
    EXPECT_EQ(e.kind(), FaultKind::TooManyTrials);
    EXPECT_STREQ(e.what(), "配筋试算次数过多：截面尺寸超出合理范围");
  }
}

TEST(EccentricDesigns, SecondRunGivesTheSameSteel) {
  EccentricSteel a = DesignEccentricTensionSteel(4.0e8, 1.0e5, 35, 1.2, Steel("C20"));
  EccentricSteel b = DesignEccentricTensionSteel(4.0e8, 1.0e5, 35, 1.2, Steel("C20"));
  EXPECT_EQ(a.As, b.As);
  EXPECT_EQ(a.AsComp, b.AsComp);
}

TEST(TransformedSectionTwoLayers, WithoutCompressionSteelIsTheOneLayerSection) {
  // The stem row of the bending crack check, D = 50 cm, bars 1.6 cm x 6, C25.
  const double As = 3.14159 * 1.6 * 1.6 * 6 / 4, aE = 200000.0 / 28000;
  TransformedSection one = TransformedSectionProperties(100, 50, As, 45, aE);
  TransformedSection two = TransformedSectionProperties(100, 50, 45, 5, As, 0, aE);
  EXPECT_EQ(one.A0, two.A0);
  EXPECT_EQ(one.y0, two.y0);
  EXPECT_EQ(one.I0, two.I0);
  EXPECT_EQ(one.W0, two.W0);
  EXPECT_NEAR(two.y0, 25.339, 1e-3);
  EXPECT_NEAR(two.I0, 1.0756e6, 1e2);
  EXPECT_NEAR(two.W0, 4.3613e4, 1e0);
}

TEST(TransformedSectionTwoLayers, TensionOnlyCountsCompressionSteelInTheAreaAlone) {
  TransformedSection both = TransformedSectionProperties(1000, 400, 350, 50, 1005.31, 800, 7.0);
  TransformedSection tension =
      TransformedSectionProperties(1000, 400, 350, 50, 1005.31, 800, 7.0, SteelLayers::TensionOnly);
  TransformedSection none = TransformedSectionProperties(1000, 400, 350, 50, 1005.31, 0, 7.0);
  EXPECT_EQ(tension.A0, both.A0);
  EXPECT_EQ(tension.y0, none.y0);
  EXPECT_EQ(tension.I0, none.I0);
  EXPECT_LT(both.y0, none.y0);  // compression steel draws the axis up
}

namespace {

struct CrackCase {
  const char* name;
  bool tension;
  const char* grade;
  float t;           // thickness, m
  double Mk, Nk;     // kN.m, kN
  float AsComp;      // mm2
  float d, n;        // bars
  double As, y0, I0, W0, A0, e0, e, sigmaCt, z, sigmaSk, w;  // 0: not pinned
  const char *shownSk, *shownCt, *shownLimit, *shownW;
};

// Rows of the worked culverts' crack tables (W1 and W2 compression, W3
// tension) with the hand check's values.
const CrackCase kCulvertCracks[] = {
    {"W1 Form3 span", false, "C25", 0.3f, -20.355814f, -20.0726147f, 390, 1.2f, 5,
     565.486267, 150.44939, 2.33251963e+09, 15596856.7, 306824.914, 1.01410878, 1.12410879,
     0.727098227, 224.530902, 142.214722, 0.137379423, "142.2", "0.727", "1.513", "0.137"},
    {"W1 Form3 haunch", false, "C25", 0.3f, 0.513762176f, -20.0726147f, 390, 1.2f, 5,
     565.486267, 150.44939, 2.33251963e+09, 15596856.7, 306824.914, 0.0255951788, 0.135595188,
     -0.0190500356, 111.486968, 7.67578697, 0.00741481036, "7.7", "-0.019", "1.513", "0.007"},
    {"W1 Form4 span", false, "C25", 0.3f, 23.9316597f, 28.2272854f, 390, 1.2f, 6,
     678.583496, 150.737067, 2.3421893e+09, 15691699.7, 307632.751, 0.847820103, 0.957820117,
     0.840680003, 223.90104, 136.350861, 0.13171494, "136.4", "0.841", "1.513", "0.132"},
    {"W1 Form5 lower haunch", false, "C25", 0.3f, -12.8034563f, -76.5422287f, 390, 1.4f, 5,
     769.689514, 150.967711, 2.34994189e+09, 15768003.8, 308283.508, 0.167273104, 0.277273118,
     0.330618471, 198.76622, 39.2781258, 0.0394548774, "39.3", "0.331", "1.513", "0.039"},
    {"W2 Form4 span", false, "C20", 0.45f, 63.9324036f, 36.2147446f, 615, 1.6f, 6,
     1206.37061, 226.84814, 8.08107654e+09, 36213352.6, 464285.248, 1.76536942, 1.95036936,
     0.989698648, 354.525792, 135.128571, 0.140939087, "135.1", "0.99", "1.309", "0.141"},
    {"W3 Form3 span", true, "C20", 0.35f, -11.3258114f, 41.8033485f, 0, 1.4f, 6,
     923.627441, 177.737504, 3.7022637e+09, 21491990, 357244.131, 0.270930707, 0.135930702,
     0.426094323, 0, 67.0904236, 0.0770198032, "67.1", "0.426", "1.309", "0.077"},
    {"W3 Form4 span", true, "C20", 0.4f, 9.42029381f, -51.3011322f, 0, 1.6f, 6,
     1206.37061, 203.697239, 5.56995671e+09, 28374315.9, 409461.736, 0.183627412, 0.0236274116,
     0.32001105, 0, 45.5952835, 0.0543495789, "45.6", "0.32", "1.309", "0.054"},
    {"W3 Form5 span", true, "C20", 0.35f, -19.5748768f, (double{6.9799509f} + 7.22551775f) / 2, 0, 1.4f, 6,
     923.627441, 177.737504, 3.7022637e+09, 21491990, 357244.131, 2.75596356, 2.62096357,
     0.554074824, 0, 79.2089233, 0.0909318477, "79.2", "0.554", "1.309", "0.091"},
};

EccentricCracking RunCrack(const CrackCase& c, const EccentricCrackParams& p = {}) {
  // The culvert measures the arm from its section depth in cm.
  const float hcm = 100 * c.t;
  EccentricCrackRow row{.h = 1000.0 * c.t, .Mk = c.Mk, .Nk = c.Nk, .As = BarAreaMm2(c.d, c.n), .AsComp = c.AsComp,
                        .d = c.d, .arm = (hcm / 2.0 - 4) / 100};
  return c.tension ? CheckEccentricTensionCracking(row, Crack(c.grade), p)
                   : CheckEccentricCompressionCracking(row, Crack(c.grade), p);
}

}  // namespace

TEST(EccentricCracking, WorkedCulvertRows) {
  for (const CrackCase& c : kCulvertCracks) {
    SCOPED_TRACE(c.name);
    EccentricCracking r = RunCrack(c);
    EXPECT_EQ(Stored(r.As), Stored(c.As));
    EXPECT_EQ(Stored(r.alphaE), Stored(200000.0f / FindGrade(c.grade)->Ec));
    ExpectNear9(r.section.y0, c.y0);
    ExpectNear9(r.section.I0, c.I0);
    ExpectNear9(r.section.W0, c.W0);
    ExpectNear9(r.section.A0, c.A0);
    EXPECT_DOUBLE_EQ(r.gammaM, 1.705);
    EXPECT_EQ(Stored(r.e0), Stored(c.e0));
    EXPECT_EQ(Stored(r.e), Stored(c.e));
    EXPECT_DOUBLE_EQ(r.rhoTe, 0.03);
    EXPECT_EQ(Stored(r.sigmaCt), Stored(c.sigmaCt));
    if (c.z != 0) ExpectNear9(r.z, c.z);
    EXPECT_EQ(Stored(r.sigmaSk), Stored(c.sigmaSk));
    EXPECT_EQ(Stored(r.w), Stored(c.w));
    EXPECT_EQ(Shown(r.sigmaSk, 1), c.shownSk);
    EXPECT_EQ(Shown(r.sigmaCt, 3), c.shownCt);
    EXPECT_EQ(NumToText(r.limit), c.shownLimit);
    EXPECT_EQ(Shown(r.w, 3), c.shownW);
  }
}

TEST(EccentricCracking, TroughFloorRowsCountTensionSteelAloneInTheAxis) {
  // The transverse aqueduct's floor: a = 50 mm, y0 and I0 of the tension
  // steel, the moment by its magnitude and the tension as it comes.
  EccentricCrackParams p;
  p.a = p.aComp = 50;
  p.layers = SteelLayers::TensionOnly;
  p.absAxial = false;
  struct Row {
    float t, Mk, Nk, d, n;
    bool absE;
    const char *sk, *ct, *w;
  };
  const Row rows[] = {
      {0.4f, 20, 50, 1.6f, 5, false, "88.8", "0.544", "0.117"},
      {0.4f, 5, 50, 1.6f, 5, false, "41.9", "0.228", "0.055"},
      {0.4f, 5, 50, 1.6f, 5, true, "57.6", "0.228", "0.076"},
      {0.35f, 25.297f, 31.25f, 1.2f, 8, false, "121.2", "0.786", "0.148"},
  };
  for (const Row& c : rows) {
    p.absTensionEccentricity = c.absE;
    EccentricCrackRow row{.h = 1000.0 * c.t, .Mk = c.Mk, .Nk = c.Nk, .As = BarAreaMm2(c.d, c.n), .d = c.d};
    EccentricCracking r = CheckEccentricTensionCracking(row, Crack("C25"), p);
    EXPECT_EQ(Shown(r.sigmaSk, 1), c.sk);
    EXPECT_EQ(Shown(r.sigmaCt, 3), c.ct);
    EXPECT_EQ(Shown(r.w, 3), c.w);
    EXPECT_EQ(NumToText(r.limit), "1.513");
  }
  EccentricCrackRow first{.h = 400, .Mk = 20, .Nk = 50, .As = BarAreaMm2(1.6f, 5), .d = 1.6f};
  p.absTensionEccentricity = false;
  EccentricCracking r = CheckEccentricTensionCracking(first, Crack("C25"), p);
  EXPECT_NEAR(r.As, 1005.31, 0.01);
  EXPECT_NEAR(r.section.y0, 202.645, 1e-3);
  EXPECT_NEAR(r.section.W0, 2.78283e7, 1e2);
  EXPECT_NEAR(r.e, 0.25, 1e-7);
  // The trough holds e0 and e in mm: the same row, the same shown values.
  p.eccentricityUnit = EccentricityUnit::Millimetre;
  EccentricCracking mm = CheckEccentricTensionCracking(first, Crack("C25"), p);
  EXPECT_EQ(Stored(mm.e0), "400");
  EXPECT_EQ(Stored(mm.e), "250");
  EXPECT_EQ(Shown(mm.sigmaSk, 1), "88.8");
  EXPECT_EQ(Shown(mm.w, 3), "0.117");
  // The floor end of the trough's example, full flume: 8 bars of 1.2 cm
  // (Mk as shown, to 0.001, so e0 within a few thousandths).
  EccentricCrackRow end{.h = 350, .Mk = 25.297f, .Nk = 31.25f, .As = BarAreaMm2(1.2f, 8), .d = 1.2f};
  EccentricCracking e = CheckEccentricTensionCracking(end, Crack("C25"), p);
  EXPECT_NEAR(e.As, 904.778, 1e-3);
  EXPECT_NEAR(e.e0, 809.503, 3e-3);
  EXPECT_NEAR(e.e, 684.503, 3e-3);
  EXPECT_EQ(Shown(e.sigmaSk, 1), "121.2");
  EXPECT_EQ(Shown(e.w, 3), "0.148");
}

TEST(EccentricCracking, TunnelLiningRows) {
  // C20, lining 50 cm: crown 50 kN.m / 250 kN with 5 bars of 2 cm, the
  // outer-edge section 66.67 kN.m / 416.67 kN with 6 bars of 2.2 cm, A's
  // 920 mm2 each; and a 1 m lining of C30 below the cap of gammaM.
  struct Row {
    const char* grade;
    float h, Mk, Nk, AsComp, d, n;
    const char *sk, *ct, *limit, *w;
  };
  const Row rows[] = {
      {"C20", 500, 6e7f / 1200000, 300000.f / 1200, 920, 2, 5, "38.2", "0.363", "1.309", "0.043"},
      {"C20", 500, 8e7f / 1200000, 500000.f / 1200, 920, 2.2f, 6, "32", "0.369", "1.309", "0.037"},
      {"C30", 1000, -2.4e8f / 1200000, 600000.f / 1200, 1920, 2.8f, 12, "16.5", "0.346", "1.708", "0.013"},
      {"C30", 1000, 3e8f / 1200000, 900000.f / 1200, 1920, 2.5f, 10, "29.1", "0.39", "1.708", "0.026"},
  };
  for (const Row& c : rows) {
    EccentricCrackRow row{.h = c.h, .Mk = c.Mk, .Nk = c.Nk, .As = BarAreaMm2(c.d, c.n), .AsComp = c.AsComp, .d = c.d};
    EccentricCracking r = CheckEccentricCompressionCracking(row, Crack(c.grade));
    EXPECT_EQ(Shown(r.sigmaSk, 1), c.sk);
    EXPECT_EQ(Shown(r.sigmaCt, 3), c.ct);
    EXPECT_EQ(NumToText(r.limit), c.limit);
    EXPECT_EQ(Shown(r.w, 3), c.w);
  }
  EccentricCrackRow crown{.h = 500, .Mk = 50, .Nk = 250, .As = BarAreaMm2(2, 5), .AsComp = 920, .d = 2};
  EccentricCracking r = CheckEccentricCompressionCracking(crown, Crack("C20"));
  EXPECT_NEAR(r.section.y0, 252.063, 1e-3);
  EXPECT_NEAR(r.section.I0, 1.127598e10, 1e4);
  EXPECT_NEAR(r.section.W0, 4.547924e7, 1e1);
  EXPECT_NEAR(r.z, 330.716, 1e-3);
  EXPECT_NEAR(r.sigmaCt, 0.36258, 1e-5);
  EXPECT_NEAR(r.w, 0.042734, 1e-6);
}

TEST(EccentricCracking, CrossBarTakesAlphaOfBendingAndItsOwnCover) {
  // The U-shell's bar: 12 mm bars at a = 30 mm give c = 24 mm, and alpha 2.1.
  EccentricCrackParams p;
  p.a = p.aComp = 30;
  p.b = 300;
  p.alpha = kAlphaCompression;
  p.layers = SteelLayers::TensionOnly;
  EccentricCrackRow row{.h = 400, .Mk = 10, .Nk = 100, .As = 600, .d = 1.2};
  EccentricCracking r = CheckEccentricTensionCracking(row, Crack("C25"), p);
  EXPECT_NEAR(r.c, 2.4, 1e-12);
  EXPECT_NEAR(r.rhoTe, 600.0 / 18000, 1e-12);  // 2*a*b = 18000 mm2
  EccentricCrackParams culvert;
  culvert.alpha = kAlphaCompression;
  EccentricCracking box = CheckEccentricTensionCracking(row, Crack("C25"), culvert);
  EccentricCracking box24 = CheckEccentricTensionCracking(row, Crack("C25"));
  EXPECT_NEAR(box24.w / box.w, 2.4 / 2.1, 1e-6);
}

TEST(EccentricCracking, ZeroForceOrNoBarsAreFaults) {
  EccentricCrackRow noForce{.h = 300, .Mk = 10, .Nk = 0, .As = 565, .AsComp = 390, .d = 1.2};
  EXPECT_THROW(RunChecked([&] { CheckEccentricCompressionCracking(noForce, Crack("C25")); }),
               CalcFault);
  EccentricCrackRow noBars{.h = 300, .Mk = 10, .Nk = 20, .As = 0, .AsComp = 390, .d = 1.2};
  EXPECT_THROW(RunChecked([&] { CheckEccentricTensionCracking(noBars, Crack("C25")); }),
               CalcFault);
  CrackMaterial noGrade{200000, 0, 0};
  EccentricCrackRow row{.h = 300, .Mk = 10, .Nk = 20, .As = 565, .AsComp = 390, .d = 1.2};
  EXPECT_THROW(RunChecked([&] { CheckEccentricCompressionCracking(row, noGrade); }), CalcFault);
}

TEST(EccentricDesigns, EightByteArithmeticGivesTheSameSteelOnTheWorkedSections) {
  // The worked sections lie nowhere near a rounding half: kept in 8 bytes
  // throughout they give the same areas, depths and ratios.
  EccentricCompressionParams cp;
  cp.float32 = false;
  for (const DesignRow& c : kCompressionRows) {
    SCOPED_TRACE(c.name);
    EccentricSteel s = DesignEccentricCompressionSteel(c.M, c.N, c.h, c.K, Steel(c.grade), cp);
    EXPECT_EQ(Stored(s.x), c.x);
    EXPECT_EQ(Stored(s.As), c.As);
    EXPECT_EQ(Stored(s.AsComp), c.AsComp);
    EXPECT_EQ(Stored(s.rho), c.rho);
  }
  EccentricTensionParams tp;
  tp.float32 = false;
  for (const DesignRow& c : kTensionRows) {
    SCOPED_TRACE(c.name);
    EccentricSteel s = DesignEccentricTensionSteel(c.M, c.N, c.h, c.K, Steel(c.grade), tp);
    EXPECT_EQ(Stored(s.x), c.x);
    EXPECT_EQ(Stored(s.As), c.As);
    EXPECT_EQ(Stored(s.rho), c.rho);
  }
}
