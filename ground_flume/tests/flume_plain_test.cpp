#include "calc/flume_plain.h"

#include <gtest/gtest.h>

#include "calc/grades.h"
#include "core/fault.h"
#include "core/numtext.h"
#include "testing/calc_testing.h"

using namespace pravik;

namespace {

Module1 Flume(float H, float B, float h0, float h1, float h2, float phi, float K) {
  Module1 m;
  m.H = H; m.B = B; m.h0 = h0; m.h1 = h1; m.h2 = h2; m.phi = phi; m.K = K;
  return m;
}

const suite::Grade& Grade(const char* name) { return *suite::FindGrade(name); }

// The ten results of Form2, rounded as its boxes show them: E1, E2, E3, Mwb,
// the inside-water moment shown negative, Mw, Me, Mm, D1, D2 (which the
// boxes show as at least 20: the forms tests).
std::array<std::string, 10> PlainResultTexts(const Module1& m) {
  using suite::test_support::Shown;
  return {Shown(m.E1, 2), Shown(m.E2, 2), Shown(m.E3, 2), Shown(m.Mwb, 2),
          suite::ResultText(m.Mwi, 2, suite::Rounding::Turned), Shown(m.Mw, 2), Shown(m.Me, 2), Shown(m.Mm, 2),
          Shown(m.D1, 2), Shown(m.D2, 2)};
}

}  // namespace

TEST(FlumePlainRoad, GradeOptionsStoreFtInNewtonPerSquareCentimetre) {
  Module1 m;
  struct Case { const char* grade; float ft; };
  for (auto c : {Case{"C15", 91}, {"C20", 110}, {"C25", 127}, {"C30", 143}}) {
    ChoosePlainGrade(m, Grade(c.grade));
    EXPECT_EQ(m.ftPlain, c.ft) << c.grade;
  }
  // The reinforced form's grade values are left alone.
  EXPECT_EQ(m.ft, 0.0f);
  EXPECT_EQ(m.fc, 0.0f);
  EXPECT_EQ(m.Ec, 0.0f);
}

TEST(FlumePlainRoad, ThinSectionsKeepTheirThicknessAndTheFloorUsesTheComputedWall) {
  // The reference flume with K = 1.65 and C15: the wall needs only 10.53 cm,
  // and the floor loads are those of 10.53 cm (a negative batter), not 20.
  Module1 m = Flume(2, 1.5f, 1.5f, 0.5f, 1.5f, 30, 1.65f);
  ChoosePlainGrade(m, Grade("C15"));
  bool computed = false;
  suite::RunChecked([&] { computed = ComputePlainRoad(m); });
  ASSERT_TRUE(computed);
  EXPECT_DOUBLE_EQ(suite::RoundN(m.D1, 2), 10.53);
  EXPECT_DOUBLE_EQ(suite::RoundN(m.D2, 2), 15.21);
  EXPECT_LT(m.bt, 0.0f);
  auto t = PlainResultTexts(m);
  std::array<std::string, 10> expected{"3.17", "0.95", "0.08", "0.25", "-6.19",
                                       "-1.74", "-2.06", "-3.62", "10.53", "15.21"};
  EXPECT_EQ(t, expected);
}

TEST(FlumePlainRoad, ThicknessesAboveTwentyAreShown) {
  Module1 m = Flume(3, 2, 3, 1, 0, 25, 1.65f);
  ChoosePlainGrade(m, Grade("C20"));
  suite::RunChecked([&] { ComputePlainRoad(m); });
  auto t = PlainResultTexts(m);
  std::array<std::string, 10> expected{"30.85", "9.25", "0.81", "2",     "0",
                                       "42.91", "37.41", "25.56", "47.59", "44.44"};
  EXPECT_EQ(t, expected);
}

TEST(FlumePlainRoad, InsideWaterMomentIsShownNegative) {
  Module1 m = Flume(3, 2, 3, 1, 2, 25, 1.65f);
  ChoosePlainGrade(m, Grade("C20"));
  suite::RunChecked([&] { ComputePlainRoad(m); });
  EXPECT_EQ(PlainResultTexts(m)[4], "-14.67");
}

TEST(FlumePlainRoad, WithoutItsOwnGradeNothingChanges) {
  Module1 m = Flume(3, 2, 3, 1, 0, 25, 1.65f);
  m.D1 = 7; m.Mw = 5;
  // A grade chosen on the reinforced form does not count for the plain form.
  m.ft = 1.1f; m.fc = 9.6f;
  EXPECT_FALSE(ComputePlainRoad(m));
  EXPECT_EQ(m.D1, 7.0f);
  EXPECT_EQ(m.Mw, 5.0f);
}

TEST(FlumePlainRoad, ZeroHeightIsAFault) {
  Module1 m = Flume(0, 2, 3, 1, 0, 25, 1.65f);
  ChoosePlainGrade(m, Grade("C20"));
  EXPECT_THROW(suite::RunChecked([&] { ComputePlainRoad(m); }), suite::CalcFault);
}
