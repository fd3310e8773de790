// The cover-slab culvert forms driven in-process, on both roads: every input
// box refuses every kind of bad text with a message, writes no file and
// changes nothing shown or kept; the safety factor K and the friction angle
// phi are texts, written as typed and converted where they are used; the
// guards return silently after the file; zero divisors and overflows are
// reported and keep no results; no box ever shows inf or nan.
#include <QFile>
#include <string>
#include <tuple>
#include <vector>

#include "core/messages.h"
#include "core/numtext.h"
#include "forms/quendal_form_classes.h"
#include "forms/quendal_forms.h"
#include "testing/form_harness.h"

namespace {

using quendal::Globals;
using quendal::Module1;
using suite::testing::Boxes;
using suite::testing::Entry;
using suite::testing::FaultCase;
using suite::testing::kBadTexts;
using suite::testing::kBadTextsFor8ByteBoxes;

// The worked culvert: B = H = 2 m, d1 = 0.5, d2 = 0.3, d3 = 0.4 m, 1 m of fill
// at 18 kN/m3, Ks 1.2, K "1.2", phi "30" (grade C20, with the vehicle).
const std::vector<Entry> kWorked = {{"Text1", "2"},   {"Text2", "2"},  {"Text3", "0.5"}, {"Text4", "0.3"},
                                    {"Text5", "0.4"}, {"Text6", "1"},  {"Text7", "18"},  {"Text8", "1.2"},
                                    {"Text9", "1.2"}, {"Text20", "30"}};
// Its record, with the two text fields as given.
QByteArray WorkedRecord(const std::string& K, const std::string& phi) {
  return QByteArray::fromStdString("2,2,0.5,0.3,0.4,1,18,1.2,\"" + K + "\",\"" + phi + "\"\r\n");
}

// The two basic-data forms: their data file, result boxes, and one result
// of the worked culvert.
struct Road {
  const char* form;
  const char* file;
  std::vector<QString> results;
  const char* probe;
  const char* probeValue;
  const char* kCaption;  // the words the form shows beside K
};
const Road kReinforced{"Form2",
                       "quendal.dat",
                       Boxes({10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 23, 24, 25, 26, 27, 28, 29, 30, 31}),
                       "Text23",
                       "40.88",
                       "砼承载力安全系数 K"};
const Road kPlain{"Form6", "quendal2.dat", Boxes({11, 12, 13, 14, 26, 27, 28, 29}), "Text14", "1.9",
                  "钢筋砼承载力安全系数 K"};

// Thicknesses (cm) and characteristic moments that the crack forms' load
// steps show after the worked compute, and the bars of the worked checks.
const std::vector<Entry> kForm4Shown = {{"Text1", "30"},     {"Text2", "32.48"}, {"Text5", "40"},
                                        {"Text6", "-10.44"}, {"Text9", "40"},    {"Text10", "5.46"}};
const std::vector<Entry> kForm5Shown = {{"Text5", "50"}, {"Text6", "-10.44"}, {"Text9", "50"}, {"Text10", "35.21"}};
const std::vector<Entry> kForm4Bars = {{"Text3", "1.2"}, {"Text4", "6"},    {"Text7", "1.2"},
                                       {"Text8", "5"},   {"Text11", "1.0"}, {"Text12", "5"}};
const std::vector<Entry> kForm5Bars = {{"Text7", "1.2"}, {"Text8", "5"}, {"Text11", "1.4"}, {"Text12", "6"}};
const std::vector<Entry> kForm7Bars = {{"Text3", "1.2"}, {"Text4", "6"}};
std::vector<Entry> Join(std::vector<Entry> a, const std::vector<Entry>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
const std::vector<QString> kForm4Results = Boxes({13, 14, 15, 16, 17, 18, 19, 20, 21, 22});
const std::vector<QString> kForm5Results = Boxes({16, 17, 18, 19, 20, 21, 22});
const std::vector<QString> kForm7Results = Boxes({2, 13, 14, 15, 22});

// What the computes keep program-wide.
auto Inputs(const Module1& m) {
  return std::tuple(m.B, m.H, m.d1, m.d2, m.d3, m.Hd, m.gamma, m.Ks, m.K.text, m.phi.text);
}
auto Results(const Module1& m) {
  return std::tuple(m.Es, m.VehiclePressureK, m.VehiclePressureD, m.SlabMomentK, m.SlabMomentD, m.WallBottomMomentK,
                    m.WallBottomMomentD, m.WallSpanMomentK, m.WallSpanMomentD, m.FloorEndMomentK, m.FloorEndMomentD,
                    m.FloorMidMomentK, m.WallTopReactionK, m.WallTopReactionD, m.ZeroShearDepth, m.SlabSteelArea,
                    m.SlabSteelRatio);
}
auto Cracks(const Module1& m) { return std::tuple(m.alphaE, m.TensionArea, m.StressLimit); }

// The box named at the head of a harness failure text ("Text3 \"abc\"").
QString BoxOf(const std::string& where) { return QString::fromStdString(where.substr(0, where.find(' '))); }

// The two boxes that hold a text field, what the messages call them, and
// their text in the worked culvert.
struct TextBox {
  const char* box;
  QString name;
  const char* good;
};
const TextBox kTextBoxes[] = {{"Text9", QStringLiteral("安全系数 K"), "1.2"},
                              {"Text20", QStringLiteral("土的内摩擦角 φ"), "30"}};

// The words of a conversion-failure message.
const QString kNotANumber = QStringLiteral("不是有效数值");

class QuendalForms : public suite::testing::FormTest {
 protected:
  QuendalForms() : FormTest(quendal::kProgram, [] { Globals() = Module1{}; }) {}

  // A basic-data form filled with the worked culvert, C20 and the vehicle
  // chosen, and computed.
  suite::FormBase* ComputeWorked(const Road& road) {
    suite::FormBase* f = Show(road.form);
    Fill(f, kWorked);
    Click(f, "Option2");
    Click(f, "Option6");
    Click(f, "Command2");
    EXPECT_FALSE(TakeMessage()) << road.form;
    EXPECT_EQ(Text(f, road.probe), road.probeValue) << road.form;
    return f;
  }
  // Form4 opened from the worked Form2 and checked with the worked bars.
  suite::FormBase* CheckForm4(suite::FormBase* form2) {
    Click(form2, "Command3");
    suite::FormBase* f = Open("Form4");
    EXPECT_NE(f, nullptr);
    for (const auto& [box, shown] : kForm4Shown) EXPECT_EQ(Text(f, box), shown) << box.toStdString();
    Fill(f, kForm4Bars);
    Click(f, "Command2");
    EXPECT_FALSE(TakeMessage());
    EXPECT_EQ(Text(f, "Text13"), "211.6");
    EXPECT_EQ(Text(f, "Text22"), "1.309");
    return f;
  }
  suite::FormBase* CheckForm5(suite::FormBase* form4) {
    Click(form4, "Command3");
    suite::FormBase* f = Open("Form5");
    EXPECT_NE(f, nullptr);
    for (const auto& [box, shown] : kForm5Shown) EXPECT_EQ(Text(f, box), shown) << box.toStdString();
    Fill(f, kForm5Bars);
    Click(f, "Command2");
    EXPECT_FALSE(TakeMessage());
    EXPECT_EQ(Text(f, "Text19"), "95.3");
    return f;
  }
  suite::FormBase* CheckForm7(suite::FormBase* form6) {
    Click(form6, "Command3");
    suite::FormBase* f = Open("Form7");
    EXPECT_NE(f, nullptr);
    Fill(f, kForm7Bars);
    Click(f, "Command2");
    EXPECT_FALSE(TakeMessage());
    EXPECT_EQ(Text(f, "Text13"), "211.6");
    EXPECT_EQ(Text(f, "Text2"), "32.47801");
    return f;
  }
  // The basic-data boxes as the program holds them after a press that wrote
  // the file: the eight numbers as 4-byte values, K and phi as typed.
  auto BoxInputs(suite::FormBase* f) {
    auto number = [&](const char* box) { return suite::StrictToFloat(Text(f, box).toStdString()).value_or(-1); };
    auto text = [&](const char* box) { return Text(f, box).toStdString(); };
    // B, H, d1, d2, d3, Hd, gamma, Ks, K, phi.
    return std::tuple(number("Text1"), number("Text2"), number("Text3"), number("Text4"), number("Text5"),
                      number("Text6"), number("Text7"), number("Text8"), text("Text9"), text("Text20"));
  }
  // A message was shown and names `box`.
  void ExpectMessageNaming(const QString& box, const std::string& where) {
    EXPECT_TRUE(LastMessage().contains(box)) << where << ": " << LastMessage().toStdString();
  }
  // 1e39, past the 4-byte range, typed into `box` is taken as a number: any
  // message that follows is a fault of the computation, not a refusal of
  // the text. The box gets its own text back.
  void ExpectTakenAsNumber(suite::FormBase* f, const QString& box, const QString& button, const std::string& form) {
    const QString good = Text(f, box);
    Type(f, box, "1e39");
    Click(f, button);
    if (TakeMessage()) {
      EXPECT_FALSE(LastMessage().contains(kNotANumber)) << form << " " << box.toStdString();
    }
    ExpectNoInfNan(f);
    Type(f, box, good);
  }
};

TEST_F(QuendalForms, EveryBoxOfBothBasicDataFormsRefusesBadTextWritesNothingAndChangesNothing) {
  // The number boxes refuse what is not a number, K and phi what a data
  // file cannot hold.
  for (const Road& road : {kReinforced, kPlain}) {
    suite::FormBase* f = ComputeWorked(road);
    const std::vector<QString> shown = Texts(f, road.results);
    const Module1 before = Globals();
    ExpectTableRefuses(f, "Command2", quendal::BasicDataInputs(), road.file, road.results, [&](const std::string& where) {
      EXPECT_EQ(Inputs(Globals()), Inputs(before)) << road.form << " " << where;
      EXPECT_EQ(Results(Globals()), Results(before)) << road.form << " " << where;
    });
    // The boxes as they were compute as before.
    Click(f, "Command2");
    EXPECT_FALSE(TakeMessage()) << road.form;
    EXPECT_EQ(Texts(f, road.results), shown) << road.form;
  }
}

TEST_F(QuendalForms, TextFieldWithAQuoteOrALineBreakIsRefusedBeforeTheFile) {
  // Written between quotes without escaping, such a text would not read back
  // as typed.
  const char* const texts[] = {"1.2\"", "\"", "\"1.2\"", "1.2\n", "\n1.2", "1.2\r", "3\r\n0"};
  for (const Road& road : {kReinforced, kPlain}) {
    suite::FormBase* f = ComputeWorked(road);
    const std::vector<QString> shown = Texts(f, road.results);
    const Module1 before = Globals();
    ASSERT_TRUE(QFile::remove(road.file)) << road.form;
    for (const TextBox& t : kTextBoxes) {
      for (const char* text : texts) {
        const std::string where = std::string(road.form) + " " + t.box + " \"" + text + "\"";
        Type(f, t.box, text);
        ASSERT_EQ(Text(f, t.box), text) << where;
        Click(f, "Command2");
        EXPECT_TRUE(TakeMessage()) << where;
        ExpectMessageNaming(t.box, where);
        ExpectMessageNaming(t.name, where);
        EXPECT_FALSE(QFile::exists(road.file)) << where;
        EXPECT_EQ(Texts(f, road.results), shown) << where;
        EXPECT_EQ(Inputs(Globals()), Inputs(before)) << where;
        EXPECT_EQ(Results(Globals()), Results(before)) << where;
      }
      Type(f, t.box, t.good);
    }
    ExpectNoInfNan(f);
  }
}

TEST_F(QuendalForms, TextFieldThatIsNotANumberIsWrittenThenReportedAtItsFirstUseAndKeepsNoResults) {
  for (const Road& road : {kReinforced, kPlain}) {
    suite::FormBase* f = ComputeWorked(road);
    const Module1 before = Globals();
    // K fails at the guard, phi at the first earth pressure after it.
    for (const TextBox& t : kTextBoxes) {
      for (const std::string& text : kBadTextsFor8ByteBoxes) {
        const std::string where = std::string(road.form) + " " + t.box + " \"" + text + "\"";
        ASSERT_TRUE(QFile::remove(road.file)) << where;
        Type(f, t.box, QString::fromStdString(text));
        Click(f, "Command2");
        EXPECT_TRUE(TakeMessage()) << where;
        ExpectMessageNaming(t.name, where);
        EXPECT_TRUE(LastMessage().contains(kNotANumber)) << where;
        // The file holds the text as typed, and the inputs as saved are in
        // force, as after a guard stop: nothing is computed, the result
        // boxes are emptied and the results of the inputs before end.
        const bool isK = t.box == std::string("Text9");
        EXPECT_EQ(ReadFile(road.file), WorkedRecord(isK ? text : "1.2", isK ? "30" : text)) << where;
        EXPECT_EQ((isK ? Globals().K : Globals().phi).text, text) << where;
        EXPECT_EQ(Texts(f, road.results), std::vector<QString>(road.results.size())) << where;
        EXPECT_EQ(Results(Globals()), Results(before)) << where;
        EXPECT_FALSE(shell->resultsCurrent(QString::fromLatin1(road.form == std::string("Form2") ? "Form4" : "Form7")))
            << where;
      }
      Type(f, t.box, t.good);
      ExpectNoInfNan(f);
    }
    Click(f, "Command2");
    EXPECT_FALSE(TakeMessage()) << road.form;
  }
}

TEST_F(QuendalForms, TextFieldsAreEightByteValues) {
  // 1e39 is past the 4-byte range but a number: the press writes it and
  // whatever follows is no conversion failure.
  for (const Road& road : {kReinforced, kPlain}) {
    suite::FormBase* f = ComputeWorked(road);
    for (const char* box : {"Text9", "Text20"}) {
      ExpectTakenAsNumber(f, box, "Command2", road.form);
      const bool isK = box == std::string("Text9");
      EXPECT_EQ(ReadFile(road.file), WorkedRecord(isK ? "1e39" : "1.2", isK ? "30" : "1e39")) << road.form << box;
    }
  }
}

TEST_F(QuendalForms, GuardsReturnSilentlyAfterWritingTheFile) {
  struct Case {
    const char* what;
    bool grade, vehicle;
    const char* K;
    const char* phi;
  };
  const Case cases[] = {
      {"K 0", true, true, "0", "30"},
      {"K 0.0", true, true, "0.0", "30"},
      {"K 0 between blanks", true, true, " 0 ", "30"},
      // The guard stops before phi is ever converted.
      {"K 0 and phi not a number", true, true, "0", "abc"},
      {"no vehicle choice", true, false, "1.2", "30"},
      {"no grade", false, true, "1.2", "30"},
      {"nothing chosen", false, false, "1.2", "30"},
  };
  for (const Road& road : {kReinforced, kPlain}) {
    for (const Case& c : cases) {
      const std::string what = std::string(road.form) + " " + c.what;
      // Options cannot be unchosen: each case starts afresh.
      TearDown();
      SetUp();
      suite::FormBase* f = Show(road.form);
      Fill(f, kWorked);
      Type(f, "Text9", c.K);
      Type(f, "Text20", c.phi);
      if (c.grade) Click(f, "Option2");
      if (c.vehicle) Click(f, "Option6");
      Click(f, "Command2");
      EXPECT_FALSE(TakeMessage()) << what;
      EXPECT_EQ(ReadFile(road.file), WorkedRecord(c.K, c.phi)) << what;
      for (const QString& text : Texts(f, road.results)) EXPECT_EQ(text, "") << what;
      EXPECT_EQ(Results(Globals()), Results(Module1{})) << what;
      // The boxes as saved are in force, in metres.
      EXPECT_EQ(Inputs(Globals()), BoxInputs(f)) << what;
    }
  }
}

TEST_F(QuendalForms, NotANumberKIsReportedAtTheGuardEvenWithNoOptionChosen) {
  // K is converted in the guard before the options are looked at. The
  // message names K by the words its road's form shows beside it.
  for (const Road& road : {kReinforced, kPlain}) {
    TearDown();
    SetUp();
    suite::FormBase* f = Show(road.form);
    Fill(f, kWorked);
    Type(f, "Text9", "abc");
    Click(f, "Command2");
    EXPECT_TRUE(TakeMessage()) << road.form;
    EXPECT_TRUE(LastMessage().contains(QStringLiteral(" ") + QString::fromUtf8(road.kCaption) +
                                       QStringLiteral("（Text9）")))
        << road.form << ": " << LastMessage().toStdString();
    EXPECT_EQ(ReadFile(road.file), WorkedRecord("abc", "30")) << road.form;
    for (const QString& text : Texts(f, road.results)) EXPECT_EQ(text, "") << road.form;
  }
}

TEST_F(QuendalForms, BasicDataZeroDivisorsAndOverflowsAreReportedAndKeepNoResults) {
  const std::vector<FaultCase> common = {
      {"gamma = 0", {{"Text7", "0"}}},
      {"H = 0", {{"Text2", "0"}}},
      {"phi = 90", {{"Text20", "90"}}},
      {"no outer width", {{"Text1", "0"}, {"Text5", "0"}}},
      {"outer width that cancels", {{"Text1", "-0.8"}, {"Text5", "0.4"}}},
      {"moments past the 4-byte range", {{"Text1", "1e30"}}},
      {"K so large that the compression steel overflows", {{"Text9", "1e300"}}},
  };
  struct RoadCases {
    const Road& road;
    std::vector<FaultCase> own;
  };
  const RoadCases roads[] = {
      {kReinforced, {}},
      // The plain sections' safety factors divide by the thickness.
      {kPlain, {{"wall of no thickness", {{"Text5", "0"}}}, {"floor of no thickness", {{"Text3", "0"}}}}},
  };
  for (const RoadCases& rc : roads) {
    suite::FormBase* f = ComputeWorked(rc.road);
    const Module1 before = Globals();
    std::vector<FaultCase> cases = common;
    cases.insert(cases.end(), rc.own.begin(), rc.own.end());
    ExpectFaultsKeepNoResults(f, "Command2", kWorked, cases, rc.road.results, [&](const std::string& what) {
      EXPECT_FALSE(LastMessage().contains(kNotANumber)) << rc.road.form << " " << what;
      EXPECT_EQ(Results(Globals()), Results(before)) << rc.road.form << " " << what;
      // The file was written first; the program-wide values are those of
      // the last good press, a consistent set that no page shows any longer.
      EXPECT_FALSE(ReadFile(rc.road.file).isEmpty()) << rc.road.form << " " << what;
      EXPECT_EQ(Inputs(Globals()), Inputs(before)) << rc.road.form << " " << what;
    });
    // gamma = 0 is a division also without the vehicle, which is cleared
    // only after the pressures were worked out.
    Click(f, "Option5");
    Fill(f, kWorked);
    Type(f, "Text7", "0");
    Click(f, "Command2");
    EXPECT_TRUE(TakeMessage()) << rc.road.form;
    EXPECT_EQ(Results(Globals()), Results(before)) << rc.road.form;
    ExpectNoInfNan(f);
    Click(f, "Option6");
  }
}

TEST_F(QuendalForms, SectionsAsThinAsTheirCoverAreDivisionsByZero) {
  // h0 = 100*t - 4 with the product held as a 4-byte value: 0 at 0.04 m.
  struct RoadCases {
    const Road& road;
    std::vector<FaultCase> cases;
  };
  const RoadCases roads[] = {
      {kReinforced,
       {{"cover slab", {{"Text4", "0.04"}}}, {"walls", {{"Text5", "0.04"}}}, {"floor", {{"Text3", "0.04"}}}}},
      // The plain road designs its cover slab the same way.
      {kPlain, {{"cover slab", {{"Text4", "0.04"}}}}},
  };
  for (const RoadCases& rc : roads) {
    suite::FormBase* f = ComputeWorked(rc.road);
    const Module1 before = Globals();
    ExpectFaultsKeepNoResults(
        f, "Command2", kWorked, rc.cases, rc.road.results,
        [&](const std::string& what) {
          EXPECT_EQ(Results(Globals()), Results(before)) << rc.road.form << " " << what;
          EXPECT_EQ(Inputs(Globals()), Inputs(before)) << rc.road.form << " " << what;
        },
        suite::FaultKind::DivisionByZero);
  }
}

TEST_F(QuendalForms, EveryCrackFormBoxRefusesBadTextWritesNothingAndChangesNothing) {
  suite::FormBase* form4 = CheckForm4(ComputeWorked(kReinforced));
  ASSERT_NE(form4, nullptr);
  suite::FormBase* form5 = CheckForm5(form4);
  ASSERT_NE(form5, nullptr);
  suite::FormBase* form7 = CheckForm7(ComputeWorked(kPlain));
  ASSERT_NE(form7, nullptr);
  struct Form {
    const char* name;
    suite::FormBase* f;
    const Road& road;
    std::vector<QString> thicknessesAndMoments, bars, results;
  };
  // Form7 first: a check of Form4 stores its typed slab moment, which Form7
  // then shows.
  const Form forms[] = {
      {"Form7", form7, kPlain, {}, Boxes({3, 4}), kForm7Results},
      {"Form4", form4, kReinforced, Boxes({1, 2, 5, 6, 9, 10}), Boxes({3, 4, 7, 8, 11, 12}), kForm4Results},
      {"Form5", form5, kReinforced, Boxes({5, 6, 9, 10}), Boxes({7, 8, 11, 12}), kForm5Results},
  };
  for (const Form& c : forms) {
    // Each form checks its own road's computation: the other road's
    // compute replaced it.
    ComputeWorked(c.road);
    // The compute showed an open page afresh, without a check: checked once.
    Click(c.f, "Command2");
    ASSERT_FALSE(TakeMessage()) << c.name;
    // The crack forms write no file; without the basic-data files any write shows.
    ASSERT_TRUE(QFile::remove("quendal.dat"));
    QFile::remove("quendal2.dat");
    const std::vector<QString> shown = Texts(c.f, c.results);
    const Module1 before = Globals();
    auto unchanged = [&](const std::string& where) {
      ExpectMessageNaming(BoxOf(where), c.name + (" " + where));
      EXPECT_FALSE(QFile::exists("quendal.dat") || QFile::exists("quendal2.dat")) << c.name << " " << where;
      EXPECT_EQ(Texts(c.f, c.results), shown) << c.name << " " << where;
      EXPECT_EQ(Inputs(Globals()), Inputs(before)) << c.name << " " << where;
      EXPECT_EQ(Results(Globals()), Results(before)) << c.name << " " << where;
      EXPECT_EQ(Cracks(Globals()), Cracks(before)) << c.name << " " << where;
    };
    // Thicknesses and moments are 4-byte values; the bars are texts converted
    // to 8-byte values at their first use.
    if (qobject_cast<suite::CrackForm*>(c.f)) {
      ExpectCrackFormRefuses(c.f, {"quendal.dat", "quendal2.dat"}, unchanged);
    } else {
      ExpectBoxesRefuse(c.f, "Command2", c.thicknessesAndMoments, kBadTexts, unchanged);
      ExpectBoxesRefuse(c.f, "Command2", c.bars, kBadTextsFor8ByteBoxes, unchanged);
    }
    for (const QString& box : c.bars) ExpectTakenAsNumber(c.f, box, "Command2", c.name);
    // The boxes as they were check as before.
    Click(c.f, "Command2");
    EXPECT_FALSE(TakeMessage()) << c.name;
    EXPECT_EQ(Texts(c.f, c.results), shown) << c.name;
  }
}

TEST_F(QuendalForms, CrackCheckZeroDivisorsAreReportedAndKeepNoResults) {
  suite::FormBase* form4 = CheckForm4(ComputeWorked(kReinforced));
  ASSERT_NE(form4, nullptr);
  suite::FormBase* form5 = CheckForm5(form4);
  ASSERT_NE(form5, nullptr);
  struct Form {
    const char* name;
    suite::FormBase* f;
    const Road& road;
    std::vector<Entry> good;
    std::vector<FaultCase> cases;
    std::vector<QString> results;
  };
  const Form forms[] = {
      {"Form4",
       form4,
       kReinforced,
       Join(kForm4Shown, kForm4Bars),
       {{"slab of no effective depth", {{"Text1", "4"}}},
        {"slab thinner than its cover", {{"Text1", "3.9"}}},
        {"slab of no thickness", {{"Text1", "0"}}},
        // The wall-span thickness serves both wall rows.
        {"walls of no effective depth", {{"Text9", "4"}}}},
       kForm4Results},
      {"Form5",
       form5,
       kReinforced,
       Join(kForm5Shown, kForm5Bars),
       {{"floor of no effective depth", {{"Text9", "4"}}}},
       kForm5Results},
  };
  // (Bars of no size are refused by their box's name before any check:
  // ExpectCrackFormRefuses; Form7 has no other divisor.)
  for (const Form& c : forms) {
    // Each form checks its own road's computation: the other road's
    // compute replaced it, and closed its page where it does not keep what
    // it shows.
    ComputeWorked(c.road);
    suite::FormBase* f = Show(c.name);
    ASSERT_TRUE(f == c.f || QString(c.name) == "Form7") << c.name;
    const Module1 before = Globals();
    ExpectFaultsKeepNoResults(f, "Command2", c.good, c.cases, c.results, [&](const std::string& what) {
      EXPECT_FALSE(LastMessage().contains(kNotANumber)) << c.name << " " << what;
      EXPECT_EQ(Inputs(Globals()), Inputs(before)) << c.name << " " << what;
      EXPECT_EQ(Results(Globals()), Results(before)) << c.name << " " << what;
      EXPECT_EQ(Cracks(Globals()), Cracks(before)) << c.name << " " << what;
    });
  }
  // The wall-bottom and floor-end thickness boxes must hold a number, but the
  // other row's thickness is used: a 4 cm section there is no fault.
  for (const Form& c : forms) {
    ComputeWorked(c.road);
    Fill(c.f, c.good);
    Click(c.f, "Command2");
    ASSERT_FALSE(TakeMessage()) << c.name;
    const std::vector<QString> shown = Texts(c.f, c.results);
    Type(c.f, "Text5", "4");
    Click(c.f, "Command2");
    EXPECT_FALSE(TakeMessage()) << c.name;
    EXPECT_EQ(Texts(c.f, c.results), shown) << c.name;
  }
}

TEST_F(QuendalForms, CrackChecksBeforeAnyComputeThatPassedTheGuardAskForOne) {
  // The moments and Es are set by a compute of Form2 or Form6 past its
  // guard, Ec by a grade; before that a crack check has nothing to check.
  struct Before {
    const char* what;
    bool grade, vehicle, compute;
    const char* K;
  };
  const Before cases[] = {
      {"nothing chosen or computed", false, false, false, "1.2"},
      {"grade chosen, no compute", true, true, false, "1.2"},
      {"computed without a grade", false, true, true, "1.2"},
      {"computed with K 0", true, true, true, "0"},
  };
  struct RoadForms {
    const Road& road;
    std::vector<const char*> chain;  // the results forms opened in turn
    std::vector<Entry> typed;
    std::vector<QString> results;
  };
  const RoadForms roads[] = {
      {kReinforced, {"Form4"}, Join(kForm4Shown, kForm4Bars), kForm4Results},
      {kReinforced, {"Form4", "Form5"}, Join(kForm5Shown, kForm5Bars), kForm5Results},
      // Form7 takes the slab's thickness and moment from the last compute.
      {kPlain, {"Form7"}, kForm7Bars, kForm7Results},
  };
  for (const RoadForms& r : roads) {
    for (const Before& c : cases) {
      const std::string what = std::string(r.chain.back()) + ", " + c.what;
      TearDown();
      SetUp();
      suite::FormBase* f = Show(r.road.form);
      Fill(f, kWorked);
      Type(f, "Text9", c.K);
      if (c.grade) Click(f, "Option2");
      if (c.vehicle) Click(f, "Option6");
      if (c.compute) Click(f, "Command2");
      EXPECT_FALSE(TakeMessage()) << what;
      for (const char* next : r.chain) {
        Click(f, "Command3");
        f = Open(next);
        ASSERT_NE(f, nullptr) << what;
      }
      Fill(f, r.typed);
      Click(f, "Command2");
      EXPECT_TRUE(TakeMessage()) << what;
      EXPECT_EQ(LastMessage().toStdString(), suite::msg::ComputeFirst()) << what;
      for (const QString& text : Texts(f, r.results)) EXPECT_EQ(text, "") << what;
      EXPECT_EQ(Cracks(Globals()), Cracks(Module1{})) << what;
      ExpectNoInfNan(f);
    }
  }
}

// No page shows results that are not the current calculation's: none before
// the first compute, none of the earlier press after a press of its road
// that faulted, and none of a road after a compute of the other road, which
// replaces the values they come from (thicknesses in m, for one).
TEST_F(QuendalForms, NoPageShowsResultsBeforeAComputeOrAfterAFault) {
  ExpectPagesWithoutResults({});
  struct RoadPair {
    const Road& road;
    const Road& other;
    const char* page;  // a page of the road and a box it fills
    const char* box;
  };
  for (const RoadPair& r :
       {RoadPair{kReinforced, kPlain, "Form4", "Text5"}, RoadPair{kPlain, kReinforced, "Form7", "Text1"}}) {
    suite::FormBase* f = ComputeWorked(r.road);
    EXPECT_FALSE(Text(Show(r.page), r.box).trimmed().isEmpty()) << r.page;
    Close(r.page);
    Type(f, "Text7", "0");
    Click(f, "Command2");
    ASSERT_TRUE(TakeMessage()) << r.road.form;
    ExpectPagesWithoutResults(r.road.form);
    ComputeWorked(r.road);
    ComputeWorked(r.other);
    ExpectPagesWithoutResults(r.road.form);
  }
}

TEST_F(QuendalForms, FloorCheckRunsBeforeAnySlabAndWallCheck) {
  // The floor check works out its section constants from the grade itself,
  // so it needs no earlier check of Form4 or Form7.
  suite::FormBase* form2 = ComputeWorked(kReinforced);
  Click(form2, "Command3");
  suite::FormBase* form4 = Open("Form4");
  ASSERT_NE(form4, nullptr);
  ASSERT_EQ(Cracks(Globals()), Cracks(Module1{}));
  Click(form4, "Command3");
  suite::FormBase* form5 = Open("Form5");
  ASSERT_NE(form5, nullptr);
  Fill(form5, kForm5Bars);
  Click(form5, "Command2");
  EXPECT_FALSE(TakeMessage());
  EXPECT_EQ(Texts(form5, kForm5Results),
            std::vector<QString>({"46.1", "0.143", "0.045", "95.3", "0.475", "0.096", "1.309"}));
  for (const QString& text : Texts(form4, kForm4Results)) EXPECT_EQ(text, "");
}

// The record comes from the basic-data forms' box table.
TEST(Record, TenFieldsWithKAndPhiAsTypedTexts) {
  Module1 m;
  m.B = 2, m.H = 2, m.d1 = 0.5f, m.d2 = 0.3f, m.d3 = 0.4f, m.Hd = 1, m.gamma = 18, m.Ks = 1.2f;
  m.phi = suite::TextField{"30"};
  m.K = suite::TextField{" 1.2"};
  EXPECT_EQ(suite::FormatRecord(suite::Record(quendal::BasicDataInputs(), m)), "2,2,0.5,0.3,0.4,1,18,1.2,\" 1.2\",\"30\"\r\n");
  Module1 back;
  std::vector<suite::RawField> fields = suite::SplitFields(suite::FormatRecord(suite::Record(quendal::BasicDataInputs(), m)));
  ASSERT_EQ(fields.size(), suite::RecordFieldCount(quendal::BasicDataInputs()));
  suite::ReadRecord(quendal::BasicDataInputs(), back, fields);
  EXPECT_EQ(back.d2, 0.3f);
  EXPECT_EQ(back.K.text, " 1.2");
  EXPECT_EQ(back.phi.text, "30");
  EXPECT_EQ(suite::FormatRecord(suite::Record(quendal::BasicDataInputs(), back)), suite::FormatRecord(suite::Record(quendal::BasicDataInputs(), m)));
}

// A bad box is named as its label reads, without markup: the small figure
// of its symbol written inline.
TEST_F(QuendalForms, BadBoxMessageNamesTheBoxWithoutMarkup) {
  suite::FormBase* f = Show("Form2");
  Fill(f, kWorked);
  Type(f, "Text3", "abc");
  Click(f, "Command2");
  EXPECT_TRUE(TakeMessage());
  EXPECT_EQ(LastMessage(), QStringLiteral("输入框 底板厚度 d1 (m)（Text3） 的内容“abc”不是有效数值，请改正后再计算。"));
  Type(f, "Text3", "0.5");
  Type(f, "Text7", "x");
  Click(f, "Command2");
  EXPECT_EQ(LastMessage(), QStringLiteral("输入框 回填土湿重度 (kN/m³)（Text7） 的内容“x”不是有效数值，请改正后再计算。"));
}

}  // namespace
