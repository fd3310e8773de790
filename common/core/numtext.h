#pragma once
// Numbers as the engineer sees them: strict reading of a box, the rounding of
// every shown result, and the text written into a box or a data file.
#include <any>
#include <cstddef>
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

// Which input value a conversion fault is about, as a form's box table
// knows it: a member of a program's values (or of a part of them, as a
// road's own struct), and for a member of one of several rows (the bars of a
// crack form's rows) the row. The calculation names the value; the form
// knows which box it came from.
class ValueId {
 public:
  ValueId() = default;
  template <class M, class T>
  ValueId(T M::*member, size_t row = 0)
      : member_(member), row_(row), same_([](const std::any& a, const std::any& b) {
          return *std::any_cast<T M::*>(&a) == *std::any_cast<T M::*>(&b);
        }) {}
  bool operator==(const ValueId& o) const {
    return same_ && member_.type() == o.member_.type() && row_ == o.row_ && same_(member_, o.member_);
  }

 private:
  std::any member_;
  size_t row_ = 0;
  bool (*same_)(const std::any&, const std::any&) = nullptr;
};

// A text held from a box that is not a number at the moment its value is
// needed, or (`must`: what it must hold) a number it may not hold; what()
// is the text. The form whose computation it is names the box in its
// message.
class ConversionFault : public std::runtime_error {
 public:
  ConversionFault(ValueId value, std::string text, std::string must = {});
  const ValueId& value() const { return value_; }
  const std::string& text() const { return text_; }
  const std::string& must() const { return must_; }

 private:
  ValueId value_;
  std::string text_, must_;
};

// The strict conversion of the text of `value`, failing with ConversionFault.
double BoxToDouble(std::string_view text, const ValueId& value);
float BoxToFloat(std::string_view text, const ValueId& value);

// Int(x*10^n + 0.5)/10^n in 8-byte arithmetic, Int rounding toward minus
// infinity: halves go up, also for negatives (-1.25 -> -1.2).
double RoundN(double x, int n);

// Plain decimal text of a stored value: 7 significant digits for a 4-byte
// value, 15 for an 8-byte one; no trailing zeros, "0" for (negative) zero,
// exponent form ("1E-05", "1.234568E+07") below 1e-4 or past the precision.
std::string NumToText(float v);
std::string NumToText(double v);

}  // namespace suite
