/*
 * Builds the crack-check form of the reinforced flume and runs its check. An upper table holds
 * four input boxes for each of the wall-bottom and floor sections. A lower table holds four result
 * boxes per section, with notes and buttons around them. `load` fills only the thickness and
 * moment boxes from the program-wide values. `compute` converts all eight inputs, runs the check
 * on a copy of those values, and writes the copy back and shows the results only when the check
 * succeeds.
 */
#include "calc/flume_rc.h"
#include "pravik_form_classes.h"
#include "pravik_forms.h"
#include "shell/look.h"
#include "shell/shell.h"

namespace pravik {
namespace {

// Each section's four input boxes and four result boxes are numbered consecutively from `first`
// and `result`; the floor, for example, takes boxes 5 to 8 and 13 to 16.
struct Section {
  const char* caption;
  const char* symbol;
  int first;   // thickness box; then moment, diameter, count
  int result;  // steel stress box; then edge stress, limit, crack width
};
const Section kSections[] = {{"墙  底  截  面 ", "D1", 1, 9}, {"底  板  截  面 ", "D2", 5, 13}};

}  // namespace

Form4::Form4() : suite::FormBase(QStringLiteral("钢筋混凝土矩形槽抗裂计算")) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("基 本 资 料 表"), LabelStyle::TableTitle));
  auto* upper = new suite::LinedTable(this, 3);
  for (int g = 0; g < 2; ++g) {
    const Section& s = kSections[g];
    const QString section = QString::fromUtf8(s.caption);
    // The wall section takes columns 0 to 3 and the floor section columns 4 to 7, in both tables.
    int c = g * 4;
    upper->label(0, c, section, 1, 4);
    upper->label(1, c, QStringLiteral("截面厚度"));
    auto thickness = upper->labels(2, c, {QStringLiteral("D"), QStringLiteral("(cm)")});
    // The subscript g + 1 turns the label "D" into D1 for the wall and D2 for the floor.
    suite::AddMark(thickness[0], 1, QString::number(g + 1), suite::MarkPlace::Subscript);
    upper->label(1, c + 1, QStringLiteral("弯  矩标准值"));
    upper->label(2, c + 1, QStringLiteral("(kN.m)"));
    upper->label(1, c + 2, QStringLiteral("受拉钢筋"), 1, 2);
    upper->labels(2, c + 2, {QStringLiteral("直径"), QStringLiteral("(cm)")});
    upper->label(2, c + 3, QStringLiteral("根数"));
    for (int k = 0; k < 4; ++k) upper->box(3, c + k, suite::BoxName(s.first + k));
    // The captions are padded with blanks for the table; `simplified()` collapses them for the box
    // descriptions.
    const QString name = section.simplified();
    describeBox(suite::BoxName(s.first), QStringLiteral("%1 截面厚度 %2").arg(name, s.symbol));
    describeBox(suite::BoxName(s.first + 1), QStringLiteral("%1 弯矩标准值").arg(name));
    describeBox(suite::BoxName(s.first + 2), QStringLiteral("%1 受拉钢筋直径").arg(name));
    describeBox(suite::BoxName(s.first + 3), QStringLiteral("%1 受拉钢筋根数").arg(name));
  }
  body()->addWidget(upper);

  body()->addWidget(suite::MakeButtonRow(this, {{"Command2", "显示计算成果"}}));

  body()->addWidget(suite::MakeLabel(this, QStringLiteral("抗裂及裂缝宽度计算成果表 "), LabelStyle::TableTitle));
  auto* lower = new suite::LinedTable(this, 2);
  const char* headings[][3] = {{"受拉钢筋应力", "σsk", "(MPa)"},
                               {"截面边缘计算拉应力", "σ", "(MPa)"},
                               {"砼拉应力限制值", "[σ]", "(MPa)"},
                               {"计算最大裂缝宽度", "ω", "(mm)"}};
  for (int g = 0; g < 2; ++g) {
    const Section& s = kSections[g];
    int c = g * 4;
    lower->label(0, c, QString::fromUtf8(s.caption), 1, 4);
    for (int k = 0; k < 4; ++k) {
      lower->labels(1, c + k,
                    {QString::fromUtf8(headings[k][0]), QString::fromUtf8(headings[k][1]),
                     QString::fromUtf8(headings[k][2])});
      // Result boxes start empty and are filled only by `compute`.
      lower->box(2, c + k, suite::BoxName(s.result + k), "");
    }
  }
  body()->addWidget(lower);

  body()->addWidget(suite::MakeNotes(
      this, {},
      {QStringLiteral("说明： 1. 按限裂控制时，计算最大裂缝宽度值应小于允许值，落地槽所处的环境一般为二类，二类"),
       QStringLiteral("         环境的允许最大裂缝宽度为 0.3mm。"),
       QStringLiteral("      2. 按抗裂控制时，要求截面边缘计算拉应力值小于混凝土拉应力限制值。")},
      LabelStyle::Hint));

  body()->addWidget(suite::MakeButtonRow(this, {{"Command1", "打印基本资料及计算成果"}, {"Command3", "结 束 计 算"}}));
  onClick("Command2", [this] { compute(); });
  onClick("Command1", [this] { shell().print(this); });
  onClick("Command3", [this] { shell().end(); });
}

void Form4::load() {
  auto texts = CrackFormLoadTexts(Globals());
  // The bar diameter and count boxes are not loaded, so they keep whatever was typed.
  showTexts({"Text1", "Text2", "Text5", "Text6"}, texts);
}

void Form4::compute() {
  // Working on a copy means a refused conversion or a failed check leaves `Globals()` unchanged.
  Module1 m = Globals();
  CrackInputs in;
  if (!convert({{"Text1", &in.D1}, {"Text2", &in.Mw}, {"Text3", &in.dWall}, {"Text4", &in.nWall},
                {"Text5", &in.D2}, {"Text6", &in.Mf}, {"Text7", &in.dFloor}, {"Text8", &in.nFloor}}))
    return;
  // If the check fails, the function returns before the copy is stored, so no results are kept or
  // shown.
  if (!shell().compute([&] { ComputeCrackChecks(m, in); }, this)) return;
  Globals() = m;
  auto texts = CrackResultTexts(m);
  // Fills the eight boxes from 9 to 16, wall first and then floor, matching the result layout.
  showTexts(BoxRange(9, 8), texts);
}

}  // namespace pravik
