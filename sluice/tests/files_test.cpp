// The sluice's two data files, the block-load text and the opening-count rule.
#include <gtest/gtest.h>

#include "calc/fault.h"
#include "calc/numtext.h"
#include "calc/ostrel_calc.h"
#include "testing/calc_testing.h"

using namespace ostrel;

namespace {

class SluiceFiles : public suite::test_support::ScratchFolder {};

void Counts(ostrelmain& m, float pier, float wall, float slab) {
  m.BlockCount[kPier] = pier;
  m.BlockCount[kWall] = wall;
  m.BlockCount[kSlab] = slab;
}

BlockBoxes Boxes(BlockTexts pier, BlockTexts wall, BlockTexts slab) { return {pier, wall, slab}; }

}  // namespace

TEST(FormatNumberText, NoZeroBeforeThePointAndTheSignKept) {
  struct Case { float x; const char* text; };
  for (Case c : {Case{125.5f, "125.5"}, {0.5f, ".5"}, {-0.25f, "-.25"}, {0.0f, "0"}, {-0.0f, "0"},
                 {-3.0f, "-3"}, {40.0f, "40"}, {0.50f, ".5"}, {-6.08f, "-6.08"}, {0.07f, ".07"},
                 {1234567.0f, "1234567"}, {0.0001234f, ".0001234"}, {-1e-5f, "-1E-05"},
                 {12345678.0f, "1.234568E+07"}, {-0.999f, "-.999"}})
    EXPECT_EQ(FormatNumberText(c.x), c.text) << c.x;
}

TEST(SluiceData, RecordOrderWithTheTwoTextFields) {
  ostrelmain m;
  m.n = 2, m.Bo = 4, m.B = 10.8f, m.D = 0.9f, m.ElementCount[kPier] = 1, m.B1 = 1, m.gamma = 20;
  m.B2 = 0.9f, m.H = 5, m.f = 0.35f, m.L1 = 6, m.L2 = 8, m.h1 = 4.5f, m.h2 = 4.1f, m.W1 = 20, m.W2 = 18;
  Counts(m, 3, 3, 2);
  m.K = 1.2f;
  m.ho = {"1.50"};  // kept as typed, trailing zero and all
  m.phi = {" 26"};
  const std::string line = suite::FormatRecord(SluiceData(m));
  EXPECT_EQ(line, "2,4,10.8,0.9,1,1,20,0.9,5,\"1.50\",0.35,6,8,4.5,4.1,20,18,3,3,2,1.2,\" 26\"\r\n");

  ostrelmain back;
  StoreSluiceData(back, suite::SplitFields(line));
  EXPECT_EQ(suite::FormatRecord(SluiceData(back)), line);
  EXPECT_EQ(back.ho.text, "1.50");
  EXPECT_EQ(back.BlockCount[kWall], 3);
  EXPECT_EQ(back.BlockCount[kSlab], 2);
  EXPECT_EQ(back.ElementCount[kWall], 0);  // set by the compute press, not the file
  EXPECT_DOUBLE_EQ(GroundwaterDepth(back), 1.5);
}

TEST(SluiceData, TextFieldsThatAreNotNumbersFailOnlyWhereUsed) {
  ostrelmain m;
  m.ho = {"abc"};
  m.phi = {" "};
  EXPECT_NO_THROW(suite::FormatRecord(SluiceData(m)));
  try {
    GroundwaterDepth(m);
    FAIL();
  } catch (const suite::ConversionFault& e) {
    EXPECT_EQ(e.box(), kBoxHo);
  }
  EXPECT_THROW(FrictionAngle(m), suite::ConversionFault);
}

TEST(OpeningCountRule, PierBoxesFollowTheNumberOfOpenings) {
  struct Case { const char* text4; const char* text5; const char* text6; const char* text34; };
  const char* keep = nullptr;
  for (Case c : {Case{"1", "0", "0", "0"}, {"2", "1", keep, keep}, {"3", "2", keep, keep},
                 {"4", "3", keep, keep}, {"5", "4", keep, keep}, {" 4 ", "3", keep, keep},
                 {"4.0", "3", keep, keep}, {"6", keep, keep, keep}, {"0", keep, keep, keep},
                 {"2.5", keep, keep, keep}, {"-1", keep, keep, keep},
                 // Half typed or emptied while the engineer changes it.
                 {"", keep, keep, keep}, {" ", keep, keep, keep}, {"-", keep, keep, keep},
                 {".", keep, keep, keep}, {"3a", keep, keep, keep}, {"1e", keep, keep, keep}}) {
    const OpeningCountTexts t = OpeningCountRule(c.text4);
    auto same = [](const std::optional<std::string>& got, const char* want) {
      return want ? got == std::string(want) : !got.has_value();
    };
    EXPECT_TRUE(same(t.Text5, c.text5)) << '"' << c.text4 << '"';
    EXPECT_TRUE(same(t.Text6, c.text6)) << '"' << c.text4 << '"';
    EXPECT_TRUE(same(t.Text34, c.text34)) << '"' << c.text4 << '"';
  }
}

TEST(BlockRows, WholePartOfTheCountAndNoMoreThanTheTableHolds) {
  ostrelmain m;
  struct Case { float count; int rows; };
  for (Case c : {Case{0, 0}, {-2, 0}, {0.5f, 0}, {1, 1}, {3.7f, 3}, {7, 7}, {7.9f, 7}}) {
    m.BlockCount[kWall] = c.count;
    EXPECT_EQ(BlockRows(m, kWall), c.rows) << c.count;
  }
  for (float count : {8.0f, 9.0f, 10.0f, 1e9f}) {
    m.BlockCount[kPier] = count;
    EXPECT_THROW(BlockRows(m, kPier), suite::CalcFault) << count;
  }
}

TEST(BlockLoads, FileOfTheExampleBlocks) {
  // Pier blocks 2, wall blocks 1, slab blocks 1.
  ostrelmain m;
  Counts(m, 2, 1, 1);
  m.SlabLength = 10, m.L1 = 4;
  StoreBlockLoads(m, Boxes({{"120.5", "80"}, {"-1.5", "0.25"}}, {{"300"}, {"0"}}, {{"950.75"}, {"0.5"}}));
  EXPECT_EQ(BlockLoadFileText(m), "120.5,-1.5\r\n80,.25\r\n300,0\r\n950.75,.5\r\n");

  // No piers: the file begins with the wall lines.
  Counts(m, 0, 1, 1);
  StoreBlockLoads(m, Boxes({}, {{"300"}, {"0"}}, {{"950.75"}, {"0.5"}}));
  EXPECT_EQ(BlockLoadFileText(m), "300,0\r\n950.75,.5\r\n");
}

TEST(BlockLoads, BoxThatIsNotANumberNamesItself) {
  ostrelmain m;
  Counts(m, 1, 2, 1);
  m.SlabLength = 10;
  try {
    StoreBlockLoads(m, Boxes({{"1"}, {"0"}}, {{"300", " "}, {"0", "1"}}, {{"950.75"}, {"0.5"}}));
    FAIL();
  } catch (const suite::ConversionFault& e) {
    EXPECT_EQ(e.box(), "闸墙分块 2 的作用力 P");
    EXPECT_EQ(e.text(), " ");
  }
  // A block above the count is not read at all.
  EXPECT_NO_THROW(StoreBlockLoads(m, Boxes({{"1", "x"}, {"0", "x"}}, {{"300", "2"}, {"0", "1"}},
                                           {{"950.75"}, {"0.5"}})));
}

TEST(BlockLoads, CountsBeyondTheTableAreAFaultNotAnOverrun) {
  ostrelmain m;
  Counts(m, 0, 8, 1);
  m.SlabLength = 10;
  BlockTexts eight{std::vector<std::string>(8, "1"), std::vector<std::string>(8, "0")};
  EXPECT_THROW(StoreBlockLoads(m, Boxes({}, eight, {{"1"}, {"0"}})), suite::CalcFault);
  EXPECT_THROW(BlockLoadFileText(m), suite::CalcFault);
}

TEST_F(SluiceFiles, BlockFileWrittenAndReadBackByTheCountsThenCurrent) {
  ostrelmain m;
  Counts(m, 2, 1, 1);
  m.SlabLength = 10, m.L1 = 4;
  StoreBlockLoads(m, Boxes({{"120.5", "80"}, {"-1.5", "0.25"}}, {{"300"}, {"0"}}, {{"950.75"}, {"1e-5"}}));
  WriteBlockLoadFile(Path("pjostrel2.dat"), m);
  EXPECT_EQ(Get("pjostrel2.dat"), "120.5,-1.5\r\n80,.25\r\n300,0\r\n950.75,1E-05\r\n");

  ostrelmain back;
  Counts(back, 2, 1, 1);
  ReadBlockLoadFile(Path("pjostrel2.dat"), back);
  for (int kind : {kPier, kWall, kSlab}) {
    EXPECT_EQ(back.BlockForce[kind], m.BlockForce[kind]) << kind;
    EXPECT_EQ(back.BlockArm[kind], m.BlockArm[kind]) << kind;
  }
  EXPECT_EQ(suite::NumToText(back.BlockArm[kPier][2]), "0.25");  // shown back with its zero

  // Changed counts shift the lines between the kinds.
  ostrelmain shifted;
  Counts(shifted, 1, 2, 1);
  ReadBlockLoadFile(Path("pjostrel2.dat"), shifted);
  EXPECT_EQ(shifted.BlockForce[kWall][1], 80.0f);
  EXPECT_EQ(shifted.BlockForce[kWall][2], 300.0f);
}

TEST_F(SluiceFiles, MissingOrShortBlockFileIsReported) {
  ostrelmain m;
  Counts(m, 2, 1, 1);
  EXPECT_THROW(ReadBlockLoadFile(Path("noneostrel2.dat"), m), suite::RecordError);
  Put("shortostrel2.dat", "120.5,-1.5\r\n80,.25\r\n300,0\r\n950.75\r\n");
  EXPECT_THROW(ReadBlockLoadFile(Path("shortostrel2.dat"), m), suite::RecordError);
  Put("emptyostrel2.dat", "");
  EXPECT_THROW(ReadBlockLoadFile(Path("emptyostrel2.dat"), m), suite::RecordError);
  // Nothing counted: nothing to read, an empty file will do.
  Counts(m, 0, 0, 0);
  EXPECT_NO_THROW(ReadBlockLoadFile(Path("emptyostrel2.dat"), m));
  Counts(m, 0, 9, 0);
  EXPECT_THROW(ReadBlockLoadFile(Path("emptyostrel2.dat"), m), suite::CalcFault);
}

TEST(MomentTables, SectionsShownForTheNumberOfOpenings) {
  struct Case { float n; int last; };
  for (Case c : {Case{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {0, -1}, {6, -1}, {2.5f, -1}, {-1, -1}}) {
    const std::optional<int> last = MomentTableLastSection(c.n);
    EXPECT_EQ(last.value_or(-1), c.last) << c.n;
  }
  // The tables show RoundN(x, 2) of the 4-byte moments.
  struct Shown { float moment; const char* text; };
  for (Shown s : {Shown{-12.346f, "-12.35"}, {0.004f, "0"}, {7.1f, "7.1"}})
    EXPECT_EQ(suite::NumToText(suite::RoundN(s.moment, 2)), s.text) << s.moment;
}
