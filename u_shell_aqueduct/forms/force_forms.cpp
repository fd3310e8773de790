#include <QHBoxLayout>
#include <QLabel>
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
const char* kRowCaptions[] = {nullptr,      "集中力作用", "槽顶弯矩作用", "自重作用",   "水压力作用",
                              "剪力作用",   "多余力作用", "弯 矩 总 和",  "集中力作用", "自重作用",
                              "水压力作用", "剪力作用",   "多余力作用",   "轴 力 总 和"};
// The box arrays that have a wall-top column.
bool HasTopColumn(int i) { return i == 2 || i == 7 || i == 8 || i == 13; }
// The box of row i (1 .. 13) of the force table in column col: 0, the wall
// top (where the row has it); 1 .. kSections, the sections.
QString ForceBox(int i, int col) { return suite::BoxName(i, col); }

// A dense table: thirteen rows of figures under the page's title and band,
// with the cross-bar table below on Form3, within a laptop's screen.
suite::LinedTable* ForceTableOn(suite::FormBase* form, const QString& dot) {
  auto* t = new suite::LinedTable(form, 1);
  t->setDense(true);
  t->label(0, 0, QStringLiteral("内力种类"));
  t->label(0, 1, QStringLiteral("截    面"));
  for (int col = 0; col < 8; ++col) t->label(0, 2 + col, QString::fromUtf8(kColumns[col]));
  t->headingOver(1, 0, QStringLiteral("弯    矩"), suite::MakeMomentUnit(t, dot), {.rows = 7});
  t->headingOver(8, 0, QStringLiteral("轴    力"), QStringLiteral("(kN)"), {.rows = 6});
  for (int i = 1; i <= 13; ++i) {
    t->label(i, 1, QString::fromUtf8(kRowCaptions[i]));
    for (int col = HasTopColumn(i) ? 0 : 1; col <= kSections; ++col) t->box(i, 2 + col, ForceBox(i, col), "");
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
  for (int c = 0; c < 8; ++c) {
    const CrossBarColumn& col = kCrossBar[c];
    const QString heading = QString::fromUtf8(col.caption);
    if (col.dot >= 0)
      t->headingOver(0, c, heading, suite::MakeMomentUnit(t, dots[col.dot]));
    else if (*col.symbol)
      t->labels(0, c, {heading, QString::fromUtf8(col.symbol) + QLatin1Char(' ') + QString::fromUtf8(col.unit)});
    else
      t->labels(0, c, {heading, QString::fromUtf8(col.unit)});
    t->box(1, c, QString::fromUtf8(col.box), "");
  }
  return t;
}

using suite::ResultBox;

// The boxes of a force page, water depth k: the grids' sections as stored;
// in the wall-top column the top moment as stored and the wall-top force
// to 0.001.
std::vector<ResultBox<Module1>> ForceBoxes(int k, Level level) {
  const bool K = level == Level::Characteristic;
  std::vector<ResultBox<Module1>> boxes;
  for (int i = 1; i <= 13; ++i) {
    const bool moment = i <= kMomentSum;
    if (HasTopColumn(i) && moment)
      boxes.push_back({ForceBox(i, 0), [k, K](const Module1& m) { return K ? m.TopMomentK[k] : m.TopMomentD[k]; },
                       suite::kAsStored});
    if (HasTopColumn(i) && !moment)
      boxes.push_back(
          {ForceBox(i, 0), [k, K](const Module1& m) { return K ? m.WallTopForceK[k] : m.WallTopForceD[k]; }, 3});
    for (int j = 0; j < kSections; ++j) {
      const int row = moment ? i : i - kMomentSum;
      boxes.push_back({ForceBox(i, j + 1),
                       [k, K, moment, row, j](const Module1& m) {
                         const ForceGrid& g =
                             moment ? (K ? m.MomentGridK : m.MomentGridD) : (K ? m.AxialGridK : m.AxialGridD);
                         return g.at(k, row, j);
                       },
                       suite::kAsStored});
    }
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
