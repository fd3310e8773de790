/*
 * Tests how one press of the compute step is stored in the module: units of the inputs, design
 * forces taken from the totals, tables emptied before each press, and repeat presses that agree.
 * Each test calls Press, which runs the same order the shell needs: PrepareInputs, a readiness
 * check, ComputeLining under RunChecked so that faults are raised as CalcFault, and
 * StoreLiningCalculation last.
 */
#include <gtest/gtest.h>

#include "calc/pemdrak_calc.h"
#include "core/fault.h"
#include "worked_cases.h"

using namespace pemdrak;

namespace {

void Press(Module1& m) {
  PrepareInputs(m);
  // A failed check ends only this helper, so the test goes on and its own expectations then fail.
  ASSERT_TRUE(ReadyToCompute(m));
  LiningCalculation calc;
  suite::RunChecked([&] { calc = ComputeLining(m); });
  StoreLiningCalculation(m, calc);
}

}  // namespace

TEST(StoreLiningCalculation, LeavesThicknessAndDepthInCentimetres) {
  Module1 m = worked::W2Inputs();
  Press(m);
  EXPECT_EQ(m.d, 40.0f);
  EXPECT_EQ(m.H, 36.0f);
  EXPECT_EQ(m.Es, 200000.0f);
  EXPECT_EQ(m.MinSteelRatio, 0.2f);
  EXPECT_EQ(m.AllowTensStress, 715.0f);
  EXPECT_EQ(m.AllowCompStress, 11000.0f);
  EXPECT_EQ(m.tables.MinSteelRatio, 0.2f);
  EXPECT_EQ(m.tables.AllowCompStress, 11000.0f);
}

TEST(StoreLiningCalculation, DesignForcesAreOnePointTwoTimesTheTotals) {
  Module1 m = worked::W1Inputs();
  Press(m);
  for (int c = 1; c <= kCases; ++c) {
    const float crownM = static_cast<float>(*m.tables.MomentTable[c][kTotalRow][0]);
    const float crownN = static_cast<float>(*m.tables.AxialTable[c][kTotalRow][0]);
    // The design crown forces are the total-row crown values times 1.2, scaled by 1000000 for the
    // moment and 1000 for the force, and narrowed to float.
    EXPECT_EQ(m.CrownM[c], static_cast<float>(crownM * 1.2 * 1000000)) << c;
    EXPECT_EQ(m.CrownN[c], static_cast<float>(crownN * 1.2 * 1000)) << c;
  }
  // The most negative sections of W1: 5, 5, 5, 6.
  const int neg[kCases] = {5, 5, 5, 6};
  for (int c = 1; c <= kCases; ++c) {
    const float M = static_cast<float>(*m.tables.MomentTable[c][kTotalRow][neg[c - 1]]);
    const float N = static_cast<float>(*m.tables.AxialTable[c][kTotalRow][neg[c - 1]]);
    // NegM is stored with its sign flipped, so a negative total moment becomes a positive design
    // value.
    EXPECT_EQ(m.NegM[c], static_cast<float>(-static_cast<double>(M) * 1.2 * 1000000)) << c;
    EXPECT_EQ(m.NegN[c], static_cast<float>(static_cast<double>(N) * 1.2 * 1000)) << c;
  }
}

TEST(StoreLiningCalculation, EveryPressStartsFromEmptyTables) {
  // A calculation without rock resistance after one with it keeps no
  // resistance values, and the reverse keeps no horizontal-pressure rows.
  Module1 m = worked::W2Inputs();
  Press(m);
  ASSERT_TRUE(m.tables.ResistanceIntensity[1]);
  Module1 w1 = worked::W1Inputs();
  w1.UnitWeight = m.UnitWeight;
  m.B = w1.B, m.H = w1.H, m.r = w1.r, m.d = w1.d, m.q = w1.q, m.e = w1.e, m.k = w1.k, m.mu = w1.mu;
  Press(m);
  for (int c = 1; c <= kCases; ++c) EXPECT_FALSE(m.tables.ResistanceIntensity[c]) << c;
  // The resistance row is still there but holds zeros.
  EXPECT_EQ(*m.tables.MomentTable[1][6][4], 0.0);

  // A nonzero k brings rock resistance back; the earlier press left d and H in centimetres, so
  // they are reset in metres.
  m.k = 1000000;
  m.d = 0.5f, m.H = 5.5f;  // back in m, as the boxes give them
  Press(m);
  for (int c = 1; c <= kCases; ++c)
    for (int j = 0; j < kSections; ++j) {
      EXPECT_FALSE(m.tables.MomentTable[c][3][j]);
      EXPECT_FALSE(m.tables.AxialTable[c][4][j]);
    }
}

TEST(StoreLiningCalculation, SamePressTwiceGivesTheSameResults) {
  Module1 m = worked::W1Inputs();
  Press(m);
  const LiningTables first = m.tables;
  // Without this reset the second press would read centimetres as metres and give other geometry.
  m.d = 0.5f, m.H = 5.5f;
  Press(m);
  EXPECT_EQ(m.tables.X1, first.X1);
  EXPECT_EQ(m.tables.MomentTable, first.MomentTable);
  EXPECT_EQ(m.tables.EdgeStress2, first.EdgeStress2);
  EXPECT_EQ(m.AllowCompStress, 9153.846f);
}
