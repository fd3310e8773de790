#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/numtext.h"
#include "core/record.h"
#include "testing/calc_testing.h"

using namespace suite;
namespace fs = std::filesystem;

namespace {
// Values of a program holding two text fields, and a part of them with one
// of its own.
struct Values {
  TextField K, phi;
};
struct Part {
  TextField K;
};
}  // namespace

TEST(TextField, UsesTheDecimalTextInEightBytes) {
  // Typed "1.2" is the double 1.2, not the 4-byte 1.20000005 of a number box.
  EXPECT_EQ(TextFieldNumber(TextField{"1.2"}, &Values::K), 1.2);
  EXPECT_NE(TextFieldNumber(TextField{"1.2"}, &Values::K), static_cast<double>(1.2f));
  EXPECT_EQ(TextFieldNumber(TextField{" 1.2"}, &Values::K), 1.2);
  for (const char* zero : {"0", "0.0", " 0 ", "-0"}) EXPECT_EQ(TextFieldNumber(TextField{zero}, &Values::K), 0.0) << zero;
  // Each use converts anew and gives the same value.
  TextField phi{"30"};
  EXPECT_EQ(TextFieldNumber(phi, &Values::phi), TextFieldNumber(phi, &Values::phi));
}

TEST(TextField, NotANumberFailsNamingTheValue) {
  for (const char* bad : {"", " ", "abc", "1,2", "1.2.3"}) {
    try {
      TextFieldNumber(TextField{bad}, &Values::K);
      FAIL() << bad;
    } catch (const ConversionFault& e) {
      EXPECT_EQ(e.value(), ValueId(&Values::K)) << bad;
      EXPECT_EQ(e.text(), bad);
      EXPECT_EQ(std::string(e.what()), bad);
    }
  }
}

// A value is the same only as the same member of the same struct, in the
// same row: the box a form finds for it is its own.
TEST(ValueId, TheSameMemberOfTheSameStructInTheSameRow) {
  struct Case {
    ValueId a, b;
    bool same;
  };
  for (const Case& c : {Case{&Values::K, &Values::K, true}, Case{&Values::K, &Values::phi, false},
                        Case{&Values::K, &Part::K, false},  // the same place in another struct
                        Case{{&Values::K, 1}, {&Values::K, 1}, true}, Case{{&Values::K, 1}, {&Values::K, 2}, false},
                        Case{&Values::K, ValueId(), false}, Case{ValueId(), ValueId(), false}}) {
    EXPECT_EQ(c.a == c.b, c.same);
    EXPECT_EQ(c.b == c.a, c.same);
  }
}

TEST(TextField, WrittenBetweenQuotesExactlyAsTyped) {
  EXPECT_EQ(FormatRecord({1.0f, TextField{"1.2"}, TextField{" "}, TextField{""}, TextField{" 1.2"},
                          TextField{"abc"}}),
            "1,\"1.2\",\" \",\"\",\" 1.2\",\"abc\"\r\n");
}

TEST(TextField, QuoteOrLineBreakCannotBeWritten) {
  for (const char* bad : {"1\"2", "\"", "1\r\n", "a\nb", "\r"}) {
    EXPECT_FALSE(CanWriteTextField(bad)) << bad;
    EXPECT_THROW(FormatRecord({TextField{bad}}), RecordError) << bad;
  }
  for (const char* good : {"", " ", "1,5", "'30'", "φ 30"}) EXPECT_TRUE(CanWriteTextField(good)) << good;
}

class TextFieldFiles : public test_support::ScratchFolder {};

TEST_F(TextFieldFiles, ReadBackUnchangedAndWrittenBackTheSame) {
  const std::vector<Field> rec{2.0f, 0.1f, TextField{" 1.2"}, TextField{" 3,0 "}};
  WriteRecordFile(Path("quendal.dat"), rec);
  auto f = ReadRecordFile(Path("quendal.dat"), 4);
  EXPECT_EQ(FieldToText(f[2]).text, " 1.2");
  EXPECT_EQ(FieldToText(f[3]).text, " 3,0 ");
  // A reload followed by a save without edits writes the same line.
  std::vector<Field> again{FieldToFloat(f[0]), FieldToFloat(f[1]), FieldToText(f[2]), FieldToText(f[3])};
  EXPECT_EQ(FormatRecord(again), FormatRecord(rec));
}

TEST_F(TextFieldFiles, UnbalancedQuoteFailsLikeAShortFile) {
  Put("open.dat", "1,2,\"1.2\r\n");
  EXPECT_THROW(ReadRecordFile(Path("open.dat"), 3), RecordError);
  Put("open2.dat", "1,2,\"1.2,\"30\"\r\n");  // the first quote closes at the second
  auto f = ReadRecordFile(Path("open2.dat"), 3);
  EXPECT_EQ(f[2].text, "1.2,");
  EXPECT_THROW(ReadRecordFile(Path("open2.dat"), 4), RecordError);
  // A quoted field does not run over the line end.
  Put("broken.dat", "1,\"a\r\nb\",3\r\n");
  EXPECT_THROW(ReadRecordFile(Path("broken.dat"), 2), RecordError);
  // Missing text fields: the record is short.
  Put("short.dat", "1,2\r\n");
  EXPECT_THROW(ReadRecordFile(Path("short.dat"), 3), RecordError);
}

TEST_F(TextFieldFiles, FieldWithoutQuotesReadsAsItsTrimmedText) {
  Put("hand.dat", "1, 1.2 ,30\r\n");
  auto f = ReadRecordFile(Path("hand.dat"), 3);
  EXPECT_FALSE(f[1].quoted);
  EXPECT_EQ(FieldToText(f[1]).text, "1.2");
  EXPECT_EQ(FieldToText(f[2]).text, "30");
}
