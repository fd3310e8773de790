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
    {"Text1", &Module1::H, "槽身净高", "H (m)", 0, 0},
    {"Text2", &Module1::B, "槽身净宽", "B (m)", 1, 1},
    {"Text3", &Module1::h, "设计水深", "h (m)", 2, 2},
    {"Text4", &Module1::t1, "侧墙底宽", "t{_1}  (m)", 3, 3},
    {"Text5", &Module1::t2, "槽底板厚", "t{_2}  (m)", 4, 5},
    {"Text27", &Module1::Lc, "墙顶悬臂板长", "Lc (m)", 6, 6},
    {"Text28", &Module1::t4, "悬臂板平均厚", "t{_4}  (m)", 5, 7},
    {"Text29", &Module1::q, "人群荷载", "q (kN/m²)", 7, 8},
    {"Text8", &Module1::Kbas, "荷载基本组合安全系数 K", "", 8, -1, false},
    {"Text11", &Module1::Kacc, "荷载偶然组合安全系数 K", "", 9, -1, false},
    {"Text6", &Module1::t3, "侧墙顶宽", "t{_3}  (m)", 10, 4},
    {"Text7", &Module1::nb, "横杆数", "nb", 11, 9},
    {"Text9", &Module1::bb, "横杆宽", "bb (m)", 12, 10},
    {"Text10", &Module1::hb, "横杆高", "hb (m)", 13, 11},
    {"Text12", &Module1::L, "计算跨径", "L (m)", 14, 12},
    {"Text13", &Module1::a, "钢筋合力点至截面近边距离", "a (cm)", 15, 13},
    {"Text14", &Module1::c, "加腋尺寸", "c (m)", 16, 14},
};

// The section shape is required although the moments and the steel do not
// depend on it: the results forms are reached through it.
const suite::ComputePress<Module1, Module1> kPress{
    .inputs = &kInputs,
    .stem = kDataStem,
    .guard = ReadyToCompute,
    .compute =
        [](Module1& m) {
          ComputeSpan(m);
          return m;
        },
    .results = {{"Text15", [](const Module1& m) { return m.Mk[kFullTrough]; }, 1},
                {"Text16", [](const Module1& m) { return m.Mk[kDesignDepth]; }, 1},
                {"Text17", [](const Module1& m) { return m.M[kFullTrough]; }, 1},
                {"Text19", [](const Module1& m) { return m.M[kDesignDepth]; }, 1}}};

}  // namespace

const suite::BoxTable<Module1>& BasicDataInputs() { return kInputs; }

BasicDataForm::BasicDataForm() : suite::FormBase(QStringLiteral("基本资料及内力计算成果")) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("基 本 资 料 表"), LabelStyle::TableTitle));
  body()->addWidget(suite::MakeInputRows(this, kInputs, 3));

  auto* grade = new QHBoxLayout;
  grade->addWidget(suite::MakeOptionRow(this, QStringLiteral("混凝土强度等级"),
                                        {{"Option1", "C20"}, {"Option2", "C25"}, {"Option3", "C30"}}));
  for (const char* box : {"Text8", "Text11"}) suite::MakeCaptionedBox(this, grade, suite::BoxOf(kInputs, box));
  body()->addLayout(grade);
  body()->addWidget(suite::MakeOptionFrame(this, "Frame1", {},
                                           {{"Option4", " 计算截面简化为倒 T 形"}, {"Option5", " 计算截面简化为矩形"}}));
  body()->addWidget(suite::MakeNotes(this, {},
                                     {QStringLiteral("[提示]  1. 无悬臂板时，板长及平均板厚填入 0 值；"),
                                      QStringLiteral("        2. 无横杆时，横杆数及横杆截面尺寸填入 0 值；")},
                                     LabelStyle::Hint));

  body()->addWidget(suite::MakeLabel(this, QStringLiteral("槽身跨中截面弯矩计算成果表"), LabelStyle::TableTitle));
  body()->addWidget(
      suite::MakeBoxTable(this, {{{QStringLiteral("满槽水深")}, {QStringLiteral("设计水深")}}},
                          {{{QStringLiteral("弯矩标准值\n") + suite::kMomentUnit}, {"Text15", "Text16"}},
                           {{QStringLiteral("弯矩设计值\n") + suite::kMomentUnit}, {"Text17", "Text19"}}},
                          QString()),
      0, Qt::AlignHCenter);

  body()->addWidget(suite::MakeButtonRow(this, {{"Command1", "显示计算成果"},
                                                {"Command2", "打印基本资料及计算成果"},
                                                {"Command4", "查看尺寸符号图"},
                                                {"Command5", "混凝土结构计算"}}));

  Module1& g = Globals();
  onGradeOptions({"Option1", "Option2", "Option3"}, [&g](const suite::Grade& row) { suite::StoreGrade(g, row); });
  onClick("Option4", [&g] { g.SectionKind = 1.0f; });
  onClick("Option5", [&g] { g.SectionKind = 2.0f; });
  onClick("Command1", [this] { suite::Press(this, Globals(), kPress); });
  onClick("Command2", [this] { shell().print(this); });
  onClick("Command4", [this] { shell().show("Form4"); });
  onClick("Command5", [this, &g] { shell().showChoice(g.SectionKind, "Form3", "Form5"); });
}

void BasicDataForm::load() { suite::LoadRecord(this, Globals(), kInputs, kDataStem); }

}  // namespace zembrol
