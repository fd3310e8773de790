// The retaining-wall forms driven in-process: every box refuses every kind
// of bad text with a message and changes nothing; zero divisors are
// reported and keep no results; no box ever shows inf or nan.
#include <algorithm>
#include <tuple>
#include <vector>

#include "forms/drelmar_form_classes.h"
#include "forms/drelmar_forms.h"
#include "testing/form_harness.h"

namespace {

using suite::testing::Entry;

// The worked wall, box by box.
const std::vector<Entry> kWorked = {
    {"Text1", "4.5"}, {"Text2", "0.3"},  {"Text3", "0.5"},  {"Text4", "2.5"},  {"Text5", "0.5"},  {"Text6", "0.3"},
    {"Text7", "1.0"}, {"Text8", "0.5"},  {"Text9", "4.0"},  {"Text10", "5.0"}, {"Text11", "2.0"}, {"Text12", "18"},
    {"Text13", "20"}, {"Text14", "10"},  {"Text15", "30"},  {"Text16", "0.4"}, {"Text17", "1.2"}};

// Form2's results: the stability table (Text20 the sliding factor), then the
// capacity table.
const std::vector<QString> kForm2Results = {"Text20", "Text21", "Text22", "Text23", "Text24", "Text25",
                                            "Text26", "Text27", "Text28", "Text29", "Text30", "Text31"};
// Form4's sections side by side, each with the boxes typed: thickness,
// moment, the bars' diameter and count.
struct CrackSection {
  const char *thickness, *moment, *diameter, *count;
};
const CrackSection kCrackSections[] = {{"Text1", "Text2", "Text3", "Text4"},
                                       {"Text5", "Text6", "Text7", "Text8"},
                                       {"Text9", "Text10", "Text11", "Text12"}};
// Form4's results: steel stress, edge stress and width of each section,
// then the limit.
const std::vector<QString> kForm4Results = {"Text13", "Text14", "Text15", "Text16", "Text17",
                                            "Text18", "Text19", "Text20", "Text21", "Text22"};
// The bars of the worked check, 6 of 1.6 cm in each section.
std::vector<Entry> WorkedBars() {
  std::vector<Entry> bars;
  for (const CrackSection& s : kCrackSections) bars.insert(bars.end(), {{s.diameter, "1.6"}, {s.count, "6"}});
  return bars;
}

class DrelmarForms : public suite::testing::FormTest {
 protected:
  DrelmarForms() : FormTest(drelmar::kProgram, [] { drelmar::Globals() = drelmar::Module1{}; }) {}

  void SetUp() override {
    FormTest::SetUp();
    if (HasFatalFailure()) return;
    form2 = Show("Form2");
    FillWorked();
  }
  void FillWorked() { Fill(form2, kWorked); }
  QByteArray DataFile() { return ReadFile("drelmar.dat"); }

  suite::FormBase* form2 = nullptr;
};

TEST_F(DrelmarForms, EveryForm2BoxRefusesBadTextAndChangesNothing) {
  Click(form2, "Option3");
  Click(form2, "Option5");
  Click(form2, "Command2");
  ASSERT_FALSE(TakeMessage());
  ASSERT_EQ(Text(form2, "Text20"), "1.18");
  const drelmar::Module1 before = drelmar::Globals();
  ExpectTableRefuses(form2, "Command2", drelmar::BasicDataInputs(), "drelmar.dat", kForm2Results,
                     [&](const std::string& where) {
                       EXPECT_EQ(Text(form2, "Text20"), "1.18") << where;
                       EXPECT_EQ(drelmar::Globals().D1, before.D1) << where;
                       EXPECT_EQ(drelmar::Globals().h0, before.h0) << where;
                     });
}

TEST_F(DrelmarForms, EveryForm4BoxRefusesBadText) {
  Click(form2, "Option3");
  Click(form2, "Option5");
  Click(form2, "Command2");
  Click(form2, "Command3");
  suite::FormBase* form4 = Open("Form4");
  ASSERT_NE(form4, nullptr);
  Fill(form4, WorkedBars());
  auto unchanged = [&](const std::string& where) {
    EXPECT_EQ(Text(form4, "Text13"), "") << where;
    EXPECT_EQ(drelmar::Globals().D1, 50.0f) << where;
  };
  // Bar boxes are read as 8-byte values, where 1e39 is a number.
  ExpectCrackFormRefuses(form4, {"drelmar.dat"}, unchanged);
  Click(form4, "Command2");
  EXPECT_FALSE(TakeMessage());
  EXPECT_EQ(Text(form4, "Text13"), "201.6");
}

TEST_F(DrelmarForms, ZeroDivisorsAreReportedAndKeepNoResults) {
  struct Case {
    const char* what;
    std::vector<suite::testing::Entry> boxes;
  };
  const Case cases[] = {
      {"B = 0", {{"Text9", "0"}}},
      {"h = 0 and no water", {{"Text10", "0"}, {"Text11", "0"}}},
      {"h0 = 0", {{"Text1", "0"}}},
      {"thicknesses in mm typed as m", {{"Text3", "500"}, {"Text5", "500"}, {"Text8", "500"}}},
  };
  Click(form2, "Option3");
  Click(form2, "Option5");
  for (const Case& c : cases) {
    FillWorked();
    Click(form2, "Command2");
    ASSERT_FALSE(TakeMessage()) << c.what;
    const drelmar::Module1 before = drelmar::Globals();
    Fill(form2, c.boxes);
    Click(form2, "Command2");
    EXPECT_TRUE(TakeMessage()) << c.what;
    // No result box shows a result of neither press; the program-wide
    // values are those of the earlier press (D1 in cm beside its moment),
    // a consistent pair that no page shows any longer.
    for (const QString& text : Texts(form2, kForm2Results)) EXPECT_EQ(text, "") << c.what;
    EXPECT_EQ(drelmar::Globals().Mk1, before.Mk1) << c.what;
    EXPECT_EQ(drelmar::Globals().D1, before.D1) << c.what;
    EXPECT_EQ(drelmar::Globals().B, before.B) << c.what;
    ExpectNoInfNan(form2);
  }
}

TEST_F(DrelmarForms, SectionsNoThickerThanTheirCoverAreDivisionsByZero) {
  // 100*D - 5 held as the 4-byte values the thicknesses are: 0 at 0.05 m,
  // not a few 1e-8 cm that would give a ratio of -1.2e9 %.
  Click(form2, "Option3");
  Click(form2, "Option5");
  Click(form2, "Command2");
  ASSERT_FALSE(TakeMessage());
  const drelmar::Module1 before = drelmar::Globals();
  ExpectFaultsKeepNoResults(
      form2, "Command2", kWorked,
      {{"stem as thin as its cover", {{"Text3", "0.05"}}},
       {"heel as thin as its cover", {{"Text5", "0.05"}}},
       {"toe as thin as its cover", {{"Text8", "0.05"}}},
       {"stem thinner than its cover", {{"Text3", "0.04"}}}},
      kForm2Results,
      [&](const std::string& what) {
        const drelmar::Module1& m = drelmar::Globals();
        EXPECT_EQ(std::tuple(m.Mk1, m.Mk2, m.Mk3, m.D1, m.D2, m.D4),
                  std::tuple(before.Mk1, before.Mk2, before.Mk3, before.D1, before.D2, before.D4))
            << what;
      },
      suite::FaultKind::DivisionByZero);
  // The crack form's thicknesses are typed in cm: one thinner than the
  // cover is the same fault.
  FillWorked();
  Click(form2, "Command2");
  ASSERT_FALSE(TakeMessage());
  Click(form2, "Command3");
  suite::FormBase* form4 = Open("Form4");
  ASSERT_NE(form4, nullptr);
  std::vector<Entry> bars = WorkedBars();
  for (const CrackSection& s : kCrackSections)
    bars.insert(bars.end(), {{s.thickness, Text(form4, s.thickness)}, {s.moment, Text(form4, s.moment)}});
  ExpectFaultsKeepNoResults(
      form4, "Command2", bars, {{"toe row of 4 cm", {{"Text9", "4"}}}}, kForm4Results, [](const std::string&) {},
      suite::FaultKind::DivisionByZero);
}

// No page shows results that are not the current calculation's: none before
// the first compute, none of the earlier press after a press that faulted.
TEST_F(DrelmarForms, NoPageShowsResultsBeforeAComputeOrAfterAFault) {
  ExpectPagesWithoutResults({});
  Click(form2, "Option3");
  Click(form2, "Option5");
  Click(form2, "Command2");
  ASSERT_FALSE(TakeMessage());
  Click(form2, "Command3");
  ASSERT_EQ(Text(Open("Form4"), "Text2"), "95.2");
  Close("Form4");
  Type(form2, "Text9", "0");
  Click(form2, "Command2");
  ASSERT_TRUE(TakeMessage());
  ExpectPagesWithoutResults("Form2");
}

TEST_F(DrelmarForms, CrackCheckFaults) {
  // Before any compute: the check asks for one.
  Click(form2, "Command3");
  suite::FormBase* form4 = Open("Form4");
  ASSERT_NE(form4, nullptr);
  for (const CrackSection& s : kCrackSections) Fill(form4, {{s.thickness, "50"}, {s.moment, "95.2"}});
  Fill(form4, WorkedBars());
  Click(form4, "Command2");
  EXPECT_TRUE(TakeMessage());
  EXPECT_EQ(Text(form4, "Text13"), "");
  // With a grade, a bar count of 0 is a fault too; the rows keep nothing.
  Click(form2, "Option3");
  Click(form2, "Option5");
  Click(form2, "Command2");
  ASSERT_FALSE(TakeMessage());
  Type(form4, "Text8", "0");
  Click(form4, "Command2");
  EXPECT_TRUE(TakeMessage());
  EXPECT_EQ(Text(form4, "Text13"), "");
  Type(form4, "Text8", "6");
  Type(form4, "Text3", "0");
  Click(form4, "Command2");
  EXPECT_TRUE(TakeMessage());
  ExpectNoInfNan(form4);
  Type(form4, "Text3", "1.6");
  Click(form4, "Command2");
  EXPECT_FALSE(TakeMessage());
  EXPECT_EQ(Text(form4, "Text14"), "1.28");
}

}  // namespace

// Table headings and their units are labels of their own, each with the
// form's exact text.
TEST_F(DrelmarForms, HeadingsAndUnitsAreLabelsOfTheirOwn) {
  Click(form2, "Command3");
  const std::pair<const char*, std::vector<QString>> cases[] = {
      {"Form2",
       {"基 本 资 料 表", "稳定计算成果表", "抗滑安全系数", "基 底 应 力", "最大", "最小", "正截面承载力计算成果表",
        "弯  矩\n设计值", "受 拉\n钢 筋", "计  算\n配筋率", "墙底截面", "底板根部", "前趾根部", "砼强度等级",
        "[提示] 选择前趾与铺盖间是否设有止水：", "(f)"}},
      {"Form4",
       {"墙  底  截  面", "底 板 根 部 截 面", "前 趾 根 部 截 面", "截面厚度", "D1", "D2", "D4", "(cm)",
        "弯  矩\n标准值", "(kN.m)", "受拉钢筋", "直径", "根数", "抗裂及裂缝宽度计算成果表", "受拉钢筋应力",
        "截面边缘计算拉应力", "计算最大裂缝宽度", "(MPa)", "(mm)", "混凝土拉应力限制值", "[σ]", "MPa"}},
  };
  for (const auto& [form, want] : cases) {
    suite::FormBase* f = Open(form);
    ASSERT_NE(f, nullptr) << form;
    const std::vector<QString> labels = LabelTexts(f);
    for (const QString& text : want)
      EXPECT_NE(std::find(labels.begin(), labels.end(), text), labels.end())
          << form << ": no label " << text.toStdString();
  }
}

TEST_F(DrelmarForms, MessagesShowWhatCannotBeSeen) {
  // A box text with an invisible character is refused; the message quotes
  // it so that the engineer sees why.
  const std::pair<QString, QString> invisible[] = {
      {QStringLiteral("0.5\u200B"), QStringLiteral("“0.5\\u200B”")},
      {QStringLiteral("0.5\u00A0"), QStringLiteral("“0.5\\u00A0”")},
      {QStringLiteral("0.5\x7F"), QStringLiteral("“0.5\\u007F”")},
      {QStringLiteral("\uFEFF0.5"), QStringLiteral("“\\uFEFF0.5”")},
  };
  for (const auto& [typed, quoted] : invisible) {
    Type(form2, "Text5", typed);
    Click(form2, "Command2");
    EXPECT_TRUE(TakeMessage()) << quoted.toStdString();
    EXPECT_TRUE(LastMessage().contains(quoted)) << LastMessage().toStdString();
  }
  // A box holds up to 32,767 characters; the message shows the start.
  Type(form2, "Text5", QStringLiteral("x") + QString(32766, QChar('9')));
  Click(form2, "Command2");
  EXPECT_TRUE(TakeMessage());
  EXPECT_LT(LastMessage().size(), 200) << LastMessage().size();
  EXPECT_TRUE(LastMessage().contains(QStringLiteral("共 32767 个字符"))) << LastMessage().toStdString();
  Type(form2, "Text5", "0.5");

  // A NUL in the project name: the reason is not cut off at it.
  Type(Open("Form1"), "Text1", QStringLiteral("P") + QChar(0) + QStringLiteral("x"));
  Click(form2, "Command2");
  EXPECT_TRUE(TakeMessage());
  EXPECT_TRUE(LastMessage().contains(QStringLiteral("“P\\u0000x”不能用作文件名"))) << LastMessage().toStdString();
}
