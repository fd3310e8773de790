/*
 * Checks the lining results text that FormatLiningResults builds from the two worked cases'
 * tables, and what ParseLiningResults, WriteLiningResults and ReadLiningResults do with it. Lines
 * and Split cut the CR LF text into lines and comma fields. ExpectFile uses them to check the
 * layout, then compares chosen lines: exactly for the four-byte lines, and within 1e-9 for the
 * others. The reader tests write text, change it, and parse it again. They check values, the order
 * of fields, and the wording of errors, which must name the file and the field. A fixture with a
 * temporary folder covers real file writes and failures.
 */
#include "calc/lining_results.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calc/pemdrak_calc.h"
#include "core/fault.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "core/record.h"
#include "worked_cases.h"

using namespace pemdrak;

namespace {

// Runs the full worked calculation and keeps only the tables the results file is formed from.
LiningTables Tables(const Module1& m) { return worked::Compute(m).tables; }

// Empty text gives no lines; a last piece without CR LF is flagged but still kept, so the count
// checks that follow still see it.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "a line not ended by CR LF";
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// No quoting is honoured: an empty line gives one empty field and "a," gives "a" and an empty
// field; with no comma left, substr clamps and runs to the end.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t comma = line.find(',', start);
    out.push_back(line.substr(start, comma - start));
    if (comma == std::string::npos) return out;
    start = comma + 1;
  }
}

// 4-byte and empty fields exactly, 8-byte ones to 1e-9 (relative; absolute
// near 0).
void ExpectLine(const std::string& actual, const std::string& expected, int lineNo, bool exact) {
  if (exact) {
    EXPECT_EQ(actual, expected) << "line " << lineNo;
    return;
  }
  const auto a = Split(actual), e = Split(expected);
  ASSERT_EQ(a.size(), e.size()) << "line " << lineNo << ": " << actual;
  for (size_t i = 0; i < a.size(); ++i) {
    // An expected empty field stands for a value the file leaves out; without this check, strtod
    // would read an empty actual field as 0 and it could pass.
    if (e[i].empty()) {
      EXPECT_EQ(a[i], "") << "line " << lineNo << " field " << i + 1;
      continue;
    }
    const double x = std::strtod(a[i].c_str(), nullptr), y = std::strtod(e[i].c_str(), nullptr);
    // The bound is 1e-9 of the expected value but never below 1e-9: an expected 0 allows up to
    // 1e-9, and 432.805 allows about 4.3e-7.
    EXPECT_NEAR(x, y, std::max(1e-9 * std::fabs(y), 1e-9)) << "line " << lineNo << " field " << i + 1;
  }
}

struct Line {
  int no;
  const char* text;
};

// Lines of the results file that hold 4-byte values only.
bool FourByteLine(int no) {
  if (no == 1) return true;
  const int inCase = (no - 2) % 221;  // 0 the redundants line
  // Load row 1 of sections 7 to 10 in the axial pass.
  return inCase >= 111 && (inCase - 111) % 10 == 1 && (inCase - 111) / 10 >= kFirstWallSection;
}

void ExpectFile(const std::string& text, const std::vector<Line>& expected, const char* wallQR) {
  const auto lines = Lines(text);
  // The layout is asserted before any line is indexed, so lines[l.no - 1] below stays in range or
  // the function returns.
  ASSERT_EQ(lines.size(), kResultsLines);
  size_t fields = 0;
  for (const auto& l : lines) fields += Split(l).size();
  EXPECT_EQ(fields, kResultsFields);
  for (const Line& l : expected) ExpectLine(lines[l.no - 1], l.text, l.no, FourByteLine(l.no));
  int fourByteLines = 0;
  // Every wall line of all four cases must hold the one text passed as wallQR, and there must be
  // exactly 16 of them.
  for (int no = 2; no <= static_cast<int>(kResultsLines); ++no)
    if (FourByteLine(no)) {
      ++fourByteLines;
      EXPECT_EQ(lines[no - 1], wallQR) << "line " << no;
    }
  EXPECT_EQ(fourByteLines, 16);
}

}  // namespace

TEST(LiningResultsFile, WorkedCaseWithoutRockResistance) {
  ExpectFile(FormatLiningResults(Tables(worked::W1Inputs())),
             {{1, "0.2,9153.846"},
              {2, "432.805287349688,155.167006534606,"},
              {3, "71.0167096583734"},
              {4, "0"}, {5, "0"}, {6, "0"}, {7, "0"}, {8, "0"},
              {9, ""}, {10, ""},
              {11, "71.0167096583734"},
              {12, "-981.161538110323,1417.99533949807"},
              {883, "0"},
              {884, "339.266950144768"},
              {885, "420.207901159005,534.913131506617"}},
             "264");
}

TEST(LiningResultsFile, WorkedCaseWithRockResistance) {
  ExpectFile(FormatLiningResults(Tables(worked::W2Inputs())),
             {{1, "0.2,11000"},
              {2, "224.399553835112,103.30808844208,50.3583522939361"},
              {3, "26.8700627223297"},
              {4, "0"}, {5, "0"}, {6, ""}, {7, ""}, {8, "0"},
              {9, ""}, {10, ""},
              {11, "26.8700627223297"},
              {12, "-527.406759977284,890.954279869374"},
              {883, "-78.5042191906531"},
              {884, "166.333257648811"},
              {885, "294.636755236238,290.700213104827"}},
             "176");
}

TEST(LiningResultsFile, NegativeZeroIsWrittenZero) {
  // Row 4 is -(e2 - e)*... = -0 everywhere it is computed.
  const LiningTables t = Tables(worked::W1Inputs());
  // Guards the premise: if this cell were not -0, the text check below would prove nothing.
  ASSERT_TRUE(std::signbit(*t.MomentTable[1][4][3]));
  EXPECT_EQ(Lines(FormatLiningResults(t))[2 + 1 + 10 * 3 + 4 - 1], "0");
}

TEST(LiningResultsReader, ReadsBackWhatIsWritten) {
  for (const Module1& m : {worked::W1Inputs(), worked::W2Inputs()}) {
    const LiningTables t = Tables(m);
    const LiningTables back = ParseLiningResults(FormatLiningResults(t), "x");
    // Compared exactly: the four-byte ratio must come back unchanged through its text.
    EXPECT_EQ(back.MinSteelRatio, 0.2f);
    EXPECT_EQ(back.AllowCompStress, t.AllowCompStress);
    // Empty stays empty; a value comes back to 15 digits.
    auto same = [](const Entry& a, const Entry& b) {
      if (!a || !b) return a.has_value() == b.has_value();
      // The 1e-300 term gives a small absolute margin when a is 0, where the relative part alone
      // would allow nothing.
      return std::fabs(*a - *b) <= 1e-14 * std::fabs(*a) + 1e-300;
    };
    for (int c = 1; c <= kCases; ++c) {
      EXPECT_TRUE(same(back.X1[c], t.X1[c]));
      EXPECT_TRUE(same(back.X2[c], t.X2[c]));
      EXPECT_TRUE(same(back.ResistanceIntensity[c], t.ResistanceIntensity[c]));
      for (int j = 0; j < kSections; ++j) {
        for (int r = 0; r < kLoadRows; ++r) {
          EXPECT_TRUE(same(back.MomentTable[c][r][j], t.MomentTable[c][r][j])) << c << r << j;
          EXPECT_TRUE(same(back.AxialTable[c][r][j], t.AxialTable[c][r][j])) << c << r << j;
        }
        EXPECT_TRUE(same(back.EdgeStress1[c][j], t.EdgeStress1[c][j]));
        EXPECT_TRUE(same(back.EdgeStress2[c][j], t.EdgeStress2[c][j]));
      }
    }
    // Nothing arrives in case 0.
    EXPECT_FALSE(back.X1[0]);
    EXPECT_FALSE(back.MomentTable[0][0][0]);
  }
}

TEST(LiningResultsReader, ReadsFieldsNotLines) {
  const std::string text = FormatLiningResults(Tables(worked::W2Inputs()));
  const LiningTables t = ParseLiningResults(text, "x");
  // The same 982 fields on other lines: every field on a line of its own
  // (an empty field as an empty line), with LF only, and followed by more.
  std::string relaid;
  for (const auto& line : Lines(text))
    for (const auto& f : Split(line)) relaid += f + "\n";
  // The trailing "1,2,3" shows that fields past the last expected one are ignored. Exact equality
  // below shows that only the order of fields decides where each value lands.
  relaid += "1,2,3\n";
  const LiningTables r = ParseLiningResults(relaid, "x");
  EXPECT_EQ(r.AllowCompStress, t.AllowCompStress);
  for (int c = 1; c <= kCases; ++c)
    for (int j = 0; j < kSections; ++j) {
      for (int row = 0; row < kLoadRows; ++row) {
        EXPECT_EQ(r.MomentTable[c][row][j], t.MomentTable[c][row][j]);
        EXPECT_EQ(r.AxialTable[c][row][j], t.AxialTable[c][row][j]);
      }
      EXPECT_EQ(r.EdgeStress1[c][j], t.EdgeStress1[c][j]);
    }
}

TEST(LiningResultsReader, KeepsTheEdgeStressesOfTheAxialPass) {
  const std::string text = FormatLiningResults(Tables(worked::W1Inputs()));
  auto lines = Lines(text);
  lines[11] = "1,2";    // moments pass, case 1 section 0
  lines[121] = "3,4";   // axial pass, case 1 section 0
  std::string changed;
  for (const auto& l : lines) changed += l + "\r\n";
  // The moments pass is given 1,2 and the axial pass 3,4; the stored pair must be the axial one.
  const LiningTables t = ParseLiningResults(changed, "x");
  EXPECT_EQ(*t.EdgeStress1[1][0], 3.0);
  EXPECT_EQ(*t.EdgeStress2[1][0], 4.0);
  // Empty in the axial pass: the pair holds nothing, whatever the moments
  // pass held.
  for (const char* axial : {",", ",4", "3,"}) {
    lines[121] = axial;
    changed.clear();
    for (const auto& l : lines) changed += l + "\r\n";
    const LiningTables e = ParseLiningResults(changed, "x");
    EXPECT_EQ(e.EdgeStress1[1][0], axial[0] == ',' ? std::nullopt : std::optional<double>(3.0)) << axial;
    EXPECT_EQ(e.EdgeStress2[1][0], axial[1] == '4' ? std::optional<double>(4.0) : std::nullopt) << axial;
  }
}

TEST(LiningResultsReader, RefusesADamagedFile) {
  const std::string text = FormatLiningResults(Tables(worked::W1Inputs()));
  auto lines = Lines(text);
  struct Damage { int line; const char* text; const char* named; };
  for (const Damage& d : {Damage{3, "71.0x", "第 6 项"}, Damage{1, "0.2,abc", "第 2 项"},
                          Damage{885, "1,\"2\"", "第 982 项"}, Damage{4, "nan", "第 7 项"},
                          Damage{400, "1e999", ""}}) {
    auto damaged = lines;
    damaged[d.line - 1] = d.text;
    std::string s;
    for (const auto& l : damaged) s += l + "\r\n";
    try {
      ParseLiningResults(s, "W1pemdrak.dat2");
      ADD_FAILURE() << "accepted " << d.text;
    } catch (const suite::RecordError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("成果文件“W1pemdrak.dat2”"), std::string::npos) << what;
      EXPECT_NE(what.find(d.named), std::string::npos) << what;
    }
  }
  // A short file: the last line missing.
  std::string shortText = text.substr(0, text.rfind("420.2"));
  EXPECT_THROW(ParseLiningResults(shortText, "x"), suite::RecordError);
  EXPECT_THROW(ParseLiningResults("", "x"), suite::RecordError);
}

TEST(LiningResultsReader, NamesADamagedFileAsEveryDataFileIsNamed) {
  // The field of line 3 (the sixth) replaced: what the message must show of
  // it, and must not hold raw.
  const std::string text = FormatLiningResults(Tables(worked::W1Inputs()));
  struct Damage {
    std::string field, shown, raw;
  };
  // One mebibyte of '7' after an "a" makes a field of 1048577 characters; the message may only
  // count them.
  const std::string megabyte(size_t{1} << 20, '7');
  for (const Damage& d : std::vector<Damage>{
           {"\x1b[2J\x1b]0;x\a1", "\\u001B[2J\\u001B]0;x\\u00071", "\x1b"},  // escape sequences, a bell
           {"1\u202E5", "1\\u202E5", "\u202E"},                              // right-to-left override
           {"a" + megabyte, "（共 1048577 个字符）", megabyte.substr(0, 100)},
       }) {
    std::string damaged = text;
    const size_t at = damaged.find("\r\n", damaged.find("\r\n") + 2) + 2;
    damaged.replace(at, damaged.find("\r\n", at) - at, d.field);
    try {
      ParseLiningResults(damaged, "W1\u200Bpemdrak.dat2");
      ADD_FAILURE() << "accepted " << d.shown;
    } catch (const suite::RecordError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("第 6 项"), std::string::npos) << what;
      EXPECT_NE(what.find("W1\\u200Bpemdrak.dat2"), std::string::npos) << what;
      EXPECT_NE(what.find(d.shown), std::string::npos) << what;
      EXPECT_EQ(what.find(d.raw), std::string::npos) << what;
      // The 300-byte cap also fails if any sizeable part of the long field is copied into the
      // message.
      EXPECT_LT(what.size(), 300u);
    }
  }
  // A short file in the words of every data file, naming it a results file.
  const std::string shortText = "0.2,1\r\n3\r\n";
  std::string shared;
  try {
    // The shared record parser is given the results file's field count, empty-lines-as-fields and
    // the results role. Its message is the wording a short results file must get.
    suite::ParseRecord(shortText, kResultsFields, "W1pemdrak.dat2", suite::EmptyLines::AreFields,
                       suite::msg::FileRole::Results);
  } catch (const suite::RecordError& e) {
    shared = e.what();
  }
  ASSERT_NE(shared, "");
  try {
    ParseLiningResults(shortText, "W1pemdrak.dat2");
    ADD_FAILURE() << "accepted a short file";
  } catch (const suite::RecordError& e) {
    // Byte-for-byte equality ties the results reader's short-file report to the shared parser's.
    EXPECT_EQ(std::string(e.what()), shared);
  }
}

// Each test gets a fresh folder from mkdtemp, removed with everything in it after the test.
class LiningResultsFileIo : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/pemdrak_results_XXXXXX";
    dir_ = mkdtemp(tmpl);
  }
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  std::string dir_;
};

TEST_F(LiningResultsFileIo, WritesAndReadsTheFile) {
  const LiningTables t = Tables(worked::W2Inputs());
  const std::string path = Path("W2pemdrak.dat2");
  WriteLiningResults(path, t);
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  // Read in binary so the CR LF endings reach the comparison as written.
  EXPECT_EQ(ss.str(), FormatLiningResults(t));
  const LiningTables back = ReadLiningResults(path);
  EXPECT_EQ(back.X1[4], ParseLiningResults(ss.str(), path).X1[4]);
}

// Reported as the results file, by the words every data file's failure
// has.
TEST_F(LiningResultsFileIo, MissingFileAndFailedWriteAreReported) {
  const auto reported = [](const std::function<void()>& fails) {
    try {
      fails();
    } catch (const suite::RecordError& e) {
      return std::string(e.what());
    }
    return std::string("no failure");
  };
  EXPECT_EQ(reported([&] { ReadLiningResults(Path("none.dat2")); }),
            suite::msg::FileMissing(Path("none.dat2"), suite::msg::FileRole::Results));
  // rfind at position 0 tests that the message begins with the results-file wording.
  EXPECT_EQ(reported([&] { ReadLiningResults(Path("none.dat2")); }).rfind("成果文件“", 0), 0u);
  // A failed write leaves the earlier file whole.
  const LiningTables t = Tables(worked::W1Inputs());
  const std::string path = Path("W1pemdrak.dat2");
  WriteLiningResults(path, t);
  // Root ignores folder permissions, so this runs only for other users. Write permission is taken
  // off the folder for one write, then restored so the read and cleanup can work.
  if (geteuid() != 0) {
    chmod(dir_.c_str(), 0555);
    EXPECT_THROW(WriteLiningResults(path, Tables(worked::W2Inputs())), suite::RecordError);
    chmod(dir_.c_str(), 0755);
    // The earlier W1 file must still read as W1's tables after the refused W2 write.
    EXPECT_EQ(*ReadLiningResults(path).X1[1], *ParseLiningResults(FormatLiningResults(t), "x").X1[1]);
  }
  // A parent folder that does not exist must also be reported as a results-file failure.
  EXPECT_EQ(reported([&] { WriteLiningResults(Path("no/such/x.dat2"), t); }).rfind("成果文件“", 0), 0u);
  // A folder in the file's place.
  ASSERT_EQ(mkdir(Path("D.dat2").c_str(), 0755), 0);
  EXPECT_EQ(reported([&] { WriteLiningResults(Path("D.dat2"), t); }),
            "“" + Path("D.dat2") + "”不是成果文件（它是文件夹）");
}
