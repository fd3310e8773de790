// The results pages through the forms' own tables: the page table and its
// chain, and what every box of every page shows, from the page values the
// calculation gives and the rows that format them (as the pages' load steps
// form their texts), without showing the pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calc/grades.h"
#include "calc/lining_pages.h"
#include "calc/lining_results.h"
#include "calc/pemdrak_calc.h"
#include "core/fault.h"
#include "core/numtext.h"
#include "forms/page_table.h"
#include "forms/pemdrak_form_classes.h"
#include "shell/crack_form.h"
#include "worked_cases.h"

using namespace pemdrak;

namespace {

using Texts = std::map<std::string, std::string>;

// One press of the compute button: the calculation made program-wide and a
// fresh series.
Module1 Pressed(Module1 m) {
  PrepareInputs(m);
  LiningCalculation calc;
  suite::RunChecked([&] { calc = ComputeLining(m); });
  StoreLiningCalculation(m, calc);
  m.CaseNo = 0;
  return m;
}

// The pages read the results file as the calculation wrote it.
LiningTables AsWritten(const Module1& m) {
  return ParseLiningResults(FormatLiningResults(m.tables), "pemdrak.dat2");
}

// What the boxes show; a box filled twice is a fault of the page.
template <class R>
Texts Shown(const std::vector<suite::ResultBox<R>>& rows, const R& r) {
  Texts t;
  for (const suite::ResultBox<R>& row : rows)
    EXPECT_TRUE(t.emplace(row.box.toStdString(), row.text(r)).second) << row.box.toStdString() << " filled twice";
  return t;
}

// One load of a page on `m`, as its load step runs it: the page values (or,
// on a section results page, the program-wide values) and the texts its
// rows form from them. Run it on a checked copy (RunCheckedOn).
Texts LoadTexts(PageId id, Module1& m, const LiningTables& file) {
  const PageLayout& page = FindPage(id);
  if (page.kind == PageKind::SectionResults) return Shown(SectionRows(page), static_cast<const Module1&>(m));
  return Shown(PageRows(page), LoadPage(page.kind, page.fixedCase, m, file));
}

std::string Label(const char* box, int index) { return suite::ArrayMember(box, index).toStdString(); }
std::string Num(int c) { return std::to_string(c); }

// Each section's row array in the tables of a load row per column, a box
// per load row.
const std::pair<int, const char*> kLoadRowArrays[] = {{0, "Text1"}, {1, "Text2"}, {2, "Text3"}, {3, "Text4"},
                                                      {4, "Text5"}, {5, "Text6"}, {6, "Text7"}, {7, "Text8"},
                                                      {8, "Text9"}, {9, "Text10"}, {10, "Text15"}};

template <size_t W>
void AddTable(Texts& t, const char* const (&rows)[kSections][W], const int (&columns)[W]) {
  for (const auto& [j, boxes] : kLoadRowArrays)
    for (size_t i = 0; i < W; ++i) t[Label(boxes, columns[i])] = rows[j][i];
}

// The boxes of a row with the texts they show, column by column.
template <size_t W>
void AddRow(Texts& t, const char* const (&boxes)[W], const char* const (&texts)[W]) {
  for (size_t i = 0; i < W; ++i) t[boxes[i]] = texts[i];
}

// The section results pages' tables, the crown's section and the outer
// edge's: the capacity table's M, N, As, rho, As', rho'; the crack table's
// Mk, Nk, sigma_sk, sigma, [sigma], w.
const char* const kCrownCapacityBoxes[6] = {"Text23", "Text19", "Text24", "Text25", "Text1", "Text8"};
const char* const kOuterCapacityBoxes[6] = {"Text7", "Text20", "Text6", "Text5", "Text27", "Text28"};
const char* const kCrownCrackBoxes[6] = {"Text4", "Text21", "Text13", "Text14", "Text15", "Text22"};
const char* const kOuterCrackBoxes[6] = {"Text18", "Text26", "Text9", "Text10", "Text11", "Text12"};

void ExpectTexts(const Texts& shown, const Texts& expected, const std::string& where) {
  for (const auto& [box, text] : expected) {
    auto it = shown.find(box);
    if (it == shown.end()) ADD_FAILURE() << where << ": " << box << " not filled";
    else EXPECT_EQ(it->second, text) << where << ": " << box;
  }
  for (const auto& [box, text] : shown)
    EXPECT_TRUE(expected.count(box)) << where << ": " << box << " filled with " << text;
}

struct Visit {
  PageId page;
  int shownCase;
  bool operator==(const Visit&) const = default;
};

// Walks a series the way the buttons lead, from the page the calculation
// opens: each page loads (on a checked copy of the program's values), is
// looked at, and is left by its next-page or branch button, until a page
// has none or returns to the notes form.
std::vector<Visit> WalkSeries(Module1& m, const LiningTables& file,
                              const std::function<void(PageId, int, const Texts&, Module1&)>& look) {
  std::vector<Visit> visits;
  std::optional<PageId> page = FirstPage(m.UnitWeight, m.k);
  while (page && *page != PageId::Notes && visits.size() < 20) {
    const PageId id = *page;
    const Texts cells = suite::RunCheckedOn(m, [&](Module1& x) { return LoadTexts(id, x, file); });
    const int c = ShownCase(FindPage(id).fixedCase, m.CaseNo);
    visits.push_back({id, c});
    look(id, c, cells, m);
    page.reset();
    for (const ChainButton& b : ButtonsOf(id))
      if (b.action == Action::Next || b.action == Action::Branch) {
        page = NextPage(b, m.CaseNo);
        break;
      }
  }
  return visits;
}

std::vector<Visit> Visits(std::initializer_list<PageId> perCase, PageId caseFourLast) {
  std::vector<Visit> v;
  for (int c = 1; c <= kCases; ++c)
    for (PageId p : perCase) v.push_back({c == kCases && p == *(perCase.end() - 1) ? caseFourLast : p, c});
  return v;
}

std::set<std::string> Dots(PageId id) {
  const auto d = FindPage(id).dotLabels;
  return {d.begin(), d.end()};
}

// The crack table of a case as the worked rows give it.
Texts WorkedCrackTexts(const worked::CrackCheckCase& k) {
  Texts t;
  AddRow(t, kCrownCrackBoxes, k.crown);
  AddRow(t, kOuterCrackBoxes, k.outer);
  return t;
}

// The four bar boxes as typed, the crown's then the outer edge's.
struct Typed {
  std::string crownD, crownN, negD, negN;
};
// The bars as the form hands them on, each row with its place.
std::vector<suite::TypedBars> Bars(const Typed& t) {
  auto bars = [](const std::string& d, const std::string& n, size_t row) {
    suite::TypedBars b;
    b.diameter = {d};
    b.count = {n};
    b.row = row;
    return b;
  };
  return {bars(t.crownD, t.crownN, 0), bars(t.negD, t.negN, 1)};
}
std::vector<suite::TypedBars> Bars(const char* const (&b)[4]) { return Bars(Typed{b[0], b[1], b[2], b[3]}); }

// The crack check of a section results page with the bars typed, on a
// checked copy of the values: the texts the page's crack table shows.
Texts CheckTexts(Module1& m, const std::vector<suite::TypedBars>& bars) {
  const suite::CrackForm form(SectionCrackPage(FindPage(PageId::Form7)));
  return Shown(form.resultTable(),
               suite::RunCheckedOn(m, [&](Module1& x) { return LiningCrackCheck(x, bars[0], bars[1]); }));
}

}  // namespace

// ---- The worked linings, page by page ----------------------------------------

TEST(LiningPages, WorkedReinforcedLiningWithoutRockResistance) {
  Module1 m = Pressed(worked::W1Inputs());
  const LiningTables file = AsWritten(m);
  const auto visits = WalkSeries(m, file, [&](PageId id, int c, const Texts& cells, Module1& mm) {
    const std::string where = PageName(id) + " case " + Num(c);
    Texts expected;
    switch (id) {
      case PageId::Form5:
        expected = {{"Text11", worked::kW1Redundants[c - 1][0]}, {"Text12", worked::kW1Redundants[c - 1][1]},
                    {"Text13", Num(c)}, {"Text14", Num(c)}, {"Text16", Num(c)}, {"Text20", Num(c)}};
        AddTable(expected, worked::kW1Moments[c - 1], worked::kW1Columns);
        EXPECT_EQ(Dots(id), (std::set<std::string>{"Label40", "Label41"}));
        break;
      case PageId::Form6:
        expected = {{"Text12", Num(c)}, {"Text16", Num(c)}, {"Text22", Num(c)}};
        AddTable(expected, worked::kW1Axial[c - 1], worked::kW1Columns);
        break;
      case PageId::Form7:
      case PageId::Form8: {
        expected = {{"Text29", Num(c)}, {"Text30", Num(c)}};
        if (id == PageId::Form7) expected["Text31"] = Num(c + 1);
        AddRow(expected, kCrownCapacityBoxes, worked::kW1Capacity[c - 1].crown);
        AddRow(expected, kOuterCapacityBoxes, worked::kW1Capacity[c - 1].outer);
        // The crack check with the bars typed on the page.
        const Module1 before = mm;
        const Texts crack = CheckTexts(mm, Bars(worked::kW1Cracks[c - 1].bars));
        ExpectTexts(crack, WorkedCrackTexts(worked::kW1Cracks[c - 1]), where + " crack check");
        // The design values, and with them the capacity table, stay as they were.
        EXPECT_EQ(mm.CrownM, before.CrownM);
        EXPECT_EQ(mm.NegN, before.NegN);
        EXPECT_EQ(mm.CaseNo, before.CaseNo);
        break;
      }
      default:
        ADD_FAILURE() << where << " is not a page of this series";
    }
    ExpectTexts(cells, expected, where);
  });
  EXPECT_EQ(visits, Visits({PageId::Form5, PageId::Form6, PageId::Form7}, PageId::Form8));
  // The load steps leave the calculation's inputs as they were.
  EXPECT_EQ(m.k, 0.0f);
  EXPECT_EQ(m.UnitWeight, 25.0f);
  EXPECT_EQ(m.CaseNo, 4.0f);
}

TEST(LiningPages, WorkedPlainLiningWithRockResistance) {
  Module1 m = Pressed(worked::W2Inputs());
  const LiningTables file = AsWritten(m);
  const auto visits = WalkSeries(m, file, [&](PageId id, int c, const Texts& cells, Module1&) {
    const std::string where = PageName(id) + " case " + Num(c);
    Texts expected;
    switch (id) {
      case PageId::Form11:
        expected = {{"Text11", worked::kW2Redundants[c - 1][0]}, {"Text12", worked::kW2Redundants[c - 1][1]},
                    {"Text13", worked::kW2Redundants[c - 1][2]}, {"Text16", Num(c)},
                    {"Text19", Num(c)}, {"Text20", Num(c)}, {"Text21", Num(c)}};
        AddTable(expected, worked::kW2Moments[c - 1], worked::kW2Columns);
        EXPECT_EQ(Dots(id), (std::set<std::string>{"Label40", "Label41"}));
        break;
      case PageId::Form12:
      case PageId::Form13: {
        expected = {{"Text12", Num(c)}, {"Text22", Num(c)}, {"Text23", Num(c)},
                    {"Text19", "715"}, {"Text21", "11000"}};
        if (id == PageId::Form12) expected["Text11"] = Num(c + 1);
        AddTable(expected, worked::kW2Axial[c - 1], worked::kW2Columns);
        // The design table's columns, a row array each, a box per section.
        const char* const design[] = {"Text16", "Text17", "Text18", "Text20"};
        for (int j = 0; j < kSections; ++j)
          for (size_t i = 0; i < std::size(design); ++i)
            expected[Label(design[i], j)] = worked::kW2Stresses[c - 1][j][i];
        EXPECT_EQ(Dots(id), (std::set<std::string>{"Label56"}));
        break;
      }
      default:
        ADD_FAILURE() << where << " is not a page of this series";
    }
    ExpectTexts(cells, expected, where);
  });
  EXPECT_EQ(visits, Visits({PageId::Form11, PageId::Form12}, PageId::Form13));
  EXPECT_EQ(m.k, 1000000.0f);
  EXPECT_EQ(m.AllowCompStress, 11000.0f);
}

// ---- The chain ----------------------------------------------------------------

TEST(LiningChain, EverySeriesWalksTheFourCasesOnce) {
  struct Run {
    float unitWeight, k;
    std::vector<Visit> pages;
  };
  const Run runs[] = {
      {24, 0, Visits({PageId::Form3, PageId::Form4}, PageId::Form10)},
      {24, 1000000, Visits({PageId::Form11, PageId::Form12}, PageId::Form13)},
      {25, 0, Visits({PageId::Form5, PageId::Form6, PageId::Form7}, PageId::Form8)},
      {25, 1000000, Visits({PageId::Form14, PageId::Form15, PageId::Form16}, PageId::Form17)},
  };
  for (const Run& r : runs) {
    Module1 in = worked::W2Inputs();
    in.UnitWeight = r.unitWeight;
    in.k = r.k;
    Module1 m = Pressed(in);
    const LiningTables file = AsWritten(m);
    const auto visits = WalkSeries(m, file, [&](PageId id, int c, const Texts& cells, Module1& mm) {
      const PageLayout& page = FindPage(id);
      EXPECT_EQ(page.series, FindPage(r.pages.front().page).series) << PageName(id);
      // Every case box shows the case, or the next one on a next-case button.
      for (const CaseBox& b : CaseBoxesOf(page))
        EXPECT_EQ(cells.at(b.box), Num(c + b.offset)) << PageName(id) << " " << b.box;
      for (const auto& [box, text] : cells) EXPECT_NE(text, "") << PageName(id) << " " << box;
      if (page.kind == PageKind::SectionResults) CheckTexts(mm, Bars(Typed{"1.6", "5", "1.6", "5"}));
    });
    EXPECT_EQ(visits, r.pages) << r.unitWeight << " " << r.k;
  }
}

TEST(LiningChain, FirstPageOfEachSeries) {
  EXPECT_EQ(FirstPage(24, 0), PageId::Form3);
  EXPECT_EQ(FirstPage(24, 0.5f), PageId::Form11);
  EXPECT_EQ(FirstPage(25, 0), PageId::Form5);
  EXPECT_EQ(FirstPage(25, 1e6f), PageId::Form14);
  EXPECT_EQ(FirstPage(25, -1), std::nullopt);
  EXPECT_EQ(FirstPage(24, -1e-6f), std::nullopt);
  EXPECT_EQ(FirstPage(0, 0), std::nullopt);
}

TEST(LiningChain, BranchesOnCaseFourExactly) {
  struct Branch {
    PageId page, four, other;
  };
  for (const Branch& b : {Branch{PageId::Form3, PageId::Form10, PageId::Form4},
                          Branch{PageId::Form11, PageId::Form13, PageId::Form12},
                          Branch{PageId::Form6, PageId::Form8, PageId::Form7},
                          Branch{PageId::Form15, PageId::Form17, PageId::Form16}}) {
    const ChainButton button = ButtonsOf(b.page).front();
    EXPECT_STREQ(button.button, "Command1");
    EXPECT_EQ(NextPage(button, 4.0f), b.four) << PageName(b.page);
    for (float c : {1.0f, 2.0f, 3.0f, 3.9999998f, 4.0000005f})
      EXPECT_EQ(NextPage(button, c), b.other) << PageName(b.page) << " " << c;
  }
}

TEST(LiningChain, ButtonsOfEveryPage) {
  struct Row {
    PageId page;
    const char* button;
    Action action;
    PageId target;
    const char* caption;
  };
  // The next-page steps and the ends of the series; prints and crack checks.
  const Row rows[] = {
      {PageId::Form4, "Command1", Action::Next, PageId::Form3, "显示第 \u2007 种情况计算成果"},
      {PageId::Form12, "Command1", Action::Next, PageId::Form11, "显示第 \u2007 种情况计算成果"},
      {PageId::Form5, "Command1", Action::Next, PageId::Form6, "继续显示第 \u2007 种情况轴向力计算成果"},
      {PageId::Form7, "Command3", Action::Next, PageId::Form5, "显示第   种情况计算成果"},
      {PageId::Form14, "Command1", Action::Next, PageId::Form15, "继续显示第 \u2007 种情况轴向力及应力计算成果"},
      {PageId::Form16, "Command3", Action::Next, PageId::Form14, "显示第   种情况计算成果"},
      {PageId::Form10, "Command1", Action::Next, PageId::Notes, "返回程序编制说明"},
      {PageId::Form10, "Command2", Action::End, PageId::Notes, "结束"},
      {PageId::Form13, "Command1", Action::End, PageId::Notes, "结束"},
      {PageId::Form8, "Command4", Action::End, PageId::Notes, "结束"},
      {PageId::Form17, "Command3", Action::End, PageId::Notes, "结束"},
      {PageId::Form10, "Command3", Action::Print, PageId::Notes, "打印第 4 种情况轴向力及应力计算成果"},
      {PageId::Form6, "Command2", Action::Print, PageId::Notes, "打印第   种情况轴向力计算成果"},
      {PageId::Form8, "Command2", Action::CrackCheck, PageId::Notes, "显示抗裂计算成果"},
  };
  for (const Row& r : rows) {
    const auto buttons = ButtonsOf(r.page);
    auto it = std::find_if(buttons.begin(), buttons.end(),
                           [&](const ChainButton& b) { return std::string(b.button) == r.button; });
    ASSERT_NE(it, buttons.end()) << PageName(r.page) << " " << r.button;
    EXPECT_EQ(it->action, r.action) << PageName(r.page) << " " << r.button;
    EXPECT_STREQ(it->caption, r.caption) << PageName(r.page) << " " << r.button;
    if (r.action == Action::Next) EXPECT_EQ(NextPage(*it, 2.0f), r.target);
    else EXPECT_THROW(NextPage(*it, 2.0f), std::logic_error);
  }
  // Every button leads to a results page or the notes form; the last pages
  // of the series lead nowhere.
  for (const ChainButton& b : ChainButtons()) {
    (void)FindPage(b.page);
    if (b.action == Action::Next || b.action == Action::Branch)
      for (PageId to : {b.target, b.otherwise})
        if (to != PageId::Notes) {
          EXPECT_NO_THROW(FindPage(to));
        }
  }
  for (PageId last : {PageId::Form13, PageId::Form8, PageId::Form17})
    for (const ChainButton& b : ButtonsOf(last))
      EXPECT_TRUE(b.action != Action::Next && b.action != Action::Branch) << PageName(last);
  // The fourteen results pages, Form3 to Form17.
  EXPECT_EQ(Pages().size(), 14u);
  EXPECT_THROW(FindPage(PageId::Notes), std::out_of_range);
}

TEST(LiningChain, CaptionsThatEndInABlank) {
  EXPECT_STREQ(FindPage(PageId::Form6).caption, "钢筋混凝土衬砌轴向力标准值计算成果表 ");
  EXPECT_STREQ(FindPage(PageId::Form15).caption, "钢筋混凝土衬砌轴向力标准值计算成果表");
  EXPECT_STREQ(FindPage(PageId::Form3).caption, "素混凝土衬砌弯矩标准值计算成果表 ");
  EXPECT_STREQ(FindPage(PageId::Form11).caption, "素混凝土衬砌弯矩标准值计算成果表");
}

TEST(LiningCases, MomentPagesCountOnOtherPagesKeepTheCase) {
  for (const PageLayout& page : Pages()) {
    for (float c : {0.0f, 1.0f, 2.0f, 3.0f}) {
      const float after = CaseAfterLoad(page.kind, c);
      EXPECT_EQ(after, page.kind == PageKind::Moment ? c + 1 : c) << PageName(page.id) << " " << c;
    }
  }
}

TEST(LiningCases, NoPageShowsACaseOutsideOneToFour) {
  // A moment page past case 4 (a page of an earlier series left open)
  // starts the series again; any other page refuses a case it cannot show.
  const PageLayout& moments = FindPage(PageId::Form5);
  for (float c : {4.0f, 5.0f, -1.0f, 2.5f}) EXPECT_EQ(CaseAfterLoad(moments.kind, c), 1.0f) << c;
  for (PageId id : {PageId::Form6, PageId::Form7, PageId::Form12, PageId::Form4})
    for (float c : {0.0f, 5.0f, -1.0f, 2.5f})
      EXPECT_THROW(ShownCase(FindPage(id).fixedCase, c), suite::CalcFault) << PageName(id) << " " << c;
  // Form10 shows case 4 whatever CaseNo holds, and leaves it.
  for (float c : {0.0f, 3.0f, 7.0f}) {
    EXPECT_EQ(ShownCase(FindPage(PageId::Form10).fixedCase, c), 4);
    EXPECT_EQ(CaseAfterLoad(FindPage(PageId::Form10).kind, c), c);
  }
}

TEST(LiningCases, ARefusedPageChangesNothing) {
  Module1 m = Pressed(worked::W1Inputs());
  const LiningTables file = AsWritten(m);
  m.CaseNo = 0;
  m.MinSteelRatio = 0.5f;
  const Module1 before = m;
  EXPECT_THROW(suite::RunCheckedOn(m, [&](Module1& x) { return LoadTexts(PageId::Form6, x, file); }),
               suite::CalcFault);
  EXPECT_EQ(m.CaseNo, 0.0f);
  EXPECT_EQ(m.MinSteelRatio, before.MinSteelRatio);
  // A moment page counts on and takes the file's first line.
  suite::RunCheckedOn(m, [&](Module1& x) { return LoadTexts(PageId::Form5, x, file); });
  EXPECT_EQ(m.CaseNo, 1.0f);
  EXPECT_EQ(m.MinSteelRatio, 0.2f);
}

// ---- Page rules on a file of our own -------------------------------------------

namespace {

// A file that is empty but for case 2.
LiningTables CaseTwo() {
  LiningTables t;
  t.MinSteelRatio = 0.2f;
  t.AllowCompStress = 9153.846f;
  t.X1[2] = 7.125;
  t.X2[2] = 15.996;
  return t;
}

Texts Load(PageId id, float CaseNo, const LiningTables& file, float allowTens = 635) {
  Module1 m;
  m.CaseNo = CaseNo;
  m.AllowTensStress = allowTens;
  return LoadTexts(id, m, file);
}

}  // namespace

TEST(LiningPageRules, MomentPagesRoundEachCellByItself) {
  LiningTables t = CaseTwo();
  t.MomentTable[2][0][0] = -7.125;
  t.MomentTable[2][1][0] = -0.004;
  t.MomentTable[2][2][0] = 3;
  t.MomentTable[2][5][0] = 0.5;
  t.MomentTable[2][4][0] = 100;  // no column shows row 4; the total holds it
  t.MomentTable[2][8][0] = 103.496;
  t.MomentTable[2][6][5] = 0.125;
  for (PageId id : {PageId::Form5, PageId::Form11, PageId::Form14, PageId::Form3}) {
    const Texts s = Load(id, 1, t);
    const bool resistance = FindPage(id).resistanceBox != nullptr;
    EXPECT_EQ(s.at("Text11"), "7.13");
    EXPECT_EQ(s.at("Text12"), "16");
    EXPECT_EQ(s.count("Text13"), id == PageId::Form5 ? 1u : resistance ? 1u : 0u);
    if (resistance) {
      EXPECT_EQ(s.at("Text13"), "0");  // an empty intensity shows 0
    }
    EXPECT_EQ(s.at("Text1(0)"), "-7.12");
    EXPECT_EQ(s.at("Text1(1)"), "0");
    EXPECT_EQ(s.at("Text1(2)"), "3");
    EXPECT_EQ(s.at("Text1(3)"), "0");  // empty
    EXPECT_EQ(s.at("Text1(5)"), "0.5");
    EXPECT_EQ(s.at("Text1(8)"), "103.5");
    EXPECT_EQ(s.count("Text1(4)"), 0u);
    EXPECT_EQ(s.count("Text6(6)"), resistance ? 1u : 0u);
    if (resistance) {
      EXPECT_EQ(s.at("Text6(6)"), "0.13");
      EXPECT_EQ(s.at("Text1(7)"), "0");
    }
  }
}

TEST(LiningPageRules, AxialPagesShowZeroForTheCosineRowsAtTheSpringing) {
  LiningTables t = CaseTwo();
  t.AxialTable[2][0][6] = 0.0132;
  t.AxialTable[2][3][6] = 25.7;
  t.AxialTable[2][8][6] = 300.125;
  t.AxialTable[2][0][5] = 0.125;
  t.AxialTable[2][3][5] = -0.125;
  t.AxialTable[2][1][5] = -0.006;
  t.AxialTable[2][2][5] = 12.3456;
  for (PageId id : {PageId::Form6, PageId::Form15, PageId::Form12, PageId::Form4}) {
    const Texts s = Load(id, 2, t);
    EXPECT_EQ(s.at("Text7(0)"), "0") << PageName(id);
    EXPECT_EQ(s.at("Text7(3)"), "0") << PageName(id);
    EXPECT_EQ(s.at("Text7(8)"), "300.13") << PageName(id);
    EXPECT_EQ(s.at("Text6(0)"), "0.13");
    EXPECT_EQ(s.at("Text6(3)"), "-0.12");
    EXPECT_EQ(s.at("Text6(1)"), "-0.01");
    EXPECT_EQ(s.at("Text6(2)"), "12.35");
    EXPECT_EQ(s.at("Text15(0)"), "0");  // the wall rows the file leaves empty
    EXPECT_EQ(s.count("Text6(4)"), 0u);
  }
  // The stress pages' design force takes the file's total.
  EXPECT_EQ(Load(PageId::Form12, 2, t).at("Text17(6)"), "360.15");
  // The page works on its own copy: the file's values stay as read.
  EXPECT_EQ(*t.AxialTable[2][3][6], 25.7);
}

TEST(LiningPageRules, StressPagesShowCompressionWithoutTheDivisor) {
  LiningTables t = CaseTwo();
  // Each section's inner edge stress (the outer edge's the same turned), and
  // the box of the inner edge's column that shows it, with its text.
  const struct {
    int section;
    double inner;
    const char* box;
    const char* shown;
  } edges[] = {{0, 200, "Text18(0)", "341"},     {1, -200, "Text18(1)", "-200"}, {2, 0, "Text18(2)", "0"},
               {3, 0.004, "Text18(3)", "0.01"},  {4, -0.004, "Text18(4)", "0"},  {5, 58.65, "Text18(5)", "100"},
               {6, -0.125, "Text18(6)", "-0.12"}};
  for (const auto& e : edges) {
    t.EdgeStress1[2][e.section] = e.inner;
    t.EdgeStress2[2][e.section] = -e.inner;
  }
  t.MomentTable[2][8][0] = -10;
  t.AxialTable[2][8][0] = 100.5;
  t.MomentTable[2][8][1] = 10.004;
  // The same values in case 4, for the case-4 pages (Form10 shows case 4
  // whatever CaseNo holds).
  t.EdgeStress1[4] = t.EdgeStress1[2];
  t.MomentTable[4] = t.MomentTable[2];
  t.AxialTable[4] = t.AxialTable[2];
  for (PageId id : {PageId::Form12, PageId::Form13, PageId::Form4, PageId::Form10}) {
    const float c = id == PageId::Form13 ? 4 : 2;
    const Texts s = Load(id, c, t);
    for (const auto& e : edges) EXPECT_EQ(s.at(e.box), e.shown) << PageName(id) << " " << e.box;
    EXPECT_EQ(s.at("Text18(7)"), "0");  // empty
    EXPECT_EQ(s.at("Text16(0)"), "-12");
    EXPECT_EQ(s.at("Text17(0)"), "120.6");
    EXPECT_EQ(s.at("Text16(1)"), "12");
    EXPECT_EQ(s.at("Text19"), "635");
    EXPECT_EQ(s.at("Text21"), "9153.85");  // C25: 11.9 x 1000 / 1.3
  }
  // Outer edge: the same rule on the other stress.
  const Texts s = Load(PageId::Form12, 2, t);
  EXPECT_EQ(s.at("Text20(0)"), "-200");
  EXPECT_EQ(s.at("Text20(1)"), "341");
  EXPECT_EQ(s.at("Text20(6)"), "0.21");
}

TEST(LiningPageRules, StressPagesTakeTheAllowablesOfTheLastCalculationAndTheFile) {
  // AllowTensStress is not in the file: the last calculation's stands beside
  // the file's AllowCompStress, which the load makes program-wide.
  LiningTables t = CaseTwo();
  t.AllowCompStress = 11000;
  Module1 m;
  m.CaseNo = 2;
  m.AllowTensStress = 550;
  m.AllowCompStress = 7384.615f;
  const Texts s = LoadTexts(PageId::Form12, m, t);
  EXPECT_EQ(s.at("Text19"), "550");
  EXPECT_EQ(s.at("Text21"), "11000");
  EXPECT_EQ(m.AllowCompStress, 11000.0f);
  EXPECT_EQ(m.AllowTensStress, 550.0f);
}

// ---- Section results pages --------------------------------------------------

namespace {

Module1 DesignedCase(int c) {
  Module1 m;
  m.CaseNo = static_cast<float>(c);
  m.CrownM[c] = -8.5224e7f;
  m.CrownN[c] = 186200;
  m.CrownSteel[c] = {true, 0, 0, 0, 8, 987.65f, 987.65f, 0.2f, 0.21f, 0, true};
  m.NegM[c] = 8.08e7f;
  m.NegN[c] = 375670;
  m.NegSteel[c] = {true, 0, 0, 0, 8, 920, 920, 0.2f, 0.2f, 0, true};
  return m;
}

}  // namespace

TEST(SectionResultsPages, CapacityTableCells) {
  Module1 m = DesignedCase(3);
  const Texts s = LoadTexts(PageId::Form16, m, {});
  // A hogging crown keeps its sign; the same steel shows rounded as tension
  // steel and as held as compression steel.
  const Texts expected = {{"Text29", "3"}, {"Text30", "3"}, {"Text31", "4"},
                          {"Text23", "-85.22"}, {"Text19", "186.2"}, {"Text24", "9.88"},
                          {"Text25", "0.2"}, {"Text1", "9.8765"}, {"Text8", "0.21"},
                          {"Text7", "80.8"}, {"Text20", "375.67"}, {"Text6", "9.2"},
                          {"Text5", "0.2"}, {"Text27", "9.2"}, {"Text28", "0.2"}};
  ExpectTexts(s, expected, "Form16");
  EXPECT_EQ(m.CaseNo, 3.0f);
}

TEST(SectionResultsPages, CaseWithoutNegativeMomentShowsNoOuterEdgeSection) {
  Module1 m = DesignedCase(4);
  m.NegSteel[4] = {};
  m.NegM[4] = m.NegN[4] = 0;
  const Texts s = LoadTexts(PageId::Form17, m, {});
  for (const char* box : {"Text7", "Text20", "Text6", "Text5", "Text27", "Text28"})
    EXPECT_EQ(s.at(box), "") << box;
  EXPECT_EQ(s.at("Text23"), "-85.22");
  EXPECT_EQ(s.count("Text31"), 0u);
}

// ---- Crack check ----------------------------------------------------------

namespace {

// The two examples of the crack check: design values of one case as the
// calculation leaves them, thickness in cm.
Module1 CrackExample(const char* grade, float dCm, int c, float crownM, float crownN, float negM,
                     float negN, float asComp) {
  Module1 m;
  suite::StoreGrade(m, *suite::FindGrade(grade));
  m.Es = suite::Es;
  m.d = dCm;
  m.CaseNo = static_cast<float>(c);
  m.CrownM[c] = crownM;
  m.CrownN[c] = crownN;
  m.NegM[c] = negM;
  m.NegN[c] = negN;
  m.CrownSteel[c].designed = m.NegSteel[c].designed = true;
  m.CrownSteel[c].AsC = m.NegSteel[c].AsC = asComp;
  return m;
}

Texts Check(Module1& m, const Typed& bars) { return CheckTexts(m, Bars(bars)); }

}  // namespace

TEST(LiningCrackCheck, WorkedExamples) {
  struct Example {
    Module1 m;
    Typed bars;
    worked::CrackCheckCase shown;
  };
  const Example examples[] = {
      {CrackExample("C20", 50, 1, 6e7f, 300000, 8e7f, 500000, 920),
       {"2", "5", "2.2", "6"},
       {{}, {"50", "250", "38.2", "0.363", "1.309", "0.043"}, {"66.67", "416.67", "32", "0.369", "1.309", "0.037"}}},
      {CrackExample("C30", 100, 3, -2.4e8f, 600000, 3e8f, 900000, 1920),
       {"2.8", "12", "2.5", "10"},
       {{}, {"-200", "500", "16.5", "0.346", "1.708", "0.013"}, {"250", "750", "29.1", "0.39", "1.708", "0.026"}}},
  };
  for (const Example& e : examples) {
    Module1 m = e.m;
    ExpectTexts(Check(m, e.bars), WorkedCrackTexts(e.shown), "example");
  }
  // Example A kept: As, sigma, sigma_sk, w of the crown row.
  Module1 m = examples[0].m;
  Check(m, examples[0].bars);
  EXPECT_NEAR(m.BarArea[1], 1570.795, 1e-3);
  EXPECT_NEAR(m.EdgeTensileStress[1], 0.36258, 1e-5);
  EXPECT_NEAR(m.SteelStress[1], 38.155, 1e-3);
  EXPECT_NEAR(m.CrackWidth[1], 0.042734, 1e-6);
}

TEST(LiningCrackCheck, HoggingCrownShowsItsSignAndChecksItsMagnitude) {
  Module1 sagging = CrackExample("C25", 50, 2, 7e7f, 300000, 8e7f, 500000, 920);
  Module1 hogging = sagging;
  hogging.CrownM[2] = -7e7f;
  const Typed bars{"1.6", "5", "1.6", "5"};
  Texts a = Check(sagging, bars), b = Check(hogging, bars);
  EXPECT_EQ(a.at("Text4"), "58.33");
  EXPECT_EQ(b.at("Text4"), "-58.33");
  a.erase("Text4");
  b.erase("Text4");
  EXPECT_EQ(a, b);
}

TEST(LiningCrackCheck, StressLimitByGrade) {
  const std::pair<const char*, const char*> grades[] = {
      {"C20", "1.309"}, {"C25", "1.513"}, {"C30", "1.708"}, {"C35", "1.87"}};
  for (const auto& [grade, limit] : grades) {
    Module1 m = CrackExample(grade, 50, 1, 6e7f, 300000, 8e7f, 500000, 920);
    const Texts s = Check(m, {"2", "5", "2.2", "6"});
    EXPECT_EQ(s.at("Text15"), limit) << grade;
    EXPECT_EQ(s.at("Text11"), limit) << grade;
  }
}

TEST(LiningCrackCheck, PressedTwiceGivesTheSameAndKeepsTheDesign) {
  Module1 m = CrackExample("C20", 50, 1, 6e7f, 300000, 8e7f, 500000, 920);
  const Typed bars{"2", "5", "2.2", "6"};
  const Texts first = Check(m, bars);
  const Module1 after = m;
  EXPECT_EQ(Check(m, bars), first);
  EXPECT_EQ(m.CrownM, after.CrownM);
  EXPECT_EQ(m.NegN, after.NegN);
  EXPECT_EQ(m.CrownSteel[1].AsC, 920.0f);
  EXPECT_EQ(m.CrackWidth, after.CrackWidth);
}

TEST(LiningCrackCheck, CaseWithoutNegativeMomentChecksTheCrownAlone) {
  // Row 2 would divide 0 by 0 and throw row 1 away: it stays empty, its bar
  // boxes are not read, and nothing of an earlier press is kept for it.
  Module1 m = CrackExample("C20", 50, 2, 6e7f, 300000, 0, 0, 920);
  m.NegSteel[2] = {};
  m.CrackWidth[2] = 0.5f;
  const Texts s = Check(m, {"2", "5", "", ""});
  EXPECT_EQ(s.at("Text4"), "50");
  EXPECT_EQ(s.at("Text22"), "0.043");
  for (const char* box : {"Text18", "Text26", "Text9", "Text10", "Text11", "Text12"})
    EXPECT_EQ(s.at(box), "") << box;
  EXPECT_EQ(m.CrackWidth[2], 0.0f);
  EXPECT_EQ(m.BarArea[2], 0.0f);
}

TEST(LiningCrackCheck, BadBarBoxesBarsOfNoSizeAndZeroDivisorsAreReportedAndKeepNothing) {
  const Module1 start = CrackExample("C20", 50, 1, 6e7f, 300000, 8e7f, 500000, 920);
  struct Bad {
    Typed bars;
    const char* box;  // the box named, or nullptr for an arithmetic fault
  };
  const Bad bad[] = {
      {{"", "5", "2.2", "6"}, "Text2"},       // empty, as the page loads
      {{"2", " ", "", "6"}, "Text3"},         // the crown's boxes first
      {{"2", "5", "2,2", "6"}, "Text16"},
      {{"2", "5", "2.2", "六"}, "Text17"},
      // Bars of no size are refused by their box, as bad text is.
      {{"2", "0", "2.2", "6"}, "Text3"},      // no bars
      {{"0", "5", "2.2", "6"}, "Text2"},
      {{"2", "5", "-2.2", "6"}, "Text16"},
      {{"2", "5", "2.2", "-6"}, "Text17"},
  };
  // The page names the box a bar value came from.
  const suite::CrackForm form(SectionCrackPage(FindPage(PageId::Form7)));
  for (const Bad& b : bad) {
    Module1 m = start;
    m.CrackWidth = {0, 0.1f, 0.2f};
    try {
      Check(m, b.bars);
      ADD_FAILURE() << "accepted " << b.bars.crownD << "," << b.bars.crownN << "," << b.bars.negD << ","
                    << b.bars.negN;
    } catch (const suite::ConversionFault& e) {
      ASSERT_NE(b.box, nullptr);
      EXPECT_EQ(form.valueLabel(e.value()), form.boxLabel(QString::fromLatin1(b.box)));
    } catch (const suite::CalcFault&) {
      EXPECT_EQ(b.box, nullptr);
    }
    EXPECT_EQ(m.CrackWidth, (std::array<float, 3>{0, 0.1f, 0.2f}));
  }
  // A designed section without axial force, and a case outside 1 to 4.
  Module1 m = start;
  m.NegN[1] = 0;
  EXPECT_THROW(Check(m, {"2", "5", "2.2", "6"}), suite::CalcFault);
  m = start;
  m.CaseNo = 0;
  EXPECT_THROW(Check(m, {"2", "5", "2.2", "6"}), suite::CalcFault);
}

// ---- Cells ------------------------------------------------------------------

TEST(LiningCells, TextOfABox) {
  // Rounded to the box's digits; a value that is missing leaves it empty.
  auto rounded = [](std::optional<double> v, int digits) {
    return suite::ResultBox<int>("x", [v](const int&) { return v; }, digits).text(0);
  };
  EXPECT_EQ(rounded(0.125, 2), "0.13");
  EXPECT_EQ(rounded(-0.125, 2), "-0.12");
  EXPECT_EQ(rounded(38.155, 1), "38.2");
  EXPECT_EQ(rounded(std::nullopt, 2), "");
  // A 4-byte value as held: the compression steel, and the next case as a
  // 4-byte sum.
  Module1 m = DesignedCase(3);
  const Texts s = LoadTexts(PageId::Form16, m, {});
  EXPECT_EQ(s.at("Text1"), "9.8765");
  EXPECT_EQ(s.at("Text31"), "4");
  // A box of a row array by its index, a single box by its name.
  EXPECT_EQ(Label("Text3", 5), "Text3(5)");
  EXPECT_EQ(Shown(PageRows(FindPage(PageId::Form5)), PageValues{}).count("Text11"), 1u);
}
