#include <gtest/gtest.h>

#include <string>

#include "calc/lustrane_calc.h"
#include "calc/numtext.h"
#include "calc/record.h"
#include "worked_cases.h"

using namespace lustrane;

// The record holds t4 before a, while the form shows a before t4.
TEST(TroughNoBarData, WorkedCaseLine) {
  EXPECT_EQ(suite::FormatRecord(TroughNoBarData(cases::NoBarInputsA())),
            "2.5,3,2,0.3,0.35,0.12,0.8,2.5,\"1.2\",\"1.15\"\r\n");
}

TEST(TroughBarData, WorkedCaseLine) {
  EXPECT_EQ(suite::FormatRecord(TroughBarData(cases::BarInputsB())),
            "3.4,3,2.8,0.3,0.25,0.3,2.4,0.2,\"1.2\",\"1.05\"\r\n");
}

TEST(TroughNoBarData, ReadBackIntoTheRightValues) {
  NoBarRoad r;
  StoreTroughNoBarData(r, suite::SplitFields("2.5,3,2,0.3,0.35,0.12,0.8,2.5,\" 1.20 \",\"1.15\"\r\n"));
  EXPECT_EQ(r.CantileverThickness, 0.12f);
  EXPECT_EQ(r.CantileverLength, 0.8f);
  EXPECT_EQ(r.CrowdLoad, 2.5f);
  EXPECT_EQ(r.KBasic.text, " 1.20 ");  // exactly as typed
  EXPECT_EQ(r.KAccidental.text, "1.15");
  // Written again unchanged.
  EXPECT_EQ(suite::FormatRecord(TroughNoBarData(r)), "2.5,3,2,0.3,0.35,0.12,0.8,2.5,\" 1.20 \",\"1.15\"\r\n");
}

TEST(TroughBarData, ReadBackIntoTheRightValues) {
  BarRoad r;
  StoreTroughBarData(r, suite::SplitFields("3.4,3,2.8,0.3,0.25,0.3,2.4,0.2,\"1.2\",\" \"\r\n"));
  EXPECT_EQ(r.WallMeanThickness, 0.25f);
  EXPECT_EQ(r.FloorThickness, 0.3f);
  EXPECT_EQ(r.BarSpacing, 2.4f);
  EXPECT_EQ(r.BarThickness, 0.2f);
  EXPECT_EQ(r.KAccidental.text, " ");
}

// Every test is made: a K that is not a number fails even without a grade;
// a K that reads 0 or a missing grade returns silently.
TEST(GuardPasses, GradeAndBothK) {
  using suite::TextField;
  const Module1 graded = cases::WithGrade("C25");
  const Module1 none;
  EXPECT_TRUE(GuardPasses(graded, TextField{"1.2"}, TextField{"1.15"}));
  EXPECT_FALSE(GuardPasses(none, TextField{"1.2"}, TextField{"1.15"}));
  for (const char* zero : {"0", "0.0", " 0 "}) {
    EXPECT_FALSE(GuardPasses(graded, TextField{zero}, TextField{"1.15"})) << zero;
    EXPECT_FALSE(GuardPasses(graded, TextField{"1.2"}, TextField{zero})) << zero;
  }
  struct Bad { const char *basic, *accidental, *box; };
  for (Bad b : {Bad{" ", "1.15", kBoxKBasic}, Bad{"1.2", "abc", kBoxKAccidental}, Bad{"x", "y", kBoxKBasic},
                Bad{"0", "1\"", kBoxKAccidental}}) {
    for (const Module1* m : {&graded, &none}) {
      try {
        GuardPasses(*m, TextField{b.basic}, TextField{b.accidental});
        ADD_FAILURE() << b.basic << " " << b.accidental;
      } catch (const suite::ConversionFault& e) {
        EXPECT_EQ(e.box(), b.box);
      }
    }
  }
}
