/*
 * Lays out the plain road's cover-slab results by hand. The upper table shows the slab's design
 * values, and the lower table takes the bar diameter and count and shows the crack check. load()
 * fills the upper boxes from the shared values. compute() reads the typed bars from Text3 and
 * Text4, runs CheckPlainRoadSlab on Globals(), and shows the resulting SlabCheck through kResults.
 * Its box names match those of MakeCoverSlabResultsForm.
 */
#include "quendal_form_classes.h"
#include "quendal_forms.h"
#include "calc/numtext.h"
#include "shell/crack_form.h"
#include "shell/look.h"
#include "shell/shell.h"

namespace quendal {
namespace {

// What the check shows: its row, the limit and the moment it used, as stored.
struct SlabCheck {
  // The crack row plus the stress limit and moment read back after the check, so that every
  // displayed value comes from one object.
  CrackRow row;
  float limit = 0, moment = 0;
};
// Steel stress is shown to one place and edge stress and crack width to three; the limit and
// moment go through NumToText with no fixed rounding.
const std::vector<suite::ResultBox<SlabCheck>> kResults = {
    {"Text13", [](const SlabCheck& c) { return c.row.sigmaSk; }, 1},
    {"Text14", [](const SlabCheck& c) { return c.row.sigmaCt; }, 3},
    {"Text15", [](const SlabCheck& c) { return c.row.w; }, 3},
    {"Text22", [](const SlabCheck& c) { return suite::NumToText(c.limit); }},
    {"Text2", [](const SlabCheck& c) { return suite::NumToText(c.moment); }}};

}  // namespace

Form7::Form7() : suite::FormBase(QStringLiteral("盖板钢筋混凝土结构计算成果")) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("盖板正截面承载力计算成果表 "), LabelStyle::TableTitle));
  auto* upper = new suite::LinedTable(this, 1);
  upper->label(0, 0, QStringLiteral("截面厚度\n(cm)"));
  upper->label(0, 1, QStringLiteral("弯  矩设计值\n(kN.m)"));
  upper->labels(0, 2, {QStringLiteral("受 拉钢 筋"), QStringLiteral("(cm{^2} )")});
  upper->label(0, 3, QStringLiteral("计  算配筋率\n(%)"));
  upper->box(1, 0, "Text1", "");
  upper->box(1, 1, "Text23", "");
  upper->box(1, 2, "Text24", "");
  upper->box(1, 3, "Text25", "");
  body()->addWidget(upper);

  body()->addWidget(suite::MakeLabel(
      this, QStringLiteral("【提示】 在下表中填入钢筋直径及根数后点击“显示抗裂计算成果”按钮"), LabelStyle::Hint));

  body()->addWidget(suite::MakeLabel(this, QStringLiteral("盖板抗裂及裂缝宽度计算成果表 "), LabelStyle::TableTitle));
  auto* lower = new suite::LinedTable(this, 2);
  lower->label(0, 0, QStringLiteral("受拉钢筋"), 1, 2);
  lower->label(1, 0, QStringLiteral("直径\n(cm)"));
  lower->label(1, 1, QStringLiteral("根数"));
  lower->label(0, 2, QStringLiteral("弯  矩标准值"));
  lower->label(1, 2, QStringLiteral("(kN.m)"));
  lower->label(0, 3, QStringLiteral("受拉钢筋应力"));
  lower->labels(1, 3, {QStringLiteral("σsk"), QStringLiteral("(MPa)")});
  lower->label(0, 4, QStringLiteral("截面边缘计算拉应力"));
  lower->label(1, 4, QStringLiteral("σ\n(MPa)"));
  lower->label(0, 5, QStringLiteral("混凝土拉应力限制值"));
  lower->label(1, 5, QStringLiteral("[σ]\n(MPa)"));
  lower->label(0, 6, QStringLiteral("计算最大裂缝宽度"));
  lower->label(1, 6, QStringLiteral("ω\n(mm)"));
  lower->box(2, 0, "Text3", "");
  lower->box(2, 1, "Text4", "");
  lower->box(2, 2, "Text2", "");
  lower->box(2, 3, "Text13", "");
  lower->box(2, 4, "Text14", "");
  lower->box(2, 5, "Text22", "");
  lower->box(2, 6, "Text15", "");
  body()->addWidget(lower);
  // The two bar boxes are the only inputs in the lower table; the other boxes there show results.
  describeBox("Text3", QStringLiteral("盖板截面 受拉钢筋直径"));
  describeBox("Text4", QStringLiteral("盖板截面 受拉钢筋根数"));

  body()->addWidget(suite::MakeNotes(
      this, {},
      {QStringLiteral("说明： 1. 按限裂控制时，计算最大裂缝宽度值应小于允许值， 盖板涵洞所处的"),
       QStringLiteral("         环境为二类，二类环境的允许最大裂缝宽度为 0.3mm。"),
       QStringLiteral("      2. 按抗裂控制时，要求截面边缘计算拉应力值小于混凝土拉应力限制值。")},
      LabelStyle::Hint));
  body()->addWidget(suite::MakeButtonRow(this, {{"Command2", "显示抗裂计算成果"},
                                                {"Command1", "打印基本资料及计算成果"},
                                                {"Command3", "结 束 计 算"}}));
  onClick("Command2", [this] { compute(); });
  // Printed like every other form's print button.
  onClick("Command1", [this] { shell().print(this); });
  onClick("Command3", [this] { shell().end(); });
}

void Form7::load() {
  // Only the design moment is rounded, to two places; thickness, steel area and ratio are shown as
  // stored.
  const Module1& g = Globals();
  setNumber("Text1", g.d2);
  setRounded("Text23", g.SlabMomentD, 2);
  setNumber("Text24", g.SlabSteelArea);
  setNumber("Text25", g.SlabSteelRatio);
}

void Form7::compute() {
  // The bars are read before the compute call; the lambda captures them by reference, which is
  // valid because ComputeAndShow returns before compute() does.
  const Bars slab = suite::ReadTypedBars(this, "Text3", "Text4");
  suite::ComputeAndShow<Module1, SlabCheck>(
      this, Globals(), Globals(), {},
      [&slab](Module1& m) {
        const CrackRow row = CheckPlainRoadSlab(m, slab);
        // The limit and moment are read from m after the check returns, so they reflect any values
        // it stored.
        return SlabCheck{row, m.StressLimit, m.SlabMomentK};
      },
      kResults);
}

}  // namespace quendal
