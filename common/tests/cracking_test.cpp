#include "calc/cracking.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "calc/grades.h"
#include "core/fault.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "testing/calc_testing.h"

using namespace suite;

namespace {

CrackMaterial C25() {
  const Grade& g = *FindGrade("C25");
  return {static_cast<double>(Es), static_cast<double>(g.Ec), static_cast<double>(g.ftk)};
}

using suite::test_support::Shown;

}  // namespace

TEST(PlasticityCoefficient, CappedBelowSeventyFiveCentimetres) {
  EXPECT_DOUBLE_EQ(PlasticityCoefficient(40), 1.705);  // 1.55 * 1.45 = 2.2475 before the cap
  EXPECT_DOUBLE_EQ(PlasticityCoefficient(20), 1.705);
  EXPECT_DOUBLE_EQ(PlasticityCoefficient(75), 1.705);
  EXPECT_DOUBLE_EQ(PlasticityCoefficient(100), 1.55);
  EXPECT_NEAR(PlasticityCoefficient(150), 1.55 * 0.9, 1e-12);
  // The beam form has its own coefficient and no cap in effect.
  EXPECT_NEAR(PlasticityCoefficient(30, 1.4, 1e30), 1.4 * 1.7, 1e-12);
}

TEST(TransformedSection, RectangleWithoutSteelIsTheGrossSection) {
  TransformedSection s = TransformedSectionProperties(100, 50, 0, 45, 7.0);
  EXPECT_DOUBLE_EQ(s.A0, 5000);
  EXPECT_DOUBLE_EQ(s.y0, 25);
  EXPECT_DOUBLE_EQ(s.I0, 100.0 * 50 * 50 * 50 / 12);
  EXPECT_DOUBLE_EQ(s.W0, 100.0 * 50 * 50 / 6);
}

TEST(ConcreteTensileStressLimit, KeptToThreeDecimals) {
  EXPECT_DOUBLE_EQ(ConcreteTensileStressLimit(FindGrade("C25")->ftk), 1.513);
  EXPECT_DOUBLE_EQ(ConcreteTensileStressLimit(FindGrade("C20")->ftk), 1.309);
  // The 4-byte 2.01 lies below 2.01, so 0.85 x ftk falls just short of 1.7085.
  EXPECT_DOUBLE_EQ(ConcreteTensileStressLimit(FindGrade("C30")->ftk), 1.708);
  EXPECT_DOUBLE_EQ(ConcreteTensileStressLimit(FindGrade("C35")->ftk), 1.87);
  // The 4-byte 2.39 lies above 2.39, so 0.85 x ftk passes 2.0315.
  EXPECT_DOUBLE_EQ(ConcreteTensileStressLimit(FindGrade("C40")->ftk), 2.032);
}

TEST(CheckFlexureCracking, BarAreaAndEffectiveRatioRaisedToMinimum) {
  FlexureCracking r = CheckFlexureCracking(50, 80, 1.6, 8, C25());
  EXPECT_NEAR(r.As, 16.0849, 1e-4);
  EXPECT_DOUBLE_EQ(r.rhoTe, 0.03);  // 0.016 raised
  EXPECT_NEAR(r.c, 4.2, 1e-12);
}

TEST(CheckFlexureCracking, WorkedRowOfAFiftyCentimetreStem) {
  FlexureCracking r = CheckFlexureCracking(50, 95.2f, 1.6, 6, C25());
  EXPECT_NEAR(r.As, 12.0637, 1e-4);
  EXPECT_NEAR(r.section.y0, 25.339, 1e-3);
  EXPECT_NEAR(r.section.I0, 1.0756e6, 1e2);
  EXPECT_NEAR(r.section.W0, 4.3613e4, 1e0);
  EXPECT_DOUBLE_EQ(r.gammaM, 1.705);
  EXPECT_DOUBLE_EQ(r.rhoTe, 0.03);
  EXPECT_EQ(Shown(r.sigmaCt, 3), "1.28");
  EXPECT_EQ(Shown(r.sigmaSk, 1), "201.6");
  EXPECT_EQ(Shown(r.w, 3), "0.231");
  EXPECT_EQ(NumToText(r.limit), "1.513");
}

TEST(CheckFlexureCracking, NegativeMomentGivesNegativeStresses) {
  FlexureCracking r = CheckFlexureCracking(50, -95.2, 1.6, 6, C25());
  EXPECT_LT(r.sigmaCt, 0);
  EXPECT_LT(r.sigmaSk, 0);
  EXPECT_LT(r.w, 0);
}

TEST(CheckFlexureCracking, OtherCoverChangesTensionAreaAndCover) {
  CrackParams p;
  p.a = 4;  // 800 cm2 of effective tension area
  FlexureCracking r = CheckFlexureCracking(50, 95.2, 2.0, 12, C25(), p);
  EXPECT_NEAR(r.rhoTe, 3.14159 * 2 * 2 * 12 / 4 / 800, 1e-12);
  EXPECT_DOUBLE_EQ(r.h0, 46);
  EXPECT_DOUBLE_EQ(r.c, 3);
}

TEST(CheckFlexureCracking, ZeroDivisorsAreReportedAsFaults) {
  struct Case { const char* what; double D, Mk, d, n; CrackMaterial mat; };
  CrackMaterial noGrade = C25();
  noGrade.Ec = 0;
  CrackMaterial noSteel = C25();
  noSteel.Es = 0;
  for (const Case& c : {Case{"no bar diameter", 50, 95.2, 0, 6, C25()},
                        Case{"no bars", 50, 95.2, 1.6, 0, C25()},
                        Case{"no bars, no moment", 50, 0, 1.6, 0, C25()},
                        Case{"zero thickness", 0, 95.2, 1.6, 6, C25()},
                        Case{"no grade chosen", 50, 95.2, 1.6, 6, noGrade},
                        Case{"no steel modulus", 50, 95.2, 1.6, 6, noSteel}}) {
    EXPECT_THROW(RunChecked([&] { CheckFlexureCracking(c.D, c.Mk, c.d, c.n, c.mat); }), CalcFault)
        << c.what;
  }
  EXPECT_NO_THROW(RunChecked([&] { CheckFlexureCracking(50, 95.2, 1.6, 6, C25()); }));
}

// A typed bar diameter or number of bars is a number above 0: zero and
// negatives are refused by the box's name, as a text that is not a number
// is, and say what the box must hold; a fraction of a bar per metre is a
// spacing and stands.
TEST(BarValue, ANumberAboveZeroOrTheBoxRefused) {
  const ValueId value(&TypedBars::count, 3);
  struct Case {
    const char* text;
    bool asFloat;
    double value;      // taken
    const char* must;  // refused: what the box must hold ("" a number)
  };
  const std::string above = msg::AboveZero();
  for (Case c : {Case{"6.7", false, 6.7, nullptr}, {"6.7", true, static_cast<double>(6.7f), nullptr},
                 {" 5 ", false, 5, nullptr}, {"1e-3", false, 1e-3, nullptr}, {"1e39", false, 1e39, nullptr},
                 {"0", false, 0, above.c_str()}, {"-0", false, 0, above.c_str()}, {"0.0", true, 0, above.c_str()},
                 {"-6", false, 0, above.c_str()}, {"-1e-9", true, 0, above.c_str()}, {"1e-60", true, 0, above.c_str()},
                 {"1e39", true, 0, ""}, {"abc", false, 0, ""}, {" ", false, 0, ""}, {"", true, 0, ""}}) {
    const std::string where = std::string("\"") + c.text + "\"" + (c.asFloat ? " as a 4-byte value" : "");
    if (!c.must) {
      EXPECT_EQ(BarValue(TextField{c.text}, value, c.asFloat), c.value) << where;
      continue;
    }
    try {
      BarValue(TextField{c.text}, value, c.asFloat);
      ADD_FAILURE() << where << " taken";
    } catch (const ConversionFault& e) {
      EXPECT_EQ(e.value(), value) << where;
      EXPECT_EQ(e.text(), c.text) << where;
      EXPECT_EQ(e.must(), c.must) << where;
      EXPECT_EQ(std::string(e.what()), c.text) << where;
    }
  }
  // A row's bars kept as texts, each named as its own value in its row.
  TypedBars b{{"1.6"}, {"-6"}, 2};
  EXPECT_EQ(BarDiameter(b), 1.6);
  try {
    BarCount(b);
    ADD_FAILURE() << "-6 bars taken";
  } catch (const ConversionFault& e) {
    EXPECT_EQ(e.value(), ValueId(&TypedBars::count, 2));
  }
  b = TypedBars{{"x"}, {"6"}, 1};
  try {
    BarDiameter(b);
    ADD_FAILURE() << "x taken";
  } catch (const ConversionFault& e) {
    EXPECT_EQ(e.value(), ValueId(&TypedBars::diameter, 1));
  }
}

// The bars of a row must give an area as the check holds it: one that comes
// out 0 or not finite there is refused by the diameter's box where a single
// bar of it has none; where one bar has an area, by the box whose value
// carries the area further out (the diameter squared against the number),
// never by one that holds an ordinary value: 1.9e19 cm with 2 bars is the
// diameter's fault in 4 bytes, 1.6 cm with 1e308 bars the number's. In 8
// bytes a tiny positive number of bars is a number of bars.
TEST(RequireBarArea, AnAreaTheCheckCanDivideByOrTheBoxRefused) {
  enum Named { None, Diameter, Count };
  struct Case {
    const char *d, *n;
    BarAreaHeld held;
    Named refused;
  };
  const BarAreaHeld cm8{}, cm4{.asFloat = true}, mm4{.scale = 100, .asFloat = true};
  for (Case c : {Case{"1.6", "6", cm8, None}, {"1.6", "6", cm4, None}, {"1.6", "6.7", mm4, None},
                 {"1.6", "1e-300", cm8, None}, {"1e-150", "6", cm8, None}, {"1e-300", "6", cm8, Diameter},
                 {"1e-170", "1", cm8, Diameter}, {"1e200", "6", cm8, Diameter}, {"1e154", "1", cm8, Diameter},
                 {"1e150", "1e20", cm8, Diameter}, {"1e10", "1e300", cm8, Count}, {"0.5", "5e-324", cm8, Count},
                 {"1.6", "1e308", cm8, Count}, {"6e153", "2", cm8, Diameter}, {"6e153", "1", cm8, None},
                 {"1e-160", "1e-5", cm8, Diameter}, {"1e-100", "1e-250", cm8, Count},
                 // 4 bytes: 3.14159e-46/4 is 0 there, and 100 times it is not.
                 {"1e-23", "1", cm4, Diameter}, {"1e-23", "1", mm4, None}, {"1e-23", "1", cm8, None},
                 {"0.1", "1.4e-45", cm4, Count}, {"0.1", "1.4e-45", cm8, None}, {"1e20", "1", cm4, Diameter},
                 {"1.9e19", "2", cm4, Diameter}, {"1.9e19", "1", cm4, None}, {"1.9e19", "2", mm4, Diameter},
                 {"1.9e19", "2", cm8, None}, {"10", "1e38", cm4, Count}, {"10", "1e38", mm4, Count},
                 {"1e18", "1e18", mm4, Diameter}, {"1e10", "1e30", mm4, Count},
                 {"1e-20", "1e-6", cm4, Diameter}, {"1e-10", "1e-30", cm4, Count}}) {
    const std::string where = std::string(c.d) + " x " + c.n + (c.held.asFloat ? " in 4 bytes" : "") +
                              (c.held.scale != 1 ? " in mm2" : "");
    TypedBars b{{c.d}, {c.n}, 4};
    b.d = std::strtod(c.d, nullptr);
    b.n = std::strtod(c.n, nullptr);
    if (c.refused == None) {
      EXPECT_NO_THROW(RequireBarArea(b, c.held)) << where;
      continue;
    }
    try {
      RequireBarArea(b, c.held);
      ADD_FAILURE() << where << " taken";
    } catch (const ConversionFault& e) {
      const bool diameter = c.refused == Diameter;
      EXPECT_EQ(e.value(), diameter ? ValueId(&TypedBars::diameter, 4) : ValueId(&TypedBars::count, 4)) << where;
      EXPECT_EQ(e.text(), diameter ? c.d : c.n) << where;
      EXPECT_EQ(e.must(), msg::WithBarArea()) << where;
    }
  }
  // Bars kept as texts, at their use: converted, then their area required.
  const TypedBars converted = ConvertedBars(TypedBars{{" 1.6"}, {"6"}, 1});
  EXPECT_EQ(converted.d, 1.6);
  EXPECT_EQ(converted.n, 6);
  for (const TypedBars& b : {TypedBars{{"1e-300"}, {"6"}, 1}, TypedBars{{"0"}, {"6"}, 1}})
    try {
      ConvertedBars(b);
      ADD_FAILURE() << b.diameter.text << " taken";
    } catch (const ConversionFault& e) {
      EXPECT_EQ(e.value(), ValueId(&TypedBars::diameter, 1));
    }
  EXPECT_THROW(ConvertedBars(TypedBars{{"1.6"}, {"1e-300"}, 0}, {.scale = 100, .asFloat = true}), ConversionFault);
  EXPECT_NO_THROW(ConvertedBars(TypedBars{{"1.6"}, {"1e-300"}, 0}));
}

TEST(CheckFlexureCracking, FourByteEffectiveDepthAndModularRatio) {
  // C20: Es/Ec = 7.843137... whose 4-byte value differs in the eighth digit.
  const Grade& g = *FindGrade("C20");
  CrackMaterial c20{static_cast<double>(Es), static_cast<double>(g.Ec), static_cast<double>(g.ftk)};
  CrackParams p;
  p.a = 4;
  p.floatEffectiveDepth = true;
  p.floatAlphaE = true;
  const double D = 30.3f;
  FlexureCracking r = CheckFlexureCracking(D, 32.48, 1.2, 6, c20, p);
  const float h0 = static_cast<float>(D - 4);
  const float alphaE = static_cast<float>(c20.Es / c20.Ec);
  EXPECT_EQ(r.h0, static_cast<double>(h0));
  TransformedSection s = TransformedSectionProperties(100, D, r.As, h0, alphaE);
  EXPECT_EQ(r.section.y0, s.y0);
  EXPECT_EQ(r.section.W0, s.W0);
  FlexureCracking wide = CheckFlexureCracking(D, 32.48, 1.2, 6, c20, CrackParams{.a = 4});
  EXPECT_NE(wide.section.y0, r.section.y0);
}
