/*
 * Runs the worked trough inputs through OpenTroughFrameForces and BracedTroughFrameForces, then
 * checks the numbers each routine stores in its road. Most checks format a stored value with
 * worked::Shown at the digits a form uses and compare it with the text that form box shows. Other
 * checks rebuild intermediate values, depth cases and stiffness limits by hand. The last test
 * checks that zero divisors reach suite::RunChecked as a CalcFault.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/grades.h"
#include "calc/lustrane_calc.h"
#include "core/fault.h"
#include "core/numtext.h"
#include "worked_cases.h"

using namespace lustrane;

namespace {

using worked::Shown;

// One expected form box: its name is printed when the check fails, beside the stored value and the
// text the box should show.
struct Box {
  const char* box;
  double value;
  const char* text;
};

// Formats each value with the same digit count, 3 on Form2 and 2 on Form3, so a row passes only if
// rounding gives exactly the box's text.
void ExpectShown(std::initializer_list<Box> rows, int digits) {
  for (const Box& r : rows) EXPECT_EQ(Shown(r.value, digits), r.text) << r.box;
}

}  // namespace

// The open trough of the worked case: Form2's two result tables.
TEST(OpenTroughFrameForces, WorkedCaseForm2Tables) {
  // Each test builds its own road from the worked inputs, because the routine writes its results
  // into that road.
  NoBarRoad r = worked::NoBarInputsA();
  OpenTroughFrameForces(r);
  // Text26 and Text32 both show AxialK[5], as do Text25 and Text31 with AxialK[6]: the floor table
  // repeats the end force under mid-span.
  ExpectShown({{"Text6", r.MomentK[1], "27.802"},  {"Text7", r.MomentK[2], "15.093"},
               {"Text9", r.MomentD[1], "30.534"},  {"Text10", r.MomentD[2], "16.555"},
               {"Text14", r.MomentK[3], "25.297"}, {"Text13", r.MomentK[4], "11.801"},
               {"Text17", r.MomentK[5], "-12.672"}, {"Text16", r.MomentK[6], "-20.543"},
               {"Text15", r.MomentK[7], "-22.976"}, {"Text20", r.MomentD[3], "28.089"},
               {"Text19", r.MomentD[4], "13.243"}, {"Text23", r.MomentD[5], "-13.391"},
               {"Text22", r.MomentD[6], "-22.049"}, {"Text21", r.MomentD[7], "-24.726"},
               {"Text26", r.AxialK[5], "31.25"},   {"Text25", r.AxialK[6], "20"},
               {"Text32", r.AxialK[5], "31.25"},   {"Text31", r.AxialK[6], "20"},
               {"Text30", r.AxialK[7], "11.25"},   {"Text35", r.AxialD[5], "34.375"},
               {"Text34", r.AxialD[6], "22"},      {"Text38", r.AxialD[5], "34.375"},
               {"Text37", r.AxialD[6], "22"},      {"Text36", r.AxialD[7], "12.375"}},
              3);
}

TEST(OpenTroughFrameForces, WorkedIntermediateValues) {
  NoBarRoad r = worked::NoBarInputsA();
  OpenTroughFrameForces(r);
  // The walkway values agree as 5.5 × 0.8² / 2 = 1.76, and the span 3.3 is B + t1 = 3 + 0.3.
  EXPECT_FLOAT_EQ(r.CantileverLoadK, 5.5f);
  EXPECT_FLOAT_EQ(r.CantileverMomentK, 1.76f);
  EXPECT_FLOAT_EQ(r.FrameSpan, 3.3f);
  // Full flume: 10*2.5^3/6 + Mck, the walkway at 1.888 in the design value.
  EXPECT_EQ(r.MomentK[1], suite::Narrow(10 * 15.625 / 6 + static_cast<double>(1.76f)));
  // 11 × 2.5³ / 6 = 28.646, so the design walkway term is 30.534 − 28.646 = 1.888.
  EXPECT_NEAR(r.MomentD[1] - 11 * 15.625 / 6, 1.888, 1e-6);
  // Mid-span: the wall moment plus the thrust at t2/2, less L^2*w/8.
  EXPECT_NEAR(r.MomentK[5], 27.802083 + 5.46875 - 10.89 * 33.75 / 8, 1e-3);
  // Cases 1 to 3 and 5 to 7 take h = 2.5, the design depth 2, and B/2 = 1.5 because B/2 is below H
  // = 2.5. Slot 4 is left at zero.
  const float depths[] = {0, 2.5f, 2, 1.5f, 0, 2.5f, 2, 1.5f};
  for (int i : {1, 2, 3, 5, 6, 7}) EXPECT_EQ(r.WaterDepth[i], depths[i]) << i;
  EXPECT_EQ(r.WaterDepth[4], 0.0f);
  // Nothing is rounded when stored.
  EXPECT_NE(r.MomentK[1], static_cast<float>(suite::RoundN(r.MomentK[1], 3)));
}

// Case 7 (half-width depth) repeats case 5 whenever B/2 reaches the wall top,
// and takes H as soon as 2*H is below B.
TEST(OpenTroughFrameForces, HalfWidthDepthCappedAtTheWallTop) {
  struct Row { float H, B, depth; };
  // H 1.5 lands exactly on B/2, 1.49 falls below it and keeps H, and 1.51 is capped at 1.5.
  for (Row c : {Row{2.5f, 3, 1.5f}, Row{1.5f, 3, 1.5f}, Row{1.49f, 3, 1.49f}, Row{1.51f, 3, 1.5f}}) {
    NoBarRoad r = worked::NoBarInputsA();
    r.NetHeight = c.H;
    r.NetWidth = c.B;
    OpenTroughFrameForces(r);
    EXPECT_EQ(r.WaterDepth[3], c.depth) << c.H;
    EXPECT_EQ(r.WaterDepth[7], c.depth) << c.H;
    // Case 7 is compared with case 5 only when the depth equals H. Case 5 uses the full water
    // depth, so the two share their loading only then.
    if (c.depth == c.H) {
      EXPECT_EQ(r.AxialK[7], r.AxialK[5]) << c.H;
      EXPECT_NEAR(r.MomentK[7], r.MomentK[5], 1e-5) << c.H;
      EXPECT_NEAR(r.MomentD[7], r.MomentD[5], 1e-5) << c.H;
    }
  }
}

TEST(OpenTroughFrameForces, NoWalkwayLeavesTheWaterMomentsAlone) {
  NoBarRoad r = worked::NoBarInputsA();
  // A zero walkway length must give a zero walkway moment, leaving the pure water terms 10h³/6 and
  // 11·2³/6.
  r.CantileverLength = 0;
  OpenTroughFrameForces(r);
  EXPECT_EQ(r.CantileverMomentK, 0.0f);
  EXPECT_EQ(r.MomentK[1], suite::Narrow(10 * 15.625 / 6));
  EXPECT_EQ(r.MomentD[2], suite::Narrow(11 * 8.0 / 6));
}

// The floor-end design value takes the floor weight as favourable (23.75),
// the mid-span one as unfavourable (26.25).
TEST(OpenTroughFrameForces, FloorWeightFactorsOfEndAndMidSpan) {
  NoBarRoad r = worked::NoBarInputsA();
  OpenTroughFrameForces(r);
  // Float literals widened to double reproduce the routine's float inputs, so the 1e-5 tolerance
  // holds.
  const double t1 = 0.3f, t2 = 0.35f, L = r.FrameSpan, hw = 2.5;
  // The floor-end term uses lever arms t1/2 and L − t1/2, halved.
  const double endD = (t2 * r.AxialD[5] / 2 + r.MomentD[1]) - (11 * hw + 23.75 * t2) * (t1 / 2) * (L - t1 / 2) / 2;
  EXPECT_NEAR(r.MomentD[3], endD, 1e-5);
  // The mid-span term is the simple-span moment L²w/8, with the larger floor weight.
  const double midD = (r.MomentD[1] + t2 * r.AxialD[5] / 2) - L * L * (11 * hw + 26.25 * t2) / 8;
  EXPECT_NEAR(r.MomentD[5], midD, 1e-5);
}

// The braced trough of the worked case: Form3's tables.
TEST(BracedTroughFrameForces, WorkedCaseForm3Tables) {
  BarRoad r = worked::BarInputsB();
  BracedTroughFrameForces(r);
  ExpectShown({{"Text6", r.MomentK[1], "31.44"},      {"Text7", r.MomentK[2], "24.34"},
               {"Text33", r.HalfMomentK[1], "-8.84"}, {"Text24", r.HalfMomentK[2], "-3.9"},
               {"Text9", r.MomentD[1], "34.43"},      {"Text10", r.MomentD[2], "26.62"},
               {"Text18", r.HalfMomentD[1], "-9.81"}, {"Text12", r.HalfMomentD[2], "-4.37"},
               {"Text39", r.BarForce[1], "24.05"},    {"Text40", r.BarForceD[1], "26.56"},
               {"Text14", r.EndMomentK[1], "21.64"},  {"Text13", r.EndMomentK[2], "15.96"},
               {"Text17", r.MidMomentK[1], "-25.05"}, {"Text16", r.MidMomentK[2], "-23.98"},
               {"Text20", r.EndMomentD[1], "23.73"},  {"Text19", r.EndMomentD[2], "17.49"},
               {"Text23", r.MidMomentD[1], "-27.2"},  {"Text22", r.MidMomentD[2], "-26.02"},
               {"Text26", r.AxialK[1], "47.78"},      {"Text25", r.AxialK[2], "35.6"},
               {"Text32", r.AxialK[1], "47.78"},      {"Text31", r.AxialK[2], "35.6"},
               {"Text35", r.AxialD[1], "52.51"},      {"Text34", r.AxialD[2], "39.11"},
               {"Text38", r.AxialD[1], "52.51"},      {"Text37", r.AxialD[2], "39.11"}},
              2);
}

// The example trough H = 3, B = 2, h = 2.5, t1 = 0.3, t = 0.25, t2 = 0.3, S = 2.
TEST(BracedTroughFrameForces, ExampleTrough) {
  // A default road with only the inputs set shows that the routine needs no other field.
  BarRoad r;
  r.NetHeight = 3;
  r.NetWidth = 2;
  r.DesignDepth = 2.5f;
  r.WallBottomThickness = 0.3f;
  r.WallMeanThickness = 0.25f;
  r.FloorThickness = 0.3f;
  r.BarSpacing = 2;
  BracedTroughFrameForces(r);
  // 2.3 = B + t1 = 2 + 0.3.
  EXPECT_FLOAT_EQ(r.FrameSpan, 2.3f);
  // 0.75 × 2 = 1.5, below H = 3.
  EXPECT_EQ(r.WaterDepth[3], 1.5f);  // min(0.75*B, H)
  ExpectShown({{"MomentK 1", r.MomentK[1], "17.41"},       {"MomentK 2", r.MomentK[2], "13.22"},
               {"MomentD 1", r.MomentD[1], "19.09"},       {"MomentD 2", r.MomentD[2], "14.47"},
               {"HalfMomentK 1", r.HalfMomentK[1], "-8.17"}, {"HalfMomentK 2", r.HalfMomentK[2], "-4.75"},
               {"HalfMomentD 1", r.HalfMomentD[1], "-9.02"}, {"HalfMomentD 2", r.HalfMomentD[2], "-5.25"},
               {"EndMomentK 1", r.EndMomentK[1], "11.37"},  {"EndMomentK 2", r.EndMomentK[2], "7.98"},
               {"EndMomentD 1", r.EndMomentD[1], "12.5"},   {"EndMomentD 2", r.EndMomentD[2], "8.77"},
               {"MidMomentK 1", r.MidMomentK[1], "-7.38"},  {"MidMomentK 2", r.MidMomentK[2], "-8.27"},
               {"MidMomentD 1", r.MidMomentD[1], "-7.94"},  {"MidMomentD 2", r.MidMomentD[2], "-8.92"},
               {"AxialK 1", r.AxialK[1], "35.8"},           {"AxialK 2", r.AxialK[2], "26.98"},
               {"AxialD 1", r.AxialD[1], "39.36"},          {"AxialD 2", r.AxialD[2], "29.65"},
               {"BarForce 1", r.BarForce[1], "18.39"},      {"BarForceD 1", r.BarForceD[1], "20.27"}},
              2);
  // The wall's share of the joint moment, 3*Iw/H against 2*If/L.
  const double Iw = std::pow(0.25f, 3) / 12, If = std::pow(0.3f, 3) / 12;
  // Iw = 0.0013021 and If = 0.00225, so 0.0013021 / (0.0013021 + 0.0019565) = 0.3996.
  const double mu = (3 * Iw / 3) / (3 * Iw / 3 + 2 * If / 2.3f);
  EXPECT_NEAR(mu, 0.3996, 1e-4);
  // Full flume: F = 10*H^3/15 from the general formula.
  EXPECT_NEAR(r.FixedEndMomentK[1], 10 * 27.0 / 15, 1e-5);
  // The joint moment moves from the fixed-end moment F = 18 towards the floor's L²w/12 by the
  // wall's share μ.
  EXPECT_NEAR(r.MomentK[1], r.FixedEndMomentK[1] - (r.FixedEndMomentK[1] - 2.3 * 2.3 * r.FloorLoadK[1] / 12) * mu,
              1e-5);
  // The bar takes the free-wall moment 10H³/6 = 45 less the joint moment, over H, times the
  // spacing S: (45 − 17.41) / 3 × 2 = 18.39.
  EXPECT_NEAR(r.BarForce[1], (10 * 27.0 / 6 - r.MomentK[1]) / 3 * 2, 1e-5);
}

TEST(BracedTroughFrameForces, ThreeQuarterWidthDepth) {
  struct Row { float H, B, depth; };
  // 0.75*B below H; above H (case 3 repeats case 1); exactly H.
  for (Row c : {Row{3, 2, 1.5f}, Row{3, 5, 3}, Row{3, 4, 3}}) {
    // Only H and B change, so in the last row 0.75 × 4 = 3 lands exactly on H.
    BarRoad r = worked::BarInputsB();
    r.NetHeight = c.H;
    r.NetWidth = c.B;
    BracedTroughFrameForces(r);
    EXPECT_EQ(r.WaterDepth[3], c.depth) << c.B;
    // When the depth equals H, case 3 must repeat case 1 bit for bit, so exact equality is used
    // rather than a tolerance.
    if (c.depth == c.H) {
      EXPECT_EQ(r.MomentK[3], r.MomentK[1]) << c.B;
      EXPECT_EQ(r.AxialD[3], r.AxialD[1]) << c.B;
      EXPECT_EQ(r.BarForce[3], r.BarForce[1]) << c.B;
    }
  }
}

// Below half the wall height the water term of the half-height moment keeps
// its negative sign.
TEST(BracedTroughFrameForces, HalfHeightWaterTermKeepsItsSign) {
  BarRoad r = worked::BarInputsB();
  r.DesignDepth = 1.0f;  // below H/2 = 1.7
  BracedTroughFrameForces(r);
  const double H = r.NetHeight, hw = 1.0;
  // (1.7 + 1 − 3.4)³ × 10/6 = −0.572. The cube is not clamped at zero.
  const double water = std::pow(H / 2 + hw - H, 3) * 10 / 6;
  EXPECT_LT(water, 0);
  EXPECT_NEAR(r.HalfMomentK[2], water + (r.MomentK[2] / H - (std::pow(hw, 3) * 10 / 6) / H) * (H / 2), 1e-5);
}

// A very flexible wall leaves the joint moment at the wall's fixed-end
// moment; a very stiff one brings it to the floor's L^2*w/12.
TEST(BracedTroughFrameForces, DistributionLimits) {
  BarRoad flexible = worked::BarInputsB();
  // With t near zero, μ is near zero and the joint keeps F.
  flexible.WallMeanThickness = 1e-4f;
  BracedTroughFrameForces(flexible);
  EXPECT_NEAR(flexible.MomentK[1], flexible.FixedEndMomentK[1], 1e-4);
  BarRoad stiff = worked::BarInputsB();
  // With t = 30, μ is near 1 and the joint takes the floor's value.
  stiff.WallMeanThickness = 30;
  BracedTroughFrameForces(stiff);
  const double L = stiff.FrameSpan;
  EXPECT_NEAR(stiff.MomentK[1], L * L * stiff.FloorLoadK[1] / 12, 1e-3);
}

// Zero divisors are faults, never numbers: H = 0, and t = t2 = 0 (0/0).
TEST(FrameForces, ZeroDivisorsAreFaults) {
  BarRoad noHeight = worked::BarInputsB();
  noHeight.NetHeight = 0;
  // RunChecked surfaces the division by H = 0 as a CalcFault instead of a number.
  EXPECT_THROW(suite::RunChecked([&] { BracedTroughFrameForces(noHeight); }), suite::CalcFault);
  BarRoad noStiffness = worked::BarInputsB();
  // With both thicknesses zero, Iw and If are zero, so μ is 0/0.
  noStiffness.WallMeanThickness = 0;
  noStiffness.FloorThickness = 0;
  EXPECT_THROW(suite::RunChecked([&] { BracedTroughFrameForces(noStiffness); }), suite::CalcFault);
  BarRoad noSpan = worked::BarInputsB();
  // t1 = 0 and B = 0 make the span B + t1 zero.
  noSpan.WallBottomThickness = 0;
  noSpan.NetWidth = 0;
  EXPECT_THROW(suite::RunChecked([&] { BracedTroughFrameForces(noSpan); }), suite::CalcFault);
}
