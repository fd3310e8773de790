/*
 * Builds the basic-data form of either trough road: the input boxes, the grade options and the two
 * K boxes, then the road's force tables and buttons. Each force table is declared once as rows of
 * Entry boxes; BoxRows lays those rows out on the form, and ResultsOf flattens the same rows into
 * the list of results the road's ComputePress fills. Command1 runs the press: the road's input
 * table, record stem and guard, then ComputeNoBar or ComputeBar, and the result boxes read from
 * the computed road. load reads the road's record back into its inputs.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "calc/grades.h"
#include "lustrane_form_classes.h"
#include "lustrane_forms.h"
#include "shell/compute_press.h"
#include "shell/look.h"
#include "shell/shell.h"

namespace lustrane {
namespace {

// In conversion order; the record holds t4 before a, the form a before t4.
// The table's rows: H, B; h, t1, t2; a, t4, q.
const suite::BoxTable<NoBarRoad> kNoBarInputs = {
    {.box = "Text1", .target = &NoBarRoad::NetHeight, .quantity = "槽身净高(底板顶面至侧墙顶)", .symbol = "H  (m)",
     .field = 0, .cell = 0},
    {.box = "Text2", .target = &NoBarRoad::NetWidth, .quantity = "槽身净宽", .symbol = "B  (m)", .field = 1, .cell = 1},
    {.box = "Text3", .target = &NoBarRoad::DesignDepth, .quantity = "设计水深", .symbol = "h  (m)",
     .field = 2, .cell = 3},
    {.box = "Text4", .target = &NoBarRoad::WallBottomThickness, .quantity = "侧墙底宽", .symbol = "t{_1}   (m)",
     .field = 3, .cell = 4},
    {.box = "Text5", .target = &NoBarRoad::FloorThickness, .quantity = "槽底板厚", .symbol = "t{_2}  (m)",
     .field = 4, .cell = 5},
    {.box = "Text27", .target = &NoBarRoad::CantileverLength, .quantity = "墙顶悬臂板长", .symbol = "a  (m)",
     .field = 6, .cell = 6},
    {.box = "Text28", .target = &NoBarRoad::CantileverThickness, .quantity = "悬臂板平均厚", .symbol = "t{_4}  (m)",
     .field = 5, .cell = 7},
    {.box = "Text29", .target = &NoBarRoad::CrowdLoad, .quantity = "人群荷载", .symbol = "q  (kN/m²)",
     .field = 7, .cell = 8},
    {.box = "Text8", .target = &NoBarRoad::KBasic, .quantity = "荷载基本组合安全系数", .symbol = "K",
     .field = 8, .inGrid = false},
    {.box = "Text11", .target = &NoBarRoad::KAccidental, .quantity = "荷载偶然组合安全系数", .symbol = "K",
     .field = 9, .inGrid = false},
};

// In conversion order (S before d); the table's rows: H, B; h, t1, t; t2, d, S.
const suite::BoxTable<BarRoad> kBarInputs = {
    {.box = "Text1", .target = &BarRoad::NetHeight, .quantity = "槽身净高(底板顶面至侧墙顶)", .symbol = "H  (m)",
     .field = 0, .cell = 0},
    {.box = "Text2", .target = &BarRoad::NetWidth, .quantity = "槽身净宽", .symbol = "B  (m)", .field = 1, .cell = 1},
    {.box = "Text3", .target = &BarRoad::DesignDepth, .quantity = "设计水深", .symbol = "h  (m)",
     .field = 2, .cell = 3},
    {.box = "Text4", .target = &BarRoad::WallBottomThickness, .quantity = "侧墙墙底厚", .symbol = "t{_1}   (m)",
     .field = 3, .cell = 4},
    {.box = "Text5", .target = &BarRoad::WallMeanThickness, .quantity = "侧墙平均厚", .symbol = "t  (m)",
     .field = 4, .cell = 5},
    {.box = "Text27", .target = &BarRoad::FloorThickness, .quantity = "槽底板厚", .symbol = "t{_2}  (m)",
     .field = 5, .cell = 6},
    {.box = "Text29", .target = &BarRoad::BarSpacing, .quantity = "横杆间距", .symbol = "S  (m)",
     .field = 6, .cell = 8},
    {.box = "Text28", .target = &BarRoad::BarThickness, .quantity = "横杆厚", .symbol = "d  (m)",
     .field = 7, .cell = 7},
    {.box = "Text8", .target = &BarRoad::KBasic, .quantity = "荷载基本组合安全系数", .symbol = "K",
     .field = 8, .inGrid = false},
    {.box = "Text11", .target = &BarRoad::KAccidental, .quantity = "荷载偶然组合安全系数", .symbol = "K",
     .field = 9, .inGrid = false},
};

// The result boxes of one road type R; each reads its value from an R.
template <class R>
using Results = std::vector<suite::ResultBox<R>>;

// A result box showing one entry of one of a road's arrays.
template <class R, class A>
suite::ResultBox<R> Entry(const char* box, A R::*array, int i, int digits) {
  // The member pointer and the case index are captured by value, so the box reads the entry afresh
  // on each fill; the 4-byte value is widened to double for display with `digits` decimals, e.g.
  // Entry("Text6", &NoBarRoad::MomentK, 1, 3) shows MomentK[1] to 3 places.
  return {box, [array, i](const R& r) { return static_cast<double>((r.*array)[i]); }, digits};
}

// Column headings of the two water cases, full flume (case 1) and design depth (case 2), reused by
// every table of both roads.
const QString kFull = QStringLiteral("满槽水深");
const QString kDesign = QStringLiteral("设计水深");
const QString& kMoment = suite::kMomentUnit;
const QString kForce = QStringLiteral("(kN)");

// A row of a force table: its quantity and unit, then its boxes left to
// right, each with the entry of the road's arrays it shows.
template <class R>
struct ForceRow {
  // The two cells at the left of the row; `boxes` run left to right in the same order as the
  // table's column headings.
  QString quantity, unit;
  Results<R> boxes;
};
// A whole table, top row first.
template <class R>
using ForceRows = std::vector<ForceRow<R>>;

// The results of the tables in the order they are filled: table by table,
// row by row, left to right.
template <class R>
Results<R> ResultsOf(std::initializer_list<const ForceRows<R>*> tables) {
  // The order of the list is the order the results are filled, so it follows the tables as the
  // form builds them, table by table and row by row; a road value may appear in several boxes,
  // e.g. AxialK[5] under both the floor end and the mid-span.
  Results<R> results;
  for (const ForceRows<R>* rows : tables)
    for (const ForceRow<R>& row : *rows) results.insert(results.end(), row.boxes.begin(), row.boxes.end());
  return results;
}

// A force table's rows as a table of boxes lays them out: the quantity and
// unit at the left of the boxes.
template <class R>
std::vector<suite::BoxRow> BoxRows(const ForceRows<R>& rows) {
  // Only the box names and the row's captions go into the layout; the readers of the result boxes
  // are left to ResultsOf.
  std::vector<suite::BoxRow> boxRows;
  for (const ForceRow<R>& row : rows) {
    // The row's header cells are its quantity and then its unit.
    suite::BoxRow boxRow{{row.quantity, row.unit}, {}};
    for (const suite::ResultBox<R>& b : row.boxes) boxRow.boxes.push_back(b.box);
    boxRows.push_back(boxRow);
  }
  return boxRows;
}

// The open trough's wall bottom, cases 1 and 2 (full trough, design depth).
const ForceRows<NoBarRoad> kNoBarWallRows = {
    {QStringLiteral("弯矩标准值"), kMoment,
     {Entry("Text6", &NoBarRoad::MomentK, 1, 3), Entry("Text7", &NoBarRoad::MomentK, 2, 3)}},
    {QStringLiteral("弯矩设计值"), kMoment,
     {Entry("Text9", &NoBarRoad::MomentD, 1, 3), Entry("Text10", &NoBarRoad::MomentD, 2, 3)}}};
// Its floor: the end (cases 3, 4), then mid-span (cases 5, 6, 7). The floor
// end carries the tension of the mid-span case of the same depth.
const ForceRows<NoBarRoad> kNoBarFloorRows = {
    {QStringLiteral("弯矩标准值"), kMoment,
     {Entry("Text14", &NoBarRoad::MomentK, 3, 3), Entry("Text13", &NoBarRoad::MomentK, 4, 3),
      Entry("Text17", &NoBarRoad::MomentK, 5, 3), Entry("Text16", &NoBarRoad::MomentK, 6, 3),
      Entry("Text15", &NoBarRoad::MomentK, 7, 3)}},
    {QStringLiteral("弯矩设计值"), kMoment,
     {Entry("Text20", &NoBarRoad::MomentD, 3, 3), Entry("Text19", &NoBarRoad::MomentD, 4, 3),
      Entry("Text23", &NoBarRoad::MomentD, 5, 3), Entry("Text22", &NoBarRoad::MomentD, 6, 3),
      Entry("Text21", &NoBarRoad::MomentD, 7, 3)}},
    {QStringLiteral("轴向力标准值"), kForce,
     {Entry("Text26", &NoBarRoad::AxialK, 5, 3), Entry("Text25", &NoBarRoad::AxialK, 6, 3),
      Entry("Text32", &NoBarRoad::AxialK, 5, 3), Entry("Text31", &NoBarRoad::AxialK, 6, 3),
      Entry("Text30", &NoBarRoad::AxialK, 7, 3)}},
    {QStringLiteral("轴向力设计值"), kForce,
     {Entry("Text35", &NoBarRoad::AxialD, 5, 3), Entry("Text34", &NoBarRoad::AxialD, 6, 3),
      Entry("Text38", &NoBarRoad::AxialD, 5, 3), Entry("Text37", &NoBarRoad::AxialD, 6, 3),
      Entry("Text36", &NoBarRoad::AxialD, 7, 3)}}};

// The braced trough's wall at its bottom, then at half height, cases 1 and
// 2 each.
const ForceRows<BarRoad> kBarWallRows = {
    {QStringLiteral("弯矩标准值"), kMoment,
     {Entry("Text6", &BarRoad::MomentK, 1, 2), Entry("Text7", &BarRoad::MomentK, 2, 2),
      Entry("Text33", &BarRoad::HalfMomentK, 1, 2), Entry("Text24", &BarRoad::HalfMomentK, 2, 2)}},
    {QStringLiteral("弯矩设计值"), kMoment,
     {Entry("Text9", &BarRoad::MomentD, 1, 2), Entry("Text10", &BarRoad::MomentD, 2, 2),
      Entry("Text18", &BarRoad::HalfMomentD, 1, 2), Entry("Text12", &BarRoad::HalfMomentD, 2, 2)}}};
// The force of one cross-bar with the trough full, a row each: its caption
// at the left, its unit at the right.
const ForceRows<BarRoad> kBarForceRows = {
    {QStringLiteral("标准值："), kForce, {Entry("Text39", &BarRoad::BarForce, 1, 2)}},
    {QStringLiteral("设计值："), kForce, {Entry("Text40", &BarRoad::BarForceD, 1, 2)}}};
// Its floor: the end, then mid-span, cases 1 and 2 each; one floor tension
// per case, shown under both sections.
const ForceRows<BarRoad> kBarFloorRows = {
    {QStringLiteral("弯矩标准值"), kMoment,
     {Entry("Text14", &BarRoad::EndMomentK, 1, 2), Entry("Text13", &BarRoad::EndMomentK, 2, 2),
      Entry("Text17", &BarRoad::MidMomentK, 1, 2), Entry("Text16", &BarRoad::MidMomentK, 2, 2)}},
    {QStringLiteral("弯矩设计值"), kMoment,
     {Entry("Text20", &BarRoad::EndMomentD, 1, 2), Entry("Text19", &BarRoad::EndMomentD, 2, 2),
      Entry("Text23", &BarRoad::MidMomentD, 1, 2), Entry("Text22", &BarRoad::MidMomentD, 2, 2)}},
    {QStringLiteral("轴向力标准值"), kForce,
     {Entry("Text26", &BarRoad::AxialK, 1, 2), Entry("Text25", &BarRoad::AxialK, 2, 2),
      Entry("Text32", &BarRoad::AxialK, 1, 2), Entry("Text31", &BarRoad::AxialK, 2, 2)}},
    {QStringLiteral("轴向力设计值"), kForce,
     {Entry("Text35", &BarRoad::AxialD, 1, 2), Entry("Text34", &BarRoad::AxialD, 2, 2),
      Entry("Text38", &BarRoad::AxialD, 1, 2), Entry("Text37", &BarRoad::AxialD, 2, 2)}}};

// Wrappers that give the press a guard over Module1 alone, each checking its own road's grade and
// K values.
bool NoBarReadyToCompute(const Module1& m) { return ReadyToCompute(m, m.NoBar); }
bool BarReadyToCompute(const Module1& m) { return ReadyToCompute(m, m.Bar); }

// The no-bar road's press: input boxes and record stem kDataStem, the guard, the compute, the
// result boxes of the wall and floor tables, and `part`, which picks the road out of Module1.
const suite::ComputePress<Module1, NoBarRoad, NoBarRoad> kNoBarPress{
    .inputs = &kNoBarInputs,
    .stem = kDataStem,
    .guard = NoBarReadyToCompute,
    .compute =
        [](Module1& m) {
          // The design branches ComputeNoBar returns are not needed on this form and are dropped.
          ComputeNoBar(m);
          // The lambda's return type is NoBarRoad, so the computed road is returned as a copy for
          // the result boxes to read.
          return m.NoBar;
        },
    .results = ResultsOf({&kNoBarWallRows, &kNoBarFloorRows}),
    .part = [](Module1& m) -> NoBarRoad& { return m.NoBar; }};

// The braced road's press, like kNoBarPress, with its own stem and three tables: wall, cross-bar
// force and floor.
const suite::ComputePress<Module1, BarRoad, BarRoad> kBarPress{
    .inputs = &kBarInputs,
    .stem = kBarDataStem,
    .guard = BarReadyToCompute,
    .compute =
        [](Module1& m) {
          // The branches of ComputeBar are dropped here as well; the road is returned by value.
          ComputeBar(m);
          return m.Bar;
        },
    .results = ResultsOf({&kBarWallRows, &kBarForceRows, &kBarFloorRows}),
    .part = [](Module1& m) -> BarRoad& { return m.Bar; }};

}  // namespace

// Give other code the same input tables the form is built from.
const suite::BoxTable<NoBarRoad>& NoBarInputs() { return kNoBarInputs; }
const suite::BoxTable<BarRoad>& BarInputs() { return kBarInputs; }

// One class serves both roads; `road_` decides the title, the input table, the force tables, the
// press and the wall form that Command5 opens.
BasicDataForm::BasicDataForm(Road road)
    : suite::FormBase(road == Road::NoBar ? QStringLiteral("无横杆矩形槽基本资料及内力计算成果")
                                          : QStringLiteral("带横杆矩形槽基本资料及内力计算成果")),
      road_(road) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("基 本 资 料 表"), LabelStyle::TableTitle));
  // The row under the input grid holding the grade options and the two K boxes; the K entries are
  // marked inGrid = false, so MakeInputRows leaves them out and they are placed here by name.
  auto* kRow = new QHBoxLayout;
  kRow->addWidget(suite::MakeOptionRow(this, QStringLiteral("混凝土强度等级"),
                                       {{"Option1", "C20"}, {"Option2", "C25"}, {"Option3", "C30"}}));
  kRow->addSpacing(16);
  if (road == Road::NoBar) {
    // Three cells to a row, each box at its `.cell`: H and B take cells 0 and 1 with cell 2 left
    // empty, then h, t1, t2 in cells 3 to 5 and a, t4, q in cells 6 to 8.
    body()->addWidget(suite::MakeInputRows(this, kNoBarInputs, 3));
    // BoxOf finds the Text8 entry of the table, so the K box keeps the caption and symbol declared
    // there.
    suite::MakeCaptionedBox(this, kRow, suite::BoxOf(kNoBarInputs, "Text8"));
    kRow->addSpacing(16);
    suite::MakeCaptionedBox(this, kRow, suite::BoxOf(kNoBarInputs, "Text11"));
  } else {
    // The braced road's grid: cells 0 and 1, then h, t1, t in 3 to 5, then t2, d, S in 6 to 8; S
    // is listed before d in the table but sits in cell 8.
    body()->addWidget(suite::MakeInputRows(this, kBarInputs, 3));
    suite::MakeCaptionedBox(this, kRow, suite::BoxOf(kBarInputs, "Text8"));
    kRow->addSpacing(16);
    suite::MakeCaptionedBox(this, kRow, suite::BoxOf(kBarInputs, "Text11"));
  }
  kRow->addStretch();
  body()->addLayout(kRow);

  // The force tables go below the inputs and above the sign note and the buttons.
  if (road == Road::NoBar)
    buildNoBarTables();
  else
    buildBarTables();
  body()->addWidget(
      suite::MakeLabel(this, QStringLiteral("注：弯矩符号以使内侧受拉为正；轴向力以拉力为正"), LabelStyle::Hint));

  body()->addWidget(suite::MakeButtonRow(this, {{"Command1", "显示计算成果"},
                                                {"Command2", "打印基本资料及计算成果"},
                                                {"Command4", "查看尺寸符号图"},
                                                {"Command5", "侧墙砼结构计算"}}));

  // The grade handler captures the program-wide values by reference, so a grade chosen on either
  // road's form is stored for both.
  Module1& g = Globals();
  // The grade holds for both roads.
  onGradeOptions({"Option1", "Option2", "Option3"}, [&g](const suite::Grade& row) { suite::StoreGrade(g, row); });
  // The press is run only from this button; choosing a grade or typing leaves the results
  // unchanged.
  onClick("Command1", [this] { compute(); });
  onClick("Command2", [this] { shell().print(this); });
  onClick("Command4", [this] { shell().show("Form5"); });
  // The wall results form of the road: Form6 without cross-bars, Form9 with them.
  onClick("Command5", [this] { shell().show(road_ == Road::NoBar ? "Form6" : "Form9"); });
}

// The force tables: the water depths under the section headings, a row a
// quantity with its unit.
void BasicDataForm::buildNoBarTables() {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("侧墙墙底截面弯矩计算成果表"), LabelStyle::TableTitle));
  // A single heading row of two columns for the two water cases, over the two rows of
  // kNoBarWallRows.
  body()->addWidget(suite::MakeBoxTable(this, {{{kFull}, {kDesign}}}, BoxRows(kNoBarWallRows)), 0, Qt::AlignLeft);
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("底板内力计算成果表"), LabelStyle::TableTitle));
  // Two heading rows: the floor end spans two columns and mid-span three; the second row names the
  // five depths, the last being the half-width depth of case 7, matching the five boxes of each
  // kNoBarFloorRows row.
  body()->addWidget(suite::MakeBoxTable(this,
                                        {{{QStringLiteral("端  部  截  面"), 2}, {QStringLiteral("跨  中  截  面"), 3}},
                                         {{kFull}, {kDesign}, {kFull}, {kDesign}, {QStringLiteral("半槽宽水深")}}},
                                        BoxRows(kNoBarFloorRows)));
}

void BasicDataForm::buildBarTables() {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("侧墙墙底截面弯矩计算成果表"), LabelStyle::TableTitle));
  auto* wallRow = new QHBoxLayout;
  // Wall bottom and half height each span two columns of full and design depth, four boxes to a
  // row as in kBarWallRows.
  wallRow->addWidget(suite::MakeBoxTable(this,
                                         {{{QStringLiteral("墙  底  截  面"), 2}, {QStringLiteral("半墙高截面"), 2}},
                                          {{kFull}, {kDesign}, {kFull}, {kDesign}}},
                                         BoxRows(kBarWallRows)));
  // The full-flume force of one cross-bar beside the wall table.
  auto* bar = new suite::LinedTable(this, 1);
  // The caption spans three columns, the width of each force row: caption, box, unit.
  bar->label(0, 0, QStringLiteral("满槽水横杆轴力"), {.cols = 3});
  // The force rows start below however many heading rows the table has.
  int line = bar->headerRows();
  for (const ForceRow<BarRoad>& row : kBarForceRows) {
    int col = 0;
    bar->label(line, col++, row.quantity);
    // The box gets no caption of its own, since the row's caption sits at its left.
    for (const suite::ResultBox<BarRoad>& b : row.boxes) bar->box(line, col++, b.box, QString());
    // `col` already points past the last box, so the unit lands in the third column.
    bar->label(line, col, row.unit);
    ++line;
  }
  wallRow->addSpacing(16);
  wallRow->addWidget(bar, 0, Qt::AlignTop);
  wallRow->addStretch();
  body()->addLayout(wallRow);
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("底板内力计算成果表"), LabelStyle::TableTitle));
  // The floor heading has two columns under each section, as kBarFloorRows has four boxes per row.
  body()->addWidget(suite::MakeBoxTable(this,
                                        {{{QStringLiteral("端  部  截  面"), 2}, {QStringLiteral("跨  中  截  面"), 2}},
                                         {{kFull}, {kDesign}, {kFull}, {kDesign}}},
                                        BoxRows(kBarFloorRows)));
}

// Reads only the inputs of the shown road from its own record stem, leaving the other road as it
// was.
void BasicDataForm::load() {
  if (road_ == Road::NoBar)
    suite::LoadRecord(this, Globals().NoBar, kNoBarInputs, kDataStem);
  else
    suite::LoadRecord(this, Globals().Bar, kBarInputs, kBarDataStem);
}

// The press of the shown road; the other road's values stay untouched.
void BasicDataForm::compute() {
  if (road_ == Road::NoBar)
    suite::Press(this, Globals(), kNoBarPress);
  else
    suite::Press(this, Globals(), kBarPress);
}

}  // namespace lustrane
