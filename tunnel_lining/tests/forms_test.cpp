// The tunnel lining forms driven in-process: every input box and every bar
// box refuses bad text with a message naming it and changes nothing; a
// calculation or a crack check that faults keeps none of its results; the
// results pages never end the program, also when the notes form and the
// basic-data form are gone; a missing or damaged results file is reported;
// a case without a negative moment shows no second section; the crack
// check's worked examples through the real page.
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <string>
#include <tuple>
#include <vector>

#include "calc/grades.h"
#include "forms/pemdrak_form_classes.h"
#include "forms/pemdrak_forms.h"
#include "testing/form_harness.h"

namespace {

using pemdrak::Globals;
using pemdrak::Module1;
using suite::testing::Entry;
using suite::testing::FaultCase;

// Worked case 1: B 5, H 5.5, r' 2.5, d 0.5 m, q 96, e 32 kN/m2, k 0, mu 0.
const std::vector<Entry> kW1 = {{"Text1", "5"},  {"Text2", "5.5"}, {"Text3", "2.5"}, {"Text4", "0.5"},
                                {"Text5", "96"}, {"Text7", "32"},  {"Text6", "0"},   {"Text8", "0"}};

// The boxes the crack check fills, row 1 then row 2.
const std::vector<QString> kCrackResults = {"Text4",  "Text21", "Text13", "Text14", "Text15", "Text22",
                                            "Text18", "Text26", "Text9",  "Text10", "Text11", "Text12"};
const std::vector<QString> kBarBoxes = {"Text2", "Text3", "Text16", "Text17"};

// What a calculation keeps program-wide.
auto Kept(const Module1& m) {
  return std::tuple(m.B, m.H, m.r, m.d, m.q, m.e, m.k, m.mu, m.CaseNo, m.AllowTensStress, m.AllowCompStress,
                    m.tables.X1, m.tables.MomentTable, m.CrownM, m.NegM);
}
auto Cracks(const Module1& m) { return std::tuple(m.BarArea, m.EdgeTensileStress, m.SteelStress, m.CrackWidth); }

class PemdrakForms : public suite::testing::FormTest {
 protected:
  PemdrakForms() : FormTest(pemdrak::kProgram, [] { Globals() = Module1{}; }) {}

  // Form2 with worked case 1 and C25, computed with the given material.
  suite::FormBase* ComputeW1(const char* material = "Option6") {
    suite::FormBase* f = Show("Form2");
    Fill(f, kW1);
    Click(f, "Option2");
    Click(f, material);
    Click(f, "Command2");
    EXPECT_FALSE(TakeMessage());
    return f;
  }
  // Follows a page button; the page it leads to.
  suite::FormBase* Follow(const QString& page, const QString& button, const QString& next) {
    Click(Open(page), button);
    suite::FormBase* f = Open(next);
    EXPECT_NE(f, nullptr) << next.toStdString();
    return f;
  }
  // The section results page of worked case 1, case 1.
  suite::FormBase* Form7() {
    ComputeW1();
    Follow("Form5", "Command1", "Form6");
    return Follow("Form6", "Command1", "Form7");
  }
};

TEST_F(PemdrakForms, EveryBasicDataBoxRefusesBadTextWritesNothingAndChangesNothing) {
  suite::FormBase* f = ComputeW1();
  const Module1 before = Globals();
  const QByteArray results = ReadFile("pemdrak.dat2");
  ExpectTableRefuses(f, "Command2", pemdrak::LiningInputs(), "pemdrak.dat", {}, [&](const std::string& where) {
    EXPECT_EQ(Kept(Globals()), Kept(before)) << where;
    EXPECT_EQ(ReadFile("pemdrak.dat2"), results) << where;
    // The page of the last good calculation stays as it was.
    EXPECT_EQ(Text(Open("Form5"), "Text11"), "432.81") << where;
  });
}

TEST_F(PemdrakForms, CalculationThatFaultsKeepsNothingAndOpensNoPage) {
  suite::FormBase* f = ComputeW1();
  Click(Open("Form5"), "Command1");
  const Module1 before = Globals();
  const QByteArray results = ReadFile("pemdrak.dat2");
  ExpectFaultsKeepNoResults(f, "Command2", kW1,
                            {{"no thickness", {{"Text4", "0"}}},
                             {"no arch", {{"Text3", "0"}, {"Text4", "0"}}},
                             {"a negative k", {{"Text6", "-1"}}}},
                            {}, [&](const std::string& what) {
                              EXPECT_EQ(Kept(Globals()), Kept(before)) << what;
                              EXPECT_EQ(ReadFile("pemdrak.dat2"), results) << what;
                              EXPECT_EQ(Open("Form5"), nullptr) << what;
                              EXPECT_NE(Open("Form6"), nullptr) << what;
                            });
  // The negative k is named, and the data file holds it.
  EXPECT_TRUE(LastMessage().contains(QStringLiteral("围岩抗力系数 k"))) << LastMessage().toStdString();
  EXPECT_EQ(ReadFile("pemdrak.dat"), QByteArray("5,5.5,2.5,0.5,96,32,-1,0\r\n"));
}

TEST_F(PemdrakForms, AReinforcedLiningNoThickerThanItsCoverIsADivisionByZero) {
  // a = a' = 4 cm: below 0.04 m h0 is negative; below 0.08 m h0 - a', by
  // which the design divides, is. No design, no results file.
  suite::FormBase* f = ComputeW1();
  const Module1 before = Globals();
  const QByteArray results = ReadFile("pemdrak.dat2");
  ExpectFaultsKeepNoResults(
      f, "Command2", kW1,
      {{"thinner than its cover", {{"Text4", "0.03"}}}, {"thinner than both covers", {{"Text4", "0.06"}}}}, {},
      [&](const std::string& what) {
        EXPECT_EQ(Kept(Globals()), Kept(before)) << what;
        EXPECT_EQ(ReadFile("pemdrak.dat2"), results) << what;
      },
      suite::FaultKind::DivisionByZero);
}

TEST_F(PemdrakForms, ResultsFileThatCannotBeWrittenIsReportedAndKeepsNothing) {
  suite::FormBase* f = Show("Form2");
  ASSERT_TRUE(QDir().mkdir("pemdrak.dat2"));
  Fill(f, kW1);
  Click(f, "Option2");
  Click(f, "Option6");
  Click(f, "Command2");
  EXPECT_TRUE(TakeMessage());
  EXPECT_TRUE(LastMessage().contains(QStringLiteral("pemdrak.dat2"))) << LastMessage().toStdString();
  EXPECT_EQ(Globals().AllowCompStress, 0.0f);
  EXPECT_EQ(Open("Form5"), nullptr);
}

TEST_F(PemdrakForms, NoGradeOrNoMaterialReturnsSilentlyAfterTheDataFile) {
  suite::FormBase* f = Show("Form2");
  Fill(f, kW1);
  Click(f, "Option2");
  Click(f, "Command2");
  EXPECT_FALSE(TakeMessage());
  EXPECT_EQ(ReadFile("pemdrak.dat"), QByteArray("5,5.5,2.5,0.5,96,32,0,0\r\n"));
  EXPECT_FALSE(FileExists("pemdrak.dat2"));
  for (const char* page : {"Form3", "Form5", "Form11", "Form14"}) EXPECT_EQ(Open(page), nullptr) << page;
}

TEST_F(PemdrakForms, PagesNeverEndTheProgramWhenTheyAreTheLastWindow) {
  ComputeW1();
  Open("Form2")->close();
  if (suite::FormBase* notes = Open("Form1")) notes->close();
  QCoreApplication::processEvents();
  ASSERT_FALSE(shell->ended());
  Follow("Form5", "Command1", "Form6");
  Follow("Form6", "Command1", "Form7");
  suite::FormBase* f = Follow("Form7", "Command3", "Form5");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(shell->ended());
  EXPECT_EQ(Text(f, "Text16"), "2");
  EXPECT_EQ(Open("Form7"), nullptr);
}

TEST_F(PemdrakForms, MissingOrDamagedResultsFileIsReportedAndTheProgramGoesOn) {
  ComputeW1();
  RemoveFile("pemdrak.dat2");
  suite::FormBase* f = Follow("Form5", "Command1", "Form6");
  EXPECT_TRUE(TakeMessage());
  EXPECT_TRUE(LastMessage().contains(QStringLiteral("pemdrak.dat2"))) << LastMessage().toStdString();
  EXPECT_EQ(Text(f, "Text1(0)"), " ");
  EXPECT_FALSE(shell->ended());

  // A field that is no number: the file is refused whole, and the moments
  // page does not count on.
  QFile file("pemdrak.dat2");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("0.2,abc\r\n");
  for (int i = 0; i < 1000; ++i) file.write("1\r\n");
  file.close();
  const float caseNo = Globals().CaseNo;
  Click(f, "Command1");
  Follow("Form7", "Command3", "Form5");
  EXPECT_TRUE(TakeMessage());
  EXPECT_EQ(Globals().CaseNo, caseNo);
  ExpectNoInfNan(Open("Form5"));
}

TEST_F(PemdrakForms, EveryBarBoxRefusesBadTextAndChangesNothing) {
  suite::FormBase* f = Form7();
  Fill(f, {{"Text2", "1.6"}, {"Text3", "5"}, {"Text16", "1.6"}, {"Text17", "5"}});
  Click(f, "Command2");
  ASSERT_FALSE(TakeMessage());
  const std::vector<QString> shown = Texts(f, kCrackResults);
  const Module1 before = Globals();
  ExpectBoxesRefuse(f, "Command2", kBarBoxes, suite::testing::kBadTextsFor8ByteBoxes, [&](const std::string& where) {
    EXPECT_TRUE(LastMessage().contains(QString::fromStdString(where.substr(0, where.find(' ')))))
        << where << ": " << LastMessage().toStdString();
    EXPECT_EQ(Texts(f, kCrackResults), shown) << where;
    EXPECT_EQ(Cracks(Globals()), Cracks(before)) << where;
  });
}

TEST_F(PemdrakForms, CrackCheckThatFaultsKeepsNothing) {
  suite::FormBase* f = Form7();
  Fill(f, {{"Text2", "1.6"}, {"Text3", "5"}, {"Text16", "1.6"}, {"Text17", "5"}});
  Click(f, "Command2");
  const Module1 before = Globals();
  ExpectFaultsKeepNoResults(f, "Command2", {{"Text2", "1.6"}, {"Text3", "5"}, {"Text16", "1.6"}, {"Text17", "5"}},
                            {{"no crown bars", {{"Text3", "0"}}}, {"no outer-edge bars", {{"Text16", "0"}}}},
                            kCrackResults, [&](const std::string& what) {
                              EXPECT_EQ(Cracks(Globals()), Cracks(before)) << what;
                            });
}

// A section results page with the design values of an example, for case c.
struct CrackExample {
  const char* grade;
  float d;  // cm
  int c;
  float crownM, crownN, negM, negN, AsC;
  std::vector<Entry> bars;
  std::vector<const char*> row1, row2;
};

TEST_F(PemdrakForms, CrackCheckExamplesThroughTheSectionResultsPage) {
  const CrackExample examples[] = {
      {"C20", 50, 1, 6e7f, 300000, 8e7f, 500000, 920,
       {{"Text2", "2"}, {"Text3", "5"}, {"Text16", "2.2"}, {"Text17", "6"}},
       {"50", "250", "38.2", "0.363", "1.309", "0.043"},
       {"66.67", "416.67", "32", "0.369", "1.309", "0.037"}},
      {"C30", 100, 3, -2.4e8f, 600000, 3e8f, 900000, 1920,
       {{"Text2", "2.8"}, {"Text3", "12"}, {"Text16", "2.5"}, {"Text17", "10"}},
       {"-200", "500", "16.5", "0.346", "1.708", "0.013"},
       {"250", "750", "29.1", "0.39", "1.708", "0.026"}},
  };
  for (const CrackExample& x : examples) {
    Module1& m = Globals();
    m = Module1{};
    suite::StoreGrade(m, *suite::FindGrade(x.grade));
    m.Es = 200000;
    m.d = x.d;
    m.CaseNo = static_cast<float>(x.c);
    m.CrownM[x.c] = x.crownM, m.CrownN[x.c] = x.crownN, m.NegM[x.c] = x.negM, m.NegN[x.c] = x.negN;
    m.CrownSteel[x.c].AsC = m.NegSteel[x.c].AsC = x.AsC;
    m.CrownSteel[x.c].designed = m.NegSteel[x.c].designed = true;
    shell->close("Form7");
    suite::FormBase* f = Show("Form7");
    Fill(f, x.bars);
    Click(f, "Command2");
    EXPECT_FALSE(TakeMessage()) << x.grade;
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(Text(f, kCrackResults[i]), x.row1[i]) << x.grade << " " << kCrackResults[i].toStdString();
      EXPECT_EQ(Text(f, kCrackResults[i + 6]), x.row2[i]) << x.grade << " " << kCrackResults[i + 6].toStdString();
    }
  }
}

TEST_F(PemdrakForms, CaseWithoutNegativeMomentShowsNoSecondSection) {
  suite::FormBase* f = Form7();
  // Case 1 as a case whose total moment is nowhere negative.
  Module1& m = Globals();
  m.NegM[1] = m.NegN[1] = 0;
  m.NegSteel[1] = {};
  shell->close("Form7");
  f = Show("Form7");
  for (const char* box : {"Text7", "Text20", "Text6", "Text5", "Text27", "Text28"}) EXPECT_EQ(Text(f, box), "") << box;
  EXPECT_EQ(Text(f, "Text23"), "85.22");
  // The crack check fills row 1 and leaves row 2, whose bars it does not read.
  Fill(f, {{"Text2", "1.6"}, {"Text3", "5"}});
  Click(f, "Command2");
  EXPECT_FALSE(TakeMessage()) << LastMessage().toStdString();
  EXPECT_EQ(Text(f, "Text13"), "121.2");
  for (size_t i = 6; i < kCrackResults.size(); ++i) EXPECT_EQ(Text(f, kCrackResults[i]), "") << i;
  ExpectNoInfNan(f);
}

TEST_F(PemdrakForms, SectionResultsPageWithoutACaseShowsNoneAndChecksNone) {
  // Loaded with no calculation behind it (CaseNo 0): nothing is shown, and
  // a crack check is refused with a message.
  suite::FormBase* f = Show("Form8");
  EXPECT_EQ(Text(f, "Text23"), "");
  EXPECT_EQ(Text(f, "Text29"), "");
  Fill(f, {{"Text2", "1.6"}, {"Text3", "5"}, {"Text16", "1.6"}, {"Text17", "5"}});
  Click(f, "Command2");
  EXPECT_TRUE(TakeMessage());
  for (const QString& box : kCrackResults) EXPECT_TRUE(Text(f, box).trimmed().isEmpty()) << box.toStdString();
  EXPECT_FALSE(shell->ended());
}

TEST_F(PemdrakForms, EveryCrackFormBoxRefusesBadText) {
  // The bars as typed: the crack form's table, the results file unchanged.
  suite::FormBase* f = Form7();
  Fill(f, {{"Text2", "1.6"}, {"Text3", "5"}, {"Text16", "1.6"}, {"Text17", "5"}});
  const Module1 before = Globals();
  ExpectCrackFormRefuses(f, {"pemdrak.dat", "pemdrak.dat2"}, [&](const std::string& where) {
    EXPECT_EQ(Cracks(Globals()), Cracks(before)) << where;
  });
}

}  // namespace
