/*
 * Turns a computed value into the text of its result box, rounding it with RoundN as `how` says
 * before NumToText writes it.
 */
#include "result_text.h"

#include <cmath>

#include "numtext.h"

namespace suite {

std::string ResultText(double value, int digits, Rounding how) {
  if (digits == kAsStored) return NumToText(static_cast<float>(value));
  switch (how) {
    case Rounding::HalvesUp: break;
    case Rounding::Magnitude: {
      const double r = RoundN(std::fabs(value), digits);
      // signbit rather than a comparison with zero, so a negative value whose magnitude rounds to
      // 0 keeps its sign as -0.0.
      return NumToText(std::signbit(value) ? -r : r);
    }
    case Rounding::Turned: return NumToText(-RoundN(value, digits));
  }
  return NumToText(RoundN(value, digits));
}

}  // namespace suite
