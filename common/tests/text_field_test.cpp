#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "calc/numtext.h"
#include "calc/record.h"
#include "scratch_folder.h"

using namespace suite;
namespace fs = std::filesystem;

TEST(TextField, UsesTheDecimalTextInEightBytes) {
  // Typed "1.2" is the double 1.2, not the 4-byte 1.20000005 of a number box.
  EXPECT_EQ(TextFieldNumber(TextField{"1.2"}, "K"), 1.2);
  EXPECT_NE(TextFieldNumber(TextField{"1.2"}, "K"), static_cast<double>(1.2f));
  EXPECT_EQ(TextFieldNumber(TextField{" 1.2"}, "K"), 1.2);
  for (const char* zero : {"0", "0.0", " 0 ", "-0"}) EXPECT_EQ(TextFieldNumber(TextField{zero}, "K"), 0.0) << zero;
  // Each use converts anew and gives the same value.
  TextField phi{"30"};
  EXPECT_EQ(TextFieldNumber(phi, "phi"), TextFieldNumber(phi, "phi"));
}

TEST(TextField, NotANumberFailsNamingTheBox) {
  for (const char* bad : {"", " ", "abc", "1,2", "1.2.3"}) {
    try {
      TextFieldNumber(TextField{bad}, "安全系数 K");
      FAIL() << bad;
    } catch (const ConversionFault& e) {
      EXPECT_EQ(e.box(), "安全系数 K");
      EXPECT_EQ(e.text(), bad);
      EXPECT_NE(std::string(e.what()).find("安全系数 K"), std::string::npos);
    }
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

using TextFieldFiles = ScratchFolder;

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
