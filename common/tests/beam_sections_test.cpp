/*
 * Checks the transformed-section properties that TransformedSectionProperties gives for an
 * inverted T and for a rectangle, and the plasticity coefficient that PlasticityCoefficient gives
 * by shape and height. Faults are caught by wrapping each call in RunChecked, which must throw
 * CalcFault.
 */
#include "calc/beam_sections.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/fault.h"

using namespace suite;

namespace {

// A trough 2 m high and 2 m wide inside, walls 0.25 m at the bottom and
// 0.15 m at the top, floor 0.25 m, steel 5 cm above the bottom face; bars
// 2.5 cm x 10 with Es/Ec of C20.
BeamSection Trough() { return {225, 220, 40, 250, 25}; }
// Ten 2.5 cm bars have an area of about 49.09 cm2, worked out in 4 bytes and then widened. Times
// Es/Ec = 200000/25500 ≈ 7.843, this gives about 385.
const double kAlphaEAs = 200000.0 / 25500.0 * static_cast<double>(3.14159f * 2.5f * 2.5f * 10 / 4);

}  // namespace

TEST(BeamSections, InvertedTroughAsInvertedT) {
  auto p = TransformedSectionProperties(BeamShape::InvertedT, Trough(), kAlphaEAs);
  // The web is 40 x 200 = 8000 and the flange is 250 x 25 = 6250, which makes 14250.
  EXPECT_DOUBLE_EQ(p.A, 14250);
  // The centroid is measured from the flange face: (8000 x 125 + 6250 x 12.5) / 14250 ≈ 75.658.
  EXPECT_NEAR(p.yc, 75.658, 5e-4);
  EXPECT_NEAR(p.y0, 151.20, 5e-3);
  EXPECT_NEAR(p.W0, 9.9285e5, 50);
  // The T's own inertia from the parallel-axis rule on flange and web.
  const double web = 40.0 * 200, flange = 250.0 * 25;
  // The web's centroid lies at 25 + 100 = 125, and the flange's at 12.5.
  const double Ic = 40.0 * 200 * 200 * 200 / 12 + web * std::pow(125 - p.yc, 2) +
                    250.0 * 25 * 25 * 25 / 12 + flange * std::pow(12.5 - p.yc, 2);
  EXPECT_NEAR(p.Ic, Ic, 1e-6 * Ic);
}

TEST(BeamSections, TroughAsRectangle) {
  auto p = TransformedSectionProperties(BeamShape::Rectangle, Trough(), kAlphaEAs);
  // For the rectangle, the web width runs the full height: 40 x 225 = 9000.
  EXPECT_DOUBLE_EQ(p.A, 9000);
  EXPECT_DOUBLE_EQ(p.yc, 112.5);
  EXPECT_DOUBLE_EQ(p.Ic, 40.0 * 225 * 225 * 225 / 12);
  EXPECT_NEAR(p.y0, 116.91, 5e-3);
  EXPECT_NEAR(p.W0, 3.9074e5, 50);
}

TEST(BeamSections, FlangeAsWideAsTheWebIsTheRectangle) {
  // The flange is as wide as the web (60), so the T holds no more concrete than the rectangle.
  BeamSection s{150, 145, 60, 60, 20};
  auto t = TransformedSectionProperties(BeamShape::InvertedT, s, 300);
  auto r = TransformedSectionProperties(BeamShape::Rectangle, s, 300);
  EXPECT_NEAR(t.A, r.A, 1e-9 * r.A);
  EXPECT_NEAR(t.yc, r.yc, 1e-9 * r.yc);
  EXPECT_NEAR(t.Ic, r.Ic, 1e-9 * r.Ic);
  EXPECT_NEAR(t.y0, r.y0, 1e-9 * r.y0);
  EXPECT_NEAR(t.W0, r.W0, 1e-9 * r.W0);
}

TEST(BeamSections, WithoutSteelTheTransformedSectionIsTheGrossOne) {
  for (auto shape : {BeamShape::InvertedT, BeamShape::Rectangle}) {
    // With alphaE·As of 0, no steel adds to the section.
    auto p = TransformedSectionProperties(shape, Trough(), 0);
    EXPECT_DOUBLE_EQ(p.y0, 225 - p.yc);
    EXPECT_DOUBLE_EQ(p.I0, p.Ic);
    EXPECT_DOUBLE_EQ(p.W0, p.Ic / p.yc);
  }
}

TEST(BeamSections, EmptySectionIsAFault) {
  for (auto shape : {BeamShape::InvertedT, BeamShape::Rectangle})
    EXPECT_THROW(RunChecked([&] { TransformedSectionProperties(shape, BeamSection{}, 0); }), CalcFault);
}

TEST(BeamPlasticity, ShapeFactorAndHeightCap) {
  struct Case { BeamShape shape; float h; double gamma; };
  // This is the smallest float above 300, so the cap must act on the 4-byte height itself.
  const float justAbove300 = std::nextafter(300.0f, 400.0f);
  // The coefficient is the base (1.4 for the T, 1.55 for the rectangle) times 0.7 + 30/h. At h =
  // 40 that factor is 1.45, at h = 50 it is 1.3, and at h = 300 it is 0.8.
  for (auto c : {Case{BeamShape::InvertedT, 225, 1.4 * (0.7 + 30.0 / 225)},
                 Case{BeamShape::Rectangle, 225, 1.55 * (0.7 + 30.0 / 225)},
                 // No upper bound, unlike the slab's 1.705.
                 Case{BeamShape::Rectangle, 40, 1.55 * 1.45},
                 Case{BeamShape::InvertedT, 50, 1.4 * 1.3},
                 Case{BeamShape::InvertedT, 300, 1.4 * 0.8},
                 Case{BeamShape::Rectangle, 300, 1.55 * 0.8},
                 // Higher beams count as 300 cm, tested on the 4-byte height.
                 Case{BeamShape::InvertedT, justAbove300, 1.4 * 0.8},
                 Case{BeamShape::InvertedT, 310, 1.4 * 0.8},
                 Case{BeamShape::Rectangle, 310, 1.55 * 0.8},
                 Case{BeamShape::Rectangle, 1000, 1.55 * 0.8}}) {
    EXPECT_DOUBLE_EQ(PlasticityCoefficient(c.shape, c.h), c.gamma) << c.h;
  }
  // At h = 225: 1.4 x 0.8333 ≈ 1.1667, and 1.55 x 0.8333 ≈ 1.2917.
  EXPECT_NEAR(PlasticityCoefficient(BeamShape::InvertedT, 225), 1.1667, 5e-5);
  EXPECT_NEAR(PlasticityCoefficient(BeamShape::Rectangle, 225), 1.2917, 5e-5);
  EXPECT_NEAR(PlasticityCoefficient(BeamShape::InvertedT, 310), 1.12, 1e-12);
  EXPECT_NEAR(PlasticityCoefficient(BeamShape::Rectangle, 310), 1.24, 1e-12);
}

TEST(BeamPlasticity, ZeroHeightIsAFault) {
  // A height of 0 puts zero under 30/h.
  EXPECT_THROW(RunChecked([] { PlasticityCoefficient(BeamShape::InvertedT, 0); }), CalcFault);
}
