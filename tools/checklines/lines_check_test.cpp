#include "lines_check.h"

#include <gtest/gtest.h>

using namespace checklines;

// The bound is inclusive on the relative side: "1000" against "1000.000001" differs by 1e-6, which
// is exactly 1e-9 times 1000, and it passes. Likewise "10" against "9.99999999" differs by 1e-8,
// exactly 1e-9 times 10. Near zero the bound is strict: "0" against "0.0000000009999" passes, but
// "0" against "0.000000001" fails.
TEST(CheckLines, CloseAgreesToOneInABillionOfTheExpectedValueInExactDecimals) {
  struct Case {
    const char* want;
    const char* got;
    bool close;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"432.805287349688", "432.805287349689", true},
           {"432.805287349688", "432.8052878", false},
           {"1000", "1000.000001", true},  // exactly 1e-9 of 1000 apart
           {"1000", "1000.0000010000001", false},
           {"1000", "999.999999", true},
           {"1000", "999.9999989999999", false},
           {"-981.161538110323", "-981.161538110324", true},
           {"-5", "5", false},
           {"10", "9.99999999", true},  // one power of ten apart
           {"10", "9.999999989", false},
           {"9.9999999999999999", "10", true},
           {".25", "0.25", true},
           {"2.5E-01", ".25", true},
           {"2.5e3", "2500.0000001", true},
           {"0", "1E-10", true},  // both within 1e-9 of 0
           {"1E-10", "-5E-10", true},
           {"-0", "0.0000000009999", true},
           {"0", "0.000000001", false},
           {"0", "1E-05", false},
           {"2E-05", "0", false},
           {"1E-08", "1.00000001E-08", false},
       })
    EXPECT_EQ(Close(c.want, c.got), c.close) << c.want << " ~ " << c.got;
  // The comma decimal "1,5", the 18-digit integer and the exponent of 99999 must throw as well,
  // not only the plainly malformed texts.
  for (const char* bad : {"abc", "1.2.3", "nan", "inf", "1e", "1,5", "123456789012345678", "1e99999"})
    EXPECT_THROW(Close("1", bad), BadExpectation) << bad;
}

// At most one space after the colon is dropped, so "9:  a" keeps " a". The number must be 1 or
// more, and the colon must be there.
TEST(CheckLines, ParseExpectedANumberAColonAndTheLinesText) {
  EXPECT_EQ(ParseExpected("1: 0.2,9153.846").number, 1);
  EXPECT_EQ(ParseExpected("1: 0.2,9153.846").text, "0.2,9153.846");
  EXPECT_EQ(ParseExpected("885:420.2").text, "420.2");
  EXPECT_EQ(ParseExpected("9: ").text, "");
  EXPECT_EQ(ParseExpected("9:  a").text, " a");
  for (const char* bad : {"x: 1", "0: 1", "-1: 1", ": 1", "12 1"})
    EXPECT_THROW(ParseExpected(bad), BadExpectation) << bad;
}

// With no expected lines, only the framing is checked. Each bad text changes one thing: a line too
// few or too many, a last line without its CR LF, a bare LF, a CR CR LF, or a lone CR inside a
// line.
TEST(CheckLines, CountsLinesEndedByCrLf) {
  const std::vector<ExpectedLine> none;
  EXPECT_EQ(Check("1,2\r\n\r\n3\r\n", 3, {}, none), "");
  for (const char* bytes : {"1,2\r\n\r\n", "1,2\r\n\r\n3\r\n4\r\n", "1,2\r\n\r\n3", "1,2\n\r\n3\r\n",
                            "1,2\r\r\n3\r\n", "1,2\r\n\r\n3\n", "1\r2\r\n\r\n3\r\n", ""})
    EXPECT_NE(Check(bytes, 3, {}, none), "") << bytes;
  EXPECT_EQ(Check("1\r\n2\r\n", 3, {}, none), "expected 3 lines ended by CR LF, got 2");
}

TEST(CheckLines, EachExpectedLineFieldByField) {
  const std::string file = "0.2,9153.846\r\n432.805287349688,155.167006534606,\r\n\r\n0\r\n";
  struct Case {
    ExpectedLine line;
    const char* failed;
  };
  for (const Case& c : std::initializer_list<Case>{
           {{1, "0.2,9153.846"}, ""},
           {{2, "432.805287349688,155.167006534606,"}, ""},
           {{2, "432.8052873497,155.1670065346,"}, ""},  // within 1e-9
           {{3, ""}, ""},
           {{4, "0"}, ""},
           {{4, "1E-10"}, ""},
           // line 1 holds 4-byte values: the same text only
           {{1, "0.2,9153.8460000001"}, "line 1: expected '0.2,9153.8460000001', got '0.2,9153.846'"},
           {{2, "432.8053,155.167006534606,"},
            "line 2: expected '432.8053,155.167006534606,', got '432.805287349688,155.167006534606,'"},
           {{2, "432.805287349688,155.167006534606,0"},
            "line 2: expected '432.805287349688,155.167006534606,0', got "
            "'432.805287349688,155.167006534606,'"},
           {{2, "432.805287349688,155.167006534606"},
            "line 2: expected '432.805287349688,155.167006534606', got "
            "'432.805287349688,155.167006534606,'"},
           {{3, "0"}, "line 3: expected '0', got ''"},
           {{4, ""}, "line 4: expected '', got '0'"},
           {{4, "1E-09"}, "line 4: expected '1E-09', got '0'"},
           {{4, "x"}, "line 4: expected 'x', got '0' (not a number: 'x')"},
           {{5, "0"}, "line 5: expected '0', got '' (no such line)"},
       })
    EXPECT_EQ(Check(file, 4, {1}, {c.line}), c.failed) << c.line.number << ": " << c.line.text;
  // The first line that fails is the one named.
  EXPECT_EQ(Check(file, 4, {1}, {{4, "0"}, {3, "1"}, {2, ""}}), "line 3: expected '1', got ''");
}
