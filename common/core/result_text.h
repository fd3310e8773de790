#pragma once
// The one place where a computed value becomes the text of its result box:
// every result row of every form, and the tests that check what a box shows,
// form the text here.
#include <string>

namespace suite {

// How a result is rounded to its digits.
enum class Rounding {
  // RoundN: halves up, negatives too (-1.125 to two digits is -1.12).
  HalvesUp,
  // The magnitude rounded halves up, the sign kept (-1.125: -1.13): a value
  // that a table shows by its magnitude with a sign of its own.
  Magnitude,
  // Rounded halves up, then shown with its sign turned (1.125: -1.13): a
  // value that a table shows by the opposite sign convention.
  Turned,
};

// The digits of a 4-byte value shown as stored: NumToText of the float, not
// rounded.
inline constexpr int kAsStored = -1;

// The text of a result: NumToText of the value rounded to `digits` as `how`
// says, or (kAsStored) of the 4-byte value itself.
std::string ResultText(double value, int digits, Rounding how = Rounding::HalvesUp);

}  // namespace suite
