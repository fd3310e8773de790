#include "numtext.h"

#include "messages.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace suite {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the decimal grammar; from_chars alone would accept "nan", "inf" and
// would reject a leading "+".
bool IsDecimal(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exp_digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++exp_digits;
    if (exp_digits == 0) return false;
  }
  return i == s.size();
}

// Power of ten of the first significant digit of a text that passed
// IsDecimal; decides overflow from underflow without the C library, whose
// number reading follows the locale.
long DecimalMagnitude(std::string_view s) {
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
  size_t epos = s.find_first_of("eE");
  long exp10 = 0;
  if (epos != std::string_view::npos) {
    std::string_view e = s.substr(epos + 1);
    bool neg = !e.empty() && e[0] == '-';
    if (!e.empty() && (e[0] == '+' || e[0] == '-')) e.remove_prefix(1);
    for (char c : e) exp10 = std::min(exp10 * 10 + (c - '0'), 100000L);
    if (neg) exp10 = -exp10;
    s = s.substr(0, epos);
  }
  size_t point = s.find('.');
  if (point == std::string_view::npos) point = s.size();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '.' || s[i] == '0') continue;
    long pos = i < point ? static_cast<long>(point - i - 1) : -static_cast<long>(i - point);
    return exp10 + pos;
  }
  return -100000;  // all zeros
}

std::string Format(double v, int precision) {
  if (v == 0.0) return "0";  // negative zero shows "0"
  // Computations fault before they show such values; should one slip
  // through, it must be visible to the tests, not disguised as a number.
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
  // Round to the precision first; the exponent of the rounded value decides
  // between plain and exponent form (9999999.6 as a 4-byte value is 1E+07).
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", precision - 1, v);
  std::string s(buf);
  size_t epos = s.find('e');
  int exp10 = std::atoi(s.c_str() + epos + 1);
  std::string mant = s.substr(0, epos);
  bool neg = mant[0] == '-';
  if (neg) mant.erase(0, 1);
  std::string digits;
  for (char c : mant)
    if (IsDigit(c)) digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = neg ? "-" : "";
  if (exp10 < -4 || exp10 >= precision) {
    out += digits[0];
    if (digits.size() > 1) out += "." + digits.substr(1);
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
    return out + e;
  }
  if (exp10 < 0) {
    out += "0." + std::string(static_cast<size_t>(-exp10 - 1), '0') + digits;
  } else if (static_cast<int>(digits.size()) <= exp10 + 1) {
    out += digits + std::string(static_cast<size_t>(exp10 + 1) - digits.size(), '0');
  } else {
    out += digits.substr(0, exp10 + 1) + "." + digits.substr(exp10 + 1);
  }
  return out;
}

}  // namespace

std::optional<double> StrictToDouble(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  if (!IsDecimal(text)) return std::nullopt;
  if (text.front() == '+') text.remove_prefix(1);
  double v = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ptr != text.data() + text.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // Underflow reads as zero; overflow is not a number we can hold.
    return DecimalMagnitude(text) > 0 ? std::nullopt : std::optional<double>(0.0);
  }
  if (ec != std::errc()) return std::nullopt;
  return v;
}

std::optional<float> StrictToFloat(std::string_view text) {
  auto v = StrictToDouble(text);
  if (!v) return std::nullopt;
  if (std::fabs(*v) > static_cast<double>(FLT_MAX)) {
    // A value that rounds to FLT_MAX is still representable.
    float f = static_cast<float>(*v);
    if (std::isinf(f)) return std::nullopt;
  }
  return static_cast<float>(*v);
}

ConversionFault::ConversionFault(ValueId value, std::string text, std::string must)
    : std::runtime_error(text),
      value_(std::move(value)),
      text_(std::move(text)),
      must_(std::move(must)) {}

double BoxToDouble(std::string_view text, const ValueId& value) {
  auto v = StrictToDouble(text);
  if (!v) throw ConversionFault(value, std::string(text));
  return *v;
}

float BoxToFloat(std::string_view text, const ValueId& value) {
  auto v = StrictToFloat(text);
  if (!v) throw ConversionFault(value, std::string(text));
  return *v;
}

double RoundN(double x, int n) {
  double scale = std::pow(10.0, n);
  return std::floor(x * scale + 0.5) / scale;
}

std::string NumToText(float v) { return Format(static_cast<double>(v), 7); }
std::string NumToText(double v) { return Format(v, 15); }

}  // namespace suite
