/*
 * Turns the Module1 values that the computations have already stored into the numbers the result
 * boxes show, without changing the record. Each getter either passes a float as stored or rounds
 * it with RoundN into a double, which sets the width the box shows. ForceTableOf lays the moment
 * and axial grids of one case and level out over the box arrays. ShellTableOf pairs the design and
 * characteristic grid sums at the four control sections with each slot's steel and edge stress.
 */
#include "tavolen_tables.h"

#include "calc/numtext.h"

namespace tavolen {
namespace {

using suite::RoundN;

const ForceGrid& Moments(const Module1& m, Level level) {
  return level == Level::Characteristic ? m.MomentGridK : m.MomentGridD;
}
const ForceGrid& Axial(const Module1& m, Level level) {
  return level == Level::Characteristic ? m.AxialGridK : m.AxialGridD;
}

}  // namespace

std::string ShownText(const Shown& v) {
  return std::visit([](auto x) { return suite::NumToText(x); }, v);
}

LongitudinalTable LongitudinalTableOf(const Module1& m, int k) {
  return {m.SectionInertia,  RoundN(m.SectionFirstMoment, 3), m.MomentK[k],      m.MomentD[k],  m.BottomStress[k],
          m.TensionForce[k], m.PrincipalTension[k],           m.TensionSteel[k], m.TensileLimit};
}

ForceTable ForceTableOf(const Module1& m, int k, Level level) {
  const bool K = level == Level::Characteristic;
  const float topMoment = K ? m.TopMomentK[k] : m.TopMomentD[k];
  // P is rounded to 0.001 for its box; M0 is shown as stored because the analysis already keeps it
  // to 0.001.
  const double topForce = RoundN(K ? m.WallTopForceK[k] : m.WallTopForceD[k], 3);
  ForceTable t;
  // Only Text2, Text7, Text8 and Text13 get a wall-top cell; every other column-0 cell stays an
  // empty optional.
  t.cell[2][0] = topMoment;
  t.cell[7][0] = topMoment;
  t.cell[8][0] = topForce;
  t.cell[13][0] = topForce;
  for (int j = 0; j < kSections; ++j) {
    // Moment rows 1..7 go to Text1..Text7 and axial rows 1..6 to Text8..Text13, so the sum rows
    // land in Text7 and Text13; row 0 of each grid is never shown.
    for (int i = 1; i <= kMomentSum; ++i) t.cell[i][j + 1] = Moments(m, level).at(k, i, j);
    for (int i = 1; i <= kAxialSum; ++i) t.cell[i + 7][j + 1] = Axial(m, level).at(k, i, j);
  }
  return t;
}

CrossBarTable CrossBarTableOf(const Module1& m) {
  return {RoundN(m.BarEndMomentK, 2),
          RoundN(m.BarEndMomentD, 2),
          RoundN(m.BarAxialForceK, 2),
          RoundN(m.BarAxialForceD, 2),
          RoundN(m.BarSteelArea, 1),
          RoundN(m.BarEdgeStress, 2),
          m.TensileLimit,
          RoundN(m.BarCrackWidth, 2)};
}

std::array<ShellRow, 5> ShellTableOf(const Module1& m, int k) {
  // Slot 0 keeps its default row so that indices match slots 1..4.
  std::array<ShellRow, 5> rows{};
  for (int slot = 1; slot <= 4; ++slot) {
    const int j = kControlSection[slot];
    rows[slot] = {RoundN(m.MomentGridD.at(k, kMomentSum, j), 3), RoundN(m.AxialGridD.at(k, kAxialSum, j), 3),
                  RoundN(m.SectionSteelArea[slot], 1),           m.SectionSteelRatio[slot],
                  RoundN(m.MomentGridK.at(k, kMomentSum, j), 3), RoundN(m.AxialGridK.at(k, kAxialSum, j), 3),
                  RoundN(m.SectionEdgeStress[slot], 3),          m.TensileLimit};
  }
  return rows;
}

}  // namespace tavolen
