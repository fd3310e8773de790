#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>

#include "shell/compute_press.h"
#include "shell/look.h"
#include "shell/shell.h"
#include "tavolen_form_classes.h"
#include "tavolen_forms.h"

namespace tavolen {
namespace {

// What one force page shows.
struct Page {
  const char* caption;
  const char* title;    // Label1
  const char* heading;  // Label23
  int k;
  Level level;
  std::vector<QString> dots;  // middle-dot labels: the force table's, then the cross-bar table's two
  const char* next;           // the form Command2 shows
  const char* nextCaption;
  bool crossBar = false;  // Form3 shows the cross-bar results
};

const char* kColumns[] = {"Y=0", " 0 度", "15 度", "30 度", "45 度", "60 度", "75 度", "90 度"};

// The grid a row of the force table shows, the moments' or the axial
// forces'.
enum class Grid { Moment, Axial };
// What a row shows in the wall-top column (Y=0): nothing (no box there), the
// moment at the wall top as stored, or the force at the wall top to 0.001.
enum class WallTop { None, Moment, Force };
// A row's wall-top column: what it shows, and its box there (none where it
// shows nothing).
struct WallTopBox {
  WallTop shows = WallTop::None;
  const char* box = nullptr;
};
// A row of the force table: its caption, the grid and the row of it whose
// sections it shows, its box under each section (0 to 90 degrees, the
// grid's sections 0 .. kSections - 1), and its wall-top column.
struct ForceRow {
  const char* caption;
  Grid grid;
  int gridRow;
  std::array<const char*, kSections> sections;
  WallTopBox top = {};
};
// The moments' rows, then the axial forces', in the table's order.
const ForceRow kForceRows[] = {
    {"集中力作用",
     Grid::Moment,
     1,
     {"Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text1(5)", "Text1(6)", "Text1(7)"}},
    {"槽顶弯矩作用",
     Grid::Moment,
     2,
     {"Text2(1)", "Text2(2)", "Text2(3)", "Text2(4)", "Text2(5)", "Text2(6)", "Text2(7)"},
     {WallTop::Moment, "Text2(0)"}},
    {"自重作用", Grid::Moment, 3, {"Text3(1)", "Text3(2)", "Text3(3)", "Text3(4)", "Text3(5)", "Text3(6)", "Text3(7)"}},
    {"水压力作用",
     Grid::Moment,
     4,
     {"Text4(1)", "Text4(2)", "Text4(3)", "Text4(4)", "Text4(5)", "Text4(6)", "Text4(7)"}},
    {"剪力作用", Grid::Moment, 5, {"Text5(1)", "Text5(2)", "Text5(3)", "Text5(4)", "Text5(5)", "Text5(6)", "Text5(7)"}},
    {"多余力作用",
     Grid::Moment,
     6,
     {"Text6(1)", "Text6(2)", "Text6(3)", "Text6(4)", "Text6(5)", "Text6(6)", "Text6(7)"}},
    {"弯 矩 总 和",
     Grid::Moment,
     kMomentSum,
     {"Text7(1)", "Text7(2)", "Text7(3)", "Text7(4)", "Text7(5)", "Text7(6)", "Text7(7)"},
     {WallTop::Moment, "Text7(0)"}},
    {"集中力作用",
     Grid::Axial,
     1,
     {"Text8(1)", "Text8(2)", "Text8(3)", "Text8(4)", "Text8(5)", "Text8(6)", "Text8(7)"},
     {WallTop::Force, "Text8(0)"}},
    {"自重作用", Grid::Axial, 2, {"Text9(1)", "Text9(2)", "Text9(3)", "Text9(4)", "Text9(5)", "Text9(6)", "Text9(7)"}},
    {"水压力作用",
     Grid::Axial,
     3,
     {"Text10(1)", "Text10(2)", "Text10(3)", "Text10(4)", "Text10(5)", "Text10(6)", "Text10(7)"}},
    {"剪力作用",
     Grid::Axial,
     4,
     {"Text11(1)", "Text11(2)", "Text11(3)", "Text11(4)", "Text11(5)", "Text11(6)", "Text11(7)"}},
    {"多余力作用",
     Grid::Axial,
     5,
     {"Text12(1)", "Text12(2)", "Text12(3)", "Text12(4)", "Text12(5)", "Text12(6)", "Text12(7)"}},
    {"轴 力 总 和",
     Grid::Axial,
     kAxialSum,
     {"Text13(1)", "Text13(2)", "Text13(3)", "Text13(4)", "Text13(5)", "Text13(6)", "Text13(7)"},
     {WallTop::Force, "Text13(0)"}},
};

// The rows of one grid, which follow one another in the table.
int RowsOf(Grid grid) {
  return static_cast<int>(std::count_if(std::begin(kForceRows), std::end(kForceRows),
                                        [grid](const ForceRow& r) { return r.grid == grid; }));
}

// A dense table: thirteen rows of figures under the page's title and band,
// with the cross-bar table below on Form3, within a laptop's screen.
suite::LinedTable* ForceTableOn(suite::FormBase* form, const QString& dot) {
  auto* t = new suite::LinedTable(form, 1);
  t->setDense(true);
  t->label(0, 0, QStringLiteral("内力种类"));
  t->label(0, 1, QStringLiteral("截    面"));
  int col = 2;
  for (const char* heading : kColumns) t->label(0, col++, QString::fromUtf8(heading));
  // Each grid's heading and unit beside its rows.
  const int momentRows = RowsOf(Grid::Moment);
  t->headingOver(1, 0, QStringLiteral("弯    矩"), suite::MakeMomentUnit(t, dot), {.rows = momentRows});
  t->headingOver(1 + momentRows, 0, QStringLiteral("轴    力"), QStringLiteral("(kN)"), {.rows = RowsOf(Grid::Axial)});
  // Under "Y=0" (column 2) the wall top, under each section's angle its box.
  int line = 1;
  for (const ForceRow& row : kForceRows) {
    t->label(line, 1, QString::fromUtf8(row.caption));
    if (row.top.box) t->box(line, 2, QString::fromUtf8(row.top.box), "");
    int column = 3;
    for (const char* box : row.sections) t->box(line, column++, QString::fromUtf8(box), "");
    ++line;
  }
  return t;
}

// A column of the cross-bar table: its heading, the value its box shows to
// its digits (forces and stress to 0.01, the steel to 0.1 mm2, the limit as
// stored, the width to 0.01 mm), and its box.
struct CrossBarColumn {
  const char* caption;
  const char* symbol = "";     // none where empty
  int dot = -1;                // index of the page's dot label of kN·m; -1: the unit below
  const char* unit = nullptr;  // none where the dot label's kN·m stands
  float Module1::*value;
  int digits;
  const char* box;
};
const CrossBarColumn kCrossBar[] = {
    {.caption = "杆端弯矩标准值", .dot = 1, .value = &Module1::BarEndMomentK, .digits = 2, .box = "Text14"},
    {.caption = "杆端弯矩设计值", .dot = 2, .value = &Module1::BarEndMomentD, .digits = 2, .box = "Text15"},
    {.caption = "轴向力标准值", .unit = "(kN)", .value = &Module1::BarAxialForceK, .digits = 2, .box = "Text16"},
    {.caption = "轴向力设计值", .unit = "(kN)", .value = &Module1::BarAxialForceD, .digits = 2, .box = "Text17"},
    {.caption = "受拉钢筋面积", .unit = "(mm²)", .value = &Module1::BarSteelArea, .digits = 1, .box = "Text18"},
    {.caption = "截面边缘计算拉应力",
     .symbol = "σ",
     .unit = "(MPa)",
     .value = &Module1::BarEdgeStress,
     .digits = 2,
     .box = "Text19"},
    {.caption = "混凝土拉应力限制值",
     .symbol = "[σ]",
     .unit = "(MPa)",
     .value = &Module1::TensileLimit,
     .digits = suite::kAsStored,
     .box = "Text20"},
    {.caption = "计算最大裂缝宽度",
     .symbol = "ω",
     .unit = "(mm)",
     .value = &Module1::BarCrackWidth,
     .digits = 2,
     .box = "Text21"},
};

suite::LinedTable* CrossBarTableOn(suite::FormBase* form, const std::vector<QString>& dots) {
  auto* t = new suite::LinedTable(form, 1);
  int c = 0;
  for (const CrossBarColumn& col : kCrossBar) {
    const QString heading = QString::fromUtf8(col.caption);
    if (col.dot >= 0)
      t->headingOver(0, c, heading, suite::MakeMomentUnit(t, dots[col.dot]));
    else if (*col.symbol)
      t->labels(0, c, {heading, QString::fromUtf8(col.symbol) + QLatin1Char(' ') + QString::fromUtf8(col.unit)});
    else
      t->labels(0, c, {heading, QString::fromUtf8(col.unit)});
    t->box(1, c, QString::fromUtf8(col.box), "");
    ++c;
  }
  return t;
}

using suite::ResultBox;

// The boxes of a force page, water depth k, row by row: the wall-top
// column's first, then the sections' as stored.
std::vector<ResultBox<Module1>> ForceBoxes(int k, Level level) {
  const bool K = level == Level::Characteristic;
  std::vector<ResultBox<Module1>> boxes;
  for (const ForceRow& row : kForceRows) {
    const QString top = QString::fromUtf8(row.top.box);
    if (row.top.shows == WallTop::Moment)
      boxes.push_back(
          {top, [k, K](const Module1& m) { return K ? m.TopMomentK[k] : m.TopMomentD[k]; }, suite::kAsStored});
    if (row.top.shows == WallTop::Force)
      boxes.push_back({top, [k, K](const Module1& m) { return K ? m.WallTopForceK[k] : m.WallTopForceD[k]; }, 3});
    const bool moment = row.grid == Grid::Moment;
    for (int j = 0; j < kSections; ++j)
      boxes.push_back({QString::fromUtf8(row.sections[j]),
                       [k, K, moment, r = row.gridRow, j](const Module1& m) {
                         const ForceGrid& g =
                             moment ? (K ? m.MomentGridK : m.MomentGridD) : (K ? m.AxialGridK : m.AxialGridD);
                         return g.at(k, r, j);
                       },
                       suite::kAsStored});
  }
  return boxes;
}

// The cross-bar table, each column's value to its digits.
std::vector<ResultBox<Module1>> CrossBarBoxes() {
  std::vector<ResultBox<Module1>> boxes;
  for (const CrossBarColumn& col : kCrossBar) {
    const auto v = col.value;
    boxes.push_back({QString::fromUtf8(col.box), [v](const Module1& m) { return m.*v; }, col.digits});
  }
  return boxes;
}

const char* kNextPage = "继续显示横向内力计算成果";

// The four pages, by water depth and load level.
const Page& PageOf(int k, Level level) {
  static const Page kPages[] = {{.caption = "横向内力标准值计算成果（校核水深）",
                                 .title = "槽身横向内力计算成果（校核水深）",
                                 .heading = "各截面弯矩及轴力标准值计算成果表",
                                 .k = kCheckDepth,
                                 .level = Level::Characteristic,
                                 .dots = {"Label90", "Label57", "Label34"},
                                 .next = "Form6",
                                 .nextCaption = kNextPage,
                                 .crossBar = true},
                                {.caption = "横向内力设计值计算成果（校核水深）",
                                 .title = "槽身横向内力计算成果（校核水深）",
                                 .heading = "各截面弯矩及轴力设计值计算成果表",
                                 .k = kCheckDepth,
                                 .level = Level::Design,
                                 .dots = {"Label17"},
                                 .next = "Form7",
                                 .nextCaption = kNextPage},
                                {.caption = "横向内力标准值计算成果（设计水深）",
                                 .title = "槽身横向内力计算成果（设计水深）",
                                 .heading = "各截面弯矩及轴力标准值计算成果表",
                                 .k = kDesignDepth,
                                 .level = Level::Characteristic,
                                 .dots = {"Label17"},
                                 .next = "Form8",
                                 .nextCaption = kNextPage},
                                {.caption = "横向内力设计值计算成果（设计水深）",
                                 .title = "槽身横向内力计算成果（设计水深）",
                                 .heading = "各截面弯矩及轴力设计值计算成果表",
                                 .k = kDesignDepth,
                                 .level = Level::Design,
                                 .dots = {"Label17"},
                                 .next = "Form9",
                                 .nextCaption = "显示横向钢筋混凝土计算成果"}};
  for (const Page& page : kPages)
    if (page.k == k && page.level == level) return page;
  throw std::out_of_range("no force page of this water depth and level");
}

}  // namespace

ForceForm::ForceForm(int k, Level level)
    : suite::FormBase(QString::fromUtf8(PageOf(k, level).caption)), k_(k), level_(level) {
  using suite::LabelStyle;
  const Page& page = PageOf(k, level);
  body()->addWidget(suite::MakeLabel(this, QString::fromUtf8(page.title), LabelStyle::Title, "Label1"), 0,
                    Qt::AlignHCenter);
  body()->addWidget(suite::MakeLabel(this, QString::fromUtf8(page.heading), LabelStyle::TableTitle, "Label23"));
  body()->addWidget(ForceTableOn(this, page.dots[0]), 0, Qt::AlignHCenter);
  const QString forceNote = QStringLiteral("注：弯矩符号以使外侧受拉为正；轴力符号以压力为正。");
  QString lastNote = forceNote;
  if (page.crossBar) {
    body()->addWidget(suite::MakeLabel(this, forceNote));
    body()->addWidget(suite::MakeLabel(this, QStringLiteral("横杆内力及钢筋计算成果"), LabelStyle::TableTitle));
    body()->addWidget(CrossBarTableOn(this, page.dots));
    lastNote = QStringLiteral("注：弯矩符号以使上缘受拉为正；轴力符号以拉力为正。");
  }
  // The last note beside the buttons.
  auto* foot = new QHBoxLayout;
  foot->addWidget(suite::MakeLabel(this, lastNote));
  foot->addStretch();
  foot->addWidget(suite::MakeButtonRow(
      this, {{"Command1", "打印横向内力计算成果"}, {"Command2", QString::fromUtf8(page.nextCaption)}}));
  body()->addLayout(foot);
  onClick("Command1", [this] { shell().print(this); });
  onClick("Command2", [this, next = page.next] { shell().show(QString::fromUtf8(next)); });
}

void ForceForm::load() {
  const Page& page = PageOf(k_, level_);
  for (const QString& dot : page.dots) suite::ShowMomentDot(this, dot);
  if (!shell().resultsCurrent(this)) return;
  const Module1& g = Globals();
  if (!suite::ShowResults(this, ForceBoxes(k_, level_), g)) return;
  if (page.crossBar) suite::ShowResults(this, CrossBarBoxes(), g);
}

}  // namespace tavolen
