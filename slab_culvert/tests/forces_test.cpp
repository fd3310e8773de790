/*
 * Tests CoverSlabCulvertForces against a worked culvert, with and without the vehicle load.
 * Expected values are compared as two-decimal texts through Shown, and some are also compared
 * exactly, to pin which values are held in 4 bytes and which in 8. Other cases cover zero
 * divisors, which RunChecked reports as CalcFault, and a friction angle that is not a number,
 * which raises ConversionFault.
 */
#include <gtest/gtest.h>

#include "calc/quendal_calc.h"
#include "calc/vehicle.h"
#include "core/fault.h"
#include "core/numtext.h"
#include "testing/calc_testing.h"

using namespace quendal;

namespace {

using suite::test_support::Shown;

// The vehicle flag reaches only the four vehicle fields, through VehicleFillPressure of Hd and
// gamma, so both worked examples share every other input.
ForceInputs Example(float vehicleFlag) {
  ForceInputs in;
  in.B = 2;
  in.H = 2;
  in.d2 = 0.3f;
  in.d3 = 0.4f;
  in.Hd = 1;
  in.gamma = 18;
  in.Ks = 1.2f;
  in.phi = suite::TextField{"30"};
  auto v = suite::VehicleFillPressure<float>(in.Hd, in.gamma, vehicleFlag);
  in.qvk = v.qvk;
  in.qv = v.qv;
  in.hvk = v.hvk;
  in.hv = v.hv;
  return in;
}

}  // namespace

TEST(CoverSlabCulvertForces, WorkedExampleWithVehicle) {
  CulvertForces f = CoverSlabCulvertForces(Example(suite::kWithVehicle));
  struct Row { const char* what; double v; const char* shown; };
  for (auto r : {Row{"qtk", f.qtk, "49.12"}, {"qt", f.qt, "61.82"}, {"Ka", f.Ka, "0.33"},
                 {"e1k", f.e1k, "14.47"}, {"e1", f.e1, "20.57"}, {"e2k", f.e2k, "26.47"},
                 {"e2", f.e2, "34.97"}, {"qbk", f.qbk, "63.4"}, {"qb", f.qb, "76.82"},
                 {"SlabMomentK", f.SlabMomentK, "32.48"}, {"SlabMomentD", f.SlabMomentD, "40.88"},
                 {"WallBottomMomentK", f.WallBottomMomentK, "-10.44"},
                 {"WallBottomMomentD", f.WallBottomMomentD, "-14.12"},
                 {"WallTopReactionK", f.WallTopReactionK, "13.25"},
                 {"WallTopReactionD", f.WallTopReactionD, "18.31"}, {"x0", f.ZeroShearDepth, "0.79"},
                 {"x0d", f.x0d, "0.78"}, {"WallSpanMomentK", f.WallSpanMomentK, "5.46"},
                 {"WallSpanMomentD", f.WallSpanMomentD, "7.45"},
                 {"FloorEndMomentK", f.FloorEndMomentK, "-10.44"},
                 {"FloorEndMomentD", f.FloorEndMomentD, "-14.12"},
                 {"FloorMidMomentK", f.FloorMidMomentK, "35.21"},
                 {"FloorMidMomentD", f.FloorMidMomentD, "41.18"}})
    EXPECT_EQ(Shown(r.v, 2), r.shown) << r.what;
  // The stored 4-byte slab moment, as the plain road's crack form shows it.
  EXPECT_EQ(suite::NumToText(f.SlabMomentK), "32.47801");
}

// Lists only the values that the vehicle load changes from the first example.
TEST(CoverSlabCulvertForces, WorkedExampleWithoutVehicle) {
  CulvertForces f = CoverSlabCulvertForces(Example(suite::kNoVehicle));
  struct Row { const char* what; double v; const char* shown; };
  for (auto r : {Row{"qtk", f.qtk, "29.1"}, {"qt", f.qt, "33.8"}, {"SlabMomentK", f.SlabMomentK, "19.24"},
                 {"SlabMomentD", f.SlabMomentD, "22.35"}, {"WallBottomMomentK", f.WallBottomMomentK, "-7.1"},
                 {"WallBottomMomentD", f.WallBottomMomentD, "-8.52"},
                 {"WallSpanMomentK", f.WallSpanMomentK, "3.59"},
                 {"WallSpanMomentD", f.WallSpanMomentD, "4.31"},
                 {"FloorMidMomentK", f.FloorMidMomentK, "24.14"},
                 {"FloorMidMomentD", f.FloorMidMomentD, "26.61"}})
    EXPECT_EQ(Shown(r.v, 2), r.shown) << r.what;
}

TEST(CoverSlabCulvertForces, WidthsOfTheStoredValues) {
  ForceInputs in = Example(suite::kWithVehicle);
  CulvertForces f = CoverSlabCulvertForces(in);
  // The characteristic pressures multiply Ka by the 4-byte product of the
  // 4-byte depth sum and gamma.
  const float topK = (in.hvk + in.Hd) + in.d2;
  // Exact equality: the depth sum times gamma is rounded to float first, and only then widened and
  // multiplied by Ka.
  EXPECT_EQ(f.e1k, f.Ka * static_cast<double>(topK * in.gamma));
  const float bottomK = ((in.H + in.hvk) + in.Hd) + in.d2;
  EXPECT_EQ(f.e2k, f.Ka * static_cast<double>(bottomK * in.gamma));
  // The design pressures keep 1.2 * gamma in 8 bytes.
  const float top = (in.hv + in.Hd) + in.d2;
  // Here the float depth sum meets a double Ka, so the rest of the product is worked in 8 bytes.
  EXPECT_EQ(f.e1, f.Ka * top * 1.2 * in.gamma);
  // The design slab load stays 8-byte, the characteristic one is stored in 4.
  EXPECT_EQ(f.qt, 1.2 * in.Ks * in.gamma * in.Hd + 26.25 * static_cast<double>(in.d2) + in.qv);
  // The same sum worked in 8 bytes and then narrowed, so equality holds only if qtk is stored as a
  // float.
  EXPECT_EQ(f.qtk, static_cast<float>(static_cast<double>(in.Ks) * in.gamma * in.Hd +
                                      25 * static_cast<double>(in.d2) + in.qvk));
  // The design span moment is taken at the design zero-shear depth.
  EXPECT_NE(suite::RoundN(f.x0d, 2), suite::RoundN(f.ZeroShearDepth, 2));
}

// The expectations leave no vehicle terms, so they also require the no-vehicle pressures to be
// zero.
TEST(CoverSlabCulvertForces, NoFillAndNoVehicle) {
  ForceInputs in = Example(suite::kNoVehicle);
  in.Hd = 0;
  CulvertForces f = CoverSlabCulvertForces(in);
  EXPECT_EQ(f.qtk, static_cast<float>(25 * static_cast<double>(in.d2)));
  EXPECT_EQ(f.e1k, f.Ka * static_cast<double>(in.d2 * in.gamma));
}

TEST(CoverSlabCulvertForces, ZeroDivisorsAreFaults) {
  // Reports true only for CalcFault. Any other exception escapes and fails the test.
  auto faults = [](ForceInputs in) {
    CulvertForces f;
    try {
      suite::RunChecked([&] { f = CoverSlabCulvertForces(in); });
    } catch (const suite::CalcFault&) {
      return true;
    }
    return false;
  };
  // Each case changes one input of the good example. The last check confirms that the unchanged
  // example does not fault, so each true result comes from its change.
  ForceInputs h0 = Example(suite::kWithVehicle);
  h0.H = 0;
  EXPECT_TRUE(faults(h0));
  ForceInputs phi90 = Example(suite::kWithVehicle);
  phi90.phi = suite::TextField{"90"};
  EXPECT_TRUE(faults(phi90));
  ForceInputs width = Example(suite::kWithVehicle);
  width.B = -0.8f;  // 2 * d3 + B = 0
  EXPECT_TRUE(faults(width));
  EXPECT_FALSE(faults(Example(suite::kWithVehicle)));
}

// The conversion fault is raised even without RunChecked. Its value() identifies the Module1 phi
// field, so a form can name the box that holds it.
TEST(CoverSlabCulvertForces, FrictionAngleThatIsNotANumberNamesItsBox) {
  ForceInputs in = Example(suite::kWithVehicle);
  in.phi = suite::TextField{"abc"};
  try {
    CoverSlabCulvertForces(in);
    FAIL();
  } catch (const suite::ConversionFault& e) {
    EXPECT_EQ(e.value(), suite::ValueId(&Module1::phi));
  }
  // Blanks around the number still convert, giving the same design slab moment as "30".
  in.phi = suite::TextField{" 30 "};
  EXPECT_EQ(Shown(CoverSlabCulvertForces(in).SlabMomentD, 2), "40.88");
}
