#include "lines_check.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <regex>

namespace checklines {
namespace {

// A decimal as `digits` x 10^exponent, digits without leading or trailing
// zeros ("" for 0).
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

Decimal ParseDecimal(std::string_view text) {
  static const std::regex kDecimal("(-?)([0-9]*)\\.?([0-9]*)(?:[eE]([-+]?[0-9]+))?");
  std::match_results<std::string_view::const_iterator> m;
  int power = 0;
  if (!std::regex_match(text.begin(), text.end(), m, kDecimal) ||
      (m[4].matched &&
       std::from_chars(m[4].first + (*m[4].first == '+'), m[4].second, power).ec != std::errc{}) ||
      std::abs(power) > 400)  // beyond any double, and never near an int's end
    throw BadExpectation("not a number: '" + std::string(text) + "'");
  Decimal d;
  d.negative = m[1].length() > 0;
  d.digits = m[2].str() + m[3].str();
  d.exponent = power - static_cast<int>(m[3].length());
  d.digits.erase(0, d.digits.find_first_not_of('0'));
  while (!d.digits.empty() && d.digits.back() == '0') {
    d.digits.pop_back();
    ++d.exponent;
  }
  return d;
}

// Below 1e-9 in size: a value of n digits is below 10^(n + exponent).
bool NearZero(const Decimal& d) {
  return d.digits.empty() || static_cast<long>(d.digits.size()) + d.exponent <= -9;
}

// The digits as a mantissa of exactly 17 digits (in [1e16, 1e17)), and its
// power of ten; a double's 17 significant digits at the most.
std::int64_t Mantissa(const Decimal& d, int& exponent) {
  constexpr size_t kDigits = 17;
  if (d.digits.size() > kDigits) throw BadExpectation("more digits than a double holds: '" + d.digits + "'");
  std::int64_t m = std::stoll(d.digits);
  exponent = d.exponent;
  for (size_t n = d.digits.size(); n < kDigits; ++n) {
    m *= 10;
    --exponent;
  }
  return d.negative ? -m : m;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view by) {
  std::vector<std::string_view> parts;
  for (size_t at = 0;;) {
    size_t end = text.find(by, at);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(at));
      return parts;
    }
    parts.push_back(text.substr(at, end - at));
    at = end + by.size();
  }
}

}  // namespace

ExpectedLine ParseExpected(std::string_view item) {
  size_t colon = item.find(':');
  ExpectedLine line;
  if (colon == std::string_view::npos || colon == 0 ||
      std::from_chars(item.data(), item.data() + colon, line.number).ptr != item.data() + colon ||
      line.number < 1)
    throw BadExpectation("not \"NUMBER: TEXT\": '" + std::string(item) + "'");
  std::string_view text = item.substr(colon + 1);
  if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  line.text = text;
  return line;
}

bool Close(std::string_view want, std::string_view got) {
  Decimal w = ParseDecimal(want), g = ParseDecimal(got);
  if (NearZero(w) && NearZero(g)) return true;
  if (w.digits.empty() || g.digits.empty()) return false;
  int ew = 0, eg = 0;
  std::int64_t mw = Mantissa(w, ew), mg = Mantissa(g, eg);
  // Mantissas of 17 digits whose powers differ by two or more are more than
  // ten times apart; one apart, the larger power is brought to the smaller.
  if (ew == eg + 1) {
    mw *= 10;
  } else if (eg == ew + 1) {
    mg *= 10;
  } else if (ew != eg) {
    return false;
  }
  // |w - g| <= |w| / 1e9, on whole numbers.
  return std::llabs(mw - mg) <= std::llabs(mw) / 1'000'000'000;
}

std::string Check(std::string_view bytes, int count, const std::set<int>& exact,
                  const std::vector<ExpectedLine>& expected) {
  std::vector<std::string_view> lines = Split(bytes, "\r\n");
  bool ended = lines.back().empty();
  lines.pop_back();
  bool plain = true;
  for (std::string_view line : lines)
    if (line.find_first_of("\r\n") != std::string_view::npos) plain = false;
  if (!ended || !plain || static_cast<int>(lines.size()) != count)
    return "expected " + std::to_string(count) + " lines ended by CR LF, got " + std::to_string(lines.size());
  for (const ExpectedLine& e : expected) {
    std::string failed = "line " + std::to_string(e.number) + ": expected '" + e.text + "', got '";
    if (e.number > count) return failed + "' (no such line)";
    std::string_view got = lines[e.number - 1];
    failed += std::string(got) + "'";
    if (got == e.text) continue;
    std::vector<std::string_view> wants = Split(e.text, ","), gots = Split(got, ",");
    if (wants.size() != gots.size()) return failed;
    for (size_t i = 0; i < wants.size(); ++i) {
      if (wants[i] == gots[i]) continue;
      if (wants[i].empty() || gots[i].empty() || exact.count(e.number)) return failed;
      try {
        if (!Close(wants[i], gots[i])) return failed;
      } catch (const BadExpectation& bad) {
        return failed + " (" + bad.what() + ")";
      }
    }
  }
  return "";
}

}  // namespace checklines
