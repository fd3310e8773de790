#pragma once
// The numbers behind the result boxes, each with the width it is shown in:
// a value shown as stored keeps its 4-byte width, a value rounded for the
// box is an 8-byte RoundN result. The forms write ShownText of each.
#include <array>
#include <optional>
#include <string>
#include <variant>

#include "tavolen_calc.h"

namespace tavolen {

using Shown = std::variant<float, double>;
std::string ShownText(const Shown& v);

// One table of Form5, water depth case k (the lower table is case 1, the
// upper case 2).
struct LongitudinalTable {
  Shown I, S, Mk, Md, sigma, T, tau, As, limit;
};
LongitudinalTable LongitudinalTableOf(const Module1& m, int k);

// A transverse force page: cell[i][col] is box array Text<i> (1..13) at
// index col (0 the wall top "Y=0", 1..7 the sections 0..90 degrees); the
// wall-top column exists for Text2, Text7, Text8 and Text13 only.
struct ForceTable {
  std::array<std::array<std::optional<Shown>, 8>, 14> cell;
};
ForceTable ForceTableOf(const Module1& m, int k, Level level);

// The cross-bar table of Form3, Text14 .. Text21.
struct CrossBarTable {
  Shown endMomentK, endMomentD, axialK, axialD, As, sigma, limit, w;
};
CrossBarTable CrossBarTableOf(const Module1& m);

// A row of Form9 (check depth) or Form10 (design depth), by slot 1..4.
struct ShellRow {
  Shown Md, Nd, As, rho, Mk, Nk, sigma, limit;
};
std::array<ShellRow, 5> ShellTableOf(const Module1& m, int k);

}  // namespace tavolen
