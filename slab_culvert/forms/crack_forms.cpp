#include <QHBoxLayout>

#include "quendal_form_classes.h"
#include "quendal_forms.h"
#include "shell/look.h"
#include "shell/shell.h"

namespace quendal {
namespace {

const CrackSection kSlab{"盖  板  截  面 ", "2", 1, 13};
const CrackSection kWallBottom{"侧 墙 底 部 截 面 ", "3", 5, 16};
const CrackSection kWallSpan{"侧 墙 跨 间 截 面 ", "3", 9, 19};
const CrackSection kFloorEnd{"底 板 端 部 截 面 ", "1", 5, 16};
const CrackSection kFloorMid{"底 板 跨 中 截 面 ", "1", 9, 19};

QString Plain(const char* heading) { return QString::fromUtf8(heading).simplified().remove(' '); }

}  // namespace

Bars BarsFrom(const suite::FormBase& form, const QString& diameterBox, const QString& countBox,
              const QString& section) {
  Bars b;
  b.diameter = suite::TextField{form.box(diameterBox)->text().toStdString()};
  b.count = suite::TextField{form.box(countBox)->text().toStdString()};
  b.diameterBox = QStringLiteral("%1 受拉钢筋直径（%2）").arg(section, diameterBox).toStdString();
  b.countBox = QStringLiteral("%1 受拉钢筋根数（%2）").arg(section, countBox).toStdString();
  return b;
}

void CrackForm::buildTables(const QString& inputTitle, const QString& resultTitle,
                            const std::vector<CrackSection>& sections) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, inputTitle, LabelStyle::TableTitle));
  auto* upper = new suite::LinedTable(this, 3);
  for (size_t g = 0; g < sections.size(); ++g) {
    const CrackSection& s = sections[g];
    const int c = static_cast<int>(g) * 4;
    const QString name = Plain(s.heading);
    upper->label(0, c, QString::fromUtf8(s.heading), 1, 4);
    upper->label(1, c, QStringLiteral("截面厚度"));
    upper->label(2, c, QStringLiteral("d<sub>%1</sub><br>(cm)").arg(QString::fromUtf8(s.subscript)));
    upper->label(1, c + 1, QStringLiteral("弯  矩标准值"));
    upper->label(2, c + 1, QStringLiteral("(kN.m)"));
    upper->label(1, c + 2, QStringLiteral("受拉钢筋"), 1, 2);
    upper->label(2, c + 2, QStringLiteral("直径\n(cm)"));
    upper->label(2, c + 3, QStringLiteral("根数"));
    upper->box(3, c, suite::BoxName(s.firstInput));
    upper->box(3, c + 1, suite::BoxName(s.firstInput + 1));
    upper->box(3, c + 2, suite::BoxName(s.firstInput + 2), "");
    upper->box(3, c + 3, suite::BoxName(s.firstInput + 3), "");
    describeBox(suite::BoxName(s.firstInput), QStringLiteral("%1 截面厚度 d%2 (cm)").arg(name, QString::fromUtf8(s.subscript)));
    describeBox(suite::BoxName(s.firstInput + 1), QStringLiteral("%1 弯矩标准值").arg(name));
  }
  body()->addWidget(upper);
  // The compute button sits between the bars typed above and the results below.
  body()->addWidget(suite::MakeButtonRow(this, {{"Command2", "显示计算成果"}}));

  body()->addWidget(suite::MakeLabel(this, resultTitle, LabelStyle::TableTitle));
  auto* lower = new suite::LinedTable(this, 2);
  for (size_t g = 0; g < sections.size(); ++g) {
    const CrackSection& s = sections[g];
    const int c = static_cast<int>(g) * 3;
    lower->label(0, c, QString::fromUtf8(s.heading), 1, 3);
    lower->label(1, c, QStringLiteral("受拉钢筋应力<br>σ<sub>sk</sub> (MPa)"));
    lower->label(1, c + 1, QStringLiteral("截面边缘计算拉应力\nσ (MPa)"));
    lower->label(1, c + 2, QStringLiteral("计算最大裂缝宽度\nω (mm)"));
    for (int k = 0; k < 3; ++k) lower->box(2, c + k, suite::BoxName(s.firstResult + k), "");
  }
  const int width = static_cast<int>(sections.size()) * 3;
  lower->label(3, 0, QStringLiteral("混凝土拉应力限制值"), 1, 2);
  lower->label(3, 2, QStringLiteral("[σ]"));
  lower->box(3, 3, "Text22", "");
  lower->label(3, 4, QStringLiteral("MPa"), 1, width - 4);
  body()->addWidget(lower);
}

void CrackForm::showRow(const CrackSection& s, const CrackRow& r) {
  setRounded(suite::BoxName(s.firstResult), r.sigmaSk, 1);
  setRounded(suite::BoxName(s.firstResult + 1), r.sigmaCt, 3);
  setRounded(suite::BoxName(s.firstResult + 2), r.w, 3);
}

Form4::Form4() : CrackForm(QStringLiteral("钢筋砼盖板涵洞盖板及侧墙抗裂计算成果")) {
  buildTables(QStringLiteral("盖板及侧墙基本资料表"), QStringLiteral("盖板及侧墙抗裂及裂缝宽度计算成果表 "),
              {kSlab, kWallBottom, kWallSpan});
  body()->addWidget(suite::MakeNotes(
      this, {},
      {QStringLiteral("说明： 1. 按限裂控制时，计算最大裂缝宽度值应小于允许值， 盖板涵洞所处的"),
       QStringLiteral("         环境为二类，二类环境的允许最大裂缝宽度为 0.3mm。"),
       QStringLiteral("      2. 按抗裂控制时，要求截面边缘计算拉应力值小于混凝土拉应力限制值。")},
      suite::LabelStyle::Hint));
  body()->addWidget(
      suite::MakeButtonRow(this, {{"Command1", "打印基本资料及计算成果"}, {"Command3", "底板抗裂及裂缝宽度验算"}}));
  onClick("Command2", [this] { compute(); });
  onClick("Command1", [this] { shell().print(this); });
  onClick("Command3", [this] { shell().show("Form5"); });
}

void Form4::load() {
  const Module1& g = Globals();
  setNumber("Text1", g.d2);
  setRounded("Text2", g.SlabMomentK, 2);
  setNumber("Text5", g.d3);
  setRounded("Text6", g.WallBottomMomentK, 2);
  setNumber("Text9", g.d3);
  setRounded("Text10", g.WallSpanMomentK, 2);
}

void Form4::compute() {
  Module1 m = Globals();
  // Both wall rows use the thickness of the wall-span row: it is read last.
  if (!convert({{"Text1", &m.d2}, {"Text2", &m.SlabMomentK}, {"Text5", &m.d3}, {"Text6", &m.WallBottomMomentK},
                {"Text9", &m.d3}, {"Text10", &m.WallSpanMomentK}}))
    return;
  const Bars slab = BarsFrom(*this, "Text3", "Text4", Plain(kSlab.heading));
  const Bars bottom = BarsFrom(*this, "Text7", "Text8", Plain(kWallBottom.heading));
  const Bars span = BarsFrom(*this, "Text11", "Text12", Plain(kWallSpan.heading));
  SlabAndWallCracks r;
  if (!shell().compute([&] { r = CheckSlabAndWalls(m, slab, bottom, span); }, this)) return;
  Globals() = m;
  showRow(kSlab, r.slab);
  showRow(kWallBottom, r.wallBottom);
  showRow(kWallSpan, r.wallSpan);
  setNumber("Text22", r.limit);
}

Form5::Form5() : CrackForm(QStringLiteral("钢筋混凝土盖板涵洞底板抗裂计算成果")) {
  buildTables(QStringLiteral("底板基本资料表"), QStringLiteral("底板抗裂及裂缝宽度计算成果表 "),
              {kFloorEnd, kFloorMid});
  body()->addWidget(suite::MakeNotes(
      this, {},
      {QStringLiteral("说明：1. 按限裂控制时，计算最大裂缝宽度值应小于允许值， 盖板涵洞"),
       QStringLiteral("         所处环境为二类，二类环境的允许最大裂缝宽度为 0.3mm。"),
       QStringLiteral("    2. 按抗裂控制时，要求截面边缘计算拉应力值小于砼拉应力限制值。")},
      suite::LabelStyle::Hint));
  body()->addWidget(
      suite::MakeButtonRow(this, {{"Command1", "打印基本资料及计算成果"}, {"Command3", "结 束 计 算"}}));
  onClick("Command2", [this] { compute(); });
  onClick("Command1", [this] { shell().print(this); });
  onClick("Command3", [this] { shell().end(); });
}

void Form5::load() {
  const Module1& g = Globals();
  setNumber("Text5", g.d1);
  setRounded("Text6", g.FloorEndMomentK, 2);
  setNumber("Text9", g.d1);
  setRounded("Text10", g.FloorMidMomentK, 2);
}

void Form5::compute() {
  Module1 m = Globals();
  if (!convert({{"Text5", &m.d1}, {"Text6", &m.FloorEndMomentK}, {"Text9", &m.d1}, {"Text10", &m.FloorMidMomentK}}))
    return;
  const Bars end = BarsFrom(*this, "Text7", "Text8", Plain(kFloorEnd.heading));
  const Bars mid = BarsFrom(*this, "Text11", "Text12", Plain(kFloorMid.heading));
  FloorCracks r;
  if (!shell().compute([&] { r = CheckFloor(m, end, mid); }, this)) return;
  Globals() = m;
  showRow(kFloorEnd, r.floorEnd);
  showRow(kFloorMid, r.floorMid);
  setNumber("Text22", r.limit);
}

}  // namespace quendal
