#pragma once
// The check of a text file of CR LF lines of comma-separated fields (a
// program's results file) against the lines a worked case gives.
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace checklines {

// A line the file must agree with: its number (from 1) and its text.
struct ExpectedLine {
  int number = 0;
  std::string text;
};

// "N: TEXT" (the space optional) as an ExpectedLine; throws BadExpectation.
ExpectedLine ParseExpected(std::string_view item);

struct BadExpectation : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Whether the decimal texts `want` and `got` ("-1.5", ".25", "2E-05") agree
// to 1e-9 relative to `want`, or both lie within 1e-9 of 0, in exact decimal
// arithmetic. Throws BadExpectation for a text that is not a decimal.
bool Close(std::string_view want, std::string_view got);

// What is wrong with `bytes` ("" when nothing): it must be `count` lines each
// ended by CR LF, and each expected line must hold the same fields as its
// text, a field as the same text or, for a number that the file holds as an
// 8-byte value, Close to it. An empty field, and every field of the lines in
// `exact` (those holding 4-byte values), must be the same text. The answer
// names the line: "line N: expected 'TEXT', got 'TEXT'".
std::string Check(std::string_view bytes, int count, const std::set<int>& exact,
                  const std::vector<ExpectedLine>& expected);

}  // namespace checklines
