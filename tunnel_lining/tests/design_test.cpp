#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "calc/pemdrak_calc.h"
#include "core/fault.h"
#include "core/numtext.h"
#include "testing/calc_testing.h"
#include "worked_cases.h"

using namespace pemdrak;
using worked::Compute;

namespace {

using suite::test_support::Shown;

// e0 (mm) shown to 2 decimals and the number of times x was lowered from
// 0.55*h0, crown and most negative section; every design of the worked
// linings ends with x below 2a' and As from e'.
struct DesignRoad {
  const char* crownE0;
  long crownSteps;
  const char* negE0;
  long negSteps;
};

void ExpectRoads(const LiningCalculation& calc, const DesignRoad (&roads)[kCases]) {
  for (int c = 1; c <= kCases; ++c) {
    const SectionSteel& crown = calc.CrownSteel[c];
    const SectionSteel& neg = calc.NegSteel[c];
    const DesignRoad& r = roads[c - 1];
    ASSERT_TRUE(crown.designed && neg.designed) << c;
    EXPECT_EQ(Shown(crown.e0, 2), r.crownE0) << c;
    EXPECT_EQ(crown.xSteps, r.crownSteps) << c;
    EXPECT_EQ(Shown(neg.e0, 2), r.negE0) << c;
    EXPECT_EQ(neg.xSteps, r.negSteps) << c;
    EXPECT_TRUE(crown.smallZone && neg.smallZone) << c;
    EXPECT_EQ(crown.x, 8.0f) << c;
    EXPECT_EQ(neg.x, 8.0f) << c;
  }
}

}  // namespace

TEST(DesignLining, WorkedCaseWithoutRockResistance) {
  const LiningCalculation calc = Compute(worked::W1Inputs());
  ExpectRoads(calc, {{"457.68", 494, "215.07", 478},
                     {"503.98", 492, "223.96", 477},
                     {"973.91", 480, "341.29", 463},
                     {"1735.54", 463, "398.61", 451}});
  EXPECT_EQ(calc.dCm, 50.0f);
  EXPECT_EQ(calc.h0Cm, 46.0f);
  // The capacity tables of the reinforced pages: design forces in kN.m and
  // kN, steel in cm2 (the compression steel as held, unrounded), ratios as held.
  auto shown = [](float M, float N, const SectionSteel& s) {
    return std::vector<std::string>{Shown(M * 1e-6, 2), Shown(N * 1e-3, 2), Shown(s.As / 100.0, 2),
                                    suite::NumToText(s.rho), suite::NumToText(s.AsC / 100.0f), suite::NumToText(s.rhoC)};
  };
  auto texts = [](const char* const (&row)[6]) { return std::vector<std::string>(std::begin(row), std::end(row)); };
  for (int c = 1; c <= kCases; ++c) {
    const worked::CapacityCase& expected = worked::kW1Capacity[c - 1];
    EXPECT_EQ(shown(calc.CrownM[c], calc.CrownN[c], calc.CrownSteel[c]), texts(expected.crown)) << "case " << c;
    EXPECT_EQ(shown(calc.NegM[c], calc.NegN[c], calc.NegSteel[c]), texts(expected.outer)) << "case " << c;
  }
}

TEST(DesignLining, WorkedCaseWithRockResistance) {
  // The plain lining is designed as well; only the reinforced pages show it.
  const LiningCalculation calc = Compute(worked::W2Inputs());
  ExpectRoads(calc, {{"260.1", 399, "125.02", 391},
                     {"283.83", 399, "138.43", 390},
                     {"280.68", 399, "121.48", 393},
                     {"284.61", 399, "123.66", 392}});
  for (int c = 1; c <= kCases; ++c) {
    // Minimum steel 0.2 % of 100 x 36 cm in both layers.
    EXPECT_EQ(calc.CrownSteel[c].As, 720.0f) << c;
    EXPECT_EQ(calc.CrownSteel[c].AsC, 720.0f) << c;
    EXPECT_EQ(calc.NegSteel[c].rho, 0.2f) << c;
  }
}

TEST(DesignLining, CaseWithoutNegativeMomentHasNoSecondSection) {
  LiningCalculation calc = Compute(worked::W1Inputs());
  calc.forces[2].negSection = -1;
  calc.forces[2].NegM = 0;
  calc.forces[2].NegN = 0;
  calc.NegSteel = {};
  suite::RunChecked([&] { DesignLining(calc, 0.5f, worked::W1Inputs().fc); });
  EXPECT_FALSE(calc.NegSteel[2].designed);
  EXPECT_EQ(calc.NegM[2], 0.0f);
  EXPECT_EQ(calc.NegN[2], 0.0f);
  EXPECT_TRUE(calc.CrownSteel[2].designed);
  for (int c : {1, 3, 4}) EXPECT_TRUE(calc.NegSteel[c].designed) << c;
}

TEST(DesignLining, LargeMomentTakesCompressionSteelFromEquilibrium) {
  // A moment the minimum compression steel cannot carry: x stays 0.55*h0.
  const float fc = worked::W1Inputs().fc;
  const SectionSteel s = DesignLiningSection(900e6f, 300e3f, 50, fc);
  EXPECT_EQ(s.xSteps, 0);
  EXPECT_FALSE(s.smallZone);
  EXPECT_EQ(s.x, static_cast<float>(suite::RoundN(static_cast<float>(0.55f * 46.0), 2)));
  EXPECT_GT(s.AsC, 920.0f);
}

TEST(DesignLining, NegativeCrownMomentKeepsItsSign) {
  // An outer face in tension at the crown gives a negative e0 (small
  // eccentricity), no absolute value taken.
  const SectionSteel s = DesignLiningSection(-20e6f, 200e3f, 50, worked::W1Inputs().fc);
  EXPECT_EQ(s.e0, -100.0f);
  EXPECT_EQ(s.e2, static_cast<float>(10.0 * (25 - 4) + 100));
}
