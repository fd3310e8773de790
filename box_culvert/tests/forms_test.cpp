// The box culvert forms driven in-process: the record of Form2's box table;
// the three worked culverts in every result box; every input box of Form2
// and every bar box of the results forms refuses bad text with a message
// naming it, writes no file and changes nothing; the guard returns silently
// after the file; zero divisors and a wall without a zero-shear point are
// reported and keep no results; checks before any compute ask for one; no
// box shows inf or nan.
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/vehicle.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "core/record.h"
#include "forms/morrick_form_classes.h"
#include "forms/morrick_forms.h"
#include "testing/form_harness.h"
#include "worked_cases.h"

namespace {

using morrick::Globals;
using morrick::Module1;
using suite::testing::Entry;
using suite::testing::FaultCase;

// The first worked culvert (C25, no vehicle, no internal head).
const std::vector<Entry> kWorked = {{"Text1", "2"},   {"Text2", "2"},   {"Text3", "0.3"},   {"Text4", "0.3"},
                                    {"Text5", "0.3"}, {"Text6", "2.2"}, {"Text7", "18"},    {"Text8", "1.2"},
                                    {"Text9", "1.2"}, {"Text20", "30"}, {"Text37", "0.15"}, {"Text38", "0"}};
const QByteArray kWorkedRecord = "2,2,0.3,0.3,0.3,2.2,18,1.2,1.2,30,0.15,0\r\n";

// The results forms in the order each leads to the next, each with the bars
// of its crack checks: the span row's diameter Text2 and count Text3, the
// haunch row's Text16 and Text17.
struct ResultsFormCase {
  const char* form;
  std::vector<Entry> bars;
};
const ResultsFormCase kResultsForms[] = {
    {"Form3", {{"Text2", "1.2"}, {"Text3", "5"}, {"Text16", "1.2"}, {"Text17", "5"}}},
    {"Form4", {{"Text2", "1.2"}, {"Text3", "6"}, {"Text16", "1.2"}, {"Text17", "5"}}},
    {"Form5", {{"Text2", "1.2"}, {"Text3", "5"}, {"Text16", "1.4"}, {"Text17", "5"}}},
};
// The lower table's results: moment, axial force, steel stress, edge
// stress, limit and width of both rows.
const std::vector<QString> kCrackResults = {"Text4",  "Text21", "Text13", "Text14", "Text15", "Text22",
                                            "Text18", "Text26", "Text9",  "Text10", "Text11", "Text12"};
// Form2's forces in the order of the worked cases' table, each as the
// boxes of its characteristic and its design value: the bottom slab's
// M_B M_1 M_o1 N_BD, the top slab's M_A M_2 M_o2 N_AC, the wall's M_3 M_4
// M_o3 N_BA N_AB.
const std::pair<const char*, const char*> kForceBoxes[] = {
    {"Text11", "Text10"}, {"Text12", "Text21"}, {"Text13", "Text22"}, {"Text14", "Text23"}, {"Text15", "Text24"},
    {"Text16", "Text29"}, {"Text17", "Text30"}, {"Text18", "Text31"}, {"Text19", "Text32"}, {"Text25", "Text33"},
    {"Text26", "Text34"}, {"Text27", "Text35"}, {"Text28", "Text36"}};

auto Inputs(const Module1& m) {
  return std::tuple(m.B, m.H, m.d1, m.d2, m.d3, m.Hd, m.gamma, m.Ks, m.K, m.phi, m.c, m.H0);
}
auto Results(const Module1& m) {
  return std::tuple(m.Es, m.loadsK.qt, m.loadsD.qb, m.forcesK.Mo3, m.forcesD.Mo3, m.forcesD.NAC, m.SectionMoment,
                    m.SteelAs, m.SteelAsc, m.SteelRatio, m.Ecc0, m.EccS);
}
auto Cracks(const Module1& m) {
  return std::tuple(m.BarArea, m.EdgeStress, m.SteelStress, m.CrackWidth, m.Ecc0, m.EccS);
}

const QString kNotANumber = QStringLiteral("不是有效数值");

class MorrickForms : public suite::testing::FormTest {
 protected:
  MorrickForms() : FormTest(morrick::kProgram, [] { Globals() = Module1{}; }) {}

  suite::FormBase* ComputeWorked() {
    suite::FormBase* f = Show("Form2");
    Fill(f, kWorked);
    Click(f, "Option3");
    Click(f, "Option5");
    Click(f, "Command2");
    EXPECT_FALSE(TakeMessage()) << LastMessage().toStdString();
    EXPECT_EQ(Text(f, "Text10"), "23.37");
    return f;
  }

  // Form3, Form4 and Form5 opened in turn from Form2, each with the worked
  // bars typed and checked.
  std::vector<suite::FormBase*> CheckAll(suite::FormBase* form2) {
    std::vector<suite::FormBase*> forms;
    suite::FormBase* from = form2;
    for (const ResultsFormCase& r : kResultsForms) {
      Click(from, "Command3");
      suite::FormBase* f = Open(r.form);
      EXPECT_NE(f, nullptr) << r.form;
      if (!f) return forms;
      Fill(f, r.bars);
      Click(f, "Command2");
      EXPECT_FALSE(TakeMessage()) << r.form << ": " << LastMessage().toStdString();
      forms.push_back(f);
      from = f;
    }
    return forms;
  }
};

// The record is the box table's: B, H, d1, d2, d3, Hd, gamma, Ks, K, phi,
// c, H0, each read back into its own value.
TEST(MorrickRecord, TwelveNumbersInRecordOrder) {
  Module1 m;
  m.B = 2, m.H = 2, m.d1 = 0.3f, m.d2 = 0.3f, m.d3 = 0.3f, m.Hd = 2.2f, m.gamma = 18;
  m.Ks = 1.2f, m.K = 1.2f, m.phi = 30, m.c = 0.15f, m.H0 = 0;
  EXPECT_EQ(suite::FormatRecord(suite::Record(morrick::BasicDataInputs(), m)),
            "2,2,0.3,0.3,0.3,2.2,18,1.2,1.2,30,0.15,0\r\n");
  Module1 read;
  suite::ReadRecord(morrick::BasicDataInputs(), read,
                    suite::SplitFields("2.5,2.2,0.4,0.35,0.35,1.5,18.5,1.15,1.25,28,0.2,5\r\n"));
  EXPECT_EQ(Inputs(read), std::tuple(2.5f, 2.2f, 0.4f, 0.35f, 0.35f, 1.5f, 18.5f, 1.15f, 1.25f, 28.0f, 0.2f, 5.0f));
  // Neither option is restored by a file.
  EXPECT_EQ(read.VehicleFlag, 0);
  EXPECT_EQ(read.ft, 0);
}

// The three worked culverts typed and computed on Form2 and checked with
// their bars on Form3, Form4 and Form5: every result box shows the hand
// check's text.
TEST_F(MorrickForms, WorkedCulvertsShowTheHandCheckInEveryResultBox) {
  using morrick::worked::kCases;
  // The boxes in the order of the worked cases' texts.
  const std::vector<QString> upper = {"Text23", "Text7", "Text19", "Text20", "Text24", "Text6",
                                      "Text1",  "Text27", "Text25", "Text5", "Text8",  "Text28"};
  const std::vector<QString> lower = {"Text4",  "Text18", "Text21", "Text26", "Text13", "Text9",
                                      "Text14", "Text10", "Text15", "Text11", "Text22", "Text12"};
  const std::pair<const char*, const char*> grades[] = {
      {"C15", "Option1"}, {"C20", "Option2"}, {"C25", "Option3"}, {"C30", "Option4"}};
  for (const morrick::worked::WorkedCase& c : kCases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    suite::FormBase* f = Show("Form2");
    std::vector<Entry> typed;
    for (const auto& b : morrick::BasicDataInputs()) typed.push_back({b.box, c.inputs.at(b.field)});
    Fill(f, typed);
    for (const auto& [grade, option] : grades)
      if (QLatin1String(grade) == QLatin1String(c.grade)) Click(f, option);
    Click(f, c.vehicleFlag == suite::kNoVehicle ? "Option5" : "Option6");
    Click(f, "Command2");
    ASSERT_FALSE(TakeMessage()) << LastMessage().toStdString();
    // The forces in table order, characteristic beside design.
    ASSERT_EQ(std::size(kForceBoxes), c.form2.size());
    for (size_t i = 0; i < c.form2.size(); ++i) {
      const auto& [characteristic, design] = kForceBoxes[i];
      EXPECT_EQ(Text(f, characteristic), c.form2[i][0]) << characteristic;
      EXPECT_EQ(Text(f, design), c.form2[i][1]) << design;
    }
    suite::FormBase* from = f;
    for (size_t k = 0; k < c.forms.size(); ++k) {
      const char* form = kResultsForms[k].form;
      SCOPED_TRACE(form);
      const morrick::worked::FormCase& e = c.forms[k];
      Click(from, "Command3");
      suite::FormBase* r = Open(form);
      ASSERT_NE(r, nullptr);
      for (size_t i = 0; i < upper.size(); ++i) EXPECT_EQ(Text(r, upper[i]), e.upper[i]) << "upper " << i;
      auto text = [](float v) { return QString::fromStdString(suite::NumToText(v)); };
      Fill(r, {{"Text2", text(e.bars1.d)},
               {"Text3", text(e.bars1.n)},
               {"Text16", text(e.bars2.d)},
               {"Text17", text(e.bars2.n)}});
      Click(r, "Command2");
      ASSERT_FALSE(TakeMessage()) << LastMessage().toStdString();
      for (size_t i = 0; i < lower.size(); ++i) EXPECT_EQ(Text(r, lower[i]), e.lower[i]) << "lower " << i;
      from = r;
    }
  }
}

TEST_F(MorrickForms, EveryForm2BoxRefusesBadTextWritesNothingAndChangesNothing) {
  suite::FormBase* f = ComputeWorked();
  const Module1 before = Globals();
  ExpectTableRefuses(f, "Command2", morrick::BasicDataInputs(), "morrick.dat", morrick::ForceBoxes(),
                     [&](const std::string& where) {
                       EXPECT_TRUE(LastMessage().contains(kNotANumber)) << where;
                       EXPECT_EQ(Inputs(Globals()), Inputs(before)) << where;
                       EXPECT_EQ(Results(Globals()), Results(before)) << where;
                     });
}

TEST_F(MorrickForms, BoxesAreConvertedInTheirOrderAndTheRecordKeepsItsOwn) {
  // Conversion: Text1 to Text8, then the head, K, phi and c. With every
  // box bad, each message names the next box of that order.
  suite::FormBase* f = Show("Form2");
  const char* order[] = {"Text1", "Text2", "Text3",  "Text4", "Text5",  "Text6",
                         "Text7", "Text8", "Text38", "Text9", "Text20", "Text37"};
  for (const char* box : order) Type(f, box, "x");
  for (const char* box : order) {
    Click(f, "Command2");
    ASSERT_TRUE(TakeMessage()) << box;
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("（%1）").arg(box)))
        << box << ": " << LastMessage().toStdString();
    Type(f, box, "1");
  }
  // The record: B, H, d1, d2, d3, Hd, gamma, Ks, K, phi, c, H0.
  Fill(f, kWorked);
  Click(f, "Command2");
  EXPECT_EQ(ReadFile("morrick.dat"), kWorkedRecord);
}

TEST_F(MorrickForms, GuardsReturnSilentlyAfterWritingTheFile) {
  struct Case {
    const char* what;
    bool grade, vehicle;
    const char* K;
  };
  const Case cases[] = {{"no grade", false, true, "1.2"},
                        {"no vehicle choice", true, false, "1.2"},
                        {"K 0", true, true, "0"},
                        {"nothing chosen", false, false, "1.2"}};
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    suite::FormBase* f = Show("Form2");
    Fill(f, kWorked);
    Type(f, "Text9", c.K);
    if (c.grade) Click(f, "Option3");
    if (c.vehicle) Click(f, "Option5");
    Click(f, "Command2");
    EXPECT_FALSE(TakeMessage()) << c.what;
    EXPECT_EQ(ReadFile("morrick.dat"), QByteArray("2,2,0.3,0.3,0.3,2.2,18,1.2,") + c.K + ",30,0.15,0\r\n") << c.what;
    for (const QString& text : Texts(f, morrick::ForceBoxes())) EXPECT_EQ(text, "") << c.what;
    EXPECT_EQ(Results(Globals()), Results(Module1{})) << c.what;
  }
}

TEST_F(MorrickForms, ZeroDivisorsAndAWallWithoutZeroShearAreReportedAndKeepNoResults) {
  suite::FormBase* f = ComputeWorked();
  const Module1 before = Globals();
  const std::vector<FaultCase> cases = {
      {"gamma = 0", {{"Text7", "0"}}},
      {"H = 0: equal wall pressures", {{"Text2", "0"}}},
      {"bottom slab of no thickness", {{"Text3", "0"}}},
      {"top slab of no thickness", {{"Text4", "0"}}},
      {"wall of no thickness", {{"Text5", "0"}}},
      {"no half span", {{"Text1", "-0.3"}}},
      {"a low culvert with thick walls under a shallow fill: the wall's shear has no zero",
       {{"Text2", "0.5"}, {"Text3", "0.2"}, {"Text4", "0.2"}, {"Text5", "0.6"}, {"Text6", "0.3"}}},
      {"moments past the 4-byte range", {{"Text1", "1e30"}}},
  };
  ExpectFaultsKeepNoResults(f, "Command2", kWorked, cases, morrick::ForceBoxes(), [&](const std::string& what) {
    EXPECT_FALSE(LastMessage().contains(kNotANumber)) << what;
    EXPECT_EQ(Results(Globals()), Results(before)) << what;
    EXPECT_EQ(Inputs(Globals()), Inputs(before)) << what;
  });
  // The wall's fault names what is wrong.
  Fill(f, kWorked);
  Fill(f, cases[6].boxes);
  Click(f, "Command2");
  EXPECT_TRUE(TakeMessage());
  EXPECT_TRUE(LastMessage().contains(QStringLiteral("墙内无剪力零点"))) << LastMessage().toStdString();
}

TEST_F(MorrickForms, SectionsNoThickerThanTheirCoverAreDivisionsByZero) {
  // a = a' = 4 cm: below 0.04 m h0 is negative; below 0.08 m h0 - a', by
  // which the compression design divides, is.
  suite::FormBase* f = ComputeWorked();
  const Module1 before = Globals();
  ExpectFaultsKeepNoResults(
      f, "Command2", kWorked,
      {{"bottom slab thinner than its cover", {{"Text3", "0.03"}}},
       {"top slab thinner than its cover", {{"Text4", "0.03"}}},
       {"wall thinner than its cover", {{"Text5", "0.03"}}},
       {"top slab thinner than both covers", {{"Text4", "0.06"}}}},
      morrick::ForceBoxes(),
      [&](const std::string& what) {
        EXPECT_EQ(Results(Globals()), Results(before)) << what;
        EXPECT_EQ(Inputs(Globals()), Inputs(before)) << what;
      },
      suite::FaultKind::DivisionByZero);
}

TEST_F(MorrickForms, EveryResultsFormBoxRefusesBadTextAndChangesNothing) {
  const std::vector<suite::FormBase*> forms = CheckAll(ComputeWorked());
  ASSERT_EQ(forms.size(), std::size(kResultsForms));
  ASSERT_TRUE(QFile::remove("morrick.dat"));
  for (suite::FormBase* f : forms) {
    const std::string name = f->objectName().toStdString();
    const Module1 before = Globals();
    ExpectCrackFormRefuses(f, {"morrick.dat"}, [&](const std::string& where) {
      EXPECT_TRUE(LastMessage().contains(kNotANumber)) << name << " " << where;
      EXPECT_EQ(Cracks(Globals()), Cracks(before)) << name << " " << where;
      EXPECT_EQ(Inputs(Globals()), Inputs(before)) << name << " " << where;
    });
  }
}

// Bars of no size would divide by zero: they are refused by their box's
// name before any check, and the results of the good check stay.
TEST_F(MorrickForms, CrackCheckBarsOfNoSizeAreRefusedByName) {
  ASSERT_EQ(CheckAll(ComputeWorked()).size(), std::size(kResultsForms));
  for (const ResultsFormCase& r : kResultsForms) {
    suite::FormBase* f = Open(r.form);
    const Module1 before = Globals();
    const std::vector<QString> shown = Texts(f, kCrackResults);
    for (const char* box : {"Text3", "Text2", "Text17", "Text16"}) {
      const std::string where = std::string(r.form) + " " + box;
      Fill(f, r.bars);
      Type(f, box, "0");
      Click(f, "Command2");
      EXPECT_TRUE(TakeMessage()) << where;
      EXPECT_EQ(LastMessage().toStdString(),
                suite::msg::BadBox(f->boxLabel(box).toStdString(), "0", suite::msg::AboveZero()))
          << where;
      EXPECT_EQ(Texts(f, kCrackResults), shown) << where;
      EXPECT_EQ(Cracks(Globals()), Cracks(before)) << where;
    }
    Fill(f, r.bars);
  }
}

TEST_F(MorrickForms, CrackChecksBeforeAnyComputeAskForOne) {
  // Es, the section depths and the design come from a compute past the guard.
  struct Before {
    const char* what;
    bool grade, compute;
  };
  for (const Before& c : {Before{"nothing computed", true, false}, Before{"computed without a grade", false, true}}) {
    for (const ResultsFormCase& r : kResultsForms) {
      TearDown();
      SetUp();
      suite::FormBase* f = Show("Form2");
      Fill(f, kWorked);
      if (c.grade) Click(f, "Option3");
      Click(f, "Option5");
      if (c.compute) Click(f, "Command2");
      EXPECT_FALSE(TakeMessage()) << c.what;
      // Each results form leads to the next, up to this one.
      for (const ResultsFormCase& step : kResultsForms) {
        Click(f, "Command3");
        f = Open(step.form);
        ASSERT_NE(f, nullptr);
        if (&step == &r) break;
      }
      // The upper table shows no design.
      EXPECT_EQ(Text(f, "Text24"), "") << c.what;
      Fill(f, r.bars);
      Click(f, "Command2");
      EXPECT_TRUE(TakeMessage()) << r.form << " " << c.what;
      EXPECT_EQ(LastMessage().toStdString(), suite::msg::ComputeFirst()) << r.form << " " << c.what;
      for (const QString& text : Texts(f, kCrackResults)) EXPECT_EQ(text, "") << r.form << " " << c.what;
      EXPECT_EQ(Cracks(Globals()), Cracks(Module1{})) << r.form << " " << c.what;
      ExpectNoInfNan(f);
    }
  }
}

// No page shows results that are not the current calculation's: none before
// the first compute, none of the earlier press after a press that faulted.
TEST_F(MorrickForms, NoPageShowsResultsBeforeAComputeOrAfterAFault) {
  ExpectPagesWithoutResults({});
  suite::FormBase* f = ComputeWorked();
  CheckAll(f);
  for (const ResultsFormCase& r : kResultsForms) Close(r.form);
  Type(f, "Text7", "0");
  Click(f, "Command2");
  ASSERT_TRUE(TakeMessage());
  ExpectPagesWithoutResults("Form2");
}

TEST_F(MorrickForms, OpenResultsFormsShowEachNewComputeAfresh) {
  suite::FormBase* form2 = ComputeWorked();
  Click(form2, "Command3");
  suite::FormBase* form3 = Open("Form3");
  ASSERT_NE(form3, nullptr);
  EXPECT_EQ(Text(form3, "Text23"), "23.84");
  // A deeper fill: the open form shows the new design at once, as it shows
  // it when closed and shown afresh.
  Type(form2, "Text6", "3");
  Click(form2, "Command2");
  ASSERT_FALSE(TakeMessage());
  ASSERT_EQ(Open("Form3"), form3);
  const QString renewed = Text(form3, "Text23");
  EXPECT_NE(renewed, "23.84");
  form3->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Click(form2, "Command3");
  form3 = Open("Form3");
  ASSERT_NE(form3, nullptr);
  EXPECT_EQ(Text(form3, "Text23"), renewed);
}

TEST_F(MorrickForms, AnInternalHeadShowsEveryAxialForceAsTensionAlsoOnTheCompressionBranch) {
  // Half a metre of head leaves every characteristic load of the worked
  // culvert positive: the sections are designed and checked as compressed,
  // yet every axial force is shown with a minus sign.
  suite::FormBase* f = ComputeWorked();
  Type(f, "Text38", "0.5");
  Click(f, "Command2");
  ASSERT_FALSE(TakeMessage()) << LastMessage().toStdString();
  ASSERT_TRUE(morrick::CompressionBranch(Globals().loadsK));
  // Form2's characteristic and design axial forces.
  for (const char* box : {"Text14", "Text18", "Text27", "Text28", "Text23", "Text31", "Text35", "Text36"})
    EXPECT_TRUE(Text(f, box).startsWith('-')) << box << " " << Text(f, box).toStdString();
  suite::FormBase* from = f;
  for (const ResultsFormCase& c : kResultsForms) {
    Click(from, "Command3");
    suite::FormBase* r = Open(c.form);
    ASSERT_NE(r, nullptr);
    Fill(r, c.bars);
    Click(r, "Command2");
    ASSERT_FALSE(TakeMessage()) << c.form << ": " << LastMessage().toStdString();
    // The design table's axial forces, then the crack table's.
    for (const char* box : {"Text19", "Text20", "Text21", "Text26"})
      EXPECT_TRUE(Text(r, box).startsWith('-')) << c.form << " " << box << " " << Text(r, box).toStdString();
    from = r;
  }
}

TEST_F(MorrickForms, CaptionsOfTheSixForms) {
  const std::pair<const char*, QString> forms[] = {
      {"Form1", QStringLiteral("程序编制说明")},       {"Form2", QStringLiteral("内力计算成果")},
      {"Form3", QStringLiteral("顶板混凝土结构计算")}, {"Form4", QStringLiteral("底板混凝土结构计算")},
      {"Form5", QStringLiteral("侧墙混凝土结构计算")}, {"Form6", QStringLiteral("尺寸符号示意图")}};
  for (const auto& [name, caption] : forms) {
    suite::FormBase* f = Show(name);
    ASSERT_NE(f, nullptr) << name;
    EXPECT_EQ(f->windowTitle(), caption) << name;
  }
  // The titles and headings the results forms carry.
  const std::vector<QString> form5 = LabelTexts(Open("Form5"));
  for (const QString& text :
       {QStringLiteral("侧墙正截面承载力计算成果表 "), QStringLiteral("侧墙抗裂及裂缝宽度计算成果表 "),
        QStringLiteral("跨 间 截 面"), QStringLiteral(" 加 腋 起 点 截 面"), QStringLiteral("跨间截面"),
        QStringLiteral("加腋起点截面"), QStringLiteral("受拉"), QStringLiteral("受压"),
        QStringLiteral(
            "【提示】 在下表中填入根据承载能力极限状态计算成果选用的钢筋直径及根数后点击“显示抗裂计算成果”按钮"),
        QStringLiteral(
            "说明： 1.加腋起点截面各项计算成果数据为上加腋起点截面及下加腋起点截面各项计算成果数据的大值。")})
    EXPECT_NE(std::find(form5.begin(), form5.end(), text), form5.end()) << text.toStdString();
  const std::vector<QString> form2 = LabelTexts(Open("Form2"));
  for (const QString& text :
       {QStringLiteral("基 本 资 料 表"), QStringLiteral("计 算 成 果 表"), QStringLiteral("标准值"),
        QStringLiteral("设计值"), QStringLiteral("侧墙跨间最大弯矩"), QStringLiteral("[说明]"),
        QStringLiteral("1. 加腋起点及垮间弯矩符号以使洞壁内侧受拉为正，外侧受拉为负；"),
        QStringLiteral("2.结点弯矩取绝对值，符号均为正；"), QStringLiteral("3. 轴向力以压力为正，拉力为负。"),
        QStringLiteral("说明：  内水压力水头为顶板底面以上的内水压力，无压涵洞其值填入 0 ")})
    EXPECT_NE(std::find(form2.begin(), form2.end(), text), form2.end()) << text.toStdString();
}

// The crack table of an eccentric section: each row's boxes on one line in
// the order bars, moment, axial force, results; the design table's tension
// row above its compression row, and the moment box spanning both.
TEST_F(MorrickForms, EccentricCrackTableLaysOutItsRowsAndTheDesignItsTwoSteelRows) {
  suite::FormBase* f = Show("Form3");
  ASSERT_NE(f, nullptr);
  f->show();
  auto at = [&](const char* box) { return f->box(box)->mapTo(f, QPoint(0, 0)); };
  for (const std::vector<QString>& row :
       {std::vector<QString>{"Text2", "Text3", "Text4", "Text21", "Text13", "Text14", "Text15", "Text22"},
        std::vector<QString>{"Text16", "Text17", "Text18", "Text26", "Text9", "Text10", "Text11", "Text12"}}) {
    for (size_t k = 1; k < row.size(); ++k) {
      const QPoint a = f->box(row[k - 1])->mapTo(f, QPoint(0, 0)), b = f->box(row[k])->mapTo(f, QPoint(0, 0));
      EXPECT_EQ(a.y(), b.y()) << row[k].toStdString();
      EXPECT_LT(a.x(), b.x()) << row[k].toStdString();
    }
  }
  EXPECT_LT(at("Text2").y() + f->box("Text2")->height(), at("Text16").y() + 1);
  for (const auto& [tension, compression] : {std::pair{"Text24", "Text1"}, std::pair{"Text25", "Text8"},
                                             std::pair{"Text6", "Text27"}, std::pair{"Text5", "Text28"}}) {
    EXPECT_EQ(at(tension).x(), at(compression).x()) << tension;
    EXPECT_LT(at(tension).y(), at(compression).y()) << tension;
  }
  const int middle = at("Text23").y() + f->box("Text23")->height() / 2;
  EXPECT_GT(middle, at("Text24").y() + f->box("Text24")->height() / 2);
  EXPECT_LT(middle, at("Text1").y() + f->box("Text1")->height() / 2);
}

}  // namespace
