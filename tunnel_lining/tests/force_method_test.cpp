/*
 * Checks the geometry, allowables and force-method redundants of the two worked linings against
 * values given to 12 significant digits. It also covers the edge cases: 4-byte values stored
 * narrowed, redundants that decouple when the seat rotation beta is 0, and the seat coefficient
 * that cases 1 and 3 ignore. Input preparation, the readiness check, refusal of a negative k or a
 * zero thickness, and walls of no height are tested as well. Compute and the W1/W2 inputs come
 * from the worked cases, and ComputeGeometry and ArchLiningForceMethod are called directly only
 * after PrepareInputs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/pemdrak_calc.h"
#include "core/fault.h"
#include "worked_cases.h"

using namespace pemdrak;
using worked::Compute;

namespace {

// The worked values are given to 12 significant digits.
void ExpectClose(double actual, double expected, const char* what, int c = 0) {
  // The tolerance is relative with a tiny absolute floor, so an expected 0 (beta of cases 1 and 3)
  // passes only within 1e-15; for X1 of 432.80528735 it is about 4.3e-8.
  EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-10 + 1e-15) << what << " case " << c;
}

struct GeometryRow {
  double R, n, lambda, ys, yb, I, EI, beta0, hw, g, d11, d22, a1, a2;
};

void ExpectGeometry(const LiningGeometry& g, const GeometryRow& w) {
  ExpectClose(g.R, w.R, "R");
  ExpectClose(g.n, w.n, "n");
  ExpectClose(g.lambda, w.lambda, "lambda");
  ExpectClose(g.ys, w.ys, "ys");
  ExpectClose(g.yb, w.yb, "yb");
  ExpectClose(g.I, w.I, "I");
  ExpectClose(g.EI, w.EI, "EI");
  ExpectClose(g.beta0, w.beta0, "beta0");
  ExpectClose(g.hw, w.hw, "hw");
  ExpectClose(g.g, w.g, "g");
  ExpectClose(g.d11, w.d11, "d11");
  ExpectClose(g.d22, w.d22, "d22");
  ExpectClose(g.a1, w.a1, "a1");
  ExpectClose(g.a2, w.a2, "a2");
}

}  // namespace

// W2's odd digits, such as R 2.20000004768, are float inputs widened to double.
TEST(LiningGeometry, WorkedLinings) {
  ExpectGeometry(Compute(worked::W1Inputs()).geometry,
                 {2.75, 2.09090900421, 0.847857323119, 2.33160763858, 3.41839236142, 0.0104166666667,
                  291666.666667, 0.000192, 2.99999976158, 12.5, 2.50960663254e-05, 8.24656614203e-05,
                  1.54285689763e-05, 3.73123309076e-05});
  ExpectGeometry(Compute(worked::W2Inputs()).geometry,
                 {2.20000004768, 2.13636350632, 0.86911036427, 1.91204284284, 2.78795696643,
                  0.00533333357175, 160000.007153, 0.000187499991618, 2.49999976158, 9.60000038147,
                  3.72234286046e-05, 8.17337349334e-05, 1.95312455032e-05, 3.81762356812e-05});
}

TEST(LiningGeometry, FourByteValuesAreStoredNarrowed) {
  const LiningGeometry g = Compute(worked::W2Inputs()).geometry;
  // R, n, hw and g are 4-byte; d/2 + H is narrowed before ys is taken off.
  EXPECT_EQ(g.R, 2.2f);
  // hw is taken in double from float R and n and then narrowed, so the test repeats those exact
  // steps.
  EXPECT_EQ(g.hw, static_cast<float>(static_cast<double>(g.R) * (static_cast<double>(g.n) - 1)));
  EXPECT_EQ(g.g, 9.6f);
  // d/2 + H is narrowed to float before ys is subtracted in double; here d is 0.4 and H is 4.5 in
  // metres.
  EXPECT_EQ(g.yb, static_cast<double>(static_cast<float>(0.4f / 2.0 + 4.5)) - g.ys);
}

TEST(LiningAllowables, WorkedGrades) {
  const Allowables a1 = Compute(worked::W1Inputs()).allowables;
  EXPECT_EQ(a1.AllowTensStress, 635.0f);
  EXPECT_EQ(a1.AllowCompStress, 9153.846f);
  const Allowables a2 = Compute(worked::W2Inputs()).allowables;
  EXPECT_EQ(a2.AllowTensStress, 715.0f);
  EXPECT_EQ(a2.AllowCompStress, 11000.0f);
}

// With no rock resistance there is no sigmaK. Cases 2 and 4 carry the geometry's beta0 of
// 0.000192, cases 3 and 4 carry gw of 10, and pairs with the same gw share D1, D2 and Mb.
TEST(ArchLiningForceMethod, WorkedCaseWithoutRockResistance) {
  const LiningCalculation calc = Compute(worked::W1Inputs());
  struct Row { double gw, beta, D1, D2, Mb, X1, X2; };
  const Row rows[kCases] = {
      {0, 0, -0.0108617101973, -0.0127959498245, -945.958393631, 432.80528735, 155.167006535},
      {0, 0.000192, -0.0108617101973, -0.0127959498245, -945.958393631, 429.120790377, 151.334061246},
      {10, 0, -0.00914042290019, -0.00908644440127, -619.140319373, 364.217355089, 110.184581616},
      {10, 0.000192, -0.00914042290019, -0.00908644440127, -619.140319373, 338.244315821, 83.1650890653},
  };
  for (int c = 1; c <= kCases; ++c) {
    const CaseRedundants& x = calc.redundants[c];
    const Row& w = rows[c - 1];
    // gw is 0 or 10 exactly, so it is compared with no tolerance.
    EXPECT_EQ(x.gw, w.gw) << c;
    ExpectClose(x.beta, w.beta, "beta", c);
    ExpectClose(x.D1, w.D1, "D1", c);
    ExpectClose(x.D2, w.D2, "D2", c);
    ExpectClose(x.Mb, w.Mb, "Mb", c);
    ExpectClose(x.X1, w.X1, "X1", c);
    ExpectClose(x.X2, w.X2, "X2", c);
    EXPECT_FALSE(x.sigmaK) << c;
  }
}

// With rock resistance each redundant is split into a load part (p) and a unit-resistance part
// (s), and Mb likewise into Mb and Mbs.
TEST(ArchLiningForceMethod, WorkedCaseWithRockResistance) {
  const LiningCalculation calc = Compute(worked::W2Inputs());
  struct Row { double gw, beta, X1p, X1s, X2p, X2s, Mb, Mbs, X1, X2, sigmaK; };
  const Row rows[kCases] = {
      {0, 0, 155.932319, 1.35960037, 46.1031115, 1.13595807, -220.121661796, -6.22427325758,
       224.399553835, 103.308088442, 50.3583522939},
      {0, 0.000187499991618, 142.353003, 1.71788015, 28.8614542, 1.59086588, -220.121661796,
       -6.22427325758, 218.769071453, 99.6275764531, 44.4827706093},
      {10, 0, 118.505238, 1.35960037, 16.1118249, 1.13595807, -41.979141664, -6.22427325758,
       218.472655426, 99.6354818174, 73.5270594827},
      {10, 0.000187499991618, 92.8752085, 1.71788015, -16.4306217, 1.59086588, -41.979141664,
       -6.22427325758, 217.572864291, 99.0473098218, 72.588099736},
  };
  for (int c = 1; c <= kCases; ++c) {
    const CaseRedundants& x = calc.redundants[c];
    const Row& w = rows[c - 1];
    EXPECT_EQ(x.gw, w.gw) << c;
    ExpectClose(x.beta, w.beta, "beta", c);
    // The load and unit-resistance redundants are given to 9 digits.
    EXPECT_NEAR(x.X1p, w.X1p, std::fabs(w.X1p) * 1e-8) << c;
    EXPECT_NEAR(x.X1s, w.X1s, std::fabs(w.X1s) * 1e-8) << c;
    EXPECT_NEAR(x.X2p, w.X2p, std::fabs(w.X2p) * 1e-8) << c;
    EXPECT_NEAR(x.X2s, w.X2s, std::fabs(w.X2s) * 1e-8) << c;
    ExpectClose(x.Mb, w.Mb, "Mb", c);
    ExpectClose(x.Mbs, w.Mbs, "Mbs", c);
    ExpectClose(x.X1, w.X1, "X1", c);
    ExpectClose(x.X2, w.X2, "X2", c);
    ASSERT_TRUE(x.sigmaK) << c;
    ExpectClose(*x.sigmaK, w.sigmaK, "sigmaK", c);
    // The redundants are those of the loads plus sigma_k times the unit ones.
    EXPECT_DOUBLE_EQ(x.X1, x.X1p + x.X1s * *x.sigmaK) << c;
    EXPECT_DOUBLE_EQ(x.X2, x.X2p + x.X2s * *x.sigmaK) << c;
  }
}

TEST(ArchLiningForceMethod, WithoutArchSeatRotationTheRedundantsDecouple) {
  // beta = 0 (cases 1 and 3): X1 = -D1/d11 and X2 = -D2/d22.
  for (const Module1& m : {worked::W1Inputs(), worked::W2Inputs()}) {
    const LiningCalculation calc = Compute(m);
    for (int c : {1, 3}) {
      const CaseRedundants& x = calc.redundants[c];
      // W2 has a nonzero k, so its totals include resistance; the load parts are the ones that
      // decouple.
      const double X1 = m.k == 0 ? x.X1 : x.X1p;
      const double X2 = m.k == 0 ? x.X2 : x.X2p;
      EXPECT_DOUBLE_EQ(X1, -x.D1 / calc.geometry.d11) << c;
      EXPECT_DOUBLE_EQ(X2, -x.D2 / calc.geometry.d22) << c;
    }
  }
}

// W1's kEff is 500000, and the stiff copy uses 2000000.
TEST(ArchLiningForceMethod, CasesWithoutRotationIgnoreTheSeatCoefficient) {
  // Without rock resistance the rock coefficient only enters through beta0,
  // so cases 1 and 3 do not depend on kEff.
  Module1 m = worked::W1Inputs();
  PrepareInputs(m);
  const LiningGeometry g = ComputeGeometry(m);
  Module1 stiff = m;
  stiff.kEff = 2000000;
  const LiningGeometry gs = ComputeGeometry(stiff);
  for (int c : {1, 3}) {
    EXPECT_EQ(ArchLiningForceMethod(m, g, c).X1, ArchLiningForceMethod(stiff, gs, c).X1);
    EXPECT_EQ(ArchLiningForceMethod(m, g, c).X2, ArchLiningForceMethod(stiff, gs, c).X2);
  }
  // Cases 2 and 4 have a nonzero beta, so there a change of kEff must change X1.
  for (int c : {2, 4}) EXPECT_NE(ArchLiningForceMethod(m, g, c).X1, ArchLiningForceMethod(stiff, gs, c).X1);
}

TEST(PrepareInputs, SeatCoefficientAndUnits) {
  Module1 m = worked::W1Inputs();
  PrepareInputs(m);
  // W1's zero k gives kEff 500000, a positive k is taken as it stands, and e2 is copied from e.
  EXPECT_EQ(m.kEff, 500000.0f);
  EXPECT_EQ(m.EcKpa, 28000000.0f);
  EXPECT_EQ(m.e2, m.e);
  m.k = 300000;
  PrepareInputs(m);
  EXPECT_EQ(m.kEff, 300000.0f);
  // A negative k leaves it as it was (the calculation refuses such a k).
  m.k = -5;
  PrepareInputs(m);
  EXPECT_EQ(m.kEff, 300000.0f);
}

TEST(ReadyToCompute, NeedsGradeAndMaterial) {
  Module1 m = worked::W1Inputs();
  EXPECT_TRUE(ReadyToCompute(m));
  m.UnitWeight = 0;
  EXPECT_FALSE(ReadyToCompute(m));
  m = worked::W1Inputs();
  m.ConcreteGrade = 0;
  EXPECT_FALSE(ReadyToCompute(m));
}

// A negative k leaves kEff at 0, and the calculation must throw a CalcFault whose message names
// the rock coefficient, not divide by it.
TEST(ComputeLining, NegativeRockCoefficientIsRefusedBeforeComputing) {
  Module1 m = worked::W2Inputs();
  m.k = -1000;
  PrepareInputs(m);
  // kEff stays 0 from the start of the program: the method would divide by it.
  EXPECT_EQ(m.kEff, 0.0f);
  try {
    suite::RunChecked([&] { ComputeLining(m); });
    FAIL() << "a negative k was computed";
  } catch (const suite::CalcFault& f) {
    EXPECT_NE(std::string(f.what()).find("围岩抗力系数"), std::string::npos) << f.what();
  }
}

// A zero thickness must also end in a CalcFault, not in infinite or NaN results.
TEST(ComputeLining, ZeroThicknessIsAFault) {
  Module1 m = worked::W1Inputs();
  m.d = 0;
  PrepareInputs(m);
  EXPECT_THROW(suite::RunChecked([&] { ComputeLining(m); }), suite::CalcFault);
}

TEST(ComputeLining, WallsOfNoHeightCompute) {
  // H + d/2 = R: the walls have no height, their wall terms 0/0 are taken as
  // their limit 0, and the four wall sections coincide with the springing.
  for (Module1 m : {worked::W1Inputs(), worked::W2Inputs()}) {
    // Setting H to r makes H + d/2 equal to R for both worked linings, which gives n of 1 and hw
    // of 0 below.
    m.H = m.r;
    PrepareInputs(m);
    LiningCalculation calc;
    ASSERT_NO_THROW(suite::RunChecked([&] { calc = ComputeLining(m); })) << m.k;
    EXPECT_EQ(calc.geometry.n, 1.0f);
    EXPECT_EQ(calc.geometry.hw, 0.0f);
    for (int c = 1; c <= kCases; ++c) {
      const CaseSectionForces& f = calc.forces[c];
      for (int j = kFirstWallSection; j < kSections; ++j) {
        EXPECT_TRUE(std::isfinite(*f.M[kTotalRow][j])) << c << " " << j;
        EXPECT_TRUE(std::isfinite(*f.N[kTotalRow][j])) << c << " " << j;
        // The springing lies at 15*6*3.14159/180, a hair short of 90 degrees:
        // its moments of some hundred kN.m differ from the wall's in the 6th digit.
        EXPECT_NEAR(*f.M[kTotalRow][j], *f.M[kTotalRow][6], 1e-2);
      }
    }
  }
}
