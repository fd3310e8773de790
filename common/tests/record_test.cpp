#include "core/record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "testing/calc_testing.h"

using namespace suite;
namespace fs = std::filesystem;

class RecordFiles : public test_support::ScratchFolder {};

TEST_F(RecordFiles, WritesOneLineWithCrLfAndReadsItBack) {
  WriteRecordFile(Path("drelmar.dat"), {0.1f, 2.5f, -3.0f, 0.0f, TextField{"1.2"}, 1e-5f});
  EXPECT_EQ(Get("drelmar.dat"), "0.1,2.5,-3,0,\"1.2\",1E-05\r\n");
  auto f = ReadRecordFile(Path("drelmar.dat"), 6);
  EXPECT_EQ(FieldToFloat(f[0]), 0.1f);
  EXPECT_EQ(FieldToFloat(f[2]), -3.0f);
  EXPECT_TRUE(f[4].quoted);
  EXPECT_EQ(f[4].text, "1.2");
  EXPECT_EQ(FieldToFloat(f[5]), 1e-5f);
}

TEST_F(RecordFiles, ComposedTextReplacesTheFileWhole) {
  Put("blocks.dat", "old,old\r\nold,old\r\nold,old\r\n");
  WriteFileAtomically(Path("blocks.dat"), "1527,.24\r\n133.5,-.93\r\n");
  EXPECT_EQ(Get("blocks.dat"), "1527,.24\r\n133.5,-.93\r\n");
  WriteFileAtomically(Path("blocks.dat"), "");
  EXPECT_EQ(Get("blocks.dat"), "");
  EXPECT_THROW(WriteFileAtomically(Path("no_such_folder/blocks.dat"), "1,2\r\n"), RecordError);
}

TEST_F(RecordFiles, LenientReadingOfFields) {
  // Extra fields and a second line are ignored; empty or non-number fields
  // read as 0; blanks around fields and a record spread over lines read alike.
  Put("a.dat", "1, .5 ,,abc\r\n7\r\n8,9,10\r\n");
  auto f = ReadRecordFile(Path("a.dat"), 5);
  std::vector<float> v;
  for (auto& x : f) v.push_back(FieldToFloat(x));
  EXPECT_EQ(v, (std::vector<float>{1, 0.5f, 0, 0, 7}));
  Put("b.dat", "1,2,3,\r\n");
  auto g = ReadRecordFile(Path("b.dat"), 4);
  EXPECT_EQ(g[3].text, "");
}

TEST_F(RecordFiles, QuotedTextFieldsKeepCommasAndBlanks) {
  Put("q.dat", "\" 1,5 \",2,\"\"\r\n");
  auto f = ReadRecordFile(Path("q.dat"), 3);
  EXPECT_EQ(f[0].text, " 1,5 ");
  EXPECT_TRUE(f[0].quoted);
  EXPECT_EQ(FieldToFloat(f[1]), 2.0f);
  EXPECT_EQ(f[2].text, "");
  EXPECT_TRUE(f[2].quoted);
}

TEST_F(RecordFiles, MissingOrShortFileIsRefusedNamingTheFile) {
  try {
    ReadRecordFile(Path("none.dat"), 3);
    FAIL();
  } catch (const RecordError& e) {
    // What is the matter, and nothing more: the file is there or it is not.
    const std::string what = e.what();
    EXPECT_NE(what.find("none.dat"), std::string::npos) << what;
    EXPECT_TRUE(what.ends_with("”不存在")) << what;
    EXPECT_EQ(what.find("无法读取"), std::string::npos) << what;
  }
  Put("short.dat", "1,2\r\n");
  EXPECT_THROW(ReadRecordFile(Path("short.dat"), 3), RecordError);
  Put("empty.dat", "");
  EXPECT_THROW(ReadRecordFile(Path("empty.dat"), 1), RecordError);
}

TEST_F(RecordFiles, FailedWriteLeavesNothingBehindAndSaysSo) {
  // A directory in the file's place cannot be replaced: the write fails, the
  // directory and its content stay, and no temporary file is left.
  fs::create_directories(dir / "keep.dat");
  Put("keep.dat/inner", "old");
  EXPECT_THROW(WriteRecordFile(Path("keep.dat"), {1.0f}), RecordError);
  EXPECT_EQ(Get("keep.dat/inner"), "old");
  EXPECT_THROW(WriteRecordFile(Path("no/such/x.dat"), {1.0f}), RecordError);
  int entries = 0;
  for (auto& e : fs::directory_iterator(dir)) (void)e, ++entries;
  EXPECT_EQ(entries, 1);
  // A successful write replaces the old content whole.
  Put("new.dat", "a much longer old content than the new one\r\n");
  WriteRecordFile(Path("new.dat"), {1.0f});
  EXPECT_EQ(Get("new.dat"), "1\r\n");
}

TEST(ProjectName, CannotLeaveTheWorkingFolder) {
  for (const std::string& bad : std::vector<std::string>{"/etc/x", "a/b", "..", ".", "a\\b", std::string("a\0b", 3)})
    EXPECT_THROW(DataFileName(bad, "drelmar.dat"), RecordError) << bad;
  EXPECT_EQ(DataFileName("", "drelmar.dat"), "drelmar.dat");
  EXPECT_EQ(DataFileName(" 工程1", "drelmar.dat"), " 工程1drelmar.dat");
  EXPECT_EQ(DataFileName("...", "drelmar.dat"), "...drelmar.dat");
}

TEST(SplitFields, LineEndsAsFieldsKeepEveryPlace) {
  // A results file: an empty line is an empty field, a comma before the line
  // end leaves one, and CR LF, LF and CR each end one line.
  const auto f = SplitFields("1,2\r\n\r\n3,\r\n\n4\r5,,6", EmptyLines::AreFields);
  const std::vector<std::string> expected = {"1", "2", "", "3", "", "", "4", "5", "", "6"};
  ASSERT_EQ(f.size(), expected.size());
  for (size_t i = 0; i < f.size(); ++i) EXPECT_EQ(f[i].text, expected[i]) << i;
  // A trailing comma at the very end still leaves its empty field.
  EXPECT_EQ(SplitFields("1,", EmptyLines::AreFields).size(), 2u);
  EXPECT_EQ(SplitFields("1\r\n", EmptyLines::AreFields).size(), 1u);
  // Data files skip the empty lines between records, as before.
  EXPECT_EQ(SplitFields("1,2\r\n\r\n3,\r\n\n4").size(), 5u);
}
