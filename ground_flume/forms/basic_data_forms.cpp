/*
 * Builds the plain and reinforced basic-data forms from tables rather than from widgets placed one
 * by one. An input table ties each box to a Module1 member and to its field in the project record.
 * A column table both lays out the lined results table and supplies the result boxes, so the
 * headings and the values cannot drift apart. Grade options write the chosen grade straight into
 * the program-wide values. The compute button hands a press to suite::Press. The press carries the
 * input table, the record stem, a guard, the computation and the result boxes.
 */
#include <QHBoxLayout>
#include <algorithm>
#include <iterator>

#include "calc/flume_plain.h"
#include "calc/flume_rc.h"
#include "calc/grades.h"
#include "pravik_form_classes.h"
#include "pravik_forms.h"
#include "shell/compute_press.h"
#include "shell/look.h"
#include "shell/shell.h"

namespace pravik {

// The plain-concrete road (Form2).
namespace {

// Each .field is the member's position in the plain record: H, B, h0, h1, h2, phi, K, the same
// order as the record table in flume_records.cpp. The phi row names Label18 as the label that
// carries its symbol.
const suite::BoxTable<Module1> kPlainInputs = {
    {.box = "Text1", .target = &Module1::H, .quantity = "侧墙净高", .symbol = "H  (m)", .field = 0},
    {.box = "Text2", .target = &Module1::B, .quantity = "槽净宽 ", .symbol = "B  (m)", .field = 1},
    {.box = "Text3", .target = &Module1::h0, .quantity = "墙  背\n填土高", .symbol = "h{_0}   (m)", .field = 2},
    {.box = "Text4", .target = &Module1::h1, .quantity = "墙背水深", .symbol = "h{_1}   (m)", .field = 3},
    {.box = "Text5", .target = &Module1::h2, .quantity = "墙前水深", .symbol = "h{_2}   (m)", .field = 4},
    {.box = "Text6", .target = &Module1::phi, .quantity = "土的内摩擦角", .symbol = "φ",
     .field = 5, .symbolLabel = "Label18"},
    {.box = "Text7", .target = &Module1::K, .quantity = "安全系数", .symbol = "K", .field = 6},
};

// A required thickness below 20 cm shows as 20: the drawings take 20 cm
// (the third note under the table), while the computation goes on with the
// thickness it found.
constexpr float kLeastDrawnThickness = 20.0f;  // cm

// A column of the results table: its heading, the unit under it, and its
// box. The backfill moments, the first columns, have no unit of their own:
// their one heading "回填土弯矩 (kN.m)" stands over them.
struct PlainColumn {
  // Shown over the unit for a column with a unit, and alone in the second row for a backfill
  // column.
  const char* heading;
  // A null unit also decides the layout. Every column with a null unit is counted under the shared
  // backfill heading, and the heading spans that many columns.
  const char* unit;  // nullptr: a backfill moment
  suite::ResultBox<Module1> result;
};
// The results table column by column: the backfill moments E1, E2, E3 (above
// the water, under it as a rectangle, under it as a triangle), Mwb, the
// inside-water moment shown negative, Mw, Me, Mm, and the thicknesses.
const PlainColumn kPlainColumns[] = {
    {"水面上", nullptr, {"Text8", [](const Module1& m) { return m.E1; }, 2}},
    {"水下矩形", nullptr, {"Text9", [](const Module1& m) { return m.E2; }, 2}},
    {"水下三角形", nullptr, {"Text10", [](const Module1& m) { return m.E3; }, 2}},
    {"墙背水压弯矩", "(kN.m)", {"Text11", [](const Module1& m) { return m.Mwb; }, 2}},
    {"墙前水压弯矩", "(kN.m)", {"Text12", [](const Module1& m) { return m.Mwi; }, 2, suite::Rounding::Turned}},
    {"墙底截面弯矩", "(kN.m)", {"Text13", [](const Module1& m) { return m.Mw; }, 2}},
    {"底板端部截面弯矩", "(kN.m)", {"Text14", [](const Module1& m) { return m.Me; }, 2}},
    {"底板跨中截面弯矩", "(kN.m)", {"Text15", [](const Module1& m) { return m.Mm; }, 2}},
    {"墙底截面厚度", "D{_1}  (cm)",
     {"Text16", [](const Module1& m) { return std::max(m.D1, kLeastDrawnThickness); }, 2}},
    {"底板截面厚度", "D{_2}  (cm)",
     {"Text17", [](const Module1& m) { return std::max(m.D2, kLeastDrawnThickness); }, 2}}};

// Flattens the columns into result boxes in column order. The press then fills the same boxes the
// table places, from E1 in Text8 through D2 in Text17.
std::vector<suite::ResultBox<Module1>> PlainResultsOf() {
  std::vector<suite::ResultBox<Module1>> boxes;
  for (const PlainColumn& c : kPlainColumns) boxes.push_back(c.result);
  return boxes;
}
// This must stay below kPlainColumns: inside one file, statics are initialised in the order they
// are defined, so an earlier kPlainResults would copy an empty table.
const std::vector<suite::ResultBox<Module1>> kPlainResults = PlainResultsOf();

// The compute returns the whole Module1 it worked on. The result lambdas read E1 through D2 from
// that returned value, so every column shows the same computation.
const suite::ComputePress<Module1, Module1> kPlainPress{.inputs = &kPlainInputs,
                                                   .stem = kDataStem,
                                                   .guard = PlainReadyToCompute,
                                                   .compute =
                                                       [](Module1& m) {
                                                         ComputePlainRoad(m);
                                                         return m;
                                                       },
                                                   .results = kPlainResults};

}  // namespace

// Expose the plain tables to other code that needs the same boxes and members.
const suite::BoxTable<Module1>& PlainInputs() { return kPlainInputs; }
const std::vector<suite::ResultBox<Module1>>& PlainResults() { return kPlainResults; }

PlainBasicDataForm::PlainBasicDataForm() : suite::FormBase(QStringLiteral("素混凝土矩形槽结构计算")) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("基 本 资 料 表"), LabelStyle::TableTitle));
  body()->addWidget(suite::MakeInputGrid(this, kPlainInputs, 7));
  body()->addWidget(suite::MakeOptionRow(this, QStringLiteral("混凝土强度等级"),
                                         {{"Option1", "C15"}, {"Option2", "C20"}, {"Option3", "C25"}, {"Option4", "C30"}}));

  body()->addWidget(suite::MakeLabel(this, QStringLiteral("计 算 成 果 表 "), LabelStyle::TableTitle));
  auto* t = new suite::LinedTable(this, 2);
  // Three columns (E1, E2, E3) have no unit. The backfill heading therefore spans columns 0 to 2,
  // and Mwb starts at column 3.
  const auto backfill = std::count_if(std::begin(kPlainColumns), std::end(kPlainColumns),
                                      [](const PlainColumn& c) { return c.unit == nullptr; });
  // The shared heading goes in row 0 over the backfill columns. Their own names go in row 1
  // beneath it.
  t->labels(0, 0, {QStringLiteral("回填土弯矩"), QStringLiteral("(kN.m)")}, {.cols = static_cast<int>(backfill)});
  int col = 0;
  // col advances for every column, backfill or not, so each label lands at the index of its entry
  // in kPlainColumns. For example, Me is entry 6 and sits in column 6, with heading and unit
  // stacked over rows 0 and 1.
  for (const PlainColumn& c : kPlainColumns) {
    if (c.unit)
      t->labels(0, col, {QString::fromUtf8(c.heading), QString::fromUtf8(c.unit)}, {.rows = 2});
    else
      t->label(1, col, QString::fromUtf8(c.heading));
    ++col;
  }
  col = 0;
  // Row 2 holds the boxes in the same order as the headings above them, named by each column's
  // result box.
  for (const PlainColumn& c : kPlainColumns) t->box(2, col++, c.result.box, "");
  body()->addWidget(t);

  body()->addWidget(
      suite::MakeNotes(this,
                       {QStringLiteral("说明：1.底板截面厚度按端部弯矩及跨中弯矩二者的大值计算。         "),
                        QStringLiteral("说明：2.弯矩符号以使侧墙外侧及底板底面受拉为正。         "),
                        QStringLiteral("说明：3.墙底及底板截面计算厚度小于 20 cm 时采用 20 cm。         ")},
                       {.style = LabelStyle::Hint}));

  body()->addWidget(suite::MakeButtonRow(this, {{"Command4", "查看结构尺寸符号示意图"},
                                                {"Command2", "显示计算成果"},
                                                {"Command1", "打印基本资料及计算成果"},
                                                {"Command3", "结 束 计 算"}}));

  // A click writes the grade at once, before any compute. The plain guard sees whatever was
  // clicked last on this form.
  onGradeOptions({"Option1", "Option2", "Option3", "Option4"},
                 [](const suite::Grade& row) { ChoosePlainGrade(Globals(), row); });
  onClick("Command4", [this] { shell().show("Form5"); });
  // Reads, saves and computes through the press; the results go into the boxes of kPlainResults.
  onClick("Command2", [this] { suite::Press(this, Globals(), kPlainPress); });
  onClick("Command1", [this] { shell().print(this); });
  onClick("Command3", [this] { shell().end(); });
}

// Fills the input boxes from the plain record under kDataStem, using each row's .field position.
void PlainBasicDataForm::load() { suite::LoadRecord(this, Globals(), kPlainInputs, kDataStem); }

// The reinforced road (Form3).
namespace {

// In record and conversion order; the grid puts each thickness beside the
// length it goes with.
const suite::BoxTable<Module1> kReinforcedInputs = {
    {.box = "Text1", .target = &Module1::H, .quantity = "侧墙净高", .symbol = "H  (m)", .field = 0, .cell = 0},
    {.box = "Text2", .target = &Module1::B, .quantity = "槽身净宽 ", .symbol = "B  (m)", .field = 1, .cell = 2},
    {.box = "Text3", .target = &Module1::h0, .quantity = "墙  背\n填土高", .symbol = "h{_0}   (m)",
     .field = 2, .cell = 4},
    {.box = "Text4", .target = &Module1::h1, .quantity = "墙背水深", .symbol = "h{_1}   (m)", .field = 3, .cell = 5},
    {.box = "Text5", .target = &Module1::h2, .quantity = "墙前水深", .symbol = "h{_2}   (m)", .field = 4, .cell = 6},
    {.box = "Text6", .target = &Module1::phi, .quantity = "土的内摩擦角", .symbol = "φ",
     .field = 5, .cell = 7, .symbolLabel = "Label18"},
    {.box = "Text7", .target = &Module1::K, .quantity = "安全系数", .symbol = "K", .field = 6, .cell = 8},
    {.box = "Text8", .target = &Module1::D1, .quantity = "墙底截面厚度", .symbol = "D{_1}  (cm)",
     .field = 7, .cell = 1},
    {.box = "Text9", .target = &Module1::D2, .quantity = "底板截面厚度", .symbol = "D{_2}  (cm)",
     .field = 8, .cell = 3},
};

// A column of the results table: its heading over its unit, and its box.
struct ReinforcedColumn {
  // Shown on the first line of the heading cell, with the unit under it.
  const char* heading;
  // A QString rather than a char pointer, so a column can take suite::kMomentUnit as well as a
  // literal.
  QString unit;
  // Reads from ReinforcedDesign, not from Module1. The design moments are copied into the design
  // before the compute swaps in characteristic moments, so these boxes show design values while
  // the program-wide moments end up characteristic.
  suite::ResultBox<ReinforcedDesign> result;
};
// The columns of a section under its name.
struct ReinforcedSection {
  // Spans as many columns in row 0 as the section has columns: 3 for the wall, 4 for the floor.
  const char* name;
  std::vector<ReinforcedColumn> columns;
};
// The results table section by section: the wall section's moment, steel
// and ratio, the floor section's end and mid-span moments, steel and ratio.
const ReinforcedSection kReinforcedSections[] = {
    {"墙  底  截  面 ",
     {{"弯  矩\n设计值", suite::kMomentUnit, {"Text10", [](const ReinforcedDesign& d) { return d.Mw; }, 2}},
      {"受 拉\n钢 筋", "(cm²)", {"Text11", [](const ReinforcedDesign& d) { return d.AsWall; }, 2}},
      {"计  算\n配筋率", "(%)", {"Text12", [](const ReinforcedDesign& d) { return d.ratioWall; }, 3}}}},
    {"底  板  截  面 ",
     {{"端部弯矩设计值", suite::kMomentUnit, {"Text13", [](const ReinforcedDesign& d) { return d.Me; }, 2}},
      {"跨中弯矩设计值", suite::kMomentUnit, {"Text14", [](const ReinforcedDesign& d) { return d.Mm; }, 2}},
      {"受 拉\n钢 筋", "(cm²)", {"Text15", [](const ReinforcedDesign& d) { return d.AsFloor; }, 2}},
      {"计  算\n配筋率", "(%)", {"Text16", [](const ReinforcedDesign& d) { return d.ratioFloor; }, 3}}}}};

// Flattens wall then floor into seven boxes, Text10 through Text16, in the order the table lays
// them out.
std::vector<suite::ResultBox<ReinforcedDesign>> ReinforcedResults() {
  std::vector<suite::ResultBox<ReinforcedDesign>> boxes;
  for (const ReinforcedSection& s : kReinforcedSections)
    for (const ReinforcedColumn& c : s.columns) boxes.push_back(c.result);
  return boxes;
}

// The dereference holds only when the guard has passed. ComputeReinforcedRoad returns empty
// exactly when ReinforcedReadyToCompute is false. .results is built here at static initialisation,
// after kReinforcedSections above it.
const suite::ComputePress<Module1, ReinforcedDesign> kReinforcedPress{
    .inputs = &kReinforcedInputs,
    .stem = kReinforcedDataStem,
    .guard = ReinforcedReadyToCompute,
    .compute = [](Module1& m) { return *ComputeReinforcedRoad(m); },
    .results = ReinforcedResults()};

}  // namespace

const suite::BoxTable<Module1>& ReinforcedInputs() { return kReinforcedInputs; }

// Same layout as the plain form, but its inputs include the thicknesses D1 and D2, and its results
// come from the design.
ReinforcedBasicDataForm::ReinforcedBasicDataForm() : suite::FormBase(QStringLiteral("钢筋混凝土矩形槽承载力计算")) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("基 本 资 料 表"), LabelStyle::TableTitle));
  body()->addWidget(suite::MakeInputGrid(this, kReinforcedInputs, 9));
  body()->addWidget(suite::MakeOptionRow(this, QStringLiteral("混凝土强度等级"),
                                         {{"Option1", "C15"}, {"Option2", "C20"}, {"Option3", "C25"}, {"Option4", "C30"}}));

  body()->addWidget(suite::MakeLabel(this, QStringLiteral("正截面承载力计算成果表 "), LabelStyle::TableTitle));
  auto* t = new suite::LinedTable(this, 2);
  int col = 0;
  // Row 0: the wall name covers columns 0 to 2 and the floor name columns 3 to 6. col gains each
  // section's width.
  for (const ReinforcedSection& s : kReinforcedSections) {
    const int span = static_cast<int>(s.columns.size());
    t->label(0, col, QString::fromUtf8(s.name), {.cols = span});
    col += span;
  }
  col = 0;
  // col runs on across sections, so the floor's end-moment column is 3 and its ratio column is 6.
  for (const ReinforcedSection& s : kReinforcedSections) {
    for (const ReinforcedColumn& c : s.columns) {
      t->labels(1, col, {QString::fromUtf8(c.heading), c.unit});
      t->box(2, col, c.result.box, "");
      ++col;
    }
  }
  body()->addWidget(t);

  body()->addWidget(
      suite::MakeNotes(this,
                       {QStringLiteral("说明：1.底板截面按端部弯矩及跨中弯矩二者的大值计算。         "),
                        QStringLiteral("     2.弯矩符号以使侧墙外侧及底板底面受拉为正。         "),
                        QStringLiteral("     3.计算中采用钢筋种类为 HRB335 级钢筋。"),
                        QStringLiteral("     4.计算中采用受压钢筋面积为 0；受拉钢筋中心至截面近边的距离采用 5cm。"),
                        QStringLiteral("     5.最小配筋率为 0.15%，当计算配筋率小于0.15% 时，受拉钢筋按最小配筋率"),
                        QStringLiteral("       0.15%计算。"),
                        QStringLiteral("     6.如计算配筋率小于最小配筋率，表明拟定的截面厚度偏大，宜适当减小截面厚"),
                        QStringLiteral("       度重新计算，否则不够经济合理。")},
                       {.style = LabelStyle::Hint}));

  body()->addWidget(suite::MakeButtonRow(this, {{"Command5", "查看结构尺寸符号示意图"},
                                                {"Command2", "显示计算成果"},
                                                {"Command1", "打印基本资料及计算成果"},
                                                {"Command4", "抗裂及裂缝宽度验算"}}));

  // ChooseReinforcedGrade stores fc, ftk, Ec and ft in MPa. A nonzero ft is all
  // ReinforcedReadyToCompute checks, so until a grade is clicked here, Command2 computes nothing.
  onGradeOptions({"Option1", "Option2", "Option3", "Option4"},
                 [](const suite::Grade& row) { ChooseReinforcedGrade(Globals(), row); });
  onClick("Command5", [this] { shell().show("Form5"); });
  onClick("Command2", [this] { suite::Press(this, Globals(), kReinforcedPress); });
  onClick("Command1", [this] { shell().print(this); });
  // The crack form reads Es, Ec, ftk and the moments that a reinforced compute leaves in the
  // program-wide values. Opening it before a compute leaves those at 0.
  onClick("Command4", [this] { shell().show("Form4"); });
}

// Fills the nine input boxes from the reinforced record under kReinforcedDataStem.
void ReinforcedBasicDataForm::load() { suite::LoadRecord(this, Globals(), kReinforcedInputs, kReinforcedDataStem); }

}  // namespace pravik
