// The longitudinal aqueduct forms driven in-process: every box refuses every
// kind of bad text with a message and changes nothing; each missing choice
// stops the press after the file was written; faults keep no results and no
// box ever shows inf or nan.
#include <QLabel>
#include <string>
#include <vector>

#include "forms/zembrol_form_classes.h"
#include "forms/zembrol_forms.h"
#include "testing/form_harness.h"

namespace {

using suite::testing::Entry;
using suite::testing::kBadTexts;

// The worked trough, box by box.
const std::vector<Entry> kWorked = {
    {"Text1", "2"},   {"Text2", "2"},  {"Text3", "1.5"},  {"Text4", "0.25"}, {"Text5", "0.25"}, {"Text6", "0.15"},
    {"Text27", "0"},  {"Text28", "0"}, {"Text29", "0"},   {"Text7", "0"},    {"Text9", "0"},    {"Text10", "0"},
    {"Text12", "10"}, {"Text13", "5"}, {"Text14", "0.2"}, {"Text8", "1.35"}, {"Text11", "1.15"}};

class ZembrolForms : public suite::testing::FormTest {
 protected:
  ZembrolForms() : FormTest(zembrol::kProgram, [] { zembrol::Globals() = zembrol::Module1{}; }) {}

  void SetUp() override {
    FormTest::SetUp();
    if (HasFatalFailure()) return;
    form2 = Show("Form2");
    FillWorked();
  }
  void FillWorked() { Fill(form2, kWorked); }
  QByteArray DataFile() { return ReadFile("zembrol.dat"); }
  // Grade C20 and the inverted T, then the worked compute.
  void ComputeWorked() {
    Click(form2, "Option1");
    Click(form2, "Option4");
    Click(form2, "Command1");
    ASSERT_FALSE(TakeMessage());
    ASSERT_EQ(Text(form2, "Text15"), "957.8");
  }

  suite::FormBase* form2 = nullptr;
};

TEST_F(ZembrolForms, EveryForm2BoxRefusesBadTextAndChangesNothing) {
  ComputeWorked();
  ASSERT_FALSE(DataFile().isEmpty());
  const zembrol::Module1 before = zembrol::Globals();
  ExpectTableRefuses(form2, "Command1", zembrol::BasicDataInputs(), "zembrol.dat",
                     {"Text15", "Text16", "Text17", "Text19"}, [&](const std::string& where) {
    EXPECT_EQ(Text(form2, "Text17"), "1030.7") << where;
    EXPECT_EQ(zembrol::Globals().H, before.H) << where;
    EXPECT_EQ(zembrol::Globals().L, before.L) << where;
    EXPECT_EQ(zembrol::Globals().As, before.As) << where;
  });
}

TEST_F(ZembrolForms, EachMissingChoiceStopsAfterTheFile) {
  // Grade, section and both safety factors; leaving out any one of them
  // writes the file and shows nothing.
  struct Case {
    const char* what;
    bool grade, section;
    const char* Kbas;
    const char* Kacc;
  };
  for (const Case& c : {Case{"no grade", false, true, "1.35", "1.15"}, Case{"no section", true, false, "1.35", "1.15"},
                        Case{"Kbas 0", true, true, "0", "1.15"}, Case{"Kacc 0", true, true, "1.35", "0"}}) {
    // Each case starts afresh, in a folder of its own.
    TearDown();
    SetUp();
    if (c.grade) Click(form2, "Option2");
    if (c.section) Click(form2, "Option5");
    Type(form2, "Text8", c.Kbas);
    Type(form2, "Text11", c.Kacc);
    Click(form2, "Command1");
    EXPECT_FALSE(TakeMessage()) << c.what;
    EXPECT_FALSE(DataFile().isEmpty()) << c.what;
    EXPECT_EQ(Text(form2, "Text15"), "") << c.what;
    EXPECT_EQ(zembrol::Globals().Mk[0], 0) << c.what;
    EXPECT_EQ(zembrol::Globals().Es, 0) << c.what;
  }
}

TEST_F(ZembrolForms, ZeroDivisorsAreReportedAndKeepNoResults) {
  ComputeWorked();
  const zembrol::Module1 before = zembrol::Globals();
  ExpectFaultsKeepNoResults(
      form2, "Command1", kWorked,
      {{"L = 0", {{"Text12", "0"}}},
       {"L = 0 with cross-bars", {{"Text12", "0"}, {"Text7", "4"}, {"Text9", "0.2"}, {"Text10", "0.3"}}},
       {"walls of no width", {{"Text4", "0"}, {"Text6", "0"}}},
       {"moments past the 4-byte range", {{"Text12", "1e30"}}}},
      {"Text15", "Text16", "Text17", "Text19"}, [&](const std::string& what) {
        EXPECT_EQ(zembrol::Globals().Mk, before.Mk) << what;
        EXPECT_EQ(zembrol::Globals().As, before.As) << what;
      });
}

TEST_F(ZembrolForms, ATroughNoDeeperThanItsCoverIsADivisionByZero) {
  // h0 = 100*(t2 + H) - a with the product held as a 4-byte value: 0 for a
  // 5 cm floor without walls, negative for a cover below the section.
  ComputeWorked();
  const zembrol::Module1 before = zembrol::Globals();
  ExpectFaultsKeepNoResults(
      form2, "Command1", kWorked,
      {{"as deep as its cover", {{"Text1", "0"}, {"Text3", "0"}, {"Text5", "0.05"}}},
       {"cover below the section", {{"Text13", "230"}}}},
      {"Text15", "Text16", "Text17", "Text19"},
      [&](const std::string& what) {
        EXPECT_EQ(zembrol::Globals().As, before.As) << what;
        EXPECT_EQ(zembrol::Globals().ratio, before.ratio) << what;
      },
      suite::FaultKind::DivisionByZero);
}

// No page shows results that are not the current calculation's: none before
// the first compute, none of the earlier press after a press that faulted.
TEST_F(ZembrolForms, NoPageShowsResultsBeforeAComputeOrAfterAFault) {
  ExpectPagesWithoutResults({});
  ComputeWorked();
  Click(form2, "Command5");
  ASSERT_FALSE(Text(Open("Form3"), "Text23").isEmpty());
  Close("Form3");
  Type(form2, "Text12", "0");
  Click(form2, "Command1");
  ASSERT_TRUE(TakeMessage());
  ExpectPagesWithoutResults("Form2");
}

TEST_F(ZembrolForms, BarBoxesOfBothResultsForms) {
  ComputeWorked();
  // The bar boxes are 4-byte values; a count or diameter of 0 leaves no steel
  // to divide by.
  std::vector<std::string> bad = kBadTexts;
  bad.push_back("0");
  for (const std::string name : {"Form3", "Form5"}) {
    Click(form2, name == "Form3" ? "Option4" : "Option5");
    Click(form2, "Command5");
    suite::FormBase* f = Open(QString::fromStdString(name));
    ASSERT_NE(f, nullptr) << name;
    Fill(f, {{"Text2", "2.5"}, {"Text3", "10"}, {"Text16", "2.5"}, {"Text17", "10"}});
    ExpectBoxesRefuse(f, "Command2", {"Text2", "Text3", "Text16", "Text17"}, bad, [&](const std::string& where) {
      EXPECT_EQ(Text(f, "Text13"), "") << name << " " << where;
      EXPECT_EQ(Text(f, "Text9"), "") << name << " " << where;
    });
    Click(f, "Command2");
    EXPECT_FALSE(TakeMessage()) << name;
    EXPECT_EQ(Text(f, "Text13"), "101.9") << name;
    EXPECT_EQ(Text(f, "Text14"), name == "Form3" ? "0.827" : "1.898");
    // The typed bars leave the designed steel alone.
    EXPECT_EQ(Text(f, "Text24"), "18.58") << name;
    EXPECT_FLOAT_EQ(zembrol::Globals().As[0], 18.58f);
    // After a good check every box refuses what it may not hold, keeping
    // the check shown.
    ExpectCrackFormRefuses(f, {"zembrol.dat"}, [&](const std::string& where) {
      EXPECT_EQ(Text(f, "Text13"), "101.9") << name << " " << where;
      EXPECT_FLOAT_EQ(zembrol::Globals().As[0], 18.58f) << name << " " << where;
    });
  }
}

// Both results forms give the hint between their tables with its quoted
// caption set off by ten blanks.
TEST_F(ZembrolForms, ResultsFormsHintAsWritten) {
  const QString hint = QStringLiteral(
      "【提示】 在下表中填入根据承载能力极限状态计算成果选用的钢筋直径及根数后点击          “显示抗裂计算成果”按钮");
  for (const char* name : {"Form3", "Form5"}) {
    suite::FormBase* f = Show(name);
    ASSERT_NE(f, nullptr) << name;
    int found = 0;
    for (const QLabel* l : f->findChildren<QLabel*>()) found += l->text() == hint;
    EXPECT_EQ(found, 1) << name;
  }
}

}  // namespace

// The record comes from Form2's box table.
using zembrol::Module1;

TEST(TroughRecord, FieldsInFileOrder) {
  Module1 m;
  m.H = 2, m.B = 2, m.h = 1.5f, m.t1 = 0.25f, m.t2 = 0.25f, m.t3 = 0.15f, m.Kbas = 1.35f, m.Kacc = 1.15f, m.a = 5, m.c = 0.2f;
  m.Lc = 0.8f, m.t4 = 0.2f, m.q = 2.5f, m.nb = 5, m.bb = 0.3f, m.hb = 0.4f, m.L = 12.5f;
  EXPECT_EQ(suite::FormatRecord(suite::Record(zembrol::BasicDataInputs(), m)),
            "2,2,1.5,0.25,0.25,0.2,0.8,2.5,1.35,1.15,0.15,5,0.3,0.4,12.5,5,0.2\r\n");
  Module1 back;
  suite::ReadRecord(zembrol::BasicDataInputs(), back, suite::SplitFields(suite::FormatRecord(suite::Record(zembrol::BasicDataInputs(), m))));
  EXPECT_EQ(suite::FormatRecord(suite::Record(zembrol::BasicDataInputs(), back)),
            suite::FormatRecord(suite::Record(zembrol::BasicDataInputs(), m)));
  EXPECT_EQ(back.t4, 0.2f);
  EXPECT_EQ(back.Lc, 0.8f);
}

TEST(TroughRecord, EmptyOrNonNumericFieldsReadAsZero) {
  Module1 m;
  suite::ReadRecord(zembrol::BasicDataInputs(), m, suite::SplitFields("2,,x,0.25,0.25,0,0,0,1.35,1.15,0.15,0,0,0,10,5,0.2,99\r\n"));
  EXPECT_EQ(m.H, 2);
  EXPECT_EQ(m.B, 0);
  EXPECT_EQ(m.h, 0);
  EXPECT_EQ(m.c, 0.2f);
}

