#include <gtest/gtest.h>

#include <string>

#include "calc/lustrane_calc.h"
#include "worked_cases.h"

using namespace lustrane;

// Every test is made: a K that is not a number fails even without a grade;
// a K that reads 0 as its design holds it or a missing grade returns
// silently.
// Either road's guard alike, its own K boxes' texts given.
template <class Road>
void ExpectGuardOfGradeAndBothK() {
  using suite::TextField;
  const auto guard = [](const Module1& m, const char* basic, const char* accidental) {
    Road road;
    road.KBasic = TextField{basic};
    road.KAccidental = TextField{accidental};
    return ReadyToCompute(m, road);
  };
  const Module1 graded = worked::WithGrade("C25");
  const Module1 none;
  EXPECT_TRUE(guard(graded, "1.2", "1.15"));
  EXPECT_FALSE(guard(none, "1.2", "1.15"));
  // Each K is compared as the 4-byte value its design uses: "1e-300" and
  // "1e-46" are 0 there, as "0" is; the least 4-byte K is a K.
  for (const char* zero : {"0", "0.0", " 0 ", "1e-300", "-1e-300", "1e-46"}) {
    EXPECT_FALSE(guard(graded, zero, "1.15")) << zero;
    EXPECT_FALSE(guard(graded, "1.2", zero)) << zero;
  }
  EXPECT_TRUE(guard(graded, "1e-45", "1e-45"));
  struct Bad { const char *basic, *accidental; suite::TextField Road::*k; };
  for (Bad b : {Bad{" ", "1.15", &Road::KBasic}, Bad{"1.2", "abc", &Road::KAccidental}, Bad{"x", "y", &Road::KBasic},
                Bad{"0", "1\"", &Road::KAccidental}}) {
    for (const Module1* m : {&graded, &none}) {
      try {
        guard(*m, b.basic, b.accidental);
        ADD_FAILURE() << b.basic << " " << b.accidental;
      } catch (const suite::ConversionFault& e) {
        EXPECT_EQ(e.value(), suite::ValueId(b.k)) << b.basic << " " << b.accidental;
      }
    }
  }
}

TEST(ReadyToCompute, GradeAndBothK) {
  ExpectGuardOfGradeAndBothK<NoBarRoad>();
  ExpectGuardOfGradeAndBothK<BarRoad>();
}
