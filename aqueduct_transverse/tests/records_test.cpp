#include <gtest/gtest.h>

#include <string>

#include "calc/lustrane_calc.h"
#include "worked_cases.h"

using namespace lustrane;

// Every test is made: a K that is not a number fails even without a grade;
// a K that reads 0 or a missing grade returns silently.
TEST(ReadyToCompute, GradeAndBothK) {
  using suite::TextField;
  const Module1 graded = cases::WithGrade("C25");
  const Module1 none;
  EXPECT_TRUE(ReadyToCompute(graded, TextField{"1.2"}, TextField{"1.15"}));
  EXPECT_FALSE(ReadyToCompute(none, TextField{"1.2"}, TextField{"1.15"}));
  for (const char* zero : {"0", "0.0", " 0 "}) {
    EXPECT_FALSE(ReadyToCompute(graded, TextField{zero}, TextField{"1.15"})) << zero;
    EXPECT_FALSE(ReadyToCompute(graded, TextField{"1.2"}, TextField{zero})) << zero;
  }
  struct Bad { const char *basic, *accidental, *box; };
  for (Bad b : {Bad{" ", "1.15", kBoxKBasic}, Bad{"1.2", "abc", kBoxKAccidental}, Bad{"x", "y", kBoxKBasic},
                Bad{"0", "1\"", kBoxKAccidental}}) {
    for (const Module1* m : {&graded, &none}) {
      try {
        ReadyToCompute(*m, TextField{b.basic}, TextField{b.accidental});
        ADD_FAILURE() << b.basic << " " << b.accidental;
      } catch (const suite::ConversionFault& e) {
        EXPECT_EQ(e.box(), b.box);
      }
    }
  }
}
