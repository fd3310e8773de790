/*
 * Checks the tunnel lining's section forces for two worked cases, one without rock resistance and
 * one with it (k > 0). The checks run against printed pages and against identities among the
 * computed rows. Page tests first pass the tables through the results file format and back, then
 * render each value as two-decimal text. Other tests read calc.forces directly: the load rows, the
 * total row, the edge stresses S1/S2 and the most negative section. Cases run from 1 to kCases,
 * while the expected arrays are indexed from 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/lining_results.h"
#include "calc/pemdrak_calc.h"
#include "calc/plain_concrete.h"
#include "core/fault.h"
#include "core/numtext.h"
#include "testing/calc_testing.h"
#include "worked_cases.h"

using namespace pemdrak;
using worked::Compute;

namespace {

// The pages show the values as the results file holds them.
LiningTables AsRead(const LiningCalculation& calc) {
  // Formatting and then parsing applies the file's rounding, so the comparisons see what a reader
  // of the results file would see.
  return ParseLiningResults(FormatLiningResults(calc.tables), "test");
}

using suite::test_support::Shown;

// A compressive edge stress is shown without the division by 1.705.
std::string ShownStress(double s) { return Shown(s > 0 ? 1.705 * s : s, 2); }

// page holds one row per section and one entry per listed column; columns[i] names the load-table
// row whose value at section j must print as page[j][i].
template <size_t W>
void ExpectPage(const LoadTable& table, int c, const char* const (&page)[kSections][W],
                const int (&columns)[W], const char* what) {
  for (int j = 0; j < kSections; ++j)
    for (size_t i = 0; i < W; ++i)
      EXPECT_EQ(Shown(ValueOf(table[c][columns[i]][j]), 2), page[j][i])
          << what << " case " << c << " section " << j << " row " << columns[i];
}

}  // namespace

TEST(LiningSectionForces, WorkedCaseWithoutRockResistancePages) {
  const LiningCalculation calc = Compute(worked::W1Inputs());
  const LiningTables t = AsRead(calc);
  for (int c = 1; c <= kCases; ++c) {
    EXPECT_EQ(Shown(ValueOf(t.X1[c]), 2), worked::kW1Redundants[c - 1][0]) << c;
    EXPECT_EQ(Shown(ValueOf(t.X2[c]), 2), worked::kW1Redundants[c - 1][1]) << c;
    ExpectPage(t.MomentTable, c, worked::kW1Moments[c - 1], worked::kW1Columns, "moment");
    ExpectPage(t.AxialTable, c, worked::kW1Axial[c - 1], worked::kW1Columns, "axial");
  }
}

TEST(LiningSectionForces, WorkedCaseWithRockResistancePages) {
  const LiningCalculation calc = Compute(worked::W2Inputs());
  const LiningTables t = AsRead(calc);
  for (int c = 1; c <= kCases; ++c) {
    EXPECT_EQ(Shown(ValueOf(t.X1[c]), 2), worked::kW2Redundants[c - 1][0]) << c;
    EXPECT_EQ(Shown(ValueOf(t.X2[c]), 2), worked::kW2Redundants[c - 1][1]) << c;
    // With rock resistance the pages carry a third redundant, the resistance intensity.
    EXPECT_EQ(Shown(ValueOf(t.ResistanceIntensity[c]), 2), worked::kW2Redundants[c - 1][2]) << c;
    ExpectPage(t.MomentTable, c, worked::kW2Moments[c - 1], worked::kW2Columns, "moment");
    ExpectPage(t.AxialTable, c, worked::kW2Axial[c - 1], worked::kW2Columns, "axial");
    for (int j = 0; j < kSections; ++j) {
      const char* const* row = worked::kW2Stresses[c - 1][j];
      // The stress page lists the total moment and axial force scaled by 1.2, then the two edge
      // stresses with compression scaled as ShownStress does.
      EXPECT_EQ(Shown(1.2 * ValueOf(t.MomentTable[c][kTotalRow][j]), 2), row[0]) << c << " " << j;
      EXPECT_EQ(Shown(1.2 * ValueOf(t.AxialTable[c][kTotalRow][j]), 2), row[1]) << c << " " << j;
      EXPECT_EQ(ShownStress(ValueOf(t.EdgeStress1[c][j])), row[2]) << c << " " << j;
      EXPECT_EQ(ShownStress(ValueOf(t.EdgeStress2[c][j])), row[3]) << c << " " << j;
    }
  }
}

TEST(LiningSectionForces, MostNegativeSectionOfEachCase) {
  struct Case { Module1 m; int sections[kCases]; };
  // Expected section per case, in order 1 to kCases, for each input set.
  for (const Case& w : {Case{worked::W1Inputs(), {5, 5, 5, 6}}, Case{worked::W2Inputs(), {4, 4, 4, 4}}}) {
    const LiningCalculation calc = Compute(w.m);
    for (int c = 1; c <= kCases; ++c) {
      const CaseSectionForces& f = calc.forces[c];
      const int j = w.sections[c - 1];
      EXPECT_EQ(f.negSection, j) << c;
      EXPECT_EQ(f.NegM, static_cast<float>(*f.M[kTotalRow][j])) << c;
      EXPECT_EQ(f.NegN, static_cast<float>(*f.N[kTotalRow][j])) << c;
      // GE admits ties, so the chosen section need only be one of those with the lowest total
      // moment.
      for (int s = 0; s < kSections; ++s) EXPECT_GE(*f.M[kTotalRow][s], *f.M[kTotalRow][j]) << c << " " << s;
    }
  }
}

TEST(LiningSectionForces, CrownIdentities) {
  // At the crown M0 = X1 - X2*ys, N0 = X2, and the loads give nothing.
  for (const Module1& m : {worked::W1Inputs(), worked::W2Inputs()}) {
    const LiningCalculation calc = Compute(m);
    for (int c = 1; c <= kCases; ++c) {
      const CaseSectionForces& f = calc.forces[c];
      const CaseRedundants& x = calc.redundants[c];
      EXPECT_DOUBLE_EQ(*f.M[0][0], x.X1 - x.X2 * calc.geometry.ys) << c;
      EXPECT_DOUBLE_EQ(*f.N[0][0], x.X2) << c;
      for (int t = 1; t <= 5; ++t) {
        // With rock resistance rows 3 and 4 are empty, so they have no crown value to check.
        if (m.k > 0 && (t == 3 || t == 4)) continue;
        EXPECT_EQ(*f.M[t][0], 0.0) << c << " row " << t;
        EXPECT_EQ(*f.N[t][0], 0.0) << c << " row " << t;
      }
    }
  }
}

TEST(LiningSectionForces, EntriesThatStayEmpty) {
  for (const Module1& m : {worked::W1Inputs(), worked::W2Inputs()}) {
    const bool resistance = m.k > 0;
    const LiningCalculation calc = Compute(m);
    for (int c = 1; c <= kCases; ++c) {
      const CaseSectionForces& f = calc.forces[c];
      for (int j = 0; j < kSections; ++j) {
        for (int t = 0; t < kLoadRows; ++t) {
          // Rows 6 and 7 exist only from section 4 on; for example, with t = 6 and j = 2 the
          // moment entry must be absent.
          const bool rowEmpty = (resistance && (t == 3 || t == 4)) || ((t == 6 || t == 7) && j <= 3);
          // From the first wall section on, axial rows 0, 3 and 4 are absent while their moments
          // stay.
          const bool wallAxialEmpty = j >= kFirstWallSection && (t == 0 || t == 3 || t == 4);
          EXPECT_EQ(!f.M[t][j].has_value(), rowEmpty) << m.k << " case " << c << " M " << t << "," << j;
          EXPECT_EQ(!f.N[t][j].has_value(), rowEmpty || wallAxialEmpty)
              << m.k << " case " << c << " N " << t << "," << j;
        }
        // Without rock resistance rows 6 and 7 are computed, and 0.
        if (!resistance && j >= 4) {
          for (int t : {6, 7}) {
            EXPECT_EQ(*f.M[t][j], 0.0);
            EXPECT_EQ(*f.N[t][j], 0.0);
          }
        }
        // Row 4 (e2 - e) is 0 wherever it is computed: e2 is always e.
        if (!resistance) {
          EXPECT_EQ(*f.M[4][j], 0.0);
        }
      }
    }
  }
}

TEST(LiningSectionForces, TotalsAndEdgeStressesFollowTheRows) {
  const Module1 m = worked::W2Inputs();
  const LiningCalculation calc = Compute(m);
  for (int c = 1; c <= kCases; ++c) {
    const CaseSectionForces& f = calc.forces[c];
    for (int j = 0; j < kSections; ++j) {
      double M = 0, N = 0;
      for (int t = 0; t < kTotalRow; ++t) M += ValueOf(f.M[t][j]), N += ValueOf(f.N[t][j]);
      // Totals are compared exactly rather than within a tolerance, so they must equal this
      // row-by-row sum, with absent rows read through ValueOf.
      EXPECT_EQ(*f.M[kTotalRow][j], M);
      EXPECT_EQ(*f.N[kTotalRow][j], N);
      // The edge stresses must come from the plain-concrete formula for the summed M and N, with
      // lining thickness m.d.
      const suite::EdgeStresses s = suite::PlainLiningEdgeStresses(M, N, m.d);
      EXPECT_EQ(*f.S1[j], s.inner);
      EXPECT_EQ(*f.S2[j], s.outer);
    }
  }
}

TEST(LiningSectionForces, WallAxialForceOfTheRockPressureIsFourByte) {
  const LiningCalculation calc = Compute(worked::W2Inputs());
  const double R = calc.geometry.R;
  // Only case 1 is checked; the float round trip requires the stored axial force to carry float
  // precision, not the exact double 80*R.
  for (int j = kFirstWallSection; j < kSections; ++j)
    EXPECT_EQ(*calc.forces[1].N[1][j], static_cast<double>(static_cast<float>(80 * R)));
}

TEST(LiningSectionForces, CaseWithoutNegativeMomentHasNoNegativeSection) {
  // Redundants that keep the inner face in tension all round.
  Module1 m = worked::W1Inputs();
  PrepareInputs(m);
  const LiningGeometry g = ComputeGeometry(m);
  // The redundants are set by hand instead of solved, so the test controls the sign of every total
  // moment.
  CaseRedundants x;
  x.X1 = 5000;
  x.X2 = 0;
  const CaseSectionForces f = LiningSectionForces(m, g, x);
  // ASSERT stops the test if the chosen redundants leave any total moment non-positive, since the
  // checks below would then prove nothing.
  for (int j = 0; j < kSections; ++j) ASSERT_GT(*f.M[kTotalRow][j], 0) << j;
  // With no negative moment the section index is -1, and NegM and NegN stay 0.
  EXPECT_EQ(f.negSection, -1);
  EXPECT_EQ(f.NegM, 0.0f);
  EXPECT_EQ(f.NegN, 0.0f);
}
