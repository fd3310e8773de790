/*
 * Form2 of the retaining-wall program, where the engineer types the wall's dimensions, soil data
 * and factors, and reads back the stability and section-capacity results. Three tables drive
 * everything: kInputs maps the 17 boxes onto Module1, kStabilityRow and kSectionRows name the
 * result boxes, and ResultBoxes turns them into readers of Results. The compute button hands the
 * program-wide Module1 to suite::Press with kPress, which joins the input table, the
 * ReadyToCompute guard, Compute and the result readers. The option buttons write the grade and
 * waterstop choice straight into that same Module1, so the guard sees them on the next press.
 */
#include <QHBoxLayout>

#include "calc/drelmar_calc.h"
#include "drelmar_form_classes.h"
#include "drelmar_forms.h"
#include "shell/compute_press.h"
#include "shell/crack_form.h"
#include "shell/look.h"
#include "shell/shell.h"

namespace drelmar {
namespace {

// The 17 boxes of Form2, in box, record and conversion order.
const suite::BoxTable<Module1> kInputs = {
    {.box = "Text1", .target = &Module1::h0, .quantity = "墙身净高", .symbol = "h0 (m)", .field = 0},
    {.box = "Text2", .target = &Module1::D0, .quantity = "墙顶宽", .symbol = "D0 (m)", .field = 1},
    {.box = "Text3", .target = &Module1::D1, .quantity = "墙底宽", .symbol = "D1 (m)", .field = 2},
    {.box = "Text4", .target = &Module1::B1, .quantity = "底板宽", .symbol = "B1 (m)", .field = 3},
    {.box = "Text5", .target = &Module1::D2, .quantity = "底板根部厚度", .symbol = "D2 (m)", .field = 4},
    {.box = "Text6", .target = &Module1::D3, .quantity = "底板端部厚度", .symbol = "D3 (m)", .field = 5},
    {.box = "Text7", .target = &Module1::B2, .quantity = "前趾宽", .symbol = "B2 (m)", .field = 6},
    {.box = "Text8", .target = &Module1::D4, .quantity = "前趾厚度", .symbol = "D4 (m)", .field = 7},
    {.box = "Text9", .target = &Module1::B, .quantity = "基底总宽", .symbol = "B (m)", .field = 8},
    {.box = "Text10", .target = &Module1::h, .quantity = "墙后回填高度", .symbol = "h (m)", .field = 9},
    {.box = "Text11", .target = &Module1::h1, .quantity = "墙后地下水深", .symbol = "h1 (m)", .field = 10},
    {.box = "Text12", .target = &Module1::gamma, .quantity = "回填土湿重度", .symbol = "(kN/m³)", .field = 11},
    {.box = "Text13", .target = &Module1::gammaSat, .quantity = "填土饱和重度", .symbol = "(kN/m³)",
     .field = 12, .initial = ""},
    {.box = "Text14", .target = &Module1::gammaSub, .quantity = "回填土浮重度", .symbol = "(kN/m³)",
     .field = 13, .initial = ""},
    {.box = "Text15", .target = &Module1::phi, .quantity = "土的内摩擦角", .symbol = "φ",
     .field = 14, .initial = "", .symbolLabel = "Label18"},
    {.box = "Text16", .target = &Module1::f, .quantity = "墙底摩擦系数", .symbol = "(f)", .field = 15},
    {.box = "Text17", .target = &Module1::K, .quantity = "砼承载力安全系数 K", .field = 16},
};

// The stability table's one row: the sliding safety factor and the largest
// and the smallest base pressure.
struct StabilityRow {
  // These box names are used both by the layout in the constructor and by ResultBoxes, so one
  // constant keeps the displayed cells and the written values in step.
  const char *sliding, *maxPressure, *minPressure;
};
const StabilityRow kStabilityRow{.sliding = "Text20", .maxPressure = "Text21", .minPressure = "Text22"};

// A row of the capacity table: its section's name, its design and the
// boxes of its moment, steel and ratio.
struct SectionRow {
  const char* name;
  // A pointer to member picks stem, heel or toe out of Results, so one loop in ResultBoxes serves
  // all three rows.
  SectionResult Results::*section;
  suite::RowEach::DesignBoxes boxes;
};
const SectionRow kSectionRows[] = {
    {.name = "墙底截面",
     .section = &Results::stem,
     .boxes = {.moment = "Text23", .steel = "Text24", .ratio = "Text25"}},
    {.name = "底板根部",
     .section = &Results::heel,
     .boxes = {.moment = "Text26", .steel = "Text27", .ratio = "Text28"}},
    {.name = "前趾根部",
     .section = &Results::toe,
     .boxes = {.moment = "Text29", .steel = "Text30", .ratio = "Text31"}},
};

// The stability table, then the capacity table row by row.
std::vector<suite::ResultBox<Results>> ResultBoxes() {
  // Order is the stability row first, then moment, steel and ratio for each section in
  // kSectionRows order; the trailing number is 2 everywhere except the ratio, which gets 3.
  std::vector<suite::ResultBox<Results>> boxes = {
      {kStabilityRow.sliding, [](const Results& r) { return r.Kc; }, 2},
      {kStabilityRow.maxPressure, [](const Results& r) { return r.Pmax; }, 2},
      {kStabilityRow.minPressure, [](const Results& r) { return r.Pmin; }, 2}};
  for (const SectionRow& row : kSectionRows) {
    // The member pointer is copied out so each lambda captures its own section by value and still
    // reads the right row after the loop ends.
    const auto s = row.section;
    boxes.push_back({row.boxes.moment, [s](const Results& r) { return (r.*s).M; }, 2});
    boxes.push_back({row.boxes.steel, [s](const Results& r) { return (r.*s).As; }, 2});
    boxes.push_back({row.boxes.ratio, [s](const Results& r) { return (r.*s).ratio; }, 3});
  }
  return boxes;
}

// ResultBoxes() runs once, when kPress is initialised; kSectionRows is defined earlier in this
// file, so it is already filled by then.
const suite::ComputePress<Module1, Results> kPress{.inputs = &kInputs,
                                                   .stem = kDataStem,
                                                   .guard = ReadyToCompute,
                                                   .compute =
                                                       [](Module1& m) {
                                                         // Compute fills every field of Results and also
                                                         // rewrites m in place, including turning D1, D2 and
                                                         // D4 into cm.
                                                         Results r;
                                                         Compute(m, r);
                                                         return r;
                                                       },
                                                   .results = ResultBoxes()};

}  // namespace

// Lets other code reuse this exact box-to-field table instead of keeping a second copy of the
// order.
const suite::BoxTable<Module1>& BasicDataInputs() { return kInputs; }

BasicDataForm::BasicDataForm() : suite::FormBase(QStringLiteral("正截面承载力计算成果")) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("基 本 资 料 表"), LabelStyle::TableTitle));
  body()->addWidget(suite::MakeInputGrid(this, kInputs, 9));

  auto* options = new QHBoxLayout;
  options->addWidget(suite::MakeOptionRow(this, QStringLiteral("砼强度等级"),
                                          {{"Option1", "C15"}, {"Option2", "C20"}, {"Option3", "C25"}, {"Option4", "C30"}}));
  options->addWidget(suite::MakeOptionFrame(this, "Frame1", QStringLiteral("[提示] 选择前趾与铺盖间是否设有止水："),
                                            {{"Option5", " 前趾无止水"}, {"Option6", "前趾与铺盖间设有止水"}}));
  body()->addLayout(options);

  auto* tables = new QHBoxLayout;
  auto* stability = new QVBoxLayout;
  stability->addWidget(suite::MakeLabel(this, QStringLiteral("稳定计算成果表"), LabelStyle::TableTitle));
  auto* st = new suite::LinedTable(this, 2);
  // The sliding label spans both header rows and the pressure heading spans two columns over the
  // max and min labels, so the three value boxes sit together in row 2.
  st->label(0, 0, QStringLiteral("抗滑安全系数"), {.rows = 2});
  st->labels(0, 1, {QStringLiteral("基 底 应 力"), QStringLiteral("(kN/m²)")}, {.cols = 2});
  st->label(1, 1, QStringLiteral("最大"));
  st->label(1, 2, QStringLiteral("最小"));
  st->box(2, 0, kStabilityRow.sliding, "");
  st->box(2, 1, kStabilityRow.maxPressure, "");
  st->box(2, 2, kStabilityRow.minPressure, "");
  stability->addWidget(st);
  stability->addStretch();
  tables->addLayout(stability);

  auto* capacity = new QVBoxLayout;
  capacity->addWidget(suite::MakeLabel(this, QStringLiteral("正截面承载力计算成果表"), LabelStyle::TableTitle));
  auto* ct = new suite::LinedTable(this, 1);
  ct->label(0, 0, QStringLiteral("截  面"));
  ct->labels(0, 1, {QStringLiteral("弯  矩\n设计值"), QStringLiteral("(kN.m)")});
  ct->labels(0, 2, {QStringLiteral("受 拉\n钢 筋"), QStringLiteral("(cm²)")});
  ct->labels(0, 3, {QStringLiteral("计  算\n配筋率"), QStringLiteral("(%)")});
  // Rows come from kSectionRows, the same names and boxes ResultBoxes writes to; a new section row
  // needs an entry there and a matching Results member.
  suite::LayBoxRows(ct, suite::SectionBoxRows(kSectionRows), "");
  capacity->addWidget(ct);
  tables->addLayout(capacity);
  body()->addLayout(tables);

  body()->addWidget(suite::MakeButtonRow(this, {{"Command2", "显示计算成果"},
                                                {"Command1", "打印基本资料及计算成果"},
                                                {"Command3", "抗裂及裂缝宽度验算"},
                                                {"Command4", "查看结构尺寸符号示意图"}}));

  // The lambdas capture the program-wide values by reference, so a chosen grade or waterstop
  // persists across presses and forms.
  Module1& g = Globals();
  // ReadyToCompute needs a nonzero ft and WaterstopKind, so a press is refused until a grade
  // stored a nonzero ft and a waterstop option was clicked.
  onGradeOptions({"Option1", "Option2", "Option3", "Option4"}, [&g](const suite::Grade& row) { suite::StoreGrade(g, row); });
  onClick("Option5", [&g] { g.WaterstopKind = 1.0f; });
  // Only 2.0 changes the loads: BuildLoads then puts the full head under the whole base, and
  // UpliftAndRises sets the toe head equal to the heel head.
  onClick("Option6", [&g] { g.WaterstopKind = 2.0f; });
  // Mk1 to Mk3, Es and the cm thicknesses this press leaves in Globals are what CheckSections
  // reads for the crack-check form opened by Command3.
  onClick("Command2", [this] { suite::Press(this, Globals(), kPress); });
  onClick("Command1", [this] { shell().print(this); });
  onClick("Command3", [this] { shell().show("Form4"); });
  onClick("Command4", [this] { shell().show("Form3"); });
}

// Fills the boxes from the record stored under kDataStem, using the field indices of kInputs.
void BasicDataForm::load() { suite::LoadRecord(this, Globals(), kInputs, kDataStem); }

}  // namespace drelmar
