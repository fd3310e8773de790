#include "calc/morrick_calc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/fault.h"
#include "calc/grades.h"
#include "calc/numtext.h"
#include "calc/record.h"
#include "calc/vehicle.h"

using namespace morrick;

namespace {

// The first worked culvert: 2 m x 2 m, 0.3 m members, 2.2 m of fill, C25,
// no vehicle, no internal head.
Module1 Culvert() {
  Module1 m;
  m.B = 2, m.H = 2, m.d1 = 0.3f, m.d2 = 0.3f, m.d3 = 0.3f, m.Hd = 2.2f, m.gamma = 18;
  m.Ks = 1.2f, m.K = 1.2f, m.phi = 30, m.c = 0.15f, m.H0 = 0;
  suite::StoreGrade(m, *suite::FindGrade("C25"));
  m.VehicleFlag = suite::kNoVehicle;
  return m;
}

void RunCompute(Module1& m) {
  suite::RunChecked([&] { Compute(m); });
}

}  // namespace

TEST(BoxCulvertData, TwelveNumbersInRecordOrder) {
  Module1 m = Culvert();
  EXPECT_EQ(suite::FormatRecord(BoxCulvertData(m)), "2,2,0.3,0.3,0.3,2.2,18,1.2,1.2,30,0.15,0\r\n");
  Module1 read;
  StoreBoxCulvertData(read, suite::SplitFields("2.5,2.2,0.4,0.35,0.35,1.5,18.5,1.15,1.25,28,0.2,5\r\n"));
  const float expected[] = {2.5f, 2.2f, 0.4f, 0.35f, 0.35f, 1.5f, 18.5f, 1.15f, 1.25f, 28, 0.2f, 5};
  const float got[] = {read.B,  read.H,  read.d1, read.d2, read.d3, read.Hd,
                       read.gamma, read.Ks, read.K, read.phi, read.c, read.H0};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(got[i], expected[i]) << i;
  // Neither option is restored by a file.
  EXPECT_EQ(read.VehicleFlag, 0);
  EXPECT_EQ(read.ft, 0);
}

TEST(GuardPasses, NeedsGradeVehicleChoiceAndSafetyFactor) {
  EXPECT_TRUE(GuardPasses(Culvert()));
  Module1 noGrade = Culvert();
  noGrade.ft = 0;
  EXPECT_FALSE(GuardPasses(noGrade));
  Module1 noVehicle = Culvert();
  noVehicle.VehicleFlag = 0;
  EXPECT_FALSE(GuardPasses(noVehicle));
  Module1 noK = Culvert();
  noK.K = 0;
  EXPECT_FALSE(GuardPasses(noK));
}

TEST(BoxCulvertLoads, InternalHeadTakesItsOwnFactorsAndVehicleOnBothSlabs) {
  LoadInputs in{2.5f, 2.2f, 0.35f, 0.35f, 1.5f, 18.5f, 1.15f, 28, 5, suite::kWithVehicle};
  const LoadResults r = BoxCulvertLoads(in);
  EXPECT_GT(r.pk, 0);
  const double d2 = 0.35f, d3 = 0.35f, H = 2.2f, B = 2.5f, H0 = 5, g = 18.5f, Ks = 1.15f,
               Hd = 1.5f;
  const double walls = d3 * H / (2 * d3 + B);
  EXPECT_EQ(r.k.qb, suite::Narrow(-10 * (H0 + H) + 50 * walls + r.G + r.pk));
  EXPECT_EQ(r.d.qb,
            suite::Narrow(-11 * (H0 + H) + 47.5 * walls + (0.95 * Ks * g * Hd + 23.75 * d2) + r.pd));
  // A head of 0 or below is the culvert without internal pressure.
  in.H0 = -1;
  const LoadResults none = BoxCulvertLoads(in);
  in.H0 = 0;
  EXPECT_EQ(BoxCulvertLoads(in).k.qt, none.k.qt);
  EXPECT_EQ(none.k.qt, suite::Narrow(none.pk + none.G));
}

TEST(BoxCulvertLoads, WithoutVehicleTheFillAloneAndZeroUnitWeightIsAFault) {
  LoadInputs in{2, 2, 0.3f, 0.3f, 2.2f, 18, 1.2f, 30, 0, suite::kNoVehicle};
  const LoadResults r = BoxCulvertLoads(in);
  EXPECT_EQ(r.pk, 0);
  EXPECT_EQ(r.hd, 0);
  EXPECT_EQ(r.k.qt, r.G);
  in.gamma = 0;
  EXPECT_THROW(suite::RunChecked([&] { BoxCulvertLoads(in); }), suite::CalcFault);
}

TEST(ZeroShearHeight, RootInTheWall) {
  // V(y) = N - e2*y + (e2 - e1)*y^2/(2h) with e1 = 10, e2 = 30, h = 3: roots
  // of 10/3*y^2 - 30*y + N.
  const double h = 3, e1 = 10, e2 = 30;
  auto shear = [&](double y, double N) { return N - e2 * y + (e2 - e1) * y * y / (2 * h); };
  // N = 40: roots 1.63 and 7.37; without head the smaller one, in the wall.
  const double y = ZeroShearHeight(h, e1, e2, 40, false);
  EXPECT_NEAR(y, (30 - std::sqrt(900 - 2 * 40 * 20 / h)) * h / 20, 1e-12);
  EXPECT_NEAR(shear(y, 40), 0, 1e-12);
  // With a head the other root would be taken; it lies outside the wall, so
  // the one in the wall is taken instead.
  EXPECT_EQ(ZeroShearHeight(h, e1, e2, 40, true), y);
  // No root in the wall (N too large for the wall to reach zero shear), or
  // none at all, is a fault rather than a moment far outside the wall.
  EXPECT_THROW(ZeroShearHeight(h, e1, e2, 100, false), suite::CalcFault);
  try {
    ZeroShearHeight(h, e1, e2, 1000, false);
    FAIL();
  } catch (const suite::CalcFault& f) {
    EXPECT_STREQ(f.what(), kNoZeroShear);
  }
  EXPECT_THROW(ZeroShearHeight(h, e1, e2, -1, false), suite::CalcFault);  // both roots outside
  // Equal pressures at both ends (a wall without height) divide by zero.
  EXPECT_THROW(ZeroShearHeight(h, 20, 20, 40, false), suite::CalcFault);
}

TEST(ZeroShearHeight, InternalHeadTakesThePlusRootWhenItLiesInTheWall) {
  // The third worked culvert's design set: both e negative.
  const double h = 2.57500005;
  const double y = ZeroShearHeight(h, -36.4258575, -46.6665306, -59.5083427, true);
  EXPECT_NEAR(y, 1.35320968, 1e-8);
}

TEST(BoxSectionForces, SmallHeadOnTheCompressionRoadKeepsTheSpanMomentInTheWall) {
  // A head of 0.5 m leaves every characteristic load positive: the
  // compression road, with the head's root of y0 below the wall.
  Module1 m = Culvert();
  m.H0 = 0.5f;
  Analysis a;
  suite::RunChecked([&] { a = ComputeLoadsAndForces(m); });
  EXPECT_TRUE(CompressionRoad(m.loadsK));
  for (const FrameForces* f : {&a.k, &a.d}) {
    EXPECT_GE(f->y0, 0);
    EXPECT_LE(f->y0, a.h);
    // The largest span moment lies between the wall's end moments' range.
    EXPECT_LT(std::fabs(f->forces.Mo3), 50.0f);
  }
  DesignSections(m);
  // The axial forces are shown negative whenever there is a head.
  const ForceTable t = ShownForces(m);
  EXPECT_LT(t.k.NBD, 0);
  EXPECT_LT(t.d.NAB, 0);
  EXPECT_LT(ShownDesign(m, ResultsForm::TopSlab).span.N, 0);
}

TEST(Compute, FaultsOfTheAnalysis) {
  Module1 noHeight = Culvert();
  noHeight.H = 0;  // e1 = e2 in both sets
  EXPECT_THROW(RunCompute(noHeight), suite::CalcFault);
  Module1 noWidth = Culvert();
  noWidth.B = 0, noWidth.d3 = 0;
  EXPECT_THROW(RunCompute(noWidth), suite::CalcFault);
  for (float Module1::*member : {&Module1::d1, &Module1::d2, &Module1::d3}) {
    Module1 thin = Culvert();
    thin.*member = 0;
    EXPECT_THROW(RunCompute(thin), suite::CalcFault);
  }
}

TEST(DesignSections, ZeroAxialForceIsAFaultAndSecondComputeGivesTheSameSteel) {
  Module1 m = Culvert();
  RunCompute(m);
  Module1 again = Culvert();  // the compute reads every box again
  RunCompute(again);
  EXPECT_EQ(again.SteelAs, m.SteelAs);
  EXPECT_EQ(again.SteelAsc, m.SteelAsc);
  m.forcesD.NAC = 0;
  EXPECT_THROW(suite::RunChecked([&] { DesignSections(m); }), suite::CalcFault);
}

TEST(GoverningHaunchSection, LowerHaunchOnlyWhenLarger) {
  Module1 m;
  m.forcesK.M3 = -10, m.forcesK.M4 = 12;
  EXPECT_EQ(GoverningHaunchSection(m), 7);
  m.forcesK.M4 = 10;
  EXPECT_EQ(GoverningHaunchSection(m), 6);  // equal magnitudes: the upper haunch
  m.forcesK.M4 = -9;
  EXPECT_EQ(GoverningHaunchSection(m), 6);
}

TEST(CheckCracks, BeforeAnyComputeOrWithoutBarsIsAFault) {
  Module1 m = Culvert();
  EXPECT_THROW(suite::RunChecked([&] { CheckCracks(m, ResultsForm::TopSlab, {1.2f, 5}, {1.2f, 5}); }),
               suite::CalcFault);
  RunCompute(m);
  EXPECT_THROW(suite::RunChecked([&] { CheckCracks(m, ResultsForm::SideWall, {1.2f, 5}, {0, 5}); }),
               suite::CalcFault);
  EXPECT_NO_THROW(suite::RunChecked([&] { CheckCracks(m, ResultsForm::SideWall, {1.2f, 5}, {1.2f, 5}); }));
}

TEST(CheckCracks, SideWallHaunchRowIsKeptAtIndexSix) {
  Module1 m = Culvert();
  RunCompute(m);
  ASSERT_EQ(GoverningHaunchSection(m), 7);  // |M4| 12.80 > |M3| 10.67
  m.BarArea[7] = -1;
  const CrackCheck c = CheckCracks(m, ResultsForm::SideWall, {1.2f, 5}, {1.4f, 5});
  EXPECT_EQ(m.BarArea[7], -1);
  EXPECT_EQ(m.BarArea[6], static_cast<float>(c.row2.As));
  EXPECT_EQ(m.CrackWidth[6], static_cast<float>(c.row2.w));
  EXPECT_EQ(m.Ecc0[6], static_cast<float>(c.row2.e0));  // now in m
}

TEST(ShownDesign, ZerosBeforeAnyCompute) {
  const Module1 m;
  for (ResultsForm form : {ResultsForm::TopSlab, ResultsForm::BottomSlab, ResultsForm::SideWall}) {
    const DesignTable t = ShownDesign(m, form);
    for (const DesignColumn* c : {&t.span, &t.haunch}) {
      EXPECT_EQ(suite::NumToText(c->M), "0");
      EXPECT_EQ(suite::NumToText(c->N), "0");
      EXPECT_EQ(suite::NumToText(c->As), "0");
      EXPECT_EQ(suite::NumToText(c->AsComp), "0");
      EXPECT_EQ(suite::NumToText(c->rho), "0");
    }
  }
}
