/*
 * Builds the basic-data form from tables. kInputs ties each input box to a Module1 field, a record
 * field and a grid cell, and kMomentColumns ties each water case to its two moment boxes. Command1
 * hands the program-wide values to suite::Press with kPress, which reads the boxes through
 * kInputs, checks ReadyToCompute, runs ComputeSpan on a copy and fills the moment boxes from
 * MomentResults. The grade and section options write into the program-wide values when clicked.
 * Because the guard rejects a SectionKind of 0, a section option must be picked before Command1
 * gives results. load fills the boxes from the saved record at kDataStem.
 */
#include <QHBoxLayout>

#include "calc/grades.h"
#include "calc/zembrol_calc.h"
#include "shell/compute_press.h"
#include "shell/look.h"
#include "shell/shell.h"
#include "zembrol_form_classes.h"
#include "zembrol_forms.h"

namespace zembrol {
namespace {

// In the order of conversion; field 6 of the record is t4 and field 7 Lc,
// the reverse of their order on the form; the grid shows t3 beside t1.
const suite::BoxTable<Module1> kInputs = {
    {.box = "Text1", .target = &Module1::H, .quantity = "槽身净高", .symbol = "H (m)", .field = 0, .cell = 0},
    {.box = "Text2", .target = &Module1::B, .quantity = "槽身净宽", .symbol = "B (m)", .field = 1, .cell = 1},
    {.box = "Text3", .target = &Module1::h, .quantity = "设计水深", .symbol = "h (m)", .field = 2, .cell = 2},
    {.box = "Text4", .target = &Module1::t1, .quantity = "侧墙底宽", .symbol = "t{_1}  (m)", .field = 3, .cell = 3},
    {.box = "Text5", .target = &Module1::t2, .quantity = "槽底板厚", .symbol = "t{_2}  (m)", .field = 4, .cell = 5},
    {.box = "Text27", .target = &Module1::Lc, .quantity = "墙顶悬臂板长", .symbol = "Lc (m)", .field = 6, .cell = 6},
    {.box = "Text28", .target = &Module1::t4, .quantity = "悬臂板平均厚", .symbol = "t{_4}  (m)",
     .field = 5, .cell = 7},
    {.box = "Text29", .target = &Module1::q, .quantity = "人群荷载", .symbol = "q (kN/m²)", .field = 7, .cell = 8},
    {.box = "Text8", .target = &Module1::Kbas, .quantity = "荷载基本组合安全系数 K", .field = 8, .inGrid = false},
    {.box = "Text11", .target = &Module1::Kacc, .quantity = "荷载偶然组合安全系数 K", .field = 9, .inGrid = false},
    {.box = "Text6", .target = &Module1::t3, .quantity = "侧墙顶宽", .symbol = "t{_3}  (m)", .field = 10, .cell = 4},
    {.box = "Text7", .target = &Module1::nb, .quantity = "横杆数", .symbol = "nb", .field = 11, .cell = 9},
    {.box = "Text9", .target = &Module1::bb, .quantity = "横杆宽", .symbol = "bb (m)", .field = 12, .cell = 10},
    {.box = "Text10", .target = &Module1::hb, .quantity = "横杆高", .symbol = "hb (m)", .field = 13, .cell = 11},
    {.box = "Text12", .target = &Module1::L, .quantity = "计算跨径", .symbol = "L (m)", .field = 14, .cell = 12},
    {.box = "Text13", .target = &Module1::a, .quantity = "钢筋合力点至截面近边距离", .symbol = "a (cm)",
     .field = 15, .cell = 13},
    {.box = "Text14", .target = &Module1::c, .quantity = "加腋尺寸", .symbol = "c (m)", .field = 16, .cell = 14},
};

// The mid-span moment table, a column per water depth: its heading, its
// case, and the boxes of its characteristic and its design moment.
struct DepthColumn {
  // Heading text stored as UTF-8 and turned into a QString with QString::fromUtf8 when the table
  // is built.
  const char* heading;
  // Either kFullTrough or kDesignDepth; it is the index into Module1's per-case arrays.
  int depth;
  // The names of the boxes for Mk and M. The table layout and MomentResults both read these same
  // names, so each box shows the value of its own column.
  const char *characteristic, *design;
};
const DepthColumn kMomentColumns[] = {
    {.heading = "满槽水深", .depth = kFullTrough, .characteristic = "Text15", .design = "Text17"},
    {.heading = "设计水深", .depth = kDesignDepth, .characteristic = "Text16", .design = "Text19"},
};

// The characteristic moments, then the design moments, column by column.
std::vector<suite::ResultBox<Module1>> MomentResults() {
  std::vector<suite::ResultBox<Module1>> boxes;
  // Each lambda captures the case index by value, because the lambda is stored and outlives the
  // loop variable c. The list holds all characteristic moments first, then all design moments:
  // Text15, Text16, Text17, Text19.
  for (const DepthColumn& c : kMomentColumns)
    boxes.push_back({c.characteristic, [i = c.depth](const Module1& m) { return m.Mk[i]; }, 1});
  for (const DepthColumn& c : kMomentColumns)
    boxes.push_back({c.design, [i = c.depth](const Module1& m) { return m.M[i]; }, 1});
  return boxes;
}

// The section shape is required although the moments and the steel do not
// depend on it: the results forms are reached through it.
const suite::ComputePress<Module1, Module1> kPress{
    .inputs = &kInputs,
    .stem = kDataStem,
    .guard = ReadyToCompute,
    .compute =
        [](Module1& m) {
          // ComputeSpan fills qk, qd, Mk, M and the designed steel in the copy, and returning the
          // copy hands back inputs and results together. For example, qd of 100 kN/m over L of 10
          // m gives M = 100·10²/8 = 1250 kN·m.
          ComputeSpan(m);
          return m;
        },
    .results = MomentResults()};

}  // namespace

// Returns the single kInputs table, so every caller gets the same pairing of boxes to fields that
// the press and load use.
const suite::BoxTable<Module1>& BasicDataInputs() { return kInputs; }

BasicDataForm::BasicDataForm() : suite::FormBase(QStringLiteral("基本资料及内力计算成果")) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("基 本 资 料 表"), LabelStyle::TableTitle));
  // The grid is placed by each entry's cell. Kbas and Kacc are marked out of the grid and are
  // added beside the grade options below.
  body()->addWidget(suite::MakeInputRows(this, kInputs, 3));

  auto* grade = new QHBoxLayout;
  grade->addWidget(suite::MakeOptionRow(this, QStringLiteral("混凝土强度等级"),
                                        {{"Option1", "C20"}, {"Option2", "C25"}, {"Option3", "C30"}}));
  // The two safety-factor boxes take their captions from their kInputs entries. ReadyToCompute
  // rejects a Kbas or Kacc of 0.
  for (const char* box : {"Text8", "Text11"}) suite::MakeCaptionedBox(this, grade, suite::BoxOf(kInputs, box));
  body()->addLayout(grade);
  // Neither the moments nor the steel read SectionKind, but Command5 uses it to choose the results
  // form.
  body()->addWidget(suite::MakeOptionFrame(this, "Frame1", {},
                                           {{"Option4", " 计算截面简化为倒 T 形"}, {"Option5", " 计算截面简化为矩形"}}));
  body()->addWidget(suite::MakeNotes(this,
                                     {QStringLiteral("[提示]  1. 无悬臂板时，板长及平均板厚填入 0 值；"),
                                      QStringLiteral("        2. 无横杆时，横杆数及横杆截面尺寸填入 0 值；")},
                                     {.style = LabelStyle::Hint}));

  body()->addWidget(suite::MakeLabel(this, QStringLiteral("槽身跨中截面弯矩计算成果表"), LabelStyle::TableTitle));
  std::vector<suite::TableHeading> depths;
  suite::BoxRow characteristic{{QStringLiteral("弯矩标准值\n") + suite::kMomentUnit}, {}};
  suite::BoxRow design{{QStringLiteral("弯矩设计值\n") + suite::kMomentUnit}, {}};
  // The headings and both rows of boxes come from kMomentColumns, in the same order MomentResults
  // uses, so each box sits under its own water-depth heading.
  for (const DepthColumn& c : kMomentColumns) {
    depths.push_back({QString::fromUtf8(c.heading)});
    characteristic.boxes.push_back(c.characteristic);
    design.boxes.push_back(c.design);
  }
  body()->addWidget(suite::MakeBoxTable(this, {depths}, {characteristic, design}, QString()), 0, Qt::AlignHCenter);

  body()->addWidget(suite::MakeButtonRow(this, {{"Command1", "显示计算成果"},
                                                {"Command2", "打印基本资料及计算成果"},
                                                {"Command4", "查看尺寸符号图"},
                                                {"Command5", "混凝土结构计算"}}));

  Module1& g = Globals();
  // The grade choice writes straight into the program-wide values when clicked, so it is in place
  // before any compute copies them.
  onGradeOptions({"Option1", "Option2", "Option3"}, [&g](const suite::Grade& row) { suite::StoreGrade(g, row); });
  // The values 1.0 here and 2.0 below are what ReadyToCompute tests against 0 and what Command5
  // chooses by.
  onClick("Option4", [&g] { g.SectionKind = 1.0f; });
  onClick("Option5", [&g] { g.SectionKind = 2.0f; });
  onClick("Command1", [this] { suite::Press(this, Globals(), kPress); });
  onClick("Command2", [this] { shell().print(this); });
  onClick("Command4", [this] { shell().show("Form4"); });
  // Form3 is registered as the inverted T page and Form5 as the rectangle page, which matches
  // Option4 and Option5.
  onClick("Command5", [this, &g] { shell().showChoice(g.SectionKind, "Form3", "Form5"); });
}

// Fills the boxes and the program-wide values from the record through kInputs, the same table the
// press reads the boxes with.
void BasicDataForm::load() { suite::LoadRecord(this, Globals(), kInputs, kDataStem); }

}  // namespace zembrol
