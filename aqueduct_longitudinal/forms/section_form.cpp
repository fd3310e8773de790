/*
 * Builds by hand the crack-check page for one section shape. The upper table shows each water
 * case's designed moment, steel and ratio. In the lower table the engineer types the bars, and the
 * crack results appear there. load shows the design already held in the program-wide values.
 * checkCracking reads the four bar boxes, sets d and n on a copy of the program-wide values, and
 * runs CheckBeamCracking for both cases with shape_, showing the results through kResults.
 */
#include "calc/zembrol_calc.h"
#include "calc/numtext.h"
#include "shell/compute_press.h"
#include "shell/look.h"
#include "shell/shell.h"
#include "zembrol_form_classes.h"
#include "zembrol_forms.h"

namespace zembrol {
namespace {

// The boxes of one water case on both tables.
struct CaseBoxes {
  const char* name;
  // upper table: design moment, tension steel, steel ratio
  const char *M, *As, *ratio;
  // lower table: bar diameter and count, then the results
  const char *d, *n, *Mk, *sigmaSk, *sigmaCt, *limit, *w;
};
// Indexed by kFullTrough and kDesignDepth, so the order of the entries must match those constants.
// The two cases' box names follow no common pattern.
constexpr CaseBoxes kCases[] = {
    {"满槽水深", "Text23", "Text24", "Text25", "Text2", "Text3", "Text4", "Text13", "Text14", "Text15", "Text22"},
    {"设计水深", "Text7", "Text6", "Text5", "Text16", "Text17", "Text18", "Text9", "Text10", "Text11", "Text12"}};

// The bars typed for both cases (diameter cm, number in the section), read
// before either case is checked.
struct Bars {
  float dFull = 0, nFull = 0, dDesign = 0, nDesign = 0;
};
// If any of the four boxes fails to convert, the whole check stops, including the case whose boxes
// were valid.
const suite::BoxTable<Bars> kBars = {{"Text2", &Bars::dFull, "满槽水深 钢筋直径"},
                                     {"Text3", &Bars::nFull, "满槽水深 钢筋根数"},
                                     {"Text16", &Bars::dDesign, "设计水深 钢筋直径"},
                                     {"Text17", &Bars::nDesign, "设计水深 钢筋根数"}};

// The lower table of both cases; the limit as computed (already to 0.001).
std::vector<suite::ResultBox<Module1>> CaseResults() {
  std::vector<suite::ResultBox<Module1>> r;
  for (int i : {kFullTrough, kDesignDepth}) {
    const CaseBoxes& c = kCases[i];
    // The lambdas capture the case index by value because they outlive the loop. Mk and sigmaSk
    // are shown to one decimal, and sigmaCt and w to three.
    r.push_back({c.Mk, [i](const Module1& m) { return m.Mk[i]; }, 1});
    r.push_back({c.sigmaSk, [i](const Module1& m) { return m.sigmaSk[i]; }, 1});
    r.push_back({c.sigmaCt, [i](const Module1& m) { return m.sigmaCt[i]; }, 3});
    // sigmaLimit is a single value shared by both cases, shown as NumToText gives it and not
    // rounded again.
    r.push_back({c.limit, [](const Module1& m) { return suite::NumToText(m.sigmaLimit); }});
    r.push_back({c.w, [i](const Module1& m) { return m.w[i]; }, 3});
  }
  return r;
}
// Built once at start-up and shared by every check.
const std::vector<suite::ResultBox<Module1>> kResults = CaseResults();

}  // namespace

SectionForm::SectionForm(const QString& caption, suite::BeamShape shape) : suite::FormBase(caption), shape_(shape) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("跨中截面承载力计算成果表 "), LabelStyle::TableTitle));
  auto* upper = new suite::LinedTable(this, 2);
  const char* groups[] = {"满  槽  水  深", "设  计  水  深"};
  for (int i : {kFullTrough, kDesignDepth}) {
    const CaseBoxes& c = kCases[i];
    // Each case takes three columns: the full trough uses columns 0 to 2 and the design depth
    // columns 3 to 5, with the group heading spanning its three.
    int col = 3 * i;
    upper->label(0, col, QString::fromUtf8(groups[i]), 1, 3);
    upper->label(1, col, QStringLiteral("弯  矩设计值\n(kN.m)"));
    upper->label(1, col + 1, QStringLiteral("受拉钢筋\n(cm²)"));
    upper->label(1, col + 2, QStringLiteral("计  算配筋率\n(%)"));
    upper->box(2, col, c.M, "");
    upper->box(2, col + 1, c.As, "");
    upper->box(2, col + 2, c.ratio, "");
  }
  body()->addWidget(upper, 0, Qt::AlignHCenter);

  body()->addWidget(suite::MakeLabel(
      this,
      QStringLiteral("【提示】 在下表中填入根据承载能力极限状态计算成果选用的钢筋直径及根数后点击          “显示抗裂计算成果”按钮"),
      LabelStyle::Hint));
  body()->addWidget(suite::MakeButtonRow(this, {{"Command2", "显示抗裂计算成果"}}));

  body()->addWidget(suite::MakeLabel(this, QStringLiteral("跨中截面抗裂及裂缝宽度计算成果表 "), LabelStyle::TableTitle));
  auto* lower = new suite::LinedTable(this, 2);
  // Rows 0 and 1 hold the headings, so the case rows start at 2: the full trough is row 2 and the
  // design depth row 3.
  lower->label(0, 0, QStringLiteral("截  面"), 2, 1);
  lower->label(0, 1, QStringLiteral("受拉钢筋"), 1, 2);
  lower->label(1, 1, QStringLiteral("直径\n(cm)"));
  lower->label(1, 2, QStringLiteral("根数"));
  lower->label(0, 3, QStringLiteral("弯  矩标准值"));
  lower->label(1, 3, QStringLiteral("(kN.m)"));
  lower->label(0, 4, QStringLiteral("受拉钢筋应力"));
  lower->label(1, 4, QStringLiteral("σsk (MPa)"));
  lower->label(0, 5, QStringLiteral("截面边缘计算拉应力"));
  lower->label(1, 5, QStringLiteral("σ (MPa)"));
  lower->label(0, 6, QStringLiteral("混凝土拉应力限制值"));
  lower->label(1, 6, QStringLiteral("[σ] (MPa)"));
  lower->label(0, 7, QStringLiteral("计算最大裂缝宽度"));
  lower->label(1, 7, QStringLiteral("ω (mm)"));
  for (int i : {kFullTrough, kDesignDepth}) {
    const CaseBoxes& c = kCases[i];
    int row = 2 + i;
    lower->label(row, 0, QString::fromUtf8(c.name));
    const char* boxes[] = {c.d, c.n, c.Mk, c.sigmaSk, c.sigmaCt, c.limit, c.w};
    // The boxes fill columns 1 to 7 in the order diameter, count, Mk, sigmaSk, sigmaCt, limit, w,
    // the same order as the headings.
    for (int k = 0; k < 7; ++k) lower->box(row, 1 + k, boxes[k], "");
  }
  body()->addWidget(lower, 0, Qt::AlignHCenter);
  suite::DescribeBoxes(this, kBars);

  body()->addWidget(suite::MakeNotes(
      this, {},
      {QStringLiteral("说明： 1. 程序中裂缝宽度计算时，最外层钢筋中心矩受拉边缘的距离采用5cm。"),
       QStringLiteral("      2. 按限裂控制时，计算最大裂缝宽度值应小于允许值， 渡槽所处的环境为二类，二类环"),
       QStringLiteral("         境的允许最大裂缝宽度为 0.3mm。"),
       QStringLiteral("      3. 按抗裂控制时，要求截面边缘计算拉应力值小于混凝土拉应力限制值。")},
      LabelStyle::Hint));

  body()->addWidget(suite::MakeButtonRow(this, {{"Command1", "打印基本资料及计算成果"}, {"Command3", "结 束 计 算"}}));
  onClick("Command2", [this] { checkCracking(); });
  onClick("Command1", [this] { shell().print(this); });
  onClick("Command3", [this] { shell().end(); });
}

void SectionForm::load() {
  const Module1& g = Globals();
  for (int i : {kFullTrough, kDesignDepth}) {
    const CaseBoxes& c = kCases[i];
    // Shows the design from the last compute on the basic-data form; before any compute these
    // values are all 0.
    setRounded(c.M, g.M[i], 1);
    setRounded(c.As, g.As[i], 2);
    setNumber(c.ratio, g.ratio[i]);  // already kept to 0.01 %
  }
}

void SectionForm::checkCracking() {
  Bars bars;
  if (!suite::ConvertBoxes(this, kBars, bars)) return;
  Module1 m = Globals();
  // Both the diameter and the count must be nonzero, because Asb = π·d²·n/4 divides the steel
  // stress. For example, d of 2.5 cm and n of 10 give Asb = 3.14159·6.25·10/4 ≈ 49.09 cm² and cb =
  // 5 − 1.25 = 3.75 cm.
  m.d = {bars.dFull, bars.dDesign};
  m.n = {bars.nFull, bars.nDesign};
  // The check reads Es, which only a compute on the basic-data form sets, so that compute must
  // come first.
  suite::ComputeAndShow<Module1, Module1>(
      this, Globals(), m, {},
      [this](Module1& w) {
        // The full trough is checked before the design depth, so cb ends holding the design-depth
        // value.
        for (int i : {kFullTrough, kDesignDepth}) CheckBeamCracking(w, shape_, i);
        return w;
      },
      kResults);
}

}  // namespace zembrol
