/*
 * Tests the strict text-to-number readers and the number writer: which decimal spellings
 * StrictToDouble and StrictToFloat accept or refuse, where their ranges end, how RoundN rounds
 * halves, how NumToText spells finite and non-finite values, that four-byte values survive a write
 * and a read, and that a comma-decimal locale changes neither direction. The locale test changes
 * the process-wide C locale and puts the saved one back at its end.
 */
#include "core/numtext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

using namespace suite;

TEST(StrictConversion, AcceptsEveryDecimalAnEngineerTypes) {
  struct Case { const char* text; double value; };
  // Surrounding blanks and tabs are accepted, and a leading dot, a trailing dot or an explicit
  // plus sign are all complete numbers.
  for (auto c : {Case{".5", 0.5}, {"5.", 5.0}, {"+1.2", 1.2}, {"1e-3", 0.001}, {"  7  ", 7.0},
                 {"\t-3.25 ", -3.25}, {"1E+2", 100.0}, {"0", 0.0}, {"-0", 0.0}, {"12.5e1", 125.0}}) {
    auto v = StrictToDouble(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
  }
}

TEST(StrictConversion, RefusesEverythingElse) {
  // Both readers refuse the same list: empty or blank text, a comma decimal, hex, every spelling
  // of nan and inf, and a mantissa or exponent left unfinished.
  for (const char* t : {"", " ", "   ", "abc", "1,5", "nan", "NaN", "inf", "-inf", "infinity", "0x10",
                        "1e", "e5", ".", "+", "-", "1.2.3", "1 2", "--1", "1e+", "１"}) {
    EXPECT_FALSE(StrictToDouble(t).has_value()) << '"' << t << '"';
    EXPECT_FALSE(StrictToFloat(t).has_value()) << '"' << t << '"';
  }
}

TEST(StrictConversion, FourByteRange) {
  // 1e39 lies past the largest float (about 3.4e38) but inside double range; overflow is refused,
  // while underflow such as 1.5e-400 reads as 0.
  EXPECT_FALSE(StrictToFloat("1e39").has_value());
  EXPECT_FALSE(StrictToFloat("-1e39").has_value());
  EXPECT_TRUE(StrictToDouble("1e39").has_value());
  EXPECT_FALSE(StrictToDouble("1e400").has_value());
  EXPECT_FALSE(StrictToDouble("1.5e400").has_value());
  EXPECT_FALSE(StrictToDouble("-0.001e312").has_value());
  EXPECT_EQ(*StrictToDouble("1.5e-400"), 0.0);
  EXPECT_EQ(*StrictToDouble("1000e-330"), 0.0);
  EXPECT_EQ(*StrictToFloat("3.4e38"), 3.4e38f);
  EXPECT_EQ(*StrictToFloat("0.1"), 0.1f);
}

TEST(RoundN, HalvesGoUpAlsoForNegatives) {
  EXPECT_DOUBLE_EQ(RoundN(-1.25, 1), -1.2);
  EXPECT_DOUBLE_EQ(RoundN(1.25, 1), 1.3);
  EXPECT_EQ(NumToText(RoundN(-0.004, 2)), "0");
  // Stored 4-byte values just below a half go down.
  EXPECT_DOUBLE_EQ(RoundN(2.675f, 2), 2.67);
  EXPECT_EQ(NumToText(RoundN(0.005f, 2)), "0");
  EXPECT_DOUBLE_EQ(RoundN(-35.27f, 1), -35.3);
}

TEST(NumToText, Formats) {
  struct Case { double v; bool four; const char* text; };
  // Seven integer digits stay plain (9999999) but eight switch to an exponent with seven
  // significant digits (12345678 gives 1.234568E+07); 0.0001 stays plain, 1e-5 does not.
  for (auto c : {Case{0.1, true, "0.1"}, {0.35, true, "0.35"}, {-0.05, true, "-0.05"}, {1e-5, true, "1E-05"},
                 {12345678, true, "1.234568E+07"}, {-0.0, true, "0"}, {0.0, false, "0"}, {-0.0, false, "0"},
                 {50, true, "50"}, {1.18, false, "1.18"}, {80.06, false, "80.06"}, {-40.83, false, "-40.83"},
                 {0.0001, true, "0.0001"}, {9999999, true, "9999999"}, {1234567.0, true, "1234567"},
                 {100000, false, "100000"}, {0.1 + 0.2, false, "0.3"}, {2.5e-7, false, "2.5E-07"},
                 {1e20, false, "1E+20"}, {-1.5e-10, true, "-1.5E-10"}}) {
    // The cast picks the four-byte overload of NumToText.
    std::string got = c.four ? NumToText(static_cast<float>(c.v)) : NumToText(c.v);
    EXPECT_EQ(got, c.text) << c.v;
  }
}

TEST(NumToText, NonFiniteValuesAreNotDisguisedAsNumbers) {
  EXPECT_EQ(NumToText(std::numeric_limits<double>::quiet_NaN()), "nan");
  EXPECT_EQ(NumToText(std::numeric_limits<float>::infinity()), "inf");
  EXPECT_EQ(NumToText(-std::numeric_limits<double>::infinity()), "-inf");
  // and the strict reading never takes them back as numbers
  EXPECT_FALSE(StrictToFloat(NumToText(std::numeric_limits<float>::infinity())).has_value());
}

TEST(NumToText, RoundTripsFourByteValues) {
  for (float f : {0.1f, 0.3f, 1.7f, 26.25f, 0.333f, 1234.567f, 7.14286f, 1e-5f, 3e7f}) {
    // EXPECT_EQ on floats: the written text must carry enough digits to give back the exact stored
    // value, e.g. 7.14286f.
    auto back = StrictToFloat(NumToText(f));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, f) << NumToText(f);
  }
}

TEST(NumToText, IgnoresTheLanguageSettings) {
  // Qt sets the C library locale from the environment at start; a comma
  // locale must change neither the text written nor the text read.
  const char* old = std::setlocale(LC_ALL, nullptr);
  // The returned string may be overwritten by the next setlocale call, so it is copied before
  // switching.
  std::string saved = old ? old : "C";
  bool switched = false;
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
    if (std::setlocale(LC_ALL, name)) {
      switched = true;
      break;
    }
  if (!switched) GTEST_SKIP() << "no comma locale installed";
  EXPECT_EQ(NumToText(0.35f), "0.35");
  EXPECT_EQ(NumToText(-1234.5), "-1234.5");
  EXPECT_EQ(NumToText(12345678.0f), "1.234568E+07");
  EXPECT_EQ(*StrictToDouble("2.5"), 2.5);
  EXPECT_FALSE(StrictToDouble("1.5e400").has_value());
  // Later tests in the same process would otherwise run under the comma locale.
  std::setlocale(LC_ALL, saved.c_str());
}
