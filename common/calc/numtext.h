#pragma once
// Numbers as the engineer sees them: strict reading of a box, the rounding of
// every shown result, and the text written into a box or a data file.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace suite {

// Reads a box's text as a decimal number: blanks around are ignored; an
// optional sign, digits with an optional "." and fraction (".5" and "5." are
// numbers), an optional exponent. Anything else fails (empty, blanks only,
// "1,5", "nan", "inf", hex, a value beyond the target's range).
std::optional<double> StrictToDouble(std::string_view text);
std::optional<float> StrictToFloat(std::string_view text);

// A box (or a text held from a box) that is not a number at the moment its
// value is needed, or (`must`: what it must hold) a number it may not hold.
// The message names the box and quotes its text.
class ConversionFault : public std::runtime_error {
 public:
  ConversionFault(std::string box, std::string text, std::string must = {});
  const std::string& box() const { return box_; }
  const std::string& text() const { return text_; }
  const std::string& must() const { return must_; }

 private:
  std::string box_, text_, must_;
};

// The strict conversion, failing with ConversionFault naming `box`.
double BoxToDouble(std::string_view text, std::string_view box);
float BoxToFloat(std::string_view text, std::string_view box);

// Int(x*10^n + 0.5)/10^n in 8-byte arithmetic, Int rounding toward minus
// infinity: halves go up, also for negatives (-1.25 -> -1.2).
double RoundN(double x, int n);

// Plain decimal text of a stored value: 7 significant digits for a 4-byte
// value, 15 for an 8-byte one; no trailing zeros, "0" for (negative) zero,
// exponent form ("1E-05", "1.234568E+07") below 1e-4 or past the precision.
std::string NumToText(float v);
std::string NumToText(double v);

}  // namespace suite
