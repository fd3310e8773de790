// The U-shell aqueduct forms driven in-process: every box of Form2 refuses
// every kind of bad text with a message, writes no file and changes
// nothing; the grade guard stops silently after the file; arithmetic faults
// of the compute button, of Form5's transverse button and of the section
// design pages' load steps are reported and keep no results (a section
// design page that faults is not shown); no box ever
// shows inf or nan; the record is the box table's.
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/record.h"
#include "forms/tavolen_form_classes.h"
#include "forms/tavolen_forms.h"
#include "testing/form_harness.h"

namespace {

using suite::testing::Entry;
using suite::testing::FaultCase;
using tavolen::Globals;
using tavolen::Module1;

// Worked case A, box by box in record order, and its record.
const std::vector<Entry> kCaseA = {{"Text1", "1.9"},   {"Text2", "0.12"},  {"Text3", "1"},     {"Text4", "0.92"},
                                   {"Text5", "2.5"},   {"Text6", "2.7"},   {"Text7", "0.1"},   {"Text8", "0.7"},
                                   {"Text9", "0.25"},  {"Text10", "0.25"}, {"Text11", "0.15"}, {"Text12", "0.08"},
                                   {"Text13", "0.25"}, {"Text14", "0.12"}, {"Text15", "4"},    {"Text16", "1.5"},
                                   {"Text17", "0.12"}, {"Text20", "13.3"}, {"Text19", "12.8"}, {"Text21", "12"},
                                   {"Text30", "1.05"}, {"Text18", "1.2"}};
// Worked case B, box by box.
const std::vector<Entry> kCaseB = {{"Text1", "2"},     {"Text2", "0.15"},  {"Text3", "1.1"},   {"Text4", "1"},
                                   {"Text5", "1.8"},   {"Text6", "2.8"},   {"Text7", "0.12"},  {"Text8", "0.8"},
                                   {"Text9", "0.3"},   {"Text10", "0.3"},  {"Text11", "0.18"}, {"Text12", "0.1"},
                                   {"Text13", "0.15"}, {"Text14", "0.12"}, {"Text15", "3"},    {"Text16", "1.2"},
                                   {"Text17", "0.14"}, {"Text20", "15.5"}, {"Text19", "14.9"}, {"Text21", "14.1"},
                                   {"Text30", "1.1"},  {"Text18", "1.25"}};
std::vector<Entry> Join(std::vector<Entry> a, const std::vector<Entry>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
const char* kRecordA =
    "1.9,0.12,1,0.92,2.5,2.7,0.1,0.7,0.25,0.25,0.15,0.08,0.25,0.12,4,1.5,0.12,13.3,12.8,12,1.05,1.2\r\n";

// The longitudinal and transverse results the forms show.
auto Longitudinal(const Module1& m) {
  return std::tuple(m.Rm, m.SectionInertia, m.SectionFirstMoment, m.TotalLoadK, m.TotalLoadD, m.MomentK, m.MomentD,
                    m.BottomStress, m.TensionForce, m.TensionSteel, m.TensileLimit, m.KDesignCopy);
}
auto Transverse(const Module1& m) {
  return std::tuple(m.TopMomentK, m.TopMomentD, m.CrossBarForceK, m.CrossBarForceD, m.MomentGridK.v, m.AxialGridD.v,
                    m.BarEndMomentD, m.BarAxialForceD, m.BarSteelArea, m.BarCompSteelArea, m.BarEdgeStress,
                    m.BarCrackWidth);
}
auto Sections(const Module1& m) {
  return std::tuple(m.SectionSteelArea, m.SectionCompSteelArea, m.SectionSteelRatio, m.SectionEdgeStress);
}

// What a form shows: the text of each of its boxes, by name.
std::map<QString, QString> BoxTexts(const suite::FormBase* f) {
  std::map<QString, QString> shown;
  for (const QLineEdit* e : f->findChildren<QLineEdit*>()) shown[e->objectName()] = e->text();
  return shown;
}

class TavolenForms : public suite::testing::FormTest {
 protected:
  TavolenForms() : FormTest(tavolen::kProgram, [] { Globals() = Module1{}; }) {}

  void SetUp() override {
    FormTest::SetUp();
    if (HasFatalFailure()) return;
    form2 = Show("Form2");
    Fill(form2, kCaseA);
  }
  // Grade C30 and the compute: Form5 shows the longitudinal results.
  suite::FormBase* ComputeWorked() {
    Click(form2, "Option3");
    Click(form2, "Command1");
    EXPECT_FALSE(TakeMessage());
    suite::FormBase* f = Open("Form5");
    EXPECT_NE(f, nullptr);
    if (f) {
      EXPECT_EQ(Text(f, "Text23"), "2811.1");
    }
    return f;
  }

  // Closes a form as the engineer does; it is gone once the events ran.
  void Close(const char* form) {
    if (suite::FormBase* f = Open(form)) f->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  suite::FormBase* form2 = nullptr;
};

TEST_F(TavolenForms, EveryForm2BoxRefusesBadTextAndChangesNothing) {
  suite::FormBase* form5 = ComputeWorked();
  ASSERT_NE(form5, nullptr);
  const Module1 before = Globals();
  ExpectTableRefuses(form2, "Command1", tavolen::BasicDataInputs(), "tavolen.dat", {}, [&](const std::string& where) {
    EXPECT_EQ(Text(form5, "Text23"), "2811.1") << where;
    EXPECT_EQ(Globals().R0, before.R0) << where;
    EXPECT_EQ(Globals().KDesign, before.KDesign) << where;
    EXPECT_EQ(Longitudinal(Globals()), Longitudinal(before)) << where;
  });
}

TEST_F(TavolenForms, NoGradeWritesTheFileAndShowsNothing) {
  Click(form2, "Command1");
  EXPECT_FALSE(TakeMessage());
  EXPECT_EQ(ReadFile("tavolen.dat"), QByteArray(kRecordA));
  EXPECT_EQ(Open("Form5"), nullptr);
  EXPECT_EQ(Globals().MomentK, tavolen::PerCase{});
  // The inputs are in force; a grade and a second press compute.
  EXPECT_EQ(Globals().L0, 12.8f);
  Click(form2, "Option5");
  EXPECT_EQ(Globals().Ec, 31500.0f);
  Click(form2, "Option4");
  EXPECT_EQ(Globals().Ec, 32500.0f);
  Click(form2, "Command1");
  EXPECT_FALSE(TakeMessage());
  ASSERT_NE(Open("Form5"), nullptr);
  EXPECT_EQ(Text(Open("Form5"), "Text29"), "2.032");
}

TEST_F(TavolenForms, ComputeFaultsAreReportedAndKeepNoResults) {
  ComputeWorked();
  Close("Form5");
  const Module1 before = Globals();
  ExpectFaultsKeepNoResults(form2, "Command1", kCaseA,
                            {{"cross-bar spacing L1 = 0", {{"Text15", "0"}}},
                             {"shell thickness t = 0", {{"Text2", "0"}}},
                             {"no section at all",
                              {{"Text1", "0"},
                               {"Text2", "0"},
                               {"Text3", "0"},
                               {"Text7", "0"},
                               {"Text10", "0"},
                               {"Text11", "0"},
                               {"Text12", "0"}}},
                             {"I below 0.0005 m4",
                              {{"Text1", "0.1"},
                               {"Text2", "0.02"},
                               {"Text3", "0.05"},
                               {"Text10", "0.02"},
                               {"Text11", "0.02"},
                               {"Text12", "0.01"},
                               {"Text7", "0.01"},
                               {"Text8", "0.05"},
                               {"Text9", "0.01"}}},
                             {"centroid below the mean radius", {{"Text7", "20"}, {"Text8", "10"}}},
                             {"moments past the 4-byte range", {{"Text19", "1e19"}}}},
                            {}, [&](const std::string& what) {
                              EXPECT_TRUE(LastMessage().contains(QStringLiteral("运算错误"))) << what;
                              EXPECT_EQ(Open("Form5"), nullptr) << what;
                              EXPECT_EQ(Longitudinal(Globals()), Longitudinal(before)) << what;
                            });
}

TEST_F(TavolenForms, TransverseFaultsAreReportedAndKeepNoResults) {
  suite::FormBase* form5 = ComputeWorked();
  ASSERT_NE(form5, nullptr);
  Click(form5, "Command4");
  ASSERT_FALSE(TakeMessage());
  Close("Form3");
  const Module1 before = Globals();
  // Each computes on Form2 and then divides by zero on Form5's transverse
  // button.
  const FaultCase cases[] = {
      // The bar's compression zone divides by its width.
      {"cross-bar of no width", {{"Text14", "0"}}},
      // Worked case B with a check water depth at which the tie force rounds
      // to 0: the bar's eccentricity divides by its axial force.
      {"no tie force at characteristic level", Join(kCaseB, {{"Text6", "1.9202"}})},
      {"no tie force at design level", Join(kCaseB, {{"Text6", "1.9256"}})},
      // h0 = 1000*hb - 30 mm: a bar no deeper than its cover gets neither a
      // design nor a crack check.
      {"cross-bar as deep as its cover", {{"Text13", "0.03"}}},
      {"cross-bar less deep than its cover", {{"Text13", "0.02"}}},
  };
  for (const FaultCase& c : cases) {
    Fill(form2, kCaseA);
    Fill(form2, c.boxes);
    Click(form2, "Command1");
    ASSERT_FALSE(TakeMessage()) << c.what;
    const Module1 computed = Globals();
    Click(form5, "Command4");
    EXPECT_TRUE(TakeMessage()) << c.what;
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("运算错误"))) << c.what << ": " << LastMessage().toStdString();
    EXPECT_TRUE(LastMessage().contains(QString::fromStdString(suite::msg::Fault(suite::FaultKind::DivisionByZero))))
        << c.what << ": " << LastMessage().toStdString();
    EXPECT_EQ(Open("Form3"), nullptr) << c.what;
    EXPECT_EQ(Transverse(Globals()), Transverse(before)) << c.what;
    EXPECT_EQ(Longitudinal(Globals()), Longitudinal(computed)) << c.what;
    ExpectNoInfNan(form5);
  }
}

// No page shows results that are not the current calculation's, nor
// designs from them: none before the first compute, none of the earlier
// run after the longitudinal compute or the transverse button faulted.
TEST_F(TavolenForms, NoPageShowsResultsBeforeAComputeOrAfterAFault) {
  const std::vector<suite::testing::FormButton> transverse = {{"Form5", "Command4"}};
  ExpectPagesWithoutResults({}, transverse);
  struct StepFault {
    const char* step;  // the form, and its button that faults
    const char* button;
    std::vector<Entry> fault;  // typed on Form2
  };
  // The transverse fault computes on Form2 first, then faults on Form5.
  const StepFault faults[] = {{"Form2", "Command1", {{"Text15", "0"}}}, {"Form5", "Command4", {{"Text14", "0"}}}};
  for (const StepFault& s : faults) {
    Fill(form2, kCaseA);
    ComputeWorked();
    Click(Open("Form5"), "Command4");
    ASSERT_FALSE(TakeMessage());
    for (const char* page : {"Form3", "Form6", "Form7", "Form8", "Form9", "Form10", "Form5"}) {
      if (!Open(page)) Show(page);
      ASSERT_FALSE(TakeMessage()) << page;
      Close(page);
    }
    Fill(form2, s.fault);
    if (std::string(s.step) == "Form5") {
      Click(form2, "Command1");
      ASSERT_FALSE(TakeMessage());
    }
    Click(Open(s.step), s.button);
    ASSERT_TRUE(TakeMessage()) << s.step;
    ExpectPagesWithoutResults(s.step, transverse);
  }
}

// The section design pages design as they load. A design that faults is
// reported, keeps nothing and its page is not shown: the page whose button
// showed it stays as it was, and every press of that button faults afresh.
// The safety factor of the check depth (Form9's design) or of the design
// depth (Form10's) typed far too large: the basic data and the transverse
// analysis compute, the design overflows.
TEST_F(TavolenForms, ASectionPageWhoseDesignFaultsIsNotShown) {
  const struct {
    const char* what;
    Entry typed;
    QString from;  // the page whose Command2 shows it
    QString page;
  } cases[] = {
      {"Form9, check depth K = 1e30", {"Text30", "1e30"}, "Form8", "Form9"},
      {"Form10, design depth K = 1e30", {"Text18", "1e30"}, "Form9", "Form10"},
  };
  const QString overflow = QString::fromStdString(suite::msg::Fault(suite::FaultKind::Overflow));
  for (const auto& c : cases) {
    Fill(form2, kCaseA);
    Fill(form2, {c.typed});
    suite::FormBase* form5 = ComputeWorked();
    ASSERT_NE(form5, nullptr) << c.what;
    Click(form5, "Command4");
    for (const char* page : {"Form3", "Form6", "Form7", "Form8", "Form9"}) {
      if (c.from == page) break;
      Click(Open(page), "Command2");
    }
    ASSERT_FALSE(TakeMessage()) << c.what << ": " << LastMessage().toStdString();
    suite::FormBase* from = Open(c.from);
    ASSERT_NE(from, nullptr) << c.what;
    const std::map<QString, QString> shown = BoxTexts(from);
    const Module1 before = Globals();
    for (const char* press : {"first press", "second press"}) {
      Click(from, "Command2");
      EXPECT_TRUE(TakeMessage()) << c.what << ", " << press;
      EXPECT_TRUE(LastMessage().contains(overflow)) << c.what << ", " << press << ": " << LastMessage().toStdString();
      EXPECT_EQ(Open(c.page), nullptr) << c.what << ", " << press;
      EXPECT_EQ(Open(c.from), from) << c.what << ", " << press;
      EXPECT_TRUE(BoxTexts(from) == shown) << c.what << ", " << press;
      EXPECT_EQ(Sections(Globals()), Sections(before)) << c.what << ", " << press;
    }
  }
}

// The same for a page shown otherwise: opened directly over an analysis
// that gives a section no axial force, and one left open while the
// transverse button computes anew, whose design then faults: the page is
// closed.
TEST_F(TavolenForms, ASectionPageWhoseDesignFaultsOnAnyLoadIsNotShown) {
  suite::FormBase* form5 = ComputeWorked();
  ASSERT_NE(form5, nullptr);
  Click(form5, "Command4");
  ASSERT_FALSE(TakeMessage());
  // A zero axial force at the 30 degree section of the check depth.
  Globals().AxialGridD.at(tavolen::kCheckDepth, tavolen::kAxialSum, 2) = 0;
  const Module1 before = Globals();
  EXPECT_EQ(shell->show("Form9"), nullptr);
  EXPECT_TRUE(TakeMessage());
  EXPECT_TRUE(LastMessage().contains(QStringLiteral("运算错误"))) << LastMessage().toStdString();
  EXPECT_EQ(Open("Form9"), nullptr);
  EXPECT_EQ(Sections(Globals()), Sections(before));
  // Computed again with the analysis restored, the page fills.
  Click(form5, "Command4");
  ASSERT_NE(Show("Form9"), nullptr);
  EXPECT_FALSE(TakeMessage());
  EXPECT_EQ(Text(Open("Form9"), "Text7"), "588");
  // Left open while the transverse button computes anew, with a check
  // depth K that the design cannot take.
  Globals().KCheck = 1e30f;
  Click(form5, "Command4");
  EXPECT_TRUE(TakeMessage());
  EXPECT_TRUE(LastMessage().contains(QStringLiteral("运算错误"))) << LastMessage().toStdString();
  EXPECT_EQ(Open("Form9"), nullptr);
  EXPECT_NE(Open("Form3"), nullptr);
}

TEST_F(TavolenForms, WorkedPagesShowNoInfNanAndCarryTheirCaptions) {
  suite::FormBase* form5 = ComputeWorked();
  ASSERT_NE(form5, nullptr);
  Click(form5, "Command4");
  for (const char* next : {"Form3", "Form6", "Form7", "Form8", "Form9"}) Click(Open(next), "Command2");
  EXPECT_FALSE(TakeMessage());
  const std::pair<const char*, const char*> captions[] = {{"Form1", "程序编制说明"},
                                                          {"Form2", "基本资料"},
                                                          {"Form5", "纵向内力及钢筋计算成果"},
                                                          {"Form3", "横向内力标准值计算成果（校核水深）"},
                                                          {"Form6", "横向内力设计值计算成果（校核水深）"},
                                                          {"Form7", "横向内力标准值计算成果（设计水深）"},
                                                          {"Form8", "横向内力设计值计算成果（设计水深）"},
                                                          {"Form9", "横向校核水深钢筋混凝土结构计算成果"},
                                                          {"Form10", "横向设计水深钢筋混凝土结构计算成果"}};
  for (const auto& [form, caption] : captions) {
    suite::FormBase* f = Open(form);
    ASSERT_NE(f, nullptr) << form;
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8(caption)) << form;
    ExpectNoInfNan(f);
  }
  EXPECT_EQ(Show("Form4")->windowTitle(), QStringLiteral("尺寸符号示意图"));
  // Form10 designed from Form9's As' and with the design-depth K as read.
  EXPECT_EQ(Text(Open("Form10"), "Text7"), "588.2");
  EXPECT_EQ(Globals().KDesignCopy, 1.2f);
}

// The stresses are shown in MPa and the steel in mm2, and the unit labels
// say so: three stresses and one steel area in each table.
TEST_F(TavolenForms, Form5UnitLabelsNameTheUnitsShown) {
  suite::FormBase* form5 = ComputeWorked();
  ASSERT_NE(form5, nullptr);
  int mpa = 0, mm2 = 0;
  for (const QString& text : LabelTexts(form5)) {
    mpa += text == QStringLiteral("(MPa)");
    mm2 += text == QStringLiteral("(mm²)");
    EXPECT_FALSE(text.contains(QStringLiteral("cm"))) << text.toStdString();
  }
  EXPECT_EQ(mpa, 6);
  EXPECT_EQ(mm2, 2);
  EXPECT_EQ(Text(form5, "Text3"), "2.078");
  EXPECT_EQ(Text(form5, "Text6"), "4916.8");
}

// The moment rows name their pair Mk | Md: M with a small k beside M with
// a small d, in each table.
TEST_F(TavolenForms, Form5NamesTheMomentPairMkAndMd) {
  suite::FormBase* form5 = ComputeWorked();
  ASSERT_NE(form5, nullptr);
  std::vector<QString> figures;
  for (QLabel* l : form5->findChildren<QLabel*>()) {
    if (l->text().trimmed() != QStringLiteral("M")) continue;
    const QList<QLabel*> marks = l->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(marks.size(), 1);
    for (QLabel* m : marks) figures.push_back(m->text());
  }
  std::sort(figures.begin(), figures.end());
  EXPECT_EQ(figures, (std::vector<QString>{"d", "d", "k", "k"}));
}

}  // namespace

TEST(UShellRecord, TheBoxTableWritesAndReadsTheFieldsInFileOrder) {
  Module1 m;
  const float values[] = {1.9f,  0.12f, 1,     0.92f, 2.5f, 2.7f,  0.1f,  0.7f,  0.25f, 0.25f, 0.15f,
                          0.08f, 0.25f, 0.12f, 4,     1.5f, 0.12f, 13.3f, 12.8f, 12,    1.05f, 1.2f};
  float Module1::*order[] = {&Module1::R0,
                             &Module1::t,
                             &Module1::f,
                             &Module1::h,
                             &Module1::DesignDepth,
                             &Module1::CheckDepth,
                             &Module1::t0,
                             &Module1::d0,
                             &Module1::S0,
                             &Module1::a,
                             &Module1::b,
                             &Module1::c,
                             &Module1::BarHeight,
                             &Module1::BarWidth,
                             &Module1::L1,
                             &Module1::WalkwayWidth,
                             &Module1::WalkwayThickness,
                             &Module1::L,
                             &Module1::L0,
                             &Module1::Ln,
                             &Module1::KCheck,
                             &Module1::KDesign};
  for (size_t i = 0; i < std::size(order); ++i) m.*order[i] = values[i];
  const auto& table = tavolen::BasicDataInputs();
  EXPECT_EQ(table.size(), 22u);
  EXPECT_EQ(suite::FormatRecord(suite::Record(table, m)), kRecordA);
  Module1 back;
  suite::ReadRecord(table, back, suite::SplitFields(kRecordA));
  for (size_t i = 0; i < std::size(order); ++i) EXPECT_EQ(back.*order[i], values[i]) << i;
  // The copy of K for the design depth is the compute button's, not the file's.
  EXPECT_EQ(back.KDesignCopy, 0);
}
