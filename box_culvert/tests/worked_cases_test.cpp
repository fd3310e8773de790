// The three worked culverts, each on its whole road: the loads, both
// distributions, the section forces, the design of the seven sections and
// the crack checks of the typed bars. The values are those of the hand
// check: 8-byte ones to 9 significant digits, 4-byte ones as their 4-byte
// values. The texts of the boxes are the forms' (forms_test.cpp).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>

#include "calc/grades.h"
#include "calc/morrick_calc.h"
#include "calc/vehicle.h"
#include "core/numtext.h"
#include "testing/calc_testing.h"
#include "worked_cases.h"

using namespace morrick;
using namespace morrick::worked;

namespace {

using suite::test_support::Stored;

// The bars typed on a row, read as 4-byte values.
suite::TypedBars Typed(const Bar& b) { return suite::test_support::Bars(b.d, b.n); }

// Passes within 6e-9 of the expected value relative plus 1e-12 absolute, which means agreement to
// about 9 significant digits. An expected 2500 allows 1.5e-5, while an expected 0 allows only
// 1e-12. The expected value is streamed on failure.
void ExpectNear9(double actual, double expected) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * 6e-9 + 1e-12) << expected;
}

// Form2's compute: the boxes in their conversion order, the options clicked.
Module1 Inputs(const WorkedCase& c) {
  // The float fields are filled in the order listed, so text i of c.inputs lands in fields[i].
  // c.inputs must hold at most twelve texts. Each text goes through BoxToFloat before the grade
  // and the vehicle flag are set.
  Module1 m;
  float* fields[] = {&m.B, &m.H, &m.d1, &m.d2, &m.d3, &m.Hd, &m.gamma, &m.Ks, &m.K, &m.phi, &m.c, &m.H0};
  for (size_t i = 0; i < c.inputs.size(); ++i) *fields[i] = suite::BoxToFloat(c.inputs[i], {});
  suite::StoreGrade(m, *suite::FindGrade(c.grade));
  m.VehicleFlag = c.vehicleFlag;
  return m;
}

void ExpectFrame(const FrameSet& e, const FrameForces& r) {
  const FrameMoments& m = r.moments;
  // The thirteen distribution values are in the order the expected set lists them. e.distribution
  // may be shorter, and only its entries are compared.
  const double dist[] = {m.i1, m.i2, m.iw, m.mu1, m.muwB, m.mu2, m.muwA,
                         m.FA, m.FwA, m.FB, m.FwB, m.FC, m.FD};
  for (size_t i = 0; i < e.distribution.size(); ++i) ExpectNear9(dist[i], e.distribution[i]);
  // Seven balancings alternate between the joints: A on the first, third, fifth and seventh, and B
  // on the others. Each one carries the unbalanced moment U and the slab and wall shares.
  for (size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(m.balancings[i].joint, i % 2 == 0 ? 'A' : 'B');
    ExpectNear9(m.balancings[i].U, e.balancings[i][0]);
    ExpectNear9(m.balancings[i].slabShare, e.balancings[i][1]);
    ExpectNear9(m.balancings[i].wallShare, e.balancings[i][2]);
  }
  const double ends[] = {m.MB, m.Mo1, m.MA, m.Mo2, m.MwA, m.MwB};
  for (size_t i = 0; i < e.ends.size(); ++i) ExpectNear9(ends[i], e.ends[i]);
  const SectionForces& f = r.forces;
  const float forces[] = {f.MB, f.M1, f.Mo1, f.NBD, f.MA, f.M2, f.Mo2,
                          f.NAC, f.M3, f.M4, f.Mo3, f.NBA, f.NAB};
  // Section forces are compared exactly through Stored, not within a tolerance, and the failing
  // index is streamed.
  for (size_t i = 0; i < e.forces.size(); ++i) EXPECT_EQ(Stored(forces[i]), Stored(e.forces[i])) << i;
  ExpectNear9(r.zeroShear.y0, e.y0);
}

class WorkedCulvert : public testing::TestWithParam<WorkedCase> {};

}  // namespace

namespace morrick::worked {
void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.name; }
}  // namespace morrick::worked

TEST_P(WorkedCulvert, LoadsAndFrame) {
  const WorkedCase& c = GetParam();
  Module1 m = Inputs(c);
  // ASSERT ends this case if the inputs are not ready, because everything below reads the results
  // of ComputeLoadsAndForces.
  ASSERT_TRUE(ReadyToCompute(m));
  const Analysis r = ComputeLoadsAndForces(m);
  const LoadResults& L = r.loads;
  const double vehicle[] = {L.pk, L.pd, L.hk, L.hd, L.Ka};
  for (size_t i = 0; i < c.vehicle.size(); ++i) ExpectNear9(vehicle[i], c.vehicle[i]);
  const float loads[] = {L.G, L.k.qt, L.d.qt, L.k.qb, L.d.qb, L.k.e1, L.d.e1, L.k.e2, L.d.e2};
  for (size_t i = 0; i < c.loads.size(); ++i) EXPECT_EQ(Stored(loads[i]), Stored(c.loads[i])) << i;
  EXPECT_EQ(Stored(r.a), Stored(c.a));
  EXPECT_EQ(Stored(r.h), Stored(c.h));
  // The compression branch is read from m.loadsK after ComputeLoadsAndForces has run on m.
  EXPECT_EQ(CompressionBranch(m.loadsK), c.compression);
  {
    SCOPED_TRACE("characteristic");
    ExpectFrame(c.k, r.k);
  }
  {
    SCOPED_TRACE("design");
    ExpectFrame(c.d, r.d);
  }
}

TEST_P(WorkedCulvert, FrameInvariants) {
  const WorkedCase& c = GetParam();
  Module1 m = Inputs(c);
  const Analysis r = ComputeLoadsAndForces(m);
  // Each frame is checked against loads of its own kind: the characteristic frame with loadsK, the
  // design frame with loadsD.
  for (const auto* set : {&r.k, &r.d}) {
    const FrameMoments& f = set->moments;
    const BoxLoads& q = set == &r.k ? m.loadsK : m.loadsD;
    const double a = r.a;
    // Both joints balance after the seventh balancing.
    EXPECT_NEAR(f.MA + f.MwA, 0, 1e-12);
    EXPECT_NEAR(f.MB + f.MwB, 0, 1e-12);
    // The bottom slab's statics close: what B gains, D loses.
    EXPECT_NEAR(f.MB + f.Mo1, q.qb * a * a / 2, 1e-12);
    // The top slab's miss the seventh share, which reaches A but not C.
    EXPECT_NEAR(f.MA + f.Mo2 - f.balancings[6].slabShare, -q.qt * a * a / 2, 1e-12);
    // If the seventh share were 0, the top-slab check above would reduce to the same plain statics
    // as the bottom slab. This guards that it does not.
    EXPECT_NE(f.balancings[6].slabShare, 0);
  }
}

TEST_P(WorkedCulvert, SectionDesign) {
  const WorkedCase& c = GetParam();
  Module1 m = Inputs(c);
  ComputeLoadsAndForces(m);
  // DesignSections runs on the same m after ComputeLoadsAndForces and rewrites B and Es, which the
  // next two expectations pin.
  const auto designs = DesignSections(m);
  EXPECT_EQ(m.B, 100);  // the strip width from now on
  EXPECT_EQ(m.Es, 200000);
  // m's section arrays are numbered from 1, while c.sections is indexed from 0.
  for (int i = 1; i <= kSections; ++i) {
    SCOPED_TRACE(i);
    const SectionRow& e = c.sections[i - 1];
    EXPECT_EQ(Stored(m.SectionMoment[i]), Stored(e.M));
    EXPECT_EQ(Stored(m.SectionAxial[i]), Stored(e.N));
    EXPECT_EQ(Stored(m.SectionDepth[i]), Stored(e.h));
    EXPECT_EQ(designs[i].passes, e.passes);
    EXPECT_EQ(Stored(m.Ecc0[i]), e.e0);
    EXPECT_EQ(Stored(m.EccS[i]), e.e);
    EXPECT_EQ(Stored(m.EccS2[i]), e.eComp);
    EXPECT_EQ(Stored(m.CompZoneX[i]), e.x);
    EXPECT_EQ(Stored(m.SteelAs[i]), e.As);
    EXPECT_EQ(Stored(m.SteelAsc[i]), e.AsComp);
    EXPECT_EQ(Stored(m.SteelRatio[i]), e.rho);
    EXPECT_EQ(Stored(m.SteelRatioC[i]), e.rhoComp);
    // The expected effective depth is the section depth less 4.0, formed in double and then
    // compared through Stored.
    EXPECT_EQ(Stored(m.EffectiveDepth[i]), Stored(m.SectionDepth[i] - 4.0));
  }
}

TEST_P(WorkedCulvert, CrackChecks) {
  const WorkedCase& c = GetParam();
  Module1 m = Inputs(c);
  Compute(m);
  const ResultsForm forms[] = {ResultsForm::TopSlab, ResultsForm::BottomSlab, ResultsForm::SideWall};
  for (int f = 0; f < 3; ++f) {
    // Forms are traced as 3, 4 and 5, in the order of the forms array.
    SCOPED_TRACE(f + 3);
    const FormCase& e = c.forms[f];
    const CrackCheck k = CheckCracks(m, forms[f], Typed(e.bars1), Typed(e.bars2));
    // The two rows of each check are paired with the two expected rows through pointers, row 1
    // first.
    for (const auto& [r, v] : {std::pair{&k.row1, &e.row1}, std::pair{&k.row2, &e.row2}}) {
      SCOPED_TRACE(r == &k.row1 ? "row 1" : "row 2");
      const CrackValues& x = *v;
      EXPECT_EQ(Stored(r->As), Stored(x[0]));
      EXPECT_EQ(Stored(r->alphaE), Stored(x[1]));
      ExpectNear9(r->section.y0, x[2]);
      ExpectNear9(r->section.I0, x[3]);
      ExpectNear9(r->section.W0, x[4]);
      ExpectNear9(r->section.A0, x[5]);
      // gammaM and rhoTe are compared within a few units in the last place, not through Stored.
      EXPECT_DOUBLE_EQ(r->gammaM, x[6]);
      EXPECT_EQ(Stored(r->e0), Stored(x[7]));
      EXPECT_EQ(Stored(r->e), Stored(x[8]));
      EXPECT_DOUBLE_EQ(r->rhoTe, x[9]);
      EXPECT_EQ(Stored(r->sigmaCt), Stored(x[10]));
      // An expected z of 0 skips the comparison, so a row whose expected values carry no z is not
      // checked for it.
      if (x[11] != 0) ExpectNear9(r->z, x[11]);
      EXPECT_EQ(Stored(r->sigmaSk), Stored(x[12]));
      EXPECT_EQ(Stored(r->w), Stored(x[13]));
    }
  }
}

// Each case runs all four tests, named by its name, and PrintTo prints the same name.
INSTANTIATE_TEST_SUITE_P(Cases, WorkedCulvert, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
