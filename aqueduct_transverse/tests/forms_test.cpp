// The transverse aqueduct forms driven in-process, on both roads: every
// input box refuses bad text with a message naming it, writes no file and
// changes nothing; the K boxes are texts, written as typed and converted
// where they are used; the guards return silently after the file; zero
// divisors are reported and keep no results; each road keeps its own values
// whatever the other road does; no box ever shows inf or nan.
#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "calc/lustrane_calc.h"
#include "core/messages.h"
#include "core/record.h"
#include "forms/lustrane_form_classes.h"
#include "forms/lustrane_forms.h"
#include "testing/form_harness.h"
#include "worked_cases.h"

namespace {

using lustrane::Globals;
using lustrane::Module1;
using suite::testing::Boxes;
using suite::testing::Entry;
using suite::testing::FaultCase;

// The worked troughs as typed (Form2 with C25, Form3 with C20).
const std::vector<Entry> kTroughA = {{"Text1", "2.5"},  {"Text2", "3"},    {"Text3", "2"},     {"Text4", "0.3"},
                                     {"Text5", "0.35"}, {"Text27", "0.8"}, {"Text28", "0.12"}, {"Text29", "2.5"},
                                     {"Text8", "1.2"},  {"Text11", "1.15"}};
const std::vector<Entry> kTroughB = {{"Text1", "3.4"},  {"Text2", "3"},    {"Text3", "2.8"},  {"Text4", "0.3"},
                                     {"Text5", "0.25"}, {"Text27", "0.3"}, {"Text28", "0.2"}, {"Text29", "2.4"},
                                     {"Text8", "1.2"},  {"Text11", "1.05"}};

// A road's basic-data form: its worked inputs, grade option, data file,
// result boxes and one result of the worked trough.
struct Road {
  const char* form;
  const std::vector<Entry>& worked;
  const char* grade;
  const char* file;
  std::vector<QString> results;
  const char* probe;
  const char* probeValue;
};
const Road kNoBar{"Form2",
                  kTroughA,
                  "Option2",
                  "lustrane.dat",
                  Boxes({6, 7, 9, 10, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 25, 26, 30, 31, 32, 34, 35, 36, 37, 38}),
                  "Text15",
                  "-22.976"};
const Road kBar{
    "Form3",
    kTroughB,
    "Option1",
    "lustraneg.dat",
    Boxes({6, 7, 9, 10, 12, 13, 14, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 31, 32, 33, 34, 35, 37, 38, 39, 40}),
    "Text40",
    "26.56"};

// What a road's worked trough types in a box.
QString WorkedText(const Road& road, const QString& box) {
  const auto typed =
      std::find_if(road.worked.begin(), road.worked.end(), [&box](const Entry& e) { return e.first == box; });
  return typed == road.worked.end() ? QString() : typed->second;
}

// Everything a road keeps program-wide.
auto Checks(const lustrane::CheckArrays& c) {
  return std::tuple(c.BarDiameter, c.BarCount, c.SteelAs, c.Ecc0, c.EccS, c.EdgeStress, c.SteelStress, c.CrackWidth);
}
auto State(const lustrane::NoBarRoad& r) {
  return std::tuple_cat(
      std::tuple(r.NetHeight, r.NetWidth, r.DesignDepth, r.WallBottomThickness, r.FloorThickness, r.CantileverLength,
                 r.CantileverThickness, r.CrowdLoad, r.KBasic.text, r.KAccidental.text, r.SafetyFactorK,
                 r.CantileverLoadK, r.CantileverMomentK, r.FrameSpan, r.WaterDepth, r.MomentK, r.MomentD, r.AxialK,
                 r.AxialD, r.SteelAsc, r.CompZoneX, r.WallSteelRatio, r.FloorSteelRatio, r.SteelRatioC, r.FloorH0,
                 r.FloorH0Prime, r.EccS2),
      Checks(r));
}
auto State(const lustrane::BarRoad& r) {
  return std::tuple_cat(
      std::tuple(r.NetHeight, r.NetWidth, r.DesignDepth, r.WallBottomThickness, r.WallMeanThickness, r.FloorThickness,
                 r.BarSpacing, r.BarThickness, r.KBasic.text, r.KAccidental.text, r.SafetyFactorK, r.FrameSpan,
                 r.WaterDepth, r.MomentK, r.MomentD, r.AxialK, r.AxialD, r.HalfMomentK, r.HalfMomentD, r.EndMomentK,
                 r.EndMomentD, r.MidMomentK, r.MidMomentD, r.BarForce, r.BarForceD),
      std::tuple(r.BottomSteelAs, r.BottomSteelAsc, r.BottomSteelRatio, r.HalfSteelAs, r.HalfSteelRatio, r.EndSteelAs,
                 r.EndSteelRatio, r.MidSteelAs, r.MidSteelRatio, r.MidSteelRatioC),
      Checks(r));
}
auto State(const Module1& m) {
  return std::tuple_cat(std::tuple(m.ConcreteGrade, m.fc, m.ftk, m.Ec, m.ft, m.Es), State(m.NoBar), State(m.Bar));
}

// The results forms in the order of their roads: a wall's page (the bars'
// area held in cm²) or a floor's (in mm²), the bars of the worked checks,
// their result boxes and one result of the worked check.
enum class Page { Wall, Floor };
struct ResultsForm {
  const char* name;
  Page page;
  std::vector<Entry> bars;
  std::vector<QString> results;
  const char* probe;
  const char* probeValue;
};
const std::vector<QString> kWallResults = Boxes({4, 13, 14, 15, 22, 18, 9, 10, 11, 12});
const std::vector<QString> kFloorResults = Boxes({4, 21, 13, 14, 15, 22, 18, 26, 9, 10, 11, 12});
std::vector<QString> Form8Results() {
  std::vector<QString> r = kFloorResults;
  for (const QString& b : Boxes({27, 25, 33, 32, 31, 30})) r.push_back(b);
  return r;
}
const std::vector<ResultsForm> kNoBarForms = {
    {"Form6",
     Page::Wall,
     {{"Text2", "1.2"}, {"Text3", "5"}, {"Text16", "1"}, {"Text17", "5"}},
     kWallResults,
     "Text13",
     "226"},
    {"Form7",
     Page::Floor,
     {{"Text2", "1.2"}, {"Text3", "8"}, {"Text16", "1.2"}, {"Text17", "8"}},
     kFloorResults,
     "Text13",
     "121.2"},
    {"Form8",
     Page::Floor,
     {{"Text2", "1"}, {"Text3", "5"}, {"Text16", "1"}, {"Text17", "5"}, {"Text28", "1"}, {"Text29", "5"}},
     Form8Results(),
     "Text33",
     "230"}};
const std::vector<ResultsForm> kBarForms = {
    {"Form9",
     Page::Wall,
     {{"Text2", "1.4"}, {"Text3", "6"}, {"Text16", "1.2"}, {"Text17", "6"}},
     kWallResults,
     "Text13",
     "156.5"},
    {"Form10",
     Page::Wall,
     {{"Text2", "1"}, {"Text3", "5"}, {"Text16", "1"}, {"Text17", "5"}},
     kWallResults,
     "Text4",
     "-8.844"},
    {"Form11",
     Page::Floor,
     {{"Text2", "1.4"}, {"Text3", "5"}, {"Text16", "1.2"}, {"Text17", "5"}},
     kFloorResults,
     "Text22",
     "0.201"},
    {"Form12",
     Page::Floor,
     {{"Text2", "1.4"}, {"Text3", "6"}, {"Text16", "1.4"}, {"Text17", "6"}},
     kFloorResults,
     "Text12",
     "0.172"}};

const QString kNotANumber = QStringLiteral("不是有效数值");

class LustraneForms : public suite::testing::FormTest {
 protected:
  LustraneForms() : FormTest(lustrane::kProgram, [] { Globals() = Module1{}; }) {}

  // A basic-data form filled with its worked trough, its grade chosen, and
  // computed.
  suite::FormBase* ComputeWorked(const Road& road) {
    suite::FormBase* f = Show(road.form);
    Fill(f, road.worked);
    Click(f, road.grade);
    Click(f, "Command1");
    EXPECT_FALSE(TakeMessage()) << road.form;
    EXPECT_EQ(Text(f, road.probe), road.probeValue) << road.form;
    return f;
  }
  // Both worked troughs computed, then each results form in turn shown
  // afresh, checked with its worked bars and handed to `test`.
  void ForEachCheckedResultsForm(const std::function<void(const ResultsForm&, suite::FormBase*)>& test) {
    ComputeWorked(kNoBar);
    ComputeWorked(kBar);
    for (const auto* forms : {&kNoBarForms, &kBarForms})
      for (const ResultsForm& r : *forms) test(r, CheckWorked(r));
  }
  // A results form shown afresh and checked with its worked bars.
  suite::FormBase* CheckWorked(const ResultsForm& r) {
    if (Open(r.name)) Close(r.name);
    suite::FormBase* f = Show(r.name);
    Fill(f, r.bars);
    Click(f, "Command2");
    EXPECT_FALSE(TakeMessage()) << r.name;
    EXPECT_EQ(Text(f, r.probe), r.probeValue) << r.name;
    return f;
  }
};

// The records are the box tables': the open trough's holds t4 before a,
// while the form shows a before t4.
TEST(LustraneRecords, NoBarWorkedCaseLine) {
  EXPECT_EQ(suite::FormatRecord(suite::Record(lustrane::NoBarInputs(), lustrane::worked::NoBarInputsA())),
            "2.5,3,2,0.3,0.35,0.12,0.8,2.5,\"1.2\",\"1.15\"\r\n");
}

TEST(LustraneRecords, BarWorkedCaseLine) {
  EXPECT_EQ(suite::FormatRecord(suite::Record(lustrane::BarInputs(), lustrane::worked::BarInputsB())),
            "3.4,3,2.8,0.3,0.25,0.3,2.4,0.2,\"1.2\",\"1.05\"\r\n");
}

TEST(LustraneRecords, NoBarReadBackIntoTheRightValues) {
  lustrane::NoBarRoad r;
  suite::ReadRecord(lustrane::NoBarInputs(), r,
                    suite::SplitFields("2.5,3,2,0.3,0.35,0.12,0.8,2.5,\" 1.20 \",\"1.15\"\r\n"));
  EXPECT_EQ(r.CantileverThickness, 0.12f);
  EXPECT_EQ(r.CantileverLength, 0.8f);
  EXPECT_EQ(r.CrowdLoad, 2.5f);
  EXPECT_EQ(r.KBasic.text, " 1.20 ");  // exactly as typed
  EXPECT_EQ(r.KAccidental.text, "1.15");
  // Written again unchanged.
  EXPECT_EQ(suite::FormatRecord(suite::Record(lustrane::NoBarInputs(), r)),
            "2.5,3,2,0.3,0.35,0.12,0.8,2.5,\" 1.20 \",\"1.15\"\r\n");
}

TEST(LustraneRecords, BarReadBackIntoTheRightValues) {
  lustrane::BarRoad r;
  suite::ReadRecord(lustrane::BarInputs(), r, suite::SplitFields("3.4,3,2.8,0.3,0.25,0.3,2.4,0.2,\"1.2\",\" \"\r\n"));
  EXPECT_EQ(r.WallMeanThickness, 0.25f);
  EXPECT_EQ(r.FloorThickness, 0.3f);
  EXPECT_EQ(r.BarSpacing, 2.4f);
  EXPECT_EQ(r.BarThickness, 0.2f);
  EXPECT_EQ(r.KAccidental.text, " ");
}

TEST_F(LustraneForms, EveryBoxOfBothBasicDataFormsRefusesBadTextWritesNothingAndChangesNothing) {
  // The number boxes refuse what is not a number, the K boxes what a data
  // file cannot hold (a quote, a line break).
  const Road* roads[] = {&kNoBar, &kBar};
  for (const Road* road : roads) {
    suite::FormBase* f = ComputeWorked(*road);
    const auto before = State(Globals());
    const auto unchanged = [&](const std::string& where) {
      EXPECT_EQ(State(Globals()), before) << road->form << " " << where;
    };
    if (road == &kNoBar)
      ExpectTableRefuses(f, "Command1", lustrane::NoBarInputs(), road->file, road->results, unchanged);
    else
      ExpectTableRefuses(f, "Command1", lustrane::BarInputs(), road->file, road->results, unchanged);
  }
}

// A message names the crowd load's box with its unit as the form writes it,
// the square a character: "kN/m²", never "kN/m2".
TEST_F(LustraneForms, ABadBoxIsNamedWithItsUnitAsWritten) {
  suite::FormBase* f = Show("Form2");
  Fill(f, kTroughA);
  Type(f, "Text29", "x");
  Click(f, "Command1");
  EXPECT_TRUE(TakeMessage());
  EXPECT_TRUE(LastMessage().contains(QStringLiteral("人群荷载 q (kN/m²)（Text29）"))) << LastMessage().toStdString();
}

TEST_F(LustraneForms, BoxTablesWriteTheRecordsOfTheRoads) {
  // t4 before a on the open trough, S before d on the braced one, the K
  // texts quoted as typed.
  ComputeWorked(kNoBar);
  EXPECT_EQ(ReadFile("lustrane.dat"), QByteArray("2.5,3,2,0.3,0.35,0.12,0.8,2.5,\"1.2\",\"1.15\"\r\n"));
  EXPECT_EQ(suite::FormatRecord(suite::Record(lustrane::NoBarInputs(), Globals().NoBar)),
            ReadFile("lustrane.dat").toStdString());
  ComputeWorked(kBar);
  EXPECT_EQ(ReadFile("lustraneg.dat"), QByteArray("3.4,3,2.8,0.3,0.25,0.3,2.4,0.2,\"1.2\",\"1.05\"\r\n"));
  EXPECT_EQ(suite::FormatRecord(suite::Record(lustrane::BarInputs(), Globals().Bar)),
            ReadFile("lustraneg.dat").toStdString());
}

TEST_F(LustraneForms, GuardsReturnSilentlyAfterWritingTheFile) {
  struct Case {
    const char* what;
    bool grade;
    const char* kBasic;
    const char* kAccidental;
  };
  const Case cases[] = {{"no grade", false, "1.2", "1.1"},
                        {"basic K 0", true, "0", "1.1"},
                        {"accidental K 0.0", true, "1.2", "0.0"},
                        {"accidental K 0 between blanks", true, "1.2", " 0 "}};
  for (const Road* road : {&kNoBar, &kBar}) {
    for (const Case& c : cases) {
      const std::string what = std::string(road->form) + " " + c.what;
      // Options cannot be unchosen: each case starts afresh.
      TearDown();
      SetUp();
      suite::FormBase* f = Show(road->form);
      Fill(f, road->worked);
      Type(f, "Text8", c.kBasic);
      Type(f, "Text11", c.kAccidental);
      if (c.grade) Click(f, road->grade);
      Click(f, "Command1");
      EXPECT_FALSE(TakeMessage()) << what;
      EXPECT_TRUE(ReadFile(road->file).endsWith(QByteArray(",\"") + c.kBasic + "\",\"" + c.kAccidental + "\"\r\n"))
          << what;
      for (const QString& b : road->results) EXPECT_NE(Text(f, b), "0") << what;
      EXPECT_EQ(Globals().Es, 0.0f) << what;
    }
  }
}

TEST_F(LustraneForms, KThatIsNotANumberIsWrittenThenNamedAndEndsTheResultsBefore) {
  // Even with no grade chosen: both K texts are converted by the guard.
  for (const Road* road : {&kNoBar, &kBar}) {
    for (const char* box : {"Text8", "Text11"}) {
      const std::string what = std::string(road->form) + " " + box;
      TearDown();
      SetUp();
      suite::FormBase* f = Show(road->form);
      Fill(f, road->worked);
      Type(f, box, "1.2x");
      Click(f, "Command1");
      EXPECT_TRUE(TakeMessage()) << what;
      // Named by its quantity and symbol, as the messages of this box
      // always have.
      EXPECT_EQ(LastMessage(), box == QStringLiteral("Text8")
                                   ? QStringLiteral("输入框 荷载基本组合安全系数 K（Text8） 的内容“1.2x”不是有效数值，请改正后再计算。")
                                   : QStringLiteral("输入框 荷载偶然组合安全系数 K（Text11） 的内容“1.2x”不是有效数值，请改正后再计算。"))
          << what;
      EXPECT_TRUE(ReadFile(road->file).contains("\"1.2x\"")) << what;
      // After a good press: the text saved is in force, as after a guard
      // stop, and no result of the K before stays beside it or current.
      Type(f, box, WorkedText(*road, box));
      Click(f, road->grade);
      Click(f, "Command1");
      ASSERT_FALSE(TakeMessage()) << what;
      Module1 typed = Globals();
      const auto typeK = [&](auto& r) { (box == QStringLiteral("Text8") ? r.KBasic : r.KAccidental).text = "abc"; };
      if (road == &kNoBar)
        typeK(typed.NoBar);
      else
        typeK(typed.Bar);
      Type(f, box, "abc");
      Click(f, "Command1");
      EXPECT_TRUE(TakeMessage()) << what;
      EXPECT_TRUE(ReadFile(road->file).contains("\"abc\"")) << what;
      EXPECT_EQ(Texts(f, road->results), std::vector<QString>(road->results.size())) << what;
      EXPECT_EQ(State(Globals()), State(typed)) << what;
      EXPECT_FALSE(shell->resultsCurrent(QString::fromLatin1(road == &kNoBar ? "Form6" : "Form9"))) << what;
    }
  }
}

TEST_F(LustraneForms, BasicDataZeroDivisorsAreReportedAndKeepNoResults) {
  struct RoadCases {
    const Road& road;
    std::vector<FaultCase> cases;
  };
  const RoadCases roads[] = {
      {kNoBar,
       {{"no water at the design depth", {{"Text3", "0"}}},
        {"no wall height", {{"Text1", "0"}, {"Text3", "0"}}},
        {"K so large that the steel overflows", {{"Text11", "1e300"}}}}},
      {kBar,
       {{"no wall height", {{"Text1", "0"}}},
        {"no span", {{"Text2", "-0.3"}}},
        {"wall and floor of no thickness", {{"Text5", "0"}, {"Text27", "0"}}}}},
  };
  for (const RoadCases& rc : roads) {
    suite::FormBase* f = ComputeWorked(rc.road);
    const auto before = State(Globals());
    ExpectFaultsKeepNoResults(f, "Command1", rc.road.worked, rc.cases, rc.road.results, [&](const std::string& what) {
      EXPECT_FALSE(LastMessage().contains(kNotANumber)) << rc.road.form << " " << what;
      // The file holds the typed inputs; the values are those of the last
      // good press, a consistent set that no results form shows any longer.
      EXPECT_FALSE(ReadFile(rc.road.file).isEmpty()) << rc.road.form << " " << what;
      EXPECT_EQ(State(Globals()), before) << rc.road.form << " " << what;
    });
  }
}

TEST_F(LustraneForms, WallsAndFloorsAsThinAsTheirCoverAreDivisionsByZero) {
  // 100*t - 5 with the product held as a 4-byte value: 0 at 0.05 m, so that
  // no results form shows a design of As 0 and a ratio of -3e8 %.
  struct RoadCases {
    const Road& road;
    std::vector<FaultCase> cases;
  };
  const RoadCases roads[] = {
      {kNoBar, {{"wall bottom (Form6)", {{"Text4", "0.05"}}}, {"floor (Form7, Form8)", {{"Text5", "0.05"}}}}},
      {kBar,
       {{"wall bottom and half height (Form9, Form10)", {{"Text4", "0.05"}}},
        {"floor (Form11, Form12)", {{"Text27", "0.05"}}}}},
  };
  for (const RoadCases& rc : roads) {
    suite::FormBase* f = ComputeWorked(rc.road);
    const auto before = State(Globals());
    ExpectFaultsKeepNoResults(
        f, "Command1", rc.road.worked, rc.cases, rc.road.results,
        [&](const std::string& what) { EXPECT_EQ(State(Globals()), before) << rc.road.form << " " << what; },
        suite::FaultKind::DivisionByZero);
  }
}

TEST_F(LustraneForms, ResultsFormsShowNothingBeforeAnyComputeAndTheirChecksAskForOne) {
  // The design and Es come from a compute past the guard.
  for (const auto* forms : {&kNoBarForms, &kBarForms}) {
    for (const ResultsForm& r : *forms) {
      suite::FormBase* f = Show(r.name);
      ASSERT_NE(f, nullptr) << r.name;
      for (const QString& b : Boxes({23, 7})) EXPECT_EQ(Text(f, b), "") << r.name << " " << b.toStdString();
      for (const QString& b : r.results) EXPECT_EQ(Text(f, b), "") << r.name << " " << b.toStdString();
      Fill(f, r.bars);
      Click(f, "Command2");
      EXPECT_TRUE(TakeMessage()) << r.name;
      EXPECT_EQ(LastMessage().toStdString(), suite::msg::ComputeFirst()) << r.name;
      for (const QString& b : r.results) EXPECT_EQ(Text(f, b), "") << r.name << " " << b.toStdString();
      ExpectNoInfNan(f);
    }
  }
}

// No page shows results that are not the current calculation's: none before
// the first compute, none of the earlier press after a press of its road
// that faulted, while the other road's pages keep theirs.
TEST_F(LustraneForms, NoPageShowsResultsBeforeAComputeOrAfterAFault) {
  ExpectPagesWithoutResults({});
  struct RoadFault {
    const Road& road;
    std::vector<Entry> fault;
    const char* other;  // a results form of the other road
  };
  const RoadFault roads[] = {{kNoBar, {{"Text3", "0"}}, "Form9"}, {kBar, {{"Text1", "0"}}, "Form6"}};
  for (const RoadFault& r : roads) {
    ForEachCheckedResultsForm([&](const ResultsForm& form, suite::FormBase*) { Close(form.name); });
    suite::FormBase* f = Open(r.road.form);
    Fill(f, r.fault);
    Click(f, "Command1");
    ASSERT_TRUE(TakeMessage()) << r.road.form;
    ExpectPagesWithoutResults(r.road.form);
    EXPECT_FALSE(Text(Show(r.other), "Text23").isEmpty()) << r.other;
    Close(r.other);
  }
}

TEST_F(LustraneForms, EveryResultsFormBoxRefusesBadTextWritesNothingAndChangesNothing) {
  ForEachCheckedResultsForm([&](const ResultsForm& r, suite::FormBase* f) {
    const auto before = State(Globals());
    ExpectCrackFormRefuses(f, {"lustrane.dat", "lustraneg.dat"}, [&](const std::string& where) {
      EXPECT_EQ(State(Globals()), before) << r.name << " " << where;
    });
  });
}

// (Bars of no size are refused by their box's name before any check:
// ExpectCrackFormRefuses.) So are bars whose area, held in 4 bytes (cm² on
// the wall pages, mm² on the floor pages), lies past the 4-byte range or
// is 0 there: the diameter's box where one bar has no such area; else the
// box whose value carries the area further out, the number's where it is
// more than the diameter squared (10 cm, 1e38 bars), the diameter's where
// the number is the lesser fault (1e18 cm and 1e18 bars) or none (1.9e19
// cm and 2 bars, whose one bar has an area in cm²); the check shown stays.
TEST_F(LustraneForms, CrackCheckBarsWithoutAFourByteAreaAreRefusedByTheirBox) {
  struct Case {
    std::vector<Entry> typed;
    QString named;
    bool wallOnly;  // an area 0 in cm² that 100 times is not
  };
  const Case cases[] = {{{{"Text16", "1e30"}, {"Text17", "1e30"}}, "Text16", false},
                        {{{"Text16", "1e18"}, {"Text17", "1e18"}}, "Text16", false},
                        {{{"Text16", "10"}, {"Text17", "1e38"}}, "Text17", false},
                        {{{"Text2", "1.9e19"}, {"Text3", "2"}}, "Text2", false},
                        {{{"Text2", "1e-23"}, {"Text3", "1"}}, "Text2", true},
                        {{{"Text2", "1e-24"}, {"Text3", "1"}}, "Text2", false}};
  ForEachCheckedResultsForm([&](const ResultsForm& r, suite::FormBase* f) {
    const auto before = State(Globals());
    const std::vector<QString> shown = Texts(f, r.results);
    for (const Case& c : cases) {
      if (c.wallOnly && r.page == Page::Floor) continue;
      Fill(f, r.bars);
      Fill(f, c.typed);
      Click(f, "Command2");
      const std::string where = std::string(r.name) + " " + c.typed.front().second.toStdString();
      EXPECT_TRUE(TakeMessage()) << where;
      EXPECT_EQ(LastMessage().toStdString(),
                suite::msg::BadBox(f->boxLabel(c.named).toStdString(), Text(f, c.named).toStdString(),
                                   suite::msg::WithBarArea()))
          << where;
      EXPECT_EQ(Texts(f, r.results), shown) << where;
      EXPECT_EQ(State(Globals()), before) << where;
    }
    Fill(f, r.bars);
  });
}

// The floor forms show their tension steel as the stored area over 100,
// rounded by the 8-byte product of that quotient and 100: a small trough (1
// m wide and high, 0.8 m of water) whose floors take the minimum steel shows
// 151.5 mm2 (a 0.151 m floor) as 1.52 and 265.5 mm2 (0.227 m) as 2.66 on
// both roads, as the box culvert shows its halves, but 217.5 mm2 (0.195 m)
// as 2.17; the unrounded compression steel stays "0".
TEST_F(LustraneForms, FloorTensionSteelRoundsAsItsQuotientTimes100Is) {
  struct Case {
    const Road& road;
    const char* floorBox;
    const char* t2;
    // Each floor form and what its tension steel boxes show.
    std::vector<std::pair<const char*, std::vector<Entry>>> shown;
  };
  const std::vector<Entry> thinMid = {{"Text24", "1.52"}, {"Text6", "1.52"}, {"Text8", "1.52"}};
  const std::vector<Entry> thin = {{"Text24", "1.52"}, {"Text6", "1.52"}};
  const std::vector<Entry> thickMid = {{"Text24", "2.66"}, {"Text6", "2.66"}, {"Text8", "2.66"}};
  const std::vector<Entry> thick = {{"Text24", "2.66"}, {"Text6", "2.66"}};
  const std::vector<Entry> belowMid = {{"Text24", "2.17"}, {"Text6", "2.17"}, {"Text8", "2.17"}};
  const std::vector<Entry> below = {{"Text24", "2.17"}, {"Text6", "2.17"}};
  const Case cases[] = {
      // The thinner floor's ends without cross-bars need more than the
      // minimum (226.9 and 165.79 mm2).
      {kNoBar, "Text5", "0.151", {{"Form7", {{"Text24", "2.27"}, {"Text6", "1.66"}}}, {"Form8", thinMid}}},
      {kBar, "Text27", "0.151", {{"Form11", thin}, {"Form12", thin}}},
      {kNoBar, "Text5", "0.227", {{"Form7", thick}, {"Form8", thickMid}}},
      {kBar, "Text27", "0.227", {{"Form11", thick}, {"Form12", thick}}},
      {kNoBar, "Text5", "0.195", {{"Form7", below}, {"Form8", belowMid}}},
      {kBar, "Text27", "0.195", {{"Form11", below}, {"Form12", below}}},
  };
  for (const Case& c : cases) {
    const std::string where = std::string(c.road.form) + " t2 = " + c.t2;
    suite::FormBase* f = Show(c.road.form);
    Fill(f, c.road.worked);
    Fill(f, {{"Text1", "1"}, {"Text2", "1"}, {"Text3", "0.8"}, {c.floorBox, c.t2}});
    Click(f, c.road.grade);
    Click(f, "Command1");
    ASSERT_FALSE(TakeMessage()) << where << ": " << LastMessage().toStdString();
    for (const auto& [form, boxes] : c.shown) {
      if (Open(form)) Close(form);
      suite::FormBase* page = Show(form);
      ASSERT_NE(page, nullptr) << where << " " << form;
      for (const auto& [box, text] : boxes)
        EXPECT_EQ(Text(page, box), text) << where << " " << form << " " << box.toStdString();
      if (QString(form) != "Form8") {
        EXPECT_EQ(Text(page, "Text1"), "0") << where << " " << form;
        EXPECT_EQ(Text(page, "Text27"), "0") << where << " " << form;
      }
    }
  }
}

TEST_F(LustraneForms, EachRoadKeepsItsOwnValuesWhateverTheOtherRoadDoes) {
  // A saved braced project with other thicknesses than the open trough's.
  WriteFile("lustraneg.dat", "3.4,3,2.8,0.5,0.25,0.6,2.4,0.2,\"1.2\",\"1.05\"\r\n");
  // The open trough computed and checked alone...
  ComputeWorked(kNoBar);
  for (const ResultsForm& r : kNoBarForms) CheckWorked(r);
  const auto noBarAlone = State(Globals().NoBar);
  // ... is untouched by loading the braced project, by the braced trough's
  // compute and by its checks.
  shell->projectChosen = suite::ProjectChoice::Existing;
  Show("Form3");
  EXPECT_FALSE(TakeMessage());
  EXPECT_EQ(Globals().Bar.FloorThickness, 0.6f);
  EXPECT_EQ(State(Globals().NoBar), noBarAlone);
  ComputeWorked(kBar);
  for (const ResultsForm& r : kBarForms) CheckWorked(r);
  EXPECT_EQ(State(Globals().NoBar), noBarAlone);
  // The open trough's forms, opened and checked again, show their own road
  // and leave the braced one as it was.
  const auto braced = State(Globals().Bar);
  for (const ResultsForm& r : kNoBarForms) CheckWorked(r);
  EXPECT_EQ(State(Globals().Bar), braced);
  suite::FormBase* form6 = Open("Form6");
  EXPECT_EQ(Text(form6, "Text4"), "27.802");
  EXPECT_EQ(Text(form6, "Text23"), "30.534");
}

TEST_F(LustraneForms, CaptionsTitlesAndNotes) {
  struct Form {
    const char* name;
    QString caption;
    std::vector<QString> labels;
  };
  const QString hint = QStringLiteral(
      "【提示】 在下表中填入根据承载能力极限状态计算成果选用的钢筋直径及根数后点击“显示抗裂计算成果”按钮");
  // The wall pages set off the quoted caption with ten blanks.
  const QString wallHint = QStringLiteral(
      "【提示】 在下表中填入根据承载能力极限状态计算成果选用的钢筋直径及根数后点击          “显示抗裂计算成果”按钮");
  const QString note = QStringLiteral("注：弯矩符号以使内侧受拉为正；轴向力以拉力为正");
  const Form forms[] = {
      {"Form2",
       QStringLiteral("无横杆矩形槽基本资料及内力计算成果"),
       {QStringLiteral("基 本 资 料 表"), QStringLiteral("侧墙墙底截面弯矩计算成果表"),
        QStringLiteral("底板内力计算成果表"), QStringLiteral("半槽宽水深"), QStringLiteral("墙顶悬臂板长"),
        QStringLiteral("荷载偶然组合安全系数 K"), note}},
      {"Form3",
       QStringLiteral("带横杆矩形槽基本资料及内力计算成果"),
       {QStringLiteral("半墙高截面"), QStringLiteral("满槽水横杆轴力"), QStringLiteral("标准值："),
        QStringLiteral("设计值："), QStringLiteral("侧墙平均厚"), QStringLiteral("横杆间距"), note}},
      {"Form5", QStringLiteral("结构尺寸符号示意图"), {}},
      {"Form6",
       QStringLiteral("侧墙底部截面混凝土结构计算"),
       {QStringLiteral("侧墙底部正截面承载力计算成果表 "), QStringLiteral("侧墙底部截面抗裂及裂缝宽度计算成果表 "),
        wallHint, QStringLiteral("         境的允许最大裂缝宽度为 0.3mm。")}},
      {"Form9", QStringLiteral("侧墙底部截面混凝土结构计算"), {wallHint}},
      {"Form10",
       QStringLiteral("侧墙半墙高截面混凝土结构计算"),
       {QStringLiteral("侧墙半墙高正截面承载力计算成果表 "),
        QStringLiteral("侧墙半墙高截面抗裂及裂缝宽度计算成果表 "), wallHint}},
      {"Form7",
       QStringLiteral("底板端部截面混凝土结构计算"),
       {QStringLiteral("底板端部正截面承载力计算成果表"), QStringLiteral("底板端部截面抗裂及裂缝宽度计算成果表"), hint,
        QStringLiteral("裂缝宽度为 0.3mm。")}},
      {"Form8",
       QStringLiteral("底板跨中截面混凝土结构计算"),
       {QStringLiteral("底部跨中正截面承载力计算成果表"), QStringLiteral("半 槽 宽 水 深"),
        QStringLiteral("半槽宽水深"), QStringLiteral("缝宽度为 0.3mm。")}},
      {"Form12",
       QStringLiteral("底板跨中截面混凝土结构计算"),
       {QStringLiteral("底板跨中正截面承载力计算成果表"), QStringLiteral("底板跨中截面抗裂及裂缝宽度计算成果表"),
        hint}},
  };
  for (const Form& c : forms) {
    suite::FormBase* f = Show(c.name);
    ASSERT_NE(f, nullptr) << c.name;
    EXPECT_EQ(f->windowTitle(), c.caption) << c.name;
    const std::vector<QString> labels = LabelTexts(f);
    for (const QString& l : c.labels)
      EXPECT_NE(std::find(labels.begin(), labels.end(), l), labels.end()) << c.name << ": " << l.toStdString();
  }
}

// Where a box lies on its form.
QRect Place(suite::FormBase* f, const char* name) {
  const QLineEdit* b = f->box(QString::fromLatin1(name));
  return b ? QRect(b->mapTo(f, QPoint(0, 0)), b->size()) : QRect();
}

using BoxGrid = std::vector<std::vector<const char*>>;

// Boxes in rows as `rows` lists them: a row's boxes on one line, left to
// right in the order given, each row below the one before; `columns`: each
// box also straight under the box of its column in the row before.
void ExpectRowsOfBoxes(suite::FormBase* f, const BoxGrid& rows, bool columns, const std::string& where) {
  const std::vector<const char*>* above = nullptr;
  for (const std::vector<const char*>& row : rows) {
    const QRect first = Place(f, row.front());
    int left = -1;
    size_t column = 0;
    for (const char* name : row) {
      const QRect at = Place(f, name);
      ASSERT_TRUE(at.isValid()) << where << " " << name;
      EXPECT_EQ(at.top(), first.top()) << where << " " << name;
      EXPECT_GT(at.left(), left) << where << " " << name;
      left = at.left();
      if (above) {
        EXPECT_GT(at.top(), Place(f, above->front()).bottom()) << where << " " << name;
        if (columns) {
          EXPECT_EQ(at.left(), Place(f, above->at(column)).left()) << where << " " << name;
        }
      }
      ++column;
    }
    above = &row;
  }
}

// The basic data in rows of boxes beside their captions, row by row as the
// roads give them: H, B; h, t1, t2 (t on the road with bars); a, t4, q
// (t2, d, S).
TEST_F(LustraneForms, BasicDataRowsAsTheRoadsGiveThem) {
  const std::pair<const char*, BoxGrid> roads[] = {
      {"Form2", {{"Text1", "Text2"}, {"Text3", "Text4", "Text5"}, {"Text27", "Text28", "Text29"}}},
      {"Form3", {{"Text1", "Text2"}, {"Text3", "Text4", "Text5"}, {"Text27", "Text28", "Text29"}}}};
  for (const auto& [form, rows] : roads) {
    suite::FormBase* f = Show(form);
    ASSERT_NE(f, nullptr) << form;
    ExpectRowsOfBoxes(f, rows, false, form);
  }
}

// Each force table's boxes in its grid: a row a quantity (the moments, then
// the axial forces; characteristic over design), a column a water depth
// under its section. The worked values, checked box by box elsewhere, stand
// under the headings of their cases only where each box stands here.
TEST_F(LustraneForms, ForceTablesShowEachBoxUnderItsDepth) {
  struct Table {
    const char* form;
    const char* what;
    BoxGrid rows;
  };
  const Table tables[] = {
      // Full trough, design depth.
      {"Form2", "wall bottom", {{"Text6", "Text7"}, {"Text9", "Text10"}}},
      // The end at the two depths, mid-span at the two and at half width.
      {"Form2",
       "floor",
       {{"Text14", "Text13", "Text17", "Text16", "Text15"},
        {"Text20", "Text19", "Text23", "Text22", "Text21"},
        {"Text26", "Text25", "Text32", "Text31", "Text30"},
        {"Text35", "Text34", "Text38", "Text37", "Text36"}}},
      // The wall bottom, then half height, at the two depths each.
      {"Form3", "wall", {{"Text6", "Text7", "Text33", "Text24"}, {"Text9", "Text10", "Text18", "Text12"}}},
      {"Form3", "cross-bar force", {{"Text39"}, {"Text40"}}},
      {"Form3",
       "floor",
       {{"Text14", "Text13", "Text17", "Text16"},
        {"Text20", "Text19", "Text23", "Text22"},
        {"Text26", "Text25", "Text32", "Text31"},
        {"Text35", "Text34", "Text38", "Text37"}}}};
  for (const Table& t : tables) {
    suite::FormBase* f = Show(t.form);
    ASSERT_NE(f, nullptr) << t.form;
    ExpectRowsOfBoxes(f, t.rows, true, std::string(t.form) + " " + t.what);
  }
}

}  // namespace
