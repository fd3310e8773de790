// The block-load text, the text fields ho and phi and the opening-count rule.
// (The record of ostrel.dat is its box table's, and the block-load file is
// read back by the block boxes' table: forms_test.)
#include <gtest/gtest.h>

#include "core/fault.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "testing/calc_testing.h"
#include "worked_cases.h"

using namespace ostrel;

namespace {

void Counts(ostrelmain& m, float pier, float wall, float slab) {
  m.BlockCount[kPier] = pier;
  m.BlockCount[kWall] = wall;
  m.BlockCount[kSlab] = slab;
}

using ostrel::worked::StoreBlocks;

}  // namespace

TEST(FormatNumberText, NoZeroBeforeThePointAndTheSignKept) {
  struct Case { float x; const char* text; };
  for (Case c : {Case{125.5f, "125.5"}, {0.5f, ".5"}, {-0.25f, "-.25"}, {0.0f, "0"}, {-0.0f, "0"},
                 {-3.0f, "-3"}, {40.0f, "40"}, {0.50f, ".5"}, {-6.08f, "-6.08"}, {0.07f, ".07"},
                 {1234567.0f, "1234567"}, {0.0001234f, ".0001234"}, {-1e-5f, "-1E-05"},
                 {12345678.0f, "1.234568E+07"}, {-0.999f, "-.999"}})
    EXPECT_EQ(FormatNumberText(c.x), c.text) << c.x;
}

TEST(TextFields, ThatAreNotNumbersFailOnlyWhereUsed) {
  ostrelmain m;
  m.ho = {"abc"};
  m.phi = {" "};
  try {
    GroundwaterDepth(m);
    FAIL();
  } catch (const suite::ConversionFault& e) {
    EXPECT_EQ(e.value(), suite::ValueId(&ostrelmain::ho));
  }
  EXPECT_THROW(FrictionAngle(m), suite::ConversionFault);
  m.ho = {"1.50"};
  EXPECT_DOUBLE_EQ(GroundwaterDepth(m), 1.5);
}

TEST(OpeningCountRule, PierValuesFollowTheNumberOfOpenings) {
  // The texts the form reads them from, half typed ones included, are
  // OstrelForms.OpeningCountRuleActsOnOneToFiveAndNeverFails.
  struct Case { double openings; std::optional<double> piers, pierThickness, pierBlocks; };
  const std::optional<double> keep;
  for (Case c : {Case{1, 0.0, 0.0, 0.0}, {2, 1.0, keep, keep}, {3, 2.0, keep, keep}, {4, 3.0, keep, keep},
                 {5, 4.0, keep, keep}, {6, keep, keep, keep}, {0, keep, keep, keep}, {2.5, keep, keep, keep},
                 {-1, keep, keep, keep}}) {
    const PierValues p = OpeningCountRule(c.openings);
    EXPECT_EQ(p.piers, c.piers) << c.openings;
    EXPECT_EQ(p.pierThickness, c.pierThickness) << c.openings;
    EXPECT_EQ(p.pierBlocks, c.pierBlocks) << c.openings;
  }
}

// A count is a whole number its table holds: the openings 1 to 5, the
// blocks of a kind 0 (none) to 7, whether or not there are piers.
TEST(Counts, WholeNumbersTheirTablesHold) {
  const std::string openings = suite::msg::WholeNumberFrom(1, 5), blocks = suite::msg::WholeNumberFrom(0, 7);
  ostrelmain m;
  for (float n : {1.0f, 2.0f, 5.0f}) {
    m.n = n;
    EXPECT_EQ(OpeningCountMust(m), std::nullopt) << n;
  }
  for (float n : {0.0f, -0.0f, -1.0f, 0.5f, 5.5f, 6.0f, 1e9f, -1e9f}) {
    m.n = n;
    EXPECT_EQ(OpeningCountMust(m), openings) << n;
  }
  for (ElementKind kind : {kPier, kWall, kSlab})
    for (float piers : {0.0f, 1.0f, 4.0f}) {
      m.ElementCount[kPier] = piers;
      for (float count : {0.0f, -0.0f, 1.0f, 3.0f, 7.0f}) {
        m.BlockCount[kind] = count;
        EXPECT_EQ(BlockCountMust(m, kind), std::nullopt) << KindName(kind) << " " << count << " with " << piers;
      }
      for (float count : {-1.0f, -2.0f, 0.5f, 3.7f, 7.5f, 8.0f, 9.0f, 1e9f, -1e9f}) {
        m.BlockCount[kind] = count;
        EXPECT_EQ(BlockCountMust(m, kind), blocks) << KindName(kind) << " " << count << " with " << piers;
      }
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
  StoreBlocks(m, {{{1, "120.5", "-1.5"}, {2, "80", "0.25"}}, {{1, "300", "0"}}, {{1, "950.75", "0.5"}}});
  EXPECT_EQ(BlockLoadFileText(m), "120.5,-1.5\r\n80,.25\r\n300,0\r\n950.75,.5\r\n");

  // No piers: the file begins with the wall lines.
  Counts(m, 0, 1, 1);
  EXPECT_EQ(BlockLoadFileText(m), "300,0\r\n950.75,.5\r\n");

  // A kind without blocks has no lines, wherever it stands; with none at
  // all the file is empty.
  Counts(m, 2, 0, 1);
  EXPECT_EQ(BlockLoadFileText(m), "120.5,-1.5\r\n80,.25\r\n950.75,.5\r\n");
  Counts(m, 2, 1, 0);
  EXPECT_EQ(BlockLoadFileText(m), "120.5,-1.5\r\n80,.25\r\n300,0\r\n");
  Counts(m, 0, 0, 0);
  EXPECT_EQ(BlockLoadFileText(m), "");

  // A block above the count is not written.
  Counts(m, 1, 1, 1);
  EXPECT_EQ(BlockLoadFileText(m), "120.5,-1.5\r\n300,0\r\n950.75,.5\r\n");
}

TEST(BlockLoads, CountsBeyondTheTableAreAFaultNotAnOverrun) {
  ostrelmain m;
  Counts(m, 0, 8, 1);
  m.SlabLength = 10;
  EXPECT_THROW(SluiceStability(m), suite::CalcFault);
  EXPECT_THROW(BlockLoadFileText(m), suite::CalcFault);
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
    EXPECT_EQ(suite::test_support::Shown(s.moment, 2), s.text) << s.moment;
}
