/*
 * Builds the basic-data form for either road, reinforced or plain, and binds its boxes to the
 * shared Module1 values. One input table, kInputs, serves both roads: it feeds the input grid, the
 * record load through stem() and both compute presses. Each road has its own result table and
 * press. kReinforcedPress fills the four load columns and five section rows from a
 * ReinforcedTable, and kPlainPress fills four sections' moments and factors from a PlainTable. The
 * constructor lays out the grid, the grade and vehicle options, the road's table and the buttons.
 * Option clicks write straight into Globals(), while Command2 runs compute().
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <iterator>

#include "calc/grades.h"
#include "calc/vehicle.h"
#include "quendal_form_classes.h"
#include "quendal_forms.h"
#include "shell/compute_press.h"
#include "shell/crack_form.h"
#include "shell/look.h"
#include "shell/shell.h"

namespace quendal {
namespace {

// In record and conversion order; K sits beside the grade options.
const suite::BoxTable<Module1> kInputs = {
    {.box = "Text1", .target = &Module1::B, .quantity = "洞身净宽", .symbol = "B (m)", .field = 0},
    {.box = "Text2", .target = &Module1::H, .quantity = "洞身净高 ", .symbol = "H  (m)", .field = 1},
    {.box = "Text3", .target = &Module1::d1, .quantity = "底板厚度", .symbol = "d{_1}  (m)", .field = 2},
    {.box = "Text4", .target = &Module1::d2, .quantity = "盖板厚度", .symbol = "d{_2}  (m)", .field = 3},
    {.box = "Text5", .target = &Module1::d3, .quantity = "侧墙厚度", .symbol = "d{_3}  (m)", .field = 4},
    {.box = "Text6", .target = &Module1::Hd, .quantity = "洞顶填土厚度", .symbol = "H{_d}  (m)", .field = 5},
    {.box = "Text7", .target = &Module1::gamma, .quantity = "回填土湿重度", .symbol = "(kN/m³)", .field = 6},
    {.box = "Text8", .target = &Module1::Ks, .quantity = "垂直土压系数", .symbol = "K{_s} ", .field = 7},
    {.box = "Text9", .target = &Module1::K, .quantity = "安全系数", .symbol = "K", .field = 8, .inGrid = false},
    {.box = "Text20", .target = &Module1::phi, .quantity = "土的内摩擦角", .symbol = "φ",
     .field = 9, .symbolLabel = "Label20"},
};

// A row of the reinforced road's section table: its section's name, its
// design and the boxes of its moment, steel and ratio.
struct SectionRow {
  const char* name;
  // A pointer to member that picks which of ReinforcedTable's section designs this row shows;
  // ReinforcedResults reads it with t.*s.
  SectionDesign ReinforcedTable::*section;
  suite::RowEach::DesignBoxes boxes;
};
// The five rows in display order. The box names are not sequential: the wall-span and floor-middle
// rows run backwards (moment Text12, steel Text11, ratio Text10), so each row must keep the boxes
// the form actually lays out.
const SectionRow kSectionRows[] = {
    {.name = "盖板截面 ",
     .section = &ReinforcedTable::slab,
     .boxes = {.moment = "Text23", .steel = "Text24", .ratio = "Text25"}},
    {.name = "侧墙底部",
     .section = &ReinforcedTable::wallBottom,
     .boxes = {.moment = "Text26", .steel = "Text27", .ratio = "Text28"}},
    {.name = "侧墙跨间",
     .section = &ReinforcedTable::wallSpan,
     .boxes = {.moment = "Text12", .steel = "Text11", .ratio = "Text10"}},
    {.name = "底板端部 ",
     .section = &ReinforcedTable::floorEnd,
     .boxes = {.moment = "Text29", .steel = "Text30", .ratio = "Text31"}},
    {.name = "底板跨中 ",
     .section = &ReinforcedTable::floorMid,
     .boxes = {.moment = "Text15", .steel = "Text14", .ratio = "Text13"}},
};

// A column of the design loads' table: its heading and its box.
struct LoadColumn {
  const char* heading;
  // The box's name, the getter that reads its value from the table, and the decimal places to show
  // (2, so loads show to 0.01).
  suite::ResultBox<ReinforcedTable> result;
};
// The design loads' table column by column: q2 on the top, q3 and q4 on the
// wall, q1 on the floor.
const LoadColumn kLoadColumns[] = {
    {"洞顶 q{_2} ", {"Text16", [](const ReinforcedTable& t) { return t.qt; }, 2}},
    {"侧墙 q{_3} ", {"Text17", [](const ReinforcedTable& t) { return t.e1; }, 2}},
    {"侧墙 q{_4} ", {"Text18", [](const ReinforcedTable& t) { return t.e2; }, 2}},
    {"洞底q{_1} ", {"Text19", [](const ReinforcedTable& t) { return t.qb; }, 2}}};

// The design loads, then the section table row by row.
std::vector<suite::ResultBox<ReinforcedTable>> ReinforcedResults() {
  using R = ReinforcedTable;
  // The load boxes come first, then three boxes per section, giving 4 + 5 × 3 = 19 result boxes.
  std::vector<suite::ResultBox<R>> boxes;
  for (const LoadColumn& c : kLoadColumns) boxes.push_back(c.result);
  for (const SectionRow& row : kSectionRows) {
    // The member pointer is captured by value, so each lambda reads its own section whatever row
    // the loop reaches next.
    const auto s = row.section;
    boxes.push_back({row.boxes.moment, [s](const R& t) { return (t.*s).M; }, 2});
    boxes.push_back({row.boxes.steel, [s](const R& t) { return (t.*s).As; }, 2});
    // Ratios are shown to three places; moments and steel areas are shown to two.
    boxes.push_back({row.boxes.ratio, [s](const R& t) { return (t.*s).rho; }, 3});
  }
  return boxes;
}

// This is built during static initialisation. ReinforcedResults() reads kLoadColumns and
// kSectionRows, which are defined above it in this file, so they are initialised before this
// press.
const suite::ComputePress<Module1, ReinforcedTable> kReinforcedPress{.inputs = &kInputs,
                                                                     .stem = kDataStem,
                                                                     .guard = ReadyToCompute,
                                                                     .compute = ComputeReinforced,
                                                                     .results = ReinforcedResults()};

// The boxes of a section of the plain road's table: its design moment and
// its safety factor K.
struct PlainBoxes {
  QString moment, factor;
};
// A section of the plain road's table: its name, its moment and factor, and
// their boxes.
struct PlainSection {
  const char* name;
  double PlainTable::*moment;
  double PlainTable::*factor;
  PlainBoxes boxes;
};
// The plain road has no cover-slab row. Its box names reuse some of the reinforced table's
// (Text26–29, Text11–14), but each form builds only its own road's table.
const PlainSection kPlainSections[] = {
    {.name = "侧墙底部",
     .moment = &PlainTable::wallBottomM,
     .factor = &PlainTable::wallBottomK,
     .boxes = {.moment = "Text26", .factor = "Text27"}},
    {.name = "侧墙跨间",
     .moment = &PlainTable::wallSpanM,
     .factor = &PlainTable::wallSpanK,
     .boxes = {.moment = "Text28", .factor = "Text29"}},
    {.name = "底板端部 ",
     .moment = &PlainTable::floorEndM,
     .factor = &PlainTable::floorEndK,
     .boxes = {.moment = "Text11", .factor = "Text12"}},
    {.name = "底板跨中 ",
     .moment = &PlainTable::floorMidM,
     .factor = &PlainTable::floorMidK,
     .boxes = {.moment = "Text13", .factor = "Text14"}},
};

// The plain road's table section by section.
std::vector<suite::ResultBox<PlainTable>> PlainResults() {
  // Two boxes per section, both to two places: 4 sections give 8 boxes, in the order of
  // kPlainSections.
  std::vector<suite::ResultBox<PlainTable>> boxes;
  for (const PlainSection& section : kPlainSections) {
    const auto moment = section.moment, factor = section.factor;
    boxes.push_back({section.boxes.moment, [moment](const PlainTable& t) { return t.*moment; }, 2});
    boxes.push_back({section.boxes.factor, [factor](const PlainTable& t) { return t.*factor; }, 2});
  }
  return boxes;
}

// Shares the inputs and guard with the reinforced press. It differs in its record stem, its
// compute function and its result boxes.
const suite::ComputePress<Module1, PlainTable> kPlainPress{
    .inputs = &kInputs,
    .stem = kPlainDataStem,
    .guard = ReadyToCompute,
    .compute = ComputePlain,
    .results = PlainResults()};

}  // namespace

const suite::BoxTable<Module1>& BasicDataInputs() { return kInputs; }

// The road chosen here fixes the caption, the result table, the target of Command3, the record
// stem and the press for the life of the form.
BasicDataForm::BasicDataForm(Road road)
    : suite::FormBase(road == Road::Reinforced ? QStringLiteral("钢筋砼盖板涵洞正截面承载力计算成果")
                                               : QStringLiteral("素砼盖板涵洞侧墙及底板计算成果")),
      road_(road) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("基 本 资 料 表"), LabelStyle::TableTitle));
  // Text9 has inGrid = false, so the grid leaves it out; it is placed beside the grade options
  // below.
  body()->addWidget(suite::MakeInputGrid(this, kInputs, 9));

  const QString kCaption = road == Road::Reinforced ? QStringLiteral("砼承载力安全系数 K")
                                                    : QStringLiteral("钢筋砼承载力安全系数 K");
  auto* gradeRow = new QHBoxLayout;
  gradeRow->addWidget(suite::MakeOptionRow(
      this, QStringLiteral("混凝土强度等级"),
      {{"Option1", "C15"}, {"Option2", "C20"}, {"Option3", "C25"}, {"Option4", "C30"}}));
  gradeRow->addSpacing(16);
  // Puts Text9, the K input, into the grade row with its caption, using the box that kInputs
  // defines for it.
  suite::MakeCaptionedBox(this, gradeRow, suite::BoxOf(kInputs, "Text9"), kCaption);
  gradeRow->addStretch();
  body()->addLayout(gradeRow);
  body()->addWidget(suite::MakeOptionFrame(this, "Frame1", QStringLiteral("填土顶面是否有汽车荷载"),
                                           {{"Option5", " 无汽车荷载"}, {"Option6", " 有汽车荷载"}}));

  if (road == Road::Reinforced)
    buildReinforcedTable();
  else
    buildPlainTable();

  body()->addWidget(suite::MakeButtonRow(
      this, {{"Command2", "显示计算成果"},
             {"Command1", "打印基本资料及计算成果"},
             {"Command3", road == Road::Reinforced ? "抗裂及裂缝宽度验算" : "显示盖板承载力计算成果"},
             {"Command4", "查看结构尺寸符号示意图"}}));

  Module1& g = Globals();
  // Each grade option stores its grade into the shared values as soon as it is clicked, so a later
  // compute sees the chosen grade.
  onGradeOptions({"Option1", "Option2", "Option3", "Option4"}, [&g](const suite::Grade& row) { suite::StoreGrade(g, row); });
  // The vehicle options also write the shared values directly; no separate read happens at compute
  // time.
  onClick("Option5", [&g] { g.VehicleFlag = suite::kNoVehicle; });
  onClick("Option6", [&g] { g.VehicleFlag = suite::kWithVehicle; });
  onClick("Command2", [this] { compute(); });
  onClick("Command1", [this] { shell().print(this); });
  // The reinforced road goes on to its crack-check form, Form4; the plain road goes to the
  // cover-slab form, Form7.
  onClick("Command3", [this] { shell().show(road_ == Road::Reinforced ? "Form4" : "Form7"); });
  onClick("Command4", [this] { shell().show("Form3"); });
}

void BasicDataForm::buildReinforcedTable() {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("正截面承载力计算成果表 "), LabelStyle::TableTitle));
  auto* tables = new QHBoxLayout;

  auto* loads = new suite::LinedTable(this, 2);
  // The heading spans every load column; std::size gives 4 here.
  loads->label(0, 0, QStringLiteral("荷载设计值   (kN/m²)"), {.cols = static_cast<int>(std::size(kLoadColumns))});
  int col = 0;
  for (const LoadColumn& c : kLoadColumns) {
    loads->label(1, col, QString::fromUtf8(c.heading));
    // Headings sit on row 1 and boxes on row 2, in kLoadColumns order, so each box is the same one
    // that ReinforcedResults fills.
    loads->box(2, col, c.result.box, "");
    ++col;
  }
  auto* left = new QVBoxLayout;
  left->addWidget(loads);
  left->addStretch();
  tables->addLayout(left);

  auto* sections = new suite::LinedTable(this, 1);
  sections->label(0, 0, QStringLiteral("截  面"));
  sections->label(0, 1, QStringLiteral("弯  矩\n设计值\n(kN.m)"));
  sections->labels(0, 2, {QStringLiteral("受 拉\n钢 筋"), QStringLiteral("(cm²)")});
  sections->label(0, 3, QStringLiteral("计  算\n配筋率\n(%)"));
  // The rows come from kSectionRows, the same table ReinforcedResults uses, so the layout and the
  // result boxes cannot drift apart.
  suite::LayBoxRows(sections, suite::SectionBoxRows(kSectionRows), "");
  tables->addWidget(sections);
  body()->addLayout(tables);
}

void BasicDataForm::buildPlainTable() {
  using suite::LabelStyle;
  body()->addWidget(
      suite::MakeLabel(this, QStringLiteral("侧墙及底板正截面承载力计算成果表 "), LabelStyle::TableTitle));
  auto* t = new suite::LinedTable(this, 2);
  // Each section in two columns, its moment's and its factor's.
  int col = 0;
  for (const PlainSection& section : kPlainSections) {
    // Each section takes two adjacent columns. For example, section 0 takes columns 0 and 1 and
    // section 1 takes 2 and 3, so four sections fill 8 columns, and each name label spans its
    // pair.
    const int momentCol = col++, factorCol = col++;
    t->label(0, momentCol, QString::fromUtf8(section.name), {.cols = 2});
    t->label(1, momentCol, QStringLiteral("弯  矩\n设计值\n(kN.m)"));
    t->label(1, factorCol, QStringLiteral("安全系数计算值\nK"));
    t->box(2, momentCol, section.boxes.moment, "");
    t->box(2, factorCol, section.boxes.factor, "");
  }
  body()->addWidget(t);
  body()->addWidget(suite::MakeNotes(
      this,
      {QStringLiteral("说明：按 SL 191-2008，2、3 级水工建筑物的素混凝土受弯构件在基本荷载"),
       QStringLiteral("       组合时的安全系数允许值为 2.0，小于此值时需加大截面尺寸或提高混凝土强度等级，大于"),
       QStringLiteral("       此值过多时则可适当减小截面厚度。")},
      {.style = LabelStyle::Hint}));
}

// Names the record that load() reads; it follows the road chosen in the constructor.
const char* BasicDataForm::stem() const { return road_ == Road::Reinforced ? kDataStem : kPlainDataStem; }

// Fills the input boxes from the shared values through kInputs, using this road's record stem.
void BasicDataForm::load() { suite::LoadRecord(this, Globals(), kInputs, stem()); }

// Runs the press for this form's road. Each press bundles the ReadyToCompute guard, the road's
// compute function and its result boxes.
void BasicDataForm::compute() {
  if (road_ == Road::Reinforced)
    suite::Press(this, Globals(), kReinforcedPress);
  else
    suite::Press(this, Globals(), kPlainPress);
}

}  // namespace quendal
