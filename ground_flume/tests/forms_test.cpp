// The flume forms driven in-process: every input box of both basic-data forms
// and of the crack-check form refuses every kind of bad text with a message,
// writes no file and changes nothing shown or kept; zero divisors and
// overflows are reported and keep no results; no box ever shows inf or nan.
// Every input of this program is a 4-byte value, so 1e39 is refused too.
#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/plain_concrete.h"
#include "core/messages.h"
#include "forms/pravik_form_classes.h"
#include "forms/pravik_forms.h"
#include "testing/form_harness.h"

namespace {

using pravik::Globals;
using suite::testing::Boxes;
using suite::testing::Entry;
using suite::testing::kBadTexts;

// The worked flumes of both roads and the bars of the crack checks.
const std::vector<Entry> kPlainWorked = {{"Text1", "3"}, {"Text2", "2"},  {"Text3", "3"},   {"Text4", "1"},
                                         {"Text5", "0"}, {"Text6", "25"}, {"Text7", "1.65"}};
const std::vector<Entry> kRcWorked = {{"Text1", "3"},    {"Text2", "3"},  {"Text3", "3"},
                                      {"Text4", "1"},    {"Text5", "0"},  {"Text6", "25"},
                                      {"Text7", "1.35"}, {"Text8", "40"}, {"Text9", "40"}};
const std::vector<Entry> kBars = {{"Text3", "1.2"}, {"Text4", "6"}, {"Text7", "1.2"}, {"Text8", "6"}};

// The result boxes of each form: the plain road's moments and thicknesses,
// the reinforced road's moments, steel and ratios, and the crack checks'
// stresses, limits and widths.
const std::vector<QString> kPlainResultBoxes = Boxes({8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
const std::vector<QString> kReinforcedResultBoxes = Boxes({10, 11, 12, 13, 14, 15, 16});
const std::vector<QString> kCrackResultBoxes = Boxes({9, 10, 11, 12, 13, 14, 15, 16});

// What each compute button keeps program-wide.
auto Inputs(const pravik::Module1& m) { return std::tuple(m.H, m.B, m.h0, m.h1, m.h2, m.phi, m.K, m.D1, m.D2); }
auto PlainResults(const pravik::Module1& m) {
  return std::tuple(m.E1, m.E2, m.E3, m.Mwb, m.Mwi, m.Mw, m.Me, m.Mm, m.Mf, m.D1, m.D2);
}
auto Design(const pravik::Module1& m) {
  return std::tuple(m.Mw, m.absMw, m.Me, m.Mm, m.Mf, m.Es, m.AsWall, m.ratioWall, m.AsFloor, m.ratioFloor, m.x,
                    m.AsPrime);
}
auto Cracks(const pravik::Module1& m) {
  return std::tuple(m.wall.As, m.wall.sct, m.wall.ssk, m.wall.w, m.floor.As, m.floor.sct, m.floor.ssk, m.floor.w,
                    m.sigmaLimit);
}

class PravikForms : public suite::testing::FormTest {
 protected:
  PravikForms() : FormTest(pravik::kProgram, [] { Globals() = pravik::Module1{}; }) {}

  // A basic-data form filled with its worked flume, a grade clicked and
  // computed; `box` then shows `expected`.
  suite::FormBase* Compute(const char* form, const std::vector<Entry>& worked, const char* grade, const char* box,
                           const char* expected) {
    suite::FormBase* f = Show(form);
    Fill(f, worked);
    Click(f, grade);
    Click(f, "Command2");
    EXPECT_FALSE(TakeMessage()) << form;
    EXPECT_EQ(Text(f, box), expected) << form;
    return f;
  }
  // The plain road with C20: a 47.59 cm wall.
  suite::FormBase* ComputePlain() { return Compute("Form2", kPlainWorked, "Option2", "Text16", "47.59"); }
  // The reinforced road with C25: 5.64 cm2 in the wall.
  suite::FormBase* ComputeReinforced() { return Compute("Form3", kRcWorked, "Option3", "Text11", "5.64"); }
  // The crack form opened after that design, with bars of 1.2 cm, 6 a metre.
  suite::FormBase* CheckCracks(suite::FormBase* form3) {
    Click(form3, "Command4");
    suite::FormBase* f = Open("Form4");
    EXPECT_NE(f, nullptr);
    Fill(f, kBars);
    Click(f, "Command2");
    EXPECT_FALSE(TakeMessage());
    EXPECT_EQ(Text(f, "Text9"), "173.3");
    return f;
  }
};

TEST_F(PravikForms, EveryBasicDataBoxRefusesBadTextWritesNothingAndChangesNothing) {
  struct Road {
    const char* form;
    const suite::BoxTable<pravik::Module1>& inputs;
    const char* file;
    const std::vector<QString>& results;
  };
  for (const Road& r : {Road{"Form2", pravik::PlainInputs(), "pravik1.dat", kPlainResultBoxes},
                        Road{"Form3", pravik::ReinforcedInputs(), "pravik2.dat", kReinforcedResultBoxes}}) {
    suite::FormBase* f = r.form == std::string("Form2") ? ComputePlain() : ComputeReinforced();
    const pravik::Module1 before = Globals();
    ExpectTableRefuses(f, "Command2", r.inputs, r.file, r.results, [&](const std::string& where) {
      EXPECT_EQ(Inputs(Globals()), Inputs(before)) << r.form << " " << where;
      EXPECT_EQ(PlainResults(Globals()), PlainResults(before)) << r.form << " " << where;
      EXPECT_EQ(Design(Globals()), Design(before)) << r.form << " " << where;
    });
  }
}

TEST_F(PravikForms, EveryForm4BoxRefusesBadTextAndChangesNothing) {
  suite::FormBase* form4 = CheckCracks(ComputeReinforced());
  ASSERT_NE(form4, nullptr);
  const std::vector<QString> shown = Texts(form4, kCrackResultBoxes);
  const QByteArray file = ReadFile("pravik2.dat");
  const pravik::Module1 before = Globals();
  ExpectCrackFormRefuses(form4, {"pravik1.dat", "pravik2.dat"}, [&](const std::string& where) {
    EXPECT_EQ(Texts(form4, kCrackResultBoxes), shown) << where;
    EXPECT_EQ(ReadFile("pravik2.dat"), file) << where;
    EXPECT_EQ(std::tuple(Globals().D1, Globals().D2, Globals().Mw, Globals().Mf),
              std::tuple(before.D1, before.D2, before.Mw, before.Mf))
        << where;
    EXPECT_EQ(Cracks(Globals()), Cracks(before)) << where;
  });
  // The boxes as they were check as before.
  Click(form4, "Command2");
  EXPECT_FALSE(TakeMessage());
  EXPECT_EQ(Texts(form4, kCrackResultBoxes), shown);
}

TEST_F(PravikForms, PlainZeroDivisorsAreReportedAndKeepNoResults) {
  suite::FormBase* form2 = ComputePlain();
  const pravik::Module1 before = Globals();
  const QByteArray worked = ReadFile("pravik1.dat");
  ExpectFaultsKeepNoResults(form2, "Command2", kPlainWorked,
                            {{"H = 0", {{"Text1", "0"}}},
                             {"H = 0 and no fill", {{"Text1", "0"}, {"Text3", "0"}, {"Text4", "0"}}},
                             // No moments: a wall of 0 cm on a flume of no width leaves no base.
                             {"B = 0 and no loads", {{"Text2", "0"}, {"Text3", "0"}, {"Text4", "0"}, {"Text5", "0"}}},
                             {"moments past the 4-byte range", {{"Text1", "1e30"}, {"Text3", "1e30"}}}},
                            kPlainResultBoxes, [&](const std::string& what) {
                              // The file is written before the computation, with the boxes as typed.
                              EXPECT_NE(ReadFile("pravik1.dat"), worked) << what;
                              EXPECT_EQ(PlainResults(Globals()), PlainResults(before)) << what;
                            });
}

TEST_F(PravikForms, ReinforcedZeroDivisorsAreReportedAndKeepNoResults) {
  suite::FormBase* form3 = ComputeReinforced();
  const pravik::Module1 before = Globals();
  ExpectFaultsKeepNoResults(form3, "Command2", kRcWorked,
                            {{"H = 0", {{"Text1", "0"}}},
                             {"wall of no effective depth", {{"Text8", "5"}}},
                             {"floor of no effective depth", {{"Text9", "5"}}},
                             {"moments past the 4-byte range", {{"Text1", "1e30"}, {"Text3", "1e30"}}}},
                            kReinforcedResultBoxes,
                            [&](const std::string& what) { EXPECT_EQ(Design(Globals()), Design(before)) << what; });
}

TEST_F(PravikForms, CrackChecksBeforeAnyReinforcedDesignAskForOne) {
  // The moments, Ec and Es come from the reinforced form's grade and its
  // compute; before both there is nothing to check.
  struct Before {
    const char* what;
    bool plainGrade, rcGrade, rcCompute;
  };
  const Before cases[] = {
      {"nothing chosen or computed", false, false, false},
      {"grade chosen, no compute", false, true, false},
      {"computed without a grade", false, false, true},
      {"grade chosen on the plain form only", true, false, true},
  };
  for (const Before& c : cases) {
    TearDown();
    SetUp();
    if (c.plainGrade) Click(Show("Form2"), "Option3");
    suite::FormBase* form3 = Show("Form3");
    Fill(form3, kRcWorked);
    if (c.rcGrade) Click(form3, "Option3");
    if (c.rcCompute) Click(form3, "Command2");
    EXPECT_FALSE(TakeMessage()) << c.what;
    EXPECT_EQ(Text(form3, "Text10"), "") << c.what;
    Click(form3, "Command4");
    suite::FormBase* form4 = Open("Form4");
    ASSERT_NE(form4, nullptr) << c.what;
    Fill(form4, kBars);
    Click(form4, "Command2");
    EXPECT_TRUE(TakeMessage()) << c.what;
    EXPECT_EQ(LastMessage().toStdString(), suite::msg::ComputeFirst()) << c.what;
    for (const QString& text : Texts(form4, kCrackResultBoxes)) EXPECT_EQ(text, "") << c.what;
    EXPECT_EQ(Cracks(Globals()), Cracks(pravik::Module1{})) << c.what;
    ExpectNoInfNan(form4);
  }
}

// No page shows results that are not the current calculation's: none before
// the first compute, none of the earlier press after a press that faulted,
// none of the other road.
TEST_F(PravikForms, NoPageShowsResultsBeforeAComputeOrAfterAFault) {
  ExpectPagesWithoutResults({});
  suite::FormBase* form3 = ComputeReinforced();
  CheckCracks(form3);
  Close("Form4");
  Type(form3, "Text1", "0");
  Click(form3, "Command2");
  ASSERT_TRUE(TakeMessage());
  ExpectPagesWithoutResults("Form3");
  // A plain compute replaces the values of the reinforced design (the
  // thicknesses among them): the crack form shows none of either road.
  ComputeReinforced();
  ComputePlain();
  ExpectPagesWithoutResults("Form3");
}

TEST_F(PravikForms, CrackCheckZeroDivisorsAreReportedAndKeepNoResults) {
  suite::FormBase* form4 = CheckCracks(ComputeReinforced());
  ASSERT_NE(form4, nullptr);
  // The boxes as the load step and the good check left them.
  std::vector<Entry> good = kBars;
  for (const char* box : {"Text1", "Text2", "Text5", "Text6"}) good.emplace_back(box, Text(form4, box));
  const pravik::Module1 before = Globals();
  // (Bars of no size are refused by their box's name before any check:
  // ExpectCrackFormRefuses.)
  ExpectFaultsKeepNoResults(form4, "Command2", good,
                            {{"wall of no thickness", {{"Text1", "0"}}},
                             {"floor of no effective depth", {{"Text5", "5"}}}},
                            kCrackResultBoxes,
                            [&](const std::string& what) { EXPECT_EQ(Cracks(Globals()), Cracks(before)) << what; });
}

TEST_F(PravikForms, SectionsThinnerThanTheirCoverAreDivisionsByZero) {
  // Thicknesses in cm below the 5 cm cover: a negative effective depth gives
  // no design and no check, only the fault.
  suite::FormBase* form3 = ComputeReinforced();
  const pravik::Module1 before = Globals();
  ExpectFaultsKeepNoResults(
      form3, "Command2", kRcWorked, {{"wall of 4 cm", {{"Text8", "4"}}}, {"floor of 4 cm", {{"Text9", "4"}}}},
      kReinforcedResultBoxes, [&](const std::string& what) { EXPECT_EQ(Design(Globals()), Design(before)) << what; },
      suite::FaultKind::DivisionByZero);
  // The faults above ended the design's results: compute it again.
  Fill(form3, kRcWorked);
  Click(form3, "Command2");
  ASSERT_FALSE(TakeMessage());
  suite::FormBase* form4 = CheckCracks(form3);
  ASSERT_NE(form4, nullptr);
  std::vector<Entry> good = kBars;
  for (const char* box : {"Text1", "Text2", "Text5", "Text6"}) good.emplace_back(box, Text(form4, box));
  const pravik::Module1 checked = Globals();
  ExpectFaultsKeepNoResults(
      form4, "Command2", good, {{"wall row of 4 cm", {{"Text1", "4"}}}, {"floor row of 4.9 cm", {{"Text5", "4.9"}}}},
      kCrackResultBoxes, [&](const std::string& what) { EXPECT_EQ(Cracks(Globals()), Cracks(checked)) << what; },
      suite::FaultKind::DivisionByZero);
}

// The records come from the forms' box tables.
TEST(FlumeRecords, FieldOrderAndRoundTrip) {
  using pravik::Module1;
  Module1 m;
  m.H = 3; m.B = 2.5f; m.h0 = 3; m.h1 = 1; m.h2 = 0.1f; m.phi = 25; m.K = 1.35f; m.D1 = 40; m.D2 = 45;
  EXPECT_EQ(suite::FormatRecord(suite::Record(pravik::PlainInputs(), m)), "3,2.5,3,1,0.1,25,1.35\r\n");
  EXPECT_EQ(suite::FormatRecord(suite::Record(pravik::ReinforcedInputs(), m)), "3,2.5,3,1,0.1,25,1.35,40,45\r\n");

  Module1 back;
  suite::ReadRecord(pravik::ReinforcedInputs(), back,
                    suite::SplitFields(suite::FormatRecord(suite::Record(pravik::ReinforcedInputs(), m))));
  EXPECT_EQ(back.h2, 0.1f);
  EXPECT_EQ(back.K, 1.35f);
  EXPECT_EQ(back.D2, 45.0f);

  // The plain record leaves the thicknesses alone.
  Module1 plain;
  plain.D1 = 7;
  suite::ReadRecord(pravik::PlainInputs(), plain, suite::SplitFields("1,2,3,4,5,6,7,8,9\r\n"));
  EXPECT_EQ(plain.K, 7.0f);
  EXPECT_EQ(plain.D1, 7.0f);
  EXPECT_EQ(plain.D2, 0.0f);
}

// A required thickness below 20 cm shows as 20 (the drawings take 20 cm);
// from 20 cm on, the thickness to 2 decimals.
TEST(FlumeResults, ThicknessesShowAtLeastTwenty) {
  pravik::Module1 m;
  auto shown = [&](const char* box) {
    for (const auto& b : pravik::PlainResults())
      if (b.box == QLatin1String(box)) return b.text(m);
    ADD_FAILURE() << box;
    return std::string();
  };
  struct Case { float h; const char* shown; };
  for (auto c : {Case{suite::PlainConcreteThickness(2.0f, 10.0f, 110.0f), "25.29"},
                 Case{suite::PlainConcreteThickness(2.0f, -100.0f, 110.0f), "81.1"},
                 Case{suite::PlainConcreteThickness(1.65f, -4.9535f, 91.0f), "20"},
                 Case{19.999f, "20"}, Case{20.0f, "20"}, Case{20.004f, "20"}, Case{20.5f, "20.5"},
                 Case{0.0f, "20"}}) {
    m.D1 = c.h;
    m.D2 = c.h;
    EXPECT_EQ(shown("Text16"), c.shown) << c.h;
    EXPECT_EQ(shown("Text17"), c.shown) << c.h;
  }
}

}  // namespace

// Symbols keep the blanks of their labels, with the subscripts as small
// figures over them, the exponents their characters; headings and units are
// labels of their own.
TEST_F(PravikForms, LabelsKeepTheirTextsAndCarryTheirSmallFigures) {
  using Marked = std::pair<QString, QString>;
  const QString hSymbol = "h   (m)", dSymbol = "D  (cm)";
  struct Case {
    const char* form;
    std::vector<QString> labels;
    std::vector<Marked> marks;
  };
  const std::vector<Marked> inputMarks = {{hSymbol, "0"}, {hSymbol, "1"}, {hSymbol, "2"}, {dSymbol, "1"}, {dSymbol, "2"}};
  const Case cases[] = {
      {"Form1", {"   （3）土压力按朗肯主动土应力公式计算，回填土的湿重度采用19kN/m³ ；浮", "重度采用10kN/m³  。"}, {}},
      {"Form2",
       {"H  (m)", "B  (m)", "墙  背\n填土高", hSymbol, "K", "回填土弯矩", "水面上", "墙背水压弯矩", "墙前水压弯矩", "(kN.m)",
        "墙底截面厚度", "底板截面厚度", dSymbol},
       inputMarks},
      {"Form3",
       {"H  (m)", dSymbol, "B  (m)", "墙  背\n填土高", hSymbol, "K", "弯  矩\n设计值", "端部弯矩设计值", "跨中弯矩设计值", "(kN·m)",
        "受 拉\n钢 筋", "(cm²)", "计  算\n配筋率", "(%)"},
       inputMarks},
      {"Form4",
       {"截面厚度", "D", "(cm)", "弯  矩\n标准值", "(kN.m)", "受拉钢筋", "直径", "根数", "受拉钢筋应力",
        "截面边缘计算拉应力", "砼拉应力限制值", "计算最大裂缝宽度", "(MPa)", "(mm)"},
       {{"D", "1"}, {"D", "2"}, {"σ  ", "sk"}, {"σ  ", "sk"}}},
  };
  for (const Case& c : cases) {
    suite::FormBase* f = c.form == std::string("Form1") ? Open("Form1") : Show(c.form);
    ASSERT_NE(f, nullptr) << c.form;
    const std::vector<QString> labels = LabelTexts(f);
    for (const QString& text : c.labels)
      EXPECT_NE(std::find(labels.begin(), labels.end(), text), labels.end()) << c.form << ": no label " << text.toStdString();
    std::vector<Marked> marks = Marks(f);
    std::vector<Marked> want = c.marks;
    std::sort(marks.begin(), marks.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(marks, want) << c.form;
  }
}
