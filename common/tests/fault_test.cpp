#include "calc/fault.h"

#include <gtest/gtest.h>

using namespace suite;

namespace {
struct Values {
  float a = 1, b = 2;
};
}  // namespace

TEST(RunCheckedOn, KeepsTheResultsOfAComputationThatFinished) {
  Values v;
  const double r = RunCheckedOn(v, [](Values& w) {
    w.a = 3;
    return w.a * 2.0;
  });
  EXPECT_EQ(v.a, 3.0f);
  EXPECT_EQ(r, 6.0);
  RunCheckedOn(v, [](Values& w) { w.b = 5; });
  EXPECT_EQ(v.b, 5.0f);
}

TEST(RunCheckedOn, AFaultKeepsNothing) {
  Values v;
  volatile double zero = 0;
  EXPECT_THROW(RunCheckedOn(v,
                            [&](Values& w) {
                              w.a = 7;
                              w.b = Narrow(1 / zero);
                            }),
               CalcFault);
  EXPECT_EQ(v.a, 1.0f);
  EXPECT_EQ(v.b, 2.0f);
  EXPECT_THROW(RunCheckedOn(v,
                            [&](Values& w) {
                              w.a = 7;
                              return w.b / zero;
                            }),
               CalcFault);
  EXPECT_EQ(v.a, 1.0f);
}
