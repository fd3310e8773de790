/*
 * Builds the basic-data form by hand: the input grid, the grade and section options, the moment
 * table and four buttons. load reads the trough-span record into the program-wide values and shows
 * each field in its box. compute converts the boxes into a copy, saves the record, commits the
 * copy, checks the guard, runs ComputeSpan and shows the four moments to one decimal. Each step
 * returns as soon as it fails, so the program-wide values change only after a full conversion and
 * a successful save, and results are committed only after the compute succeeds.
 */
#include <QHBoxLayout>

#include "calc/grades.h"
#include "calc/zembrol_calc.h"
#include "shell/look.h"
#include "shell/shell.h"
#include "zembrol_form_classes.h"
#include "zembrol_forms.h"

namespace zembrol {
namespace {

// The box of each record field, in record order.
struct FieldBox {
  // A member pointer into Module1, so one loop can copy every record field into its box.
  float Module1::*value;
  const char* box;
};
// The order follows the record, not the grid: t4 (Text28) comes before Lc (Text27), and t3 (Text6)
// comes after the two safety factors.
constexpr FieldBox kFieldBoxes[] = {
    {&Module1::H, "Text1"},     {&Module1::B, "Text2"},     {&Module1::h, "Text3"},   {&Module1::t1, "Text4"},
    {&Module1::t2, "Text5"},    {&Module1::t4, "Text28"},   {&Module1::Lc, "Text27"}, {&Module1::q, "Text29"},
    {&Module1::Kbas, "Text8"},  {&Module1::Kacc, "Text11"}, {&Module1::t3, "Text6"},  {&Module1::nb, "Text7"},
    {&Module1::bb, "Text9"},    {&Module1::hb, "Text10"},   {&Module1::L, "Text12"},  {&Module1::a, "Text13"},
    {&Module1::c, "Text14"}};
// Breaks the build if the record and this table differ in length, because load reads
// kTroughSpanData.size() fields and then walks this table.
static_assert(std::size(kFieldBoxes) == kTroughSpanData.size());

}  // namespace

Form2::Form2() : suite::FormBase(QStringLiteral("基本资料及内力计算成果")) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("基 本 资 料 表"), LabelStyle::TableTitle));
  const QString m = QStringLiteral(" (m)");
  body()->addWidget(suite::MakeInputGrid(this,
                                         {{"Text1", "槽身净高", "H" + m},
                                          {"Text2", "槽身净宽", "B" + m},
                                          {"Text3", "设计水深", "h" + m},
                                          {"Text4", "侧墙底宽", "t₁" + m},
                                          {"Text6", "侧墙顶宽", "t₃" + m},
                                          {"Text5", "槽底板厚", "t₂" + m},
                                          {"Text27", "墙顶悬臂板长", "Lc" + m},
                                          {"Text28", "悬臂板平均厚", "t₄" + m},
                                          {"Text29", "人群荷载", "q (kN/m²)"},
                                          {"Text7", "横杆数", "nb"},
                                          {"Text9", "横杆宽", "bb" + m},
                                          {"Text10", "横杆高", "hb" + m},
                                          {"Text12", "计算跨径", "L" + m},
                                          {"Text13", "钢筋合力点至截面近边距离", "a (cm)"},
                                          {"Text14", "加腋尺寸", "c" + m}},
                                         3));

  auto* grade = new QHBoxLayout;
  grade->addWidget(suite::MakeOptionRow(this, QStringLiteral("混凝土强度等级"),
                                        {{"Option1", "C20"}, {"Option2", "C25"}, {"Option3", "C30"}}));
  // The safety-factor boxes are built here, outside the grid, each after a label with its caption.
  // ReadyToCompute rejects a Kbas or Kacc of 0.
  for (auto [box, caption] : {std::pair{"Text8", "荷载基本组合安全系数 K"}, std::pair{"Text11", "荷载偶然组合安全系数 K"}}) {
    grade->addWidget(suite::MakeLabel(this, QString::fromUtf8(caption)));
    grade->addWidget(suite::MakeBox(this, box));
    describeBox(box, QString::fromUtf8(caption));
  }
  body()->addLayout(grade);
  body()->addWidget(suite::MakeOptionFrame(this, "Frame1", {},
                                           {{"Option4", " 计算截面简化为倒 T 形"}, {"Option5", " 计算截面简化为矩形"}}));
  body()->addWidget(suite::MakeNotes(this, {},
                                     {QStringLiteral("[提示]  1. 无悬臂板时，板长及平均板厚填入 0 值；"),
                                      QStringLiteral("        2. 无横杆时，横杆数及横杆截面尺寸填入 0 值；")},
                                     LabelStyle::Hint));

  body()->addWidget(suite::MakeLabel(this, QStringLiteral("槽身跨中截面弯矩计算成果表"), LabelStyle::TableTitle));
  auto* results = new suite::LinedTable(this, 1);
  // Row 0 holds the water-case headings, row 1 the characteristic moments and row 2 the design
  // moments. Column 1 is the full trough and column 2 the design depth, the same indices compute
  // writes to.
  results->label(0, 0, QString());
  results->label(0, 1, QStringLiteral("满槽水深"));
  results->label(0, 2, QStringLiteral("设计水深"));
  results->label(1, 0, QStringLiteral("弯矩标准值\n(kN·m)"));
  results->box(1, 1, "Text15", "");
  results->box(1, 2, "Text16", "");
  results->label(2, 0, QStringLiteral("弯矩设计值\n(kN·m)"));
  results->box(2, 1, "Text17", "");
  results->box(2, 2, "Text19", "");
  body()->addWidget(results, 0, Qt::AlignHCenter);

  body()->addWidget(suite::MakeButtonRow(this, {{"Command1", "显示计算成果"},
                                                {"Command2", "打印基本资料及计算成果"},
                                                {"Command4", "查看尺寸符号图"},
                                                {"Command5", "混凝土结构计算"}}));

  Module1& g = Globals();
  onGradeOptions({"Option1", "Option2", "Option3"}, [&g](const suite::Grade& row) { suite::StoreGrade(g, row); });
  // ReadyToCompute rejects a SectionKind of 0, so one of these options must be picked before
  // Command1 can show moments.
  onClick("Option4", [&g] { g.SectionKind = 1.0f; });
  onClick("Option5", [&g] { g.SectionKind = 2.0f; });
  onClick("Command1", [this] { compute(); });
  onClick("Command2", [this] { shell().print(this); });
  onClick("Command4", [this] { shell().show("Form4"); });
  // Opens Form3 (inverted T) or Form5 (rectangle) according to SectionKind.
  onClick("Command5", [this, &g] { shell().showChoice(g.SectionKind, "Form3", "Form5"); });
}

void Form2::load() {
  // When projectFlag is 1.0 no record is read, and the boxes and program-wide values stay as they
  // are.
  if (shell().projectFlag == 1.0f) return;
  auto fields = shell().readRecord(kDataFileStem, kTroughSpanData.size(), this);
  if (!fields) return;  // reported; the boxes keep their starting text
  Module1& g = Globals();
  // The record goes into the program-wide values first, and then every box shows its field from
  // there, so the boxes and the values agree after a load.
  ApplyTroughSpanRecord(g, *fields);
  for (const FieldBox& f : kFieldBoxes) setNumber(f.box, g.*f.value);
}

void Form2::compute() {
  // Works on a copy, so a box that fails to convert leaves the program-wide values unchanged.
  Module1 m = Globals();
  if (!convert({{"Text1", &m.H}, {"Text2", &m.B}, {"Text3", &m.h}, {"Text4", &m.t1}, {"Text5", &m.t2},
                {"Text27", &m.Lc}, {"Text28", &m.t4}, {"Text29", &m.q}, {"Text8", &m.Kbas}, {"Text11", &m.Kacc},
                {"Text6", &m.t3}, {"Text7", &m.nb}, {"Text9", &m.bb}, {"Text10", &m.hb}, {"Text12", &m.L},
                {"Text13", &m.a}, {"Text14", &m.c}}))
    return;
  // The typed values are saved before the guard is checked. If saving fails, nothing is committed.
  if (!shell().writeRecord(kDataFileStem, TroughSpanRecord(m), this)) return;
  Globals() = m;  // the boxes as saved are now in force
  // The section shape is required although the moments and the steel do not
  // depend on it: the results forms are reached through it.
  if (!ComputeGuardPasses(m)) return;
  // ComputeSpan changes m in place. If shell().compute reports a failure, the program-wide values
  // keep the inputs committed above but none of the results in m.
  if (!shell().compute([&m] { ComputeSpan(m); }, this)) return;
  Globals() = m;
  // Shown to one decimal. For example, qd of 100 kN/m on L of 10 m puts 100·10²/8 = 1250.0 kN·m in
  // Text17.
  setRounded("Text15", m.Mk[kFullTrough], 1);
  setRounded("Text16", m.Mk[kDesignDepth], 1);
  setRounded("Text17", m.M[kFullTrough], 1);
  setRounded("Text19", m.M[kDesignDepth], 1);
}

}  // namespace zembrol
