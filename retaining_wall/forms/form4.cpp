/*
 * Lays out the crack-check form for three sections. Each section has four input boxes (thickness,
 * characteristic moment, bar diameter, bar count) and three result boxes, and one more box,
 * Text22, holds the concrete tension-stress limit. kRows holds each section's box numbers. load
 * shows thicknesses and moments from the program-wide values in Text1/2, 5/6 and 9/10. compute
 * converts those six boxes into a copy, reads all six bar boxes, runs CheckSections and, only on
 * success, commits the copy and shows the result texts from Text13 on.
 */
#include <QHBoxLayout>

#include "calc/drelmar_calc.h"
#include "drelmar_forms.h"
#include "drelmar_form_classes.h"
#include "shell/look.h"
#include "shell/shell.h"

namespace drelmar {
namespace {

// The box numbers of one section.
struct RowBoxes {
  const char* section;
  const char* symbol;
  // For example, the heel root has first = 5, so its boxes are Text5 (thickness), Text6 (moment),
  // Text7 (diameter) and Text8 (count).
  int first;   // thickness box of the upper table; then moment, diameter, count
  // Results take Text13–15, Text16–18 and Text19–21 in turn, just before the limit box Text22.
  int result;  // first result box of the lower table
};
const RowBoxes kRows[] = {{"墙  底  截  面", "D1", 1, 13},
                          {"底 板 根 部 截 面", "D2", 5, 16},
                          {"前 趾 根 部 截 面", "D4", 9, 19}};

}  // namespace

Form4::Form4() : suite::FormBase(QStringLiteral("抗裂计算成果")) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("基 本 资 料 表"), LabelStyle::TableTitle));
  auto* upper = new suite::LinedTable(this, 3);
  for (int g = 0; g < 3; ++g) {
    const RowBoxes& r = kRows[g];
    // Each section spans four columns: 0–3, 4–7 and 8–11.
    int c = g * 4;
    upper->label(0, c, QString::fromUtf8(r.section), 1, 4);
    upper->label(1, c, QStringLiteral("截面厚度"));
    upper->labels(2, c, {QString::fromLatin1(r.symbol), QStringLiteral("(cm)")});
    upper->label(1, c + 1, QStringLiteral("弯  矩标准值"));
    upper->label(2, c + 1, QStringLiteral("(kN.m)"));
    upper->label(1, c + 2, QStringLiteral("受拉钢筋"), 1, 2);
    upper->labels(2, c + 2, {QStringLiteral("直径"), QStringLiteral("(cm)")});
    upper->label(2, c + 3, QStringLiteral("根数"));
    upper->box(3, c, suite::BoxName(r.first));
    upper->box(3, c + 1, suite::BoxName(r.first + 1));
    upper->box(3, c + 2, suite::BoxName(r.first + 2), "");
    upper->box(3, c + 3, suite::BoxName(r.first + 3), "");
    // simplified() collapses the spaced-out heading so the box description reads as plain words.
    describeBox(suite::BoxName(r.first), QStringLiteral("%1 截面厚度 %2").arg(QString::fromUtf8(r.section).simplified(), r.symbol));
    describeBox(suite::BoxName(r.first + 1), QStringLiteral("%1 弯矩标准值").arg(QString::fromUtf8(r.section).simplified()));
    describeBox(suite::BoxName(r.first + 2), QStringLiteral("%1 钢筋直径").arg(QString::fromUtf8(r.section).simplified()));
    describeBox(suite::BoxName(r.first + 3), QStringLiteral("%1 钢筋根数").arg(QString::fromUtf8(r.section).simplified()));
  }
  body()->addWidget(upper);

  body()->addWidget(suite::MakeLabel(this, QStringLiteral("抗裂及裂缝宽度计算成果表"), LabelStyle::TableTitle));
  auto* lower = new suite::LinedTable(this, 2);
  for (int g = 0; g < 3; ++g) {
    const RowBoxes& r = kRows[g];
    // Lower-table sections span three columns each: steel stress, edge tensile stress and crack
    // width.
    int c = g * 3;
    lower->label(0, c, QString::fromUtf8(r.section), 1, 3);
    lower->labels(1, c, {QStringLiteral("受拉钢筋应力"), QStringLiteral("σsk"), QStringLiteral("(MPa)")});
    lower->labels(1, c + 1, {QStringLiteral("截面边缘计算拉应力"), QStringLiteral("σ"), QStringLiteral("(MPa)")});
    lower->labels(1, c + 2, {QStringLiteral("计算最大裂缝宽度"), QStringLiteral("ω"), QStringLiteral("(mm)")});
    for (int k = 0; k < 3; ++k) lower->box(2, c + k, suite::BoxName(r.result + k), "");
  }
  // The limit row runs below all three sections, with its single box Text22.
  lower->label(3, 0, QStringLiteral("混凝土拉应力限制值"), 1, 3);
  lower->label(3, 3, QStringLiteral("[σ]"));
  lower->box(3, 4, "Text22", "");
  lower->label(3, 5, QStringLiteral("MPa"), 1, 4);
  body()->addWidget(lower);

  body()->addWidget(suite::MakeNotes(
      this, {},
      {QStringLiteral("说明： 1. 按限裂控制时，计算最大裂缝宽度值应小于允许值， 挡土墙所处的环"),
       QStringLiteral("境一般为二类，二类环境的允许最大裂缝宽度为 0.3mm。"),
       QStringLiteral("2. 按抗裂控制时，要求截面边缘计算拉应力值小于混凝土拉应力限制值。")},
      LabelStyle::Hint));

  body()->addWidget(suite::MakeButtonRow(
      this, {{"Command2", "显示计算成果"}, {"Command1", "打印基本资料及计算成果"}, {"Command3", "结 束 计 算"}}));
  onClick("Command2", [this] { compute(); });
  onClick("Command1", [this] { shell().print(this); });
  onClick("Command3", [this] { shell().end(); });
}

void Form4::load() {
  // The texts come in this box order: each thickness as stored, then its moment rounded to one
  // decimal.
  const auto texts = Form4LoadTexts(Globals());
  showTexts({"Text1", "Text2", "Text5", "Text6", "Text9", "Text10"}, texts);
}

void Form4::compute() {
  Module1 m = Globals();
  // The moments are read back as shown, so the check uses the one-decimal value, not the unrounded
  // one Compute produced.
  if (!convert({{"Text1", &m.D1}, {"Text2", &m.Mk1}, {"Text5", &m.D2}, {"Text6", &m.Mk2}, {"Text9", &m.D4},
                {"Text10", &m.Mk3}}))
    return;
  // The bars are read for all rows first, so that a bad box changes nothing.
  std::array<Bars, 3> bars;
  // Diameter and count land in Bars d and n for rows 0–2: stem, heel root, toe root.
  if (!convertDouble({{"Text3", &bars[0].d}, {"Text4", &bars[0].n}, {"Text7", &bars[1].d}, {"Text8", &bars[1].n},
                      {"Text11", &bars[2].d}, {"Text12", &bars[2].n}}))
    return;
  std::array<CrackRow, 3> rows;
  if (!shell().compute([&] { rows = CheckSections(m, bars); }, this)) return;
  // The typed thicknesses and moments are committed only after the check succeeds.
  Globals() = m;
  const auto texts = Form4ResultTexts(rows);
  showTexts(BoxRange(13, texts.size()), texts);
}

}  // namespace drelmar
