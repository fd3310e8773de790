#include "calc/morrick_calc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/grades.h"
#include "calc/vehicle.h"
#include "core/fault.h"
#include "core/numtext.h"
#include "testing/calc_testing.h"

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

// The bars typed on a crack row, read as 4-byte values: given as floats.
using suite::test_support::Bars;

void RunCompute(Module1& m) {
  suite::RunChecked([&] { Compute(m); });
}

}  // namespace

TEST(ReadyToCompute, NeedsGradeVehicleChoiceAndSafetyFactor) {
  EXPECT_TRUE(ReadyToCompute(Culvert()));
  Module1 noGrade = Culvert();
  noGrade.ft = 0;
  EXPECT_FALSE(ReadyToCompute(noGrade));
  Module1 noVehicle = Culvert();
  noVehicle.VehicleFlag = 0;
  EXPECT_FALSE(ReadyToCompute(noVehicle));
  Module1 noK = Culvert();
  noK.K = 0;
  EXPECT_FALSE(ReadyToCompute(noK));
}

TEST(BoxCulvertLoads, InternalHeadTakesItsOwnFactorsAndVehicleOnBothSlabs) {
  LoadInputs in{.B = 2.5f,
                .H = 2.2f,
                .d2 = 0.35f,
                .d3 = 0.35f,
                .Hd = 1.5f,
                .gamma = 18.5f,
                .Ks = 1.15f,
                .phi = 28,
                .H0 = 5,
                .VehicleFlag = suite::kWithVehicle};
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
  LoadInputs in{.B = 2,
                .H = 2,
                .d2 = 0.3f,
                .d3 = 0.3f,
                .Hd = 2.2f,
                .gamma = 18,
                .Ks = 1.2f,
                .phi = 30,
                .H0 = 0,
                .VehicleFlag = suite::kNoVehicle};
  const LoadResults r = BoxCulvertLoads(in);
  EXPECT_EQ(r.pk, 0);
  EXPECT_EQ(r.hd, 0);
  EXPECT_EQ(r.k.qt, r.G);
  in.gamma = 0;
  EXPECT_THROW(suite::RunChecked([&] { BoxCulvertLoads(in); }), suite::CalcFault);
}

TEST(ZeroShearHeight, OwnRootElseOtherRootElseTheNearerWallEnd) {
  // V(y) = N - e2*y + (e2 - e1)*y^2/(2h) on a wall of h = 3; the own root is
  // the minus one without internal head, the plus one with a head.
  const double h = 3;
  struct Case {
    const char* what;
    double e1, e2, N;
    bool head;
    ZeroShearRoot root;
    double y0;  // NAN: a zero of V
  };
  const Case cases[] = {
      // Roots 1.628 and 7.372.
      {"own root in the wall", 10, 30, 40, false, ZeroShearRoot::Own, NAN},
      {"with a head the plus root lies above: the minus one", 10, 30, 40, true, ZeroShearRoot::Other,
       NAN},
      // e1 = -30: roots -0.094 and 1.594.
      {"own root below, the plus root in the wall", -30, 10, -1, false, ZeroShearRoot::Other, NAN},
      // Roots -0.033 and 9.033.
      {"own root below, other above the wall", 10, 30, -1, false, ZeroShearRoot::Bottom, 0},
      // Roots 3.634 and 5.366: both above.
      {"both roots above the wall", 10, 30, 65, false, ZeroShearRoot::Top, h},
      {"both roots above the wall, with a head", 10, 30, 65, true, ZeroShearRoot::Top, h},
      // e2 < e1: roots -0.634 and -2.366, both below.
      {"both roots below the wall, with a head", 30, 10, -5, true, ZeroShearRoot::Bottom, 0},
      // e1 = -10, e2 = 10: roots 0.829 and 2.171, both in the wall; each
      // culvert takes its own.
      {"both in the wall: the minus root", -10, 10, 6, false, ZeroShearRoot::Own,
       3 * (10 - std::sqrt(20.0)) / 20},
      {"both in the wall, with a head: the plus root", -10, 10, 6, true, ZeroShearRoot::Own,
       3 * (10 + std::sqrt(20.0)) / 20},
  };
  for (const Case& c : cases) {
    const ZeroShear z = ZeroShearHeight(h, c.e1, c.e2, c.N, c.head);
    EXPECT_EQ(z.root, c.root) << c.what;
    EXPECT_GE(z.y0, 0) << c.what;
    EXPECT_LE(z.y0, h) << c.what;
    if (std::isnan(c.y0))
      EXPECT_NEAR(c.N - c.e2 * z.y0 + (c.e2 - c.e1) * z.y0 * z.y0 / (2 * h), 0, 1e-9) << c.what;
    else
      EXPECT_NEAR(z.y0, c.y0, 1e-12) << c.what;
  }
  // No zero of the shear at all (a negative value under the root) is the
  // wall's fault; equal pressures at both ends divide by zero.
  for (bool head : {false, true}) {
    try {
      ZeroShearHeight(h, 10, 30, 100, head);
      ADD_FAILURE() << head;
    } catch (const suite::CalcFault& f) {
      EXPECT_STREQ(f.what(), "墙内无剪力零点");
    }
    try {
      ZeroShearHeight(h, 20, 20, 40, head);
      ADD_FAILURE() << head;
    } catch (const suite::CalcFault& f) {
      EXPECT_EQ(f.kind(), suite::FaultKind::DivisionByZero);
    }
  }
}

TEST(ZeroShearHeight, InternalHeadTakesThePlusRootWhenItLiesInTheWall) {
  // The third worked culvert's design set: both e negative.
  const double h = 2.57500005;
  const ZeroShear z = ZeroShearHeight(h, -36.4258575, -46.6665306, -59.5083427, true);
  EXPECT_EQ(z.root, ZeroShearRoot::Own);
  EXPECT_NEAR(z.y0, 1.35320968, 1e-8);
}

TEST(BoxSectionForces, SmallHeadOnTheCompressionBranchKeepsTheSpanMomentInTheWall) {
  // A head of 0.5 m leaves every characteristic load positive: the
  // compression branch, with the head's root of y0 below the wall.
  Module1 m = Culvert();
  m.H0 = 0.5f;
  Analysis a;
  suite::RunChecked([&] { a = ComputeLoadsAndForces(m); });
  EXPECT_TRUE(CompressionBranch(m.loadsK));
  for (const FrameForces* f : {&a.k, &a.d}) {
    EXPECT_GE(f->zeroShear.y0, 0);
    EXPECT_LE(f->zeroShear.y0, a.h);
    // The largest span moment lies between the wall's end moments' range.
    EXPECT_LT(std::fabs(f->forces.Mo3), 50.0f);
  }
  DesignSections(m);
  // The axial forces are shown negative whenever there is a head.
  EXPECT_LT(TableAxial(m, m.forcesK.NBD), 0);
  EXPECT_LT(TableAxial(m, m.forcesD.NAB), 0);
  EXPECT_LT(DesignOf(m, ResultsForm::TopSlab).span.N, 0);
}

TEST(BoxSectionForces, WideLowCulvertsTakeTheSpanMomentAtTheNearerWallEnd) {
  // Both roots of y0 lie outside the wall in both load sets: the wall's
  // moment is taken at the end nearer the own root, M(0) = M_wB at the
  // bottom, M(h) = -M_wA at the top; the design then runs on it.
  struct Case {
    const char* what;
    float B, H, d1, d2, d3, Hd, Ks, phi, c, vehicle;
    ZeroShearRoot root;
  };
  const Case cases[] = {
      {"5 x 1.5 under 5 m of fill with a vehicle", 5, 1.5f, 0.4f, 0.2f, 0.3f, 5, 1.4f, 35, 0.2f,
       suite::kWithVehicle, ZeroShearRoot::Bottom},
      {"4 x 1 under 0.5 m of fill", 4, 1, 0.3f, 0.3f, 0.3f, 0.5f, 1.2f, 40, 0.15f, suite::kNoVehicle,
       ZeroShearRoot::Top},
  };
  for (const Case& c : cases) {
    Module1 m = Culvert();
    m.B = c.B, m.H = c.H, m.d1 = c.d1, m.d2 = c.d2, m.d3 = c.d3, m.Hd = c.Hd, m.Ks = c.Ks, m.phi = c.phi;
    m.c = c.c, m.VehicleFlag = c.vehicle;
    Analysis a;
    suite::RunChecked([&] { a = ComputeLoadsAndForces(m); });
    for (const FrameForces* f : {&a.k, &a.d}) {
      EXPECT_EQ(f->zeroShear.root, c.root) << c.what;
      const bool bottom = c.root == ZeroShearRoot::Bottom;
      EXPECT_EQ(f->zeroShear.y0, bottom ? 0.0 : static_cast<double>(a.h)) << c.what;
      const double end = bottom ? f->moments.MwB : -f->moments.MwA;
      EXPECT_FLOAT_EQ(f->forces.Mo3, static_cast<float>(end)) << c.what;
    }
    EXPECT_NO_THROW(suite::RunChecked([&] { DesignSections(m); })) << c.what;
  }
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
  EXPECT_THROW(suite::RunChecked([&] { CheckCracks(m, ResultsForm::TopSlab, Bars(1.2f, 5), Bars(1.2f, 5)); }),
               suite::CalcFault);
  RunCompute(m);
  EXPECT_THROW(suite::RunChecked([&] { CheckCracks(m, ResultsForm::SideWall, Bars(1.2f, 5), Bars(0, 5)); }),
               suite::CalcFault);
  EXPECT_NO_THROW(suite::RunChecked([&] { CheckCracks(m, ResultsForm::SideWall, Bars(1.2f, 5), Bars(1.2f, 5)); }));
}

TEST(CheckCracks, SideWallHaunchRowIsKeptAtIndexSix) {
  Module1 m = Culvert();
  RunCompute(m);
  ASSERT_EQ(GoverningHaunchSection(m), 7);  // |M4| 12.80 > |M3| 10.67
  m.BarArea[7] = -1;
  const CrackCheck c = CheckCracks(m, ResultsForm::SideWall, Bars(1.2f, 5), Bars(1.4f, 5));
  EXPECT_EQ(m.BarArea[7], -1);
  EXPECT_EQ(m.BarArea[6], static_cast<float>(c.row2.As));
  EXPECT_EQ(m.CrackWidth[6], static_cast<float>(c.row2.w));
  EXPECT_EQ(m.Ecc0[6], static_cast<float>(c.row2.e0));  // now in m
}

TEST(DesignOf, ZerosBeforeAnyCompute) {
  const Module1 m;
  for (ResultsForm form : {ResultsForm::TopSlab, ResultsForm::BottomSlab, ResultsForm::SideWall}) {
    const DesignTable t = DesignOf(m, form);
    for (const SectionDesign* c : {&t.span, &t.haunch}) {
      EXPECT_EQ(suite::NumToText(c->M), "0");
      EXPECT_EQ(suite::NumToText(c->N), "0");
      EXPECT_EQ(suite::NumToText(c->As), "0");
      EXPECT_EQ(suite::NumToText(c->AsComp), "0");
      EXPECT_EQ(suite::NumToText(c->rho), "0");
    }
  }
}
