// The sluice forms driven in-process: every input box, the block tables
// included, refuses bad text with a message naming it and writes no file;
// the opening-count rule never fails; the guard returns silently after the
// data file; zero divisors and counts beyond the tables are reported and
// keep no results; missing or short files are reported; no box ever shows
// inf or nan.
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/messages.h"
#include "core/numtext.h"
#include "forms/ostrel_form_classes.h"
#include "forms/ostrel_forms.h"
#include "shell/crack_form.h"
#include "testing/form_harness.h"
#include "worked_cases.h"

namespace {

using ostrel::Globals;
using ostrel::Member;
using ostrel::ostrelmain;
using suite::testing::Entry;
using suite::testing::kBadTexts;

using ostrel::worked::W1;

// A run's typed boxes as the harness types them.
std::vector<Entry> Entries(const std::vector<std::pair<std::string, std::string>>& boxes) {
  std::vector<Entry> entries;
  for (const auto& [box, text] : boxes) entries.push_back({QString::fromStdString(box), QString::fromStdString(text)});
  return entries;
}
// A run's blocks in the boxes of their tables: pier Text3/Text4, side wall
// Text1/Text2, slab Text5/Text6.
std::vector<Entry> BlockEntries(const ostrel::worked::Blocks& blocks) {
  std::vector<Entry> entries;
  for (auto [typed, P, S] : {std::tuple{&blocks.pier, "Text3", "Text4"}, std::tuple{&blocks.wall, "Text1", "Text2"},
                             std::tuple{&blocks.slab, "Text5", "Text6"}})
    for (const ostrel::worked::TypedBlock& b : *typed) {
      entries.push_back({Member(P, b.number), QString::fromStdString(b.P)});
      entries.push_back({Member(S, b.number), QString::fromStdString(b.S)});
    }
  return entries;
}
// The grade option of a run's grade.
QString GradeOption(const std::string& grade) {
  const std::pair<const char*, const char*> options[] = {
      {"C15", "Option1"}, {"C20", "Option2"}, {"C25", "Option3"}, {"C30", "Option4"}};
  for (const auto& [name, option] : options)
    if (grade == name) return QString::fromLatin1(option);
  return {};
}

// The basic data of the worked case W1 (Text4 first), grade C25, its record,
// its block loads and their file.
const std::vector<Entry> kW1 = Entries(W1().boxes);
const char* const kW1Record = W1().ostrelDat;
const std::vector<Entry> kW1Blocks = BlockEntries(W1().blocks);
const char* const kW1BlockFile = W1().ostrel2Dat;

// What the compute of ostrelform4 keeps.
auto WallAndLoads(const ostrelmain& m) {
  return std::tuple(m.WallMomentK, m.WallMomentD, m.WallSteelAs, m.WallSteelRatio, m.WallThickness, m.SlabLength,
                    m.WaterThrust, m.SeepageThrustUp, m.SeepageThrustDown, m.WaterWeight, m.UpliftTriangle,
                    m.UpliftRectangle, m.SillUplift, m.GateThrust, m.GateThrustMoment);
}
auto Inputs(const ostrelmain& m) {
  return std::tuple(m.n, m.Bo, m.B, m.D, m.ElementCount, m.B1, m.gamma, m.B2, m.H, m.f, m.L1, m.L2, m.h1, m.h2, m.W1,
                    m.W2, m.BlockCount, m.K, m.ho.text, m.phi.text);
}
// What the compute of ostrelform5 keeps.
auto Stability(const ostrelmain& m) {
  return std::tuple(m.BlockForce, m.BlockArm, m.KindForce, m.KindMoment, m.BasePressure, m.BasePressureW, m.TotalForce,
                    m.TotalMoment, m.TotalForceW, m.TotalMomentW, m.SlidingFactor);
}
// What the load step of ostrelform6 keeps.
auto Strip(const ostrelmain& m) {
  return std::tuple(m.UnbalancedShear, m.StripLoad, m.StripPointLoad, m.SlabMomentK, m.SlabMomentD, m.SlabMkMax,
                    m.SlabMkMin, m.SlabMdMax, m.SlabMdMin, m.SlabTopAs, m.SlabTopRatio, m.SlabBottomAs,
                    m.SlabBottomRatio);
}

// The block boxes of a table: P and S of blocks 1..count.
std::vector<QString> BlockBoxes(const char* P, const char* S, int count) {
  std::vector<QString> boxes;
  for (int i = 1; i <= count; ++i) boxes.insert(boxes.end(), {Member(P, i), Member(S, i)});
  return boxes;
}

class OstrelForms : public suite::testing::FormTest {
 protected:
  OstrelForms() : FormTest(ostrel::kProgram, [] { Globals() = ostrelmain{}; }) {}

  // The program-wide values set by a test stand for those of a good run
  // through the whole chain.
  void KeepAsComputed() {
    for (const char* step : {"ostrelform4", "ostrelform5", "ostrelform6"}) shell->keepResults(step);
  }

  // ostrelform4 with the basic data of W1 and grade C25.
  suite::FormBase* TypeW1(const std::vector<Entry>& changes = {}) {
    suite::FormBase* f = Show("ostrelform4");
    Fill(f, kW1);
    Fill(f, changes);
    Click(f, "Option3");
    return f;
  }
  // W1 computed on ostrelform4: ostrelform5 opens.
  suite::FormBase* BlocksOfW1(const std::vector<Entry>& changes = {}) {
    Click(TypeW1(changes), "Command3");
    EXPECT_FALSE(TakeMessage()) << LastMessage().toStdString();
    suite::FormBase* f = Open("ostrelform5");
    EXPECT_NE(f, nullptr);
    return f;
  }
  // W1 through ostrelform5: ostrelform6 opens.
  // The message of ostrelform6's load step is left to the caller.
  suite::FormBase* StripOfW1(const std::vector<Entry>& changes = {}) {
    suite::FormBase* f = BlocksOfW1(changes);
    Fill(f, kW1Blocks);
    Click(f, "Command3");
    QCoreApplication::processEvents();
    return Open("ostrelform6");
  }
  QString Label(suite::FormBase* f, const QString& name) const { return f->findChild<QLabel*>(name)->text(); }
  // The block press of ostrelform5 (`f5`, W1's blocks typed) that faults in
  // the strip analysis or the slab design, which ostrelform6 computes as it
  // loads: the message names `fault` (any fault where empty), and the press
  // keeps nothing, the stability neither, whose pages do not open; the
  // block loads stay open with their boxes, their file written.
  void ExpectBlockPressKeepsNothing(suite::FormBase* f5, const std::string& what, const std::string& fault = {}) {
    ASSERT_NE(f5, nullptr) << what;
    Fill(f5, kW1Blocks);
    const ostrelmain before = Globals();
    for (int press = 1; press <= 2; ++press) {
      Click(f5, "Command3");
      EXPECT_TRUE(TakeMessage()) << what;
      EXPECT_TRUE(LastMessage().contains(QString::fromStdString(fault))) << what << ": " << LastMessage().toStdString();
      EXPECT_EQ(Open("ostrelform5"), f5) << what;
      for (const char* page : {"ostrelform6", "ostrelform8", "Form2"}) {
        EXPECT_EQ(Open(page), nullptr) << what << ": " << page;
        EXPECT_FALSE(shell->resultsCurrent(QString::fromUtf8(page))) << what << ": " << page;
      }
      EXPECT_EQ(Stability(Globals()), Stability(before)) << what;
      EXPECT_EQ(Strip(Globals()), Strip(before)) << what;
      EXPECT_EQ(ReadFile("ostrel2.dat"), kW1BlockFile) << what;
      ExpectNoInfNan(f5);
    }
  }
};

TEST_F(OstrelForms, EveryBasicDataBoxRefusesBadTextWritesNothingAndOpensNothing) {
  suite::FormBase* f = TypeW1();
  const ostrelmain before = Globals();
  ExpectTableRefuses(f, "Command3", ostrel::BasicDataInputs(), "ostrel.dat", {}, [&](const std::string& where) {
    EXPECT_EQ(Inputs(Globals()), Inputs(before)) << where;
    EXPECT_EQ(WallAndLoads(Globals()), WallAndLoads(before)) << where;
    EXPECT_EQ(Open("ostrelform5"), nullptr) << where;
  });
  // The boxes as they were compute and write the worked record.
  Click(f, "Command3");
  EXPECT_FALSE(TakeMessage());
  EXPECT_EQ(ReadFile("ostrel.dat"), kW1Record);
  EXPECT_NE(Open("ostrelform5"), nullptr);
}

// The record of ostrel.dat is the basic data's box table's: the fields in
// their order with ho and phi between quotes as typed, read back whole.
TEST(SluiceRecords, FieldOrderWithTheTwoTextFieldsAndRoundTrip) {
  using namespace ostrel;
  const suite::BoxTable<ostrelmain>& table = BasicDataInputs();
  ostrelmain m;
  m.n = 2, m.Bo = 4, m.B = 10.8f, m.D = 0.9f, m.ElementCount[kPier] = 1, m.B1 = 1, m.gamma = 20;
  m.B2 = 0.9f, m.H = 5, m.f = 0.35f, m.L1 = 6, m.L2 = 8, m.h1 = 4.5f, m.h2 = 4.1f, m.W1 = 20, m.W2 = 18;
  m.BlockCount[kPier] = 3, m.BlockCount[kWall] = 3, m.BlockCount[kSlab] = 2;
  m.K = 1.2f;
  m.ho = {"1.50"};  // kept as typed, trailing zero and all
  m.phi = {" 26"};
  const std::string line = suite::FormatRecord(suite::Record(table, m));
  EXPECT_EQ(line, "2,4,10.8,0.9,1,1,20,0.9,5,\"1.50\",0.35,6,8,4.5,4.1,20,18,3,3,2,1.2,\" 26\"\r\n");

  ostrelmain back;
  suite::ReadRecord(table, back, suite::SplitFields(line));
  EXPECT_EQ(suite::FormatRecord(suite::Record(table, back)), line);
  EXPECT_EQ(back.ho.text, "1.50");
  EXPECT_EQ(back.BlockCount[kWall], 3);
  EXPECT_EQ(back.BlockCount[kSlab], 2);
  EXPECT_EQ(back.ElementCount[kWall], 0);  // set by the compute press, not the file
  EXPECT_DOUBLE_EQ(GroundwaterDepth(back), 1.5);

  // Texts that are not numbers are written as typed: they fail where used.
  m.ho = {"abc"};
  m.phi = {" "};
  EXPECT_NO_THROW(suite::FormatRecord(suite::Record(table, m)));
}

// Both worked cases through the forms: the record of the basic data and the
// block loads, each file byte for byte.
TEST_F(OstrelForms, TheWorkedCasesWriteBothDataFilesByteForByte) {
  for (const ostrel::worked::WorkedCase* run : {&W1(), &ostrel::worked::W2()}) {
    suite::FormBase* f4 = Show("ostrelform4");
    Fill(f4, Entries(run->boxes));
    Click(f4, GradeOption(run->grade));
    Click(f4, "Command3");
    EXPECT_FALSE(TakeMessage()) << run->name << ": " << LastMessage().toStdString();
    EXPECT_EQ(ReadFile("ostrel.dat"), run->ostrelDat) << run->name;
    suite::FormBase* f5 = Open("ostrelform5");
    ASSERT_NE(f5, nullptr) << run->name;
    Fill(f5, BlockEntries(run->blocks));
    Click(f5, "Command3");
    EXPECT_FALSE(TakeMessage()) << run->name << ": " << LastMessage().toStdString();
    EXPECT_EQ(ReadFile("ostrel2.dat"), run->ostrel2Dat) << run->name;
    EXPECT_EQ(Open("ostrelform5"), nullptr) << run->name;
    Close("ostrelform6");
  }
}

TEST_F(OstrelForms, HoAndPhiAreWrittenAsTypedAndRefusedWhereTheWallUsesThem) {
  for (const auto& [box, name] : {std::pair{"Text11", "ho"}, {"Text7", "土的内摩擦角"}}) {
    suite::FormBase* f = TypeW1({{box, "3,5"}});
    const ostrelmain before = Globals();
    Click(f, "Command3");
    EXPECT_TRUE(TakeMessage()) << box;
    EXPECT_TRUE(LastMessage().contains(QString::fromUtf8(name))) << LastMessage().toStdString();
    // Named as the box table names every box: quantity, symbol and control.
    EXPECT_EQ(LastMessage().toStdString(), suite::msg::BadBox(f->boxLabel(box).toStdString(), "3,5"));
    EXPECT_TRUE(ReadFile("ostrel.dat").contains("\"3,5\"")) << box;
    EXPECT_EQ(WallAndLoads(Globals()), WallAndLoads(before)) << box;
    EXPECT_EQ(Open("ostrelform5"), nullptr) << box;
    Type(f, box, box == std::string("Text11") ? "3" : "26");
  }
}

TEST_F(OstrelForms, WithoutAGradeThePressWritesTheFileSetsTheWallsAndStopsSilently) {
  suite::FormBase* f = Show("ostrelform4");
  Fill(f, kW1);
  Click(f, "Command3");
  EXPECT_FALSE(TakeMessage());
  EXPECT_EQ(ReadFile("ostrel.dat"), kW1Record);
  EXPECT_EQ(Globals().ElementCount[ostrel::kWall], 2);
  EXPECT_EQ(Globals().WallWidth, 0.9f);
  EXPECT_EQ(Globals().n, 2);
  EXPECT_EQ(Globals().WallMomentK, 0);
  EXPECT_EQ(Open("ostrelform5"), nullptr);
}

TEST_F(OstrelForms, OpeningCountRuleActsOnOneToFiveAndNeverFails) {
  suite::FormBase* f = Show("ostrelform4");
  Fill(f, {{"Text5", "7"}, {"Text6", "1.2"}, {"Text34", "4"}});
  struct Step {
    const char* text4;
    const char *text5, *text6, *text34;
  };
  // Half-typed and emptied texts change nothing and show nothing.
  const Step steps[] = {{"4", "3", "1.2", "4"},   {"6", "3", "1.2", "4"}, {"2.5", "3", "1.2", "4"},
                        {"", "3", "1.2", "4"},    {"-", "3", "1.2", "4"}, {"2.", "1", "1.2", "4"},
                        {"abc", "1", "1.2", "4"}, {"1", "0", "0", "0"},   {"5", "4", "0", "0"},
                        // A number as the strict reading takes it; blanks and
                        // half-typed numbers are none.
                        {" 4 ", "3", "0", "0"},   {"4.0", "3", "0", "0"}, {" ", "3", "0", "0"},
                        {".", "3", "0", "0"},     {"3a", "3", "0", "0"},  {"1e", "3", "0", "0"}};
  for (const Step& s : steps) {
    Type(f, "Text4", s.text4);
    EXPECT_FALSE(TakeMessage()) << s.text4;
    EXPECT_EQ(Texts(f, {"Text5", "Text6", "Text34"}), (std::vector<QString>{s.text5, s.text6, s.text34})) << s.text4;
  }
}

TEST_F(OstrelForms, ExistingProjectReadsBothFilesBackIntoTheBoxes) {
  // ho typed with a trailing zero comes back as typed; the numbers in their
  // shortest form; a block typed 0.50 is written .5 and shown back as 0.5.
  suite::FormBase* f4 = TypeW1({{"Text11", "3.00"}, {"Text1", "4.0"}});
  Click(f4, "Command3");
  suite::FormBase* f5 = Open("ostrelform5");
  ASSERT_NE(f5, nullptr);
  Fill(f5, kW1Blocks);
  Fill(f5, {{"Text4(1)", "0.50"}});
  Click(f5, "Command3");
  EXPECT_FALSE(TakeMessage());
  EXPECT_TRUE(ReadFile("ostrel2.dat").startsWith("1527,.5\r\n"));
  for (const char* form : {"ostrelform4", "ostrelform6"}) Open(form)->close();
  QCoreApplication::processEvents();
  Globals() = ostrelmain{};
  shell->projectChosen = suite::ProjectChoice::Existing;
  f4 = Show("ostrelform4");
  EXPECT_FALSE(TakeMessage());
  for (const auto& [box, text] : kW1) {
    const QString want = box == "Text11" ? "3.00" : text;
    EXPECT_EQ(Text(f4, box), want) << box.toStdString();
  }
  Click(f4, "Option3");
  Click(f4, "Command3");
  f5 = Open("ostrelform5");
  ASSERT_NE(f5, nullptr);
  EXPECT_FALSE(TakeMessage());
  EXPECT_EQ(Text(f5, "Text4(1)"), "0.5");
  for (const auto& [box, text] : kW1Blocks) {
    if (box != "Text4(1)") {
      EXPECT_EQ(Text(f5, box), text) << box.toStdString();
    }
  }
}

TEST_F(OstrelForms, MissingOrShortFilesAreReportedAndTheBoxesKeepTheirBlanks) {
  shell->projectChosen = suite::ProjectChoice::None;  // nothing chosen: the files are read
  suite::FormBase* f4 = Show("ostrelform4");
  EXPECT_TRUE(TakeMessage());
  EXPECT_TRUE(LastMessage().contains("ostrel.dat")) << LastMessage().toStdString();
  EXPECT_EQ(Text(f4, "Text4"), " ");
  // The basic data computed; the block file missing, then short.
  Fill(f4, kW1);
  Click(f4, "Option3");
  Click(f4, "Command3");
  EXPECT_TRUE(TakeMessage());
  EXPECT_TRUE(LastMessage().contains("ostrel2.dat")) << LastMessage().toStdString();
  suite::FormBase* f5 = Open("ostrelform5");
  ASSERT_NE(f5, nullptr);
  EXPECT_EQ(Label(f5, "Label2(3)"), "3");
  EXPECT_EQ(Text(f5, "Text3(1)"), " ");
  f5->close();
  QCoreApplication::processEvents();
  WriteFile("ostrel2.dat", "1527,.24\r\n133.5,-.93\r\n");
  Click(f4, "Command3");
  EXPECT_TRUE(TakeMessage());
  EXPECT_TRUE(LastMessage().contains("ostrel2.dat")) << LastMessage().toStdString();
  f5 = Open("ostrelform5");
  ASSERT_NE(f5, nullptr);
  EXPECT_EQ(Text(f5, "Text3(1)"), " ");
  // An empty file is short of any counted block; with no block counted
  // there is nothing to read, and an empty file will do.
  Close("ostrelform5");
  WriteFile("ostrel2.dat", "");
  for (const auto& [counts, reported] :
       {std::pair{std::vector<Entry>{}, true}, {{{"Text34", "0"}, {"Text35", "0"}, {"Text37", "0"}}, false}}) {
    Fill(f4, counts);
    Click(f4, "Command3");
    EXPECT_EQ(TakeMessage(), reported) << LastMessage().toStdString();
    if (reported) {
      EXPECT_TRUE(LastMessage().contains("ostrel2.dat")) << LastMessage().toStdString();
    }
    EXPECT_NE(Open("ostrelform5"), nullptr);
    Close("ostrelform5");
  }
}

// The block-load file holds the typed blocks by the counts of its press
// (1e-5 written as 1E-05); the load step reads it back by the counts then
// current: with the same counts the same values, with others the lines
// shift between the kinds.
TEST_F(OstrelForms, BlockFileReadBackByTheCountsThenCurrent) {
  suite::FormBase* f5 = BlocksOfW1({{"Text34", "2"}, {"Text35", "1"}, {"Text37", "1"}});
  ASSERT_NE(f5, nullptr);
  Fill(f5, {{"Text3(1)", "120.5"},
            {"Text4(1)", "-1.5"},
            {"Text3(2)", "80"},
            {"Text4(2)", "0.25"},
            {"Text1(1)", "300"},
            {"Text2(1)", "0"},
            {"Text5(1)", "950.75"},
            {"Text6(1)", "1e-5"}});
  Click(f5, "Command3");
  EXPECT_FALSE(TakeMessage()) << LastMessage().toStdString();
  EXPECT_EQ(ReadFile("ostrel2.dat"), "120.5,-1.5\r\n80,.25\r\n300,0\r\n950.75,1E-05\r\n");
  const ostrelmain written = Globals();
  Close("ostrelform6");

  shell->projectChosen = suite::ProjectChoice::Existing;
  suite::FormBase* f4 = Open("ostrelform4");
  ASSERT_NE(f4, nullptr);
  Globals().BlockForce = {};
  Globals().BlockArm = {};
  Click(f4, "Command3");
  EXPECT_FALSE(TakeMessage()) << LastMessage().toStdString();
  f5 = Open("ostrelform5");
  ASSERT_NE(f5, nullptr);
  for (int kind : {ostrel::kPier, ostrel::kWall, ostrel::kSlab}) {
    EXPECT_EQ(Globals().BlockForce[kind], written.BlockForce[kind]) << kind;
    EXPECT_EQ(Globals().BlockArm[kind], written.BlockArm[kind]) << kind;
  }
  EXPECT_EQ(Text(f5, "Text4(2)"), "0.25");  // shown back with its zero
  EXPECT_EQ(Text(f5, "Text6(1)"), "1E-05");
  Close("ostrelform5");

  Fill(f4, {{"Text34", "1"}, {"Text35", "2"}});
  Click(f4, "Command3");
  EXPECT_FALSE(TakeMessage()) << LastMessage().toStdString();
  f5 = Open("ostrelform5");
  ASSERT_NE(f5, nullptr);
  EXPECT_EQ(Texts(f5, {"Text3(1)", "Text4(1)", "Text1(1)", "Text2(1)", "Text1(2)", "Text2(2)", "Text5(1)"}),
            (std::vector<QString>{"120.5", "-1.5", "80", "0.25", "300", "0", "950.75"}));
  EXPECT_EQ(Globals().BlockForce[ostrel::kWall][1], 80.0f);
  EXPECT_EQ(Globals().BlockForce[ostrel::kWall][2], 300.0f);
}

TEST_F(OstrelForms, EveryCountedBlockBoxRefusesBadTextAndWritesNoBlockFile) {
  suite::FormBase* f = BlocksOfW1();
  Fill(f, kW1Blocks);
  const ostrelmain before = Globals();
  RemoveFile("ostrel2.dat");
  std::vector<QString> boxes = BlockBoxes("Text3", "Text4", 3);
  for (const QString& b : BlockBoxes("Text1", "Text2", 3)) boxes.push_back(b);
  for (const QString& b : BlockBoxes("Text5", "Text6", 2)) boxes.push_back(b);
  ExpectBoxesRefuse(f, "Command3", boxes, kBadTexts, [&](const std::string& where) {
    const QString box = QString::fromStdString(where.substr(0, where.find(' ')));
    EXPECT_TRUE(LastMessage().contains(box)) << where << ": " << LastMessage().toStdString();
    EXPECT_FALSE(FileExists("ostrel2.dat")) << where;
    EXPECT_EQ(Stability(Globals()), Stability(before)) << where;
    EXPECT_EQ(Open("ostrelform6"), nullptr) << where;
    EXPECT_NE(Open("ostrelform5"), nullptr) << where;
  });
  // The message names the block by its kind, number and quantity, and shows
  // what the box holds.
  Type(f, "Text1(2)", " ");
  Click(f, "Command3");
  EXPECT_TRUE(TakeMessage());
  EXPECT_EQ(f->boxLabel("Text1(2)"), "闸墙分块 2 的作用力 P（Text1(2)）");
  EXPECT_EQ(LastMessage().toStdString(), suite::msg::BadBox("闸墙分块 2 的作用力 P（Text1(2)）", " "));
  Type(f, "Text1(2)", "125.3");
  // Boxes beyond the counts are not read.
  Type(f, "Text3(4)", "abc");
  Type(f, "Text5(9)", "");
  Click(f, "Command3");
  EXPECT_FALSE(TakeMessage()) << LastMessage().toStdString();
  EXPECT_EQ(ReadFile("ostrel2.dat"), kW1BlockFile);
}

// A count is a whole number its table holds: the openings 1 to 5 of the
// moment tables, the blocks of a kind 1 to the 7 of its block table (a
// pier's 0 where there are no piers). Any other number, none, a negative, a
// fraction or one beyond its table, is refused by ostrelform4's press as a
// box that is not a number is: a message naming the box and its text and
// saying what it must hold; nothing stored, no data file written, no page
// after it shown, so that no page shows a design computed from it.
TEST_F(OstrelForms, CountsThatAreNoCountsAreRefusedByTheBasicDataPress) {
  const std::string openings = suite::msg::WholeNumberFrom(1, 5), blocks = suite::msg::WholeNumberFrom(0, 7);
  struct Case {
    std::vector<Entry> typed;  // the count's box last
    const std::string& must;
  };
  std::vector<Case> cases;
  for (const char* n : {"0", "-1", "0.5", "5.5", "6", "-0", "1e9"}) cases.push_back({{{"Text4", n}}, openings});
  for (const char* box : {"Text35", "Text34", "Text37"})
    for (const char* count : {"-1", "-2", "0.5", "3.7", "7.5", "8", "9"}) cases.push_back({{{box, count}}, blocks});
  // Without piers the piers' count is refused as any other.
  cases.push_back({{{"Text4", "1"}, {"Text34", "-1"}}, blocks});
  cases.push_back({{{"Text5", "0"}, {"Text34", "0.5"}}, blocks});
  for (const Case& c : cases) {
    const auto& [box, text] = c.typed.back();
    const std::string where = box.toStdString() + " \"" + text.toStdString() + "\"";
    suite::FormBase* f = TypeW1(c.typed);
    RemoveFile("ostrel.dat");
    const ostrelmain before = Globals();
    Click(f, "Command3");
    EXPECT_TRUE(TakeMessage()) << where;
    EXPECT_EQ(LastMessage().toStdString(),
              suite::msg::BadBox(f->boxLabel(box).toStdString(), text.toStdString(), c.must))
        << where;
    EXPECT_FALSE(FileExists("ostrel.dat")) << where;
    EXPECT_EQ(Inputs(Globals()), Inputs(before)) << where;
    EXPECT_EQ(WallAndLoads(Globals()), WallAndLoads(before)) << where;
    EXPECT_EQ(Open("ostrelform5"), nullptr) << where;
  }
  // The counts the tables hold are taken: the most of each, one opening
  // (no pier and no pier blocks, as the opening-count rule writes them), a
  // count typed as "2.0", and no blocks of a kind, piers or none.
  for (const std::vector<Entry>& good :
       {std::vector<Entry>{{"Text4", "5"}, {"Text35", "7"}, {"Text34", "7"}, {"Text37", "7"}},
        std::vector<Entry>{{"Text4", "1"}}, std::vector<Entry>{{"Text37", "2.0"}},
        std::vector<Entry>{{"Text35", "0"}}, std::vector<Entry>{{"Text37", "0"}}, std::vector<Entry>{{"Text34", "0"}},
        std::vector<Entry>{{"Text34", "-0"}, {"Text35", "0"}, {"Text37", "0"}}}) {
    Click(TypeW1(good), "Command3");
    const std::string where = good.front().first.toStdString() + " " + good.front().second.toStdString();
    EXPECT_FALSE(TakeMessage()) << where << ": " << LastMessage().toStdString();
    ASSERT_NE(Open("ostrelform5"), nullptr) << where;
    Close("ostrelform5");
  }
}

// Counts beyond the tables never reach past them: were the program-wide
// values to hold eight blocks of a kind, ostrelform5 opens blank with a
// message and its compute refuses again; six openings are refused by the
// strip analysis, and the block press keeps nothing. The program goes on.
TEST_F(OstrelForms, CountsBeyondTheTablesAreAMessageNotACrash) {
  for (ostrel::ElementKind kind : {ostrel::kPier, ostrel::kWall, ostrel::kSlab}) {
    Click(TypeW1(), "Command3");
    ASSERT_FALSE(TakeMessage()) << LastMessage().toStdString();
    Close("ostrelform5");
    Globals().BlockCount[kind] = 8;
    suite::FormBase* f5 = Show("ostrelform5");
    ASSERT_NE(f5, nullptr) << kind;
    EXPECT_TRUE(TakeMessage()) << kind;
    EXPECT_TRUE(LastMessage().contains("超出程序的计算范围") && LastMessage().contains(" 8 "))
        << LastMessage().toStdString();
    EXPECT_EQ(Label(f5, "Label3(1)"), " ") << kind;
    const ostrelmain before = Globals();
    Click(f5, "Command3");
    EXPECT_TRUE(TakeMessage()) << kind;
    EXPECT_EQ(Stability(Globals()), Stability(before)) << kind;
    EXPECT_EQ(Open("ostrelform6"), nullptr) << kind;
    Close("ostrelform5");
  }
  suite::FormBase* f5 = BlocksOfW1();
  Globals().n = 6;
  ExpectBlockPressKeepsNothing(f5, "six openings", "超出程序的计算范围");
  EXPECT_TRUE(LastMessage().contains("闸孔数 6")) << LastMessage().toStdString();
  // The moment tables, opened all the same, show no section.
  suite::FormBase* f8 = Show("ostrelform8");
  ASSERT_NE(f8, nullptr);
  EXPECT_EQ(Label(f8, "Label7"), " ");
  EXPECT_EQ(Text(f8, "Text1(0)"), " ");
}

TEST_F(OstrelForms, ZeroDivisorsAreReportedAndKeepNoResults) {
  // L1 + L2 = 0 on ostrelform4: nothing kept, ostrelform5 not shown.
  suite::FormBase* f4 = TypeW1();
  const ostrelmain before = Globals();
  ExpectFaultsKeepNoResults(f4, "Command3", kW1, {{"L = 0", {{"Text13", "0"}, {"Text14", "0"}}}}, {},
                            [&](const std::string& what) {
                              EXPECT_EQ(WallAndLoads(Globals()), WallAndLoads(before)) << what;
                              EXPECT_EQ(Open("ostrelform5"), nullptr) << what;
                            });
  // No horizontal force (h2 = 0, W1 = 0), and B = 0 in the whole sluice's
  // pressures: ostrelform5 reports, keeps nothing and stays open; the block
  // file keeps the typed blocks.
  for (const std::vector<Entry>& zero :
       {std::vector<Entry>{{"Text17", "0"}, {"Text18", "0"}}, std::vector<Entry>{{"Text2", "0"}}}) {
    suite::FormBase* f5 = BlocksOfW1(zero);
    ASSERT_NE(f5, nullptr);
    Fill(f5, kW1Blocks);
    const ostrelmain stored = Globals();
    Click(f5, "Command3");
    EXPECT_TRUE(TakeMessage());
    EXPECT_EQ(Stability(Globals()), Stability(stored));
    EXPECT_EQ(ReadFile("ostrel2.dat"), kW1BlockFile);
    EXPECT_EQ(Open("ostrelform6"), nullptr);
    EXPECT_NE(Open("ostrelform5"), nullptr);
    ExpectNoInfNan(f5);
    f5->close();
    QCoreApplication::processEvents();
  }
}

// The strip analysis and the slab design are the block press's, computed
// by the stability page as it loads: a fault there keeps nothing of the
// press, and no page of it opens.
TEST_F(OstrelForms, AFaultOfTheStripAnalysisKeepsNothingOfTheBlockPress) {
  // A pier of the negative width of both side walls (B1 = -2*B2; walls of
  // no thickness are refused by their own design): the webs have no width
  // to share the shear.
  ExpectBlockPressKeepsNothing(BlocksOfW1({{"Text6", "-1.8"}}), "B1 = -2*B2");
  // Openings so wide that the strip's moments overflow.
  ExpectBlockPressKeepsNothing(BlocksOfW1({{"Text1", "1e30"}}), "Bo = 1e30",
                               suite::msg::Fault(suite::FaultKind::Overflow));
}

TEST_F(OstrelForms, AWallOrSlabAsThinAsItsCoverIsADivisionByZero) {
  // h0 = 100*t - 5 with the product held as a 4-byte value: 0 at 0.05 m, so
  // that neither Form1 nor Form2 gets a design of As 0 and a ratio of -6e9 %.
  // The side wall is designed by ostrelform4's compute: nothing is kept and
  // ostrelform5 is not shown.
  suite::FormBase* f4 = TypeW1();
  const ostrelmain before = Globals();
  ExpectFaultsKeepNoResults(
      f4, "Command3", kW1, {{"side wall (Form1)", {{"Text9", "0.05"}}}}, {},
      [&](const std::string& what) {
        EXPECT_EQ(WallAndLoads(Globals()), WallAndLoads(before)) << what;
        EXPECT_EQ(Open("ostrelform5"), nullptr) << what;
      },
      suite::FaultKind::DivisionByZero);
  // The floor slab is designed by ostrelform6's load step, after its strip
  // moments, for the block press: nothing of that press is kept.
  ExpectBlockPressKeepsNothing(BlocksOfW1({{"Text3", "0.05"}}), "slab (Form2)",
                               suite::msg::Fault(suite::FaultKind::DivisionByZero));
}

// No page shows results that are not the current calculation's, nor a
// design or a check from them: none before the first compute, and after a
// good run through every page, none of that run once a later step faults:
// the basic data (L = 0), the stability (B = 0) or the strip (piers of
// the negative width of both side walls). The wall's results, which the
// faulted step does not reach, stay shown; a good run brings all back.
TEST_F(OstrelForms, NoPageShowsTheResultsOfAnEarlierRunOrOfNone) {
  const std::vector<suite::testing::FormButton> stability = {{"ostrelform5", "Command3"}};
  ExpectPagesWithoutResults({}, stability);
  // W1 through every page, which then close, so that the program-wide
  // values hold a whole good run.
  auto runW1 = [&](const std::vector<Entry>& changes) {
    suite::FormBase* f6 = StripOfW1(changes);
    EXPECT_FALSE(TakeMessage()) << LastMessage().toStdString();
    Click(f6, "Command1");
    Click(Open("ostrelform8"), "Command1");
    EXPECT_EQ(Text(Open("Form2"), "Text5"), "12.75");
    Click(Open("Form2"), "Command3");
    EXPECT_EQ(Text(Open("Form1"), "Text24"), "12.75");
    for (const char* page : {"Form1", "Form2", "ostrelform8", "ostrelform6"}) Close(page);
  };
  struct StepFault {
    const char* step;
    std::vector<Entry> basic;  // typed on ostrelform4
    bool wallKept;             // the wall's results (Form1) stay
  };
  // A fault of the strip, which the stability page computes for the block
  // press, is the press's: the stability ends with it.
  const StepFault faults[] = {{"ostrelform4", {{"Text13", "0"}, {"Text14", "0"}}, false},
                              {"ostrelform5", {{"Text2", "0"}}, true},
                              {"ostrelform5", {{"Text6", "-1.8"}}, true}};
  for (const StepFault& s : faults) {
    runW1({});
    Click(TypeW1(s.basic), "Command3");
    if (std::string(s.step) != "ostrelform4") {
      ASSERT_FALSE(TakeMessage()) << s.step;
      Fill(Open("ostrelform5"), kW1Blocks);
      Click(Open("ostrelform5"), "Command3");
    }
    ASSERT_TRUE(TakeMessage()) << s.step;
    ExpectPagesWithoutResults(s.step, stability);
    if (s.wallKept) {
      EXPECT_EQ(Text(Show("Form1"), "Text24"), "12.75") << s.step;
      Close("Form1");
    }
    if (Open("ostrelform6")) Close("ostrelform6");
    if (Open("ostrelform5")) Close("ostrelform5");
  }
  runW1({});
}

TEST_F(OstrelForms, CrackFormsRefuseBadBarsAndBarsOfNoSize) {
  suite::FormBase* f6 = StripOfW1();
  ASSERT_NE(f6, nullptr);
  EXPECT_FALSE(TakeMessage());
  Click(f6, "Command1");
  Click(Open("ostrelform8"), "Command1");
  suite::FormBase* f2 = Open("Form2");
  ASSERT_NE(f2, nullptr);
  Fill(f2, {{"Text7", "2"}, {"Text8", "5"}, {"Text14", "1.4"}, {"Text15", "12"}});
  Click(f2, "Command2");
  EXPECT_FALSE(TakeMessage());
  EXPECT_EQ(Text(f2, "Text17"), "139.2");
  Click(f2, "Command3");
  suite::FormBase* f1 = Open("Form1");
  ASSERT_NE(f1, nullptr);
  Fill(f1, {{"Text2", "1.4"}, {"Text3", "12"}});
  Click(f1, "Command2");
  EXPECT_EQ(Text(f1, "Text13"), "139.2");
  // Bars of no size (0, negative) are refused by name as bad text is; the
  // moments shown for reference stay.
  for (auto [f, momentBoxes] : {std::pair{f2, std::vector<QString>{"Text9", "Text16"}}, {f1, {"Text4"}}}) {
    const ostrelmain before = Globals();
    const std::vector<QString> moments = Texts(f, momentBoxes);
    ExpectCrackFormRefuses(f, {"ostrel.dat", "ostrel2.dat"}, [&](const std::string& where) {
      EXPECT_EQ(Strip(Globals()), Strip(before)) << where;
      EXPECT_EQ(Texts(f, momentBoxes), moments) << where;
    });
  }
}

// The slab check of D = 1.0 m, C25, SlabMkMax = 100 kN.m with 2.0 cm x 5
// below, and the wall check of B2 = 0.8 m, C25, WallMomentK = 150 with
// 2.2 cm x 6; with no hogging moment the top row shows 0 and the limit.
TEST_F(OstrelForms, CrackChecksOfTheWorkedSections) {
  ostrelmain& g = Globals();
  g.D = 1.0f, g.Ec = 28000, g.ftk = 1.78f, g.Es = 200000, g.SlabMkMax = 100, g.SlabMkMin = 0;
  g.WallThickness = 80, g.WallMomentK = 150;
  KeepAsComputed();
  suite::FormBase* f2 = Show("Form2");
  EXPECT_EQ(Text(f2, "Text16"), "100");
  EXPECT_EQ(Text(f2, "Text9"), "0");
  Fill(f2, {{"Text7", "2"}, {"Text8", "5"}, {"Text14", "2.0"}, {"Text15", "5"}});
  Click(f2, "Command2");
  EXPECT_FALSE(TakeMessage());
  // Each row's steel stress, edge stress, limit and crack width.
  EXPECT_EQ(Texts(f2, {"Text10", "Text11", "Text12", "Text13"}), (std::vector<QString>{"0", "0", "1.513", "0"}));
  EXPECT_EQ(Texts(f2, {"Text17", "Text18", "Text19", "Text20"}),
            (std::vector<QString>{"77", "0.373", "1.513", "0.094"}));
  suite::FormBase* f1 = Show("Form1");
  EXPECT_EQ(Text(f1, "Text4"), "150");
  Fill(f1, {{"Text2", "2.2"}, {"Text3", "6"}});
  Click(f1, "Command2");
  EXPECT_FALSE(TakeMessage());
  EXPECT_EQ(Texts(f1, {"Text13", "Text14", "Text15", "Text22"}),
            (std::vector<QString>{"100.8", "0.793", "1.513", "0.127"}));
}

// The moment tables show sections 0 to n for n = 1 to 5, rounded to 0.01
// without trailing zeros, and nothing for any other n.
TEST_F(OstrelForms, MomentTablesShowTheSectionsOfTheOpenings) {
  ostrelmain& g = Globals();
  g.SlabMomentK[0][0] = -12.346f, g.SlabMomentK[0][1] = 0.004f, g.SlabMomentK[2][1] = 7.1f;
  g.SlabMomentD[0][1] = -0.005f;
  KeepAsComputed();
  for (float n : {1.0f, 5.0f, 0.0f, 6.0f, 2.5f}) {
    g.n = n;
    suite::FormBase* f = Show("ostrelform8");
    const int last = n == 1 ? 1 : n == 5 ? 5 : -1;
    // The first table's header of each section.
    const std::pair<int, const char*> headers[] = {{0, "Label7"}, {1, "Label1"}, {2, "Label2"},
                                                   {3, "Label4"}, {4, "Label5"}, {5, "Label6"}};
    for (const auto& [section, header] : headers)
      EXPECT_EQ(Label(f, header), section <= last ? QStringLiteral("截面 %1").arg(section) : " ") << n << " " << header;
    EXPECT_EQ(Text(f, "Text1(35)"), last == 5 ? "0" : " ") << n;
    if (last > 0) {
      EXPECT_EQ(Text(f, "Text1(0)"), "-12.35");
      EXPECT_EQ(Text(f, "Text1(2)"), "0");
      EXPECT_EQ(Text(f, "Text1(3)"), "0");
      EXPECT_EQ(Text(f, "Text1(26)"), "7.1");
    } else {
      EXPECT_EQ(Text(f, "Text1(0)"), " ") << n;
    }
    f->close();
    QCoreApplication::processEvents();
  }
}

// The unit weight's γ and the friction angle's φ, labels of their own in
// the gaps of their captions, stand on the captions' line: their baseline
// is the caption's, in the caption's face set bold.
TEST_F(OstrelForms, TheBasicDataSymbolsStandOnTheirCaptionsLine) {
  suite::FormBase* f = Show("ostrelform4");
  QCoreApplication::processEvents();
  for (const auto& [name, symbol] : {std::pair{"Label11", "γ"}, {"Label18", "φ"}}) {
    auto* mark = f->findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_NE(mark, nullptr) << name;
    EXPECT_EQ(mark->text(), QString::fromUtf8(symbol));
    auto* caption = qobject_cast<QLabel*>(mark->parentWidget());
    ASSERT_NE(caption, nullptr) << name;
    EXPECT_TRUE(mark->font().bold()) << name;
    EXPECT_EQ(mark->font().pointSizeF(), caption->font().pointSizeF()) << name;
    // Where each draws its one line: the caption centred in its height,
    // the symbol at the top of its own.
    const QFontMetrics text(caption->font()), own(mark->font());
    const QRect r = caption->contentsRect();
    const int captionBaseline = r.top() + (r.height() - text.height()) / 2 + text.ascent();
    const int markBaseline = mark->y() + (mark->height() - own.height()) / 2 + own.ascent();
    EXPECT_EQ(markBaseline, captionBaseline) << name;
  }
}

// The slab's and the wall's results pages: the slab's crack rows are named
// under "部  位"; the notes under the design tables start each numbered note
// on a line of its own and leave no gap inside a line; the hint reads as
// written, its run of blanks kept; the hint is on light magenta, the notes
// on light red.
TEST_F(OstrelForms, TheResultsPagesNotesAndHintsAsTheirLayoutsGiveThem) {
  suite::FormBase* slab = Show("Form2");
  std::vector<QString> texts;
  for (QLabel* l : slab->findChildren<QLabel*>()) texts.push_back(l->text());
  EXPECT_NE(std::find(texts.begin(), texts.end(), QStringLiteral("部  位")), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), QStringLiteral("截  面")), texts.end());
  suite::FormBase* wall = Show("Form1");
  for (const auto& [f, note, hint] : {std::tuple{slab, "Label10", "Label18"}, {wall, "Label10", "Label11"}}) {
    auto* n = f->findChild<QLabel*>(QString::fromLatin1(note));
    auto* h = f->findChild<QLabel*>(QString::fromLatin1(hint));
    ASSERT_NE(n, nullptr);
    ASSERT_NE(h, nullptr);
    const QStringList lines = n->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << n->text().toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("说明： 1. ")));
    EXPECT_TRUE(lines[1].trimmed().startsWith(QStringLiteral("2. ")));
    for (const QString& line : lines) EXPECT_FALSE(line.trimmed().contains(QStringLiteral("  "))) << line.toStdString();
    EXPECT_EQ(h->text(), QStringLiteral("【提示】 在下表中填入根据承载能力极限状态计算成果选用的         "
                                        "钢筋直径及根数后点击“显示抗裂计算成果”按钮"));
    EXPECT_EQ(h->palette().color(QPalette::Window), suite::colour::Notes);
    EXPECT_EQ(n->palette().color(QPalette::Window), suite::colour::Hint);
  }
}

// The first notes page: its heading and its two buttons in 隶书 14.25.
TEST_F(OstrelForms, TheFirstNotesPageHeadingAndButtonsInTheClericalFace) {
  suite::FormBase* f = Open("ostrelform1");
  ASSERT_NE(f, nullptr);
  std::vector<QWidget*> set;
  for (QLabel* l : f->findChildren<QLabel*>())
    if (l->text() == QStringLiteral("程序编制说明：")) set.push_back(l);
  ASSERT_EQ(set.size(), 1u);
  for (const char* b : {"Command2", "Command3"}) {
    ASSERT_NE(f->button(b), nullptr) << b;
    set.push_back(f->button(b));
  }
  for (QWidget* w : set) {
    EXPECT_EQ(w->font().family(), suite::face::Li);
    EXPECT_EQ(w->font().pointSizeF(), 14.25);
  }
}

}  // namespace
