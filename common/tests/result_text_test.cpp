#include "core/result_text.h"

#include <gtest/gtest.h>

using namespace suite;

// A result's text: rounded halves up, by its magnitude, with its sign turned
// after rounding, or a 4-byte value as stored. The rules part at a half and
// never show a negative zero.
TEST(ResultText, EachRuleRoundsAHalfItsOwnWay) {
  const struct {
    double value;
    int digits;
    Rounding how;
    const char* text;
  } cases[] = {
      {1.125, 2, Rounding::HalvesUp, "1.13"},
      {-1.125, 2, Rounding::HalvesUp, "-1.12"},
      {1.125, 2, Rounding::Magnitude, "1.13"},
      {-1.125, 2, Rounding::Magnitude, "-1.13"},
      {1.125, 2, Rounding::Turned, "-1.13"},
      {-1.125, 2, Rounding::Turned, "1.12"},
      {-0.001, 2, Rounding::Magnitude, "0"},
      {0.001, 2, Rounding::Turned, "0"},
      {20.0726147, 1, Rounding::Magnitude, "20.1"},
      {0.1f, kAsStored, Rounding::HalvesUp, "0.1"},
      {1.0f / 3, kAsStored, Rounding::Turned, "0.3333333"},
  };
  for (const auto& c : cases) EXPECT_EQ(ResultText(c.value, c.digits, c.how), c.text) << c.value;
}
