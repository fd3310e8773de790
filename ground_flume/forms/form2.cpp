#include <QHBoxLayout>

#include "calc/flume_plain.h"
#include "calc/flume_records.h"
#include "calc/grades.h"
#include "pravik_form_classes.h"
#include "pravik_forms.h"
#include "shell/look.h"
#include "shell/shell.h"

namespace pravik {
namespace {

}  // namespace

Form2::Form2() : suite::FormBase(QStringLiteral("素混凝土矩形槽结构计算")) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("基 本 资 料 表"), LabelStyle::TableTitle));
  body()->addWidget(suite::MakeInputGrid(this,
                                         {{"Text1", "侧墙净高", "H  (m)"},
                                          {"Text2", "槽净宽 ", "B  (m)"},
                                          {"Text3", "墙  背填土高", "h  (m)", " ", {}, "0"},
                                          {"Text4", "墙背水深", "h  (m)", " ", {}, "1"},
                                          {"Text5", "墙前水深", "h  (m)", " ", {}, "2"},
                                          {"Text6", "土的内摩擦角", "", " ", "Label18"},
                                          {"Text7", "安全系数", "K"}},
                                         7));
  body()->addWidget(suite::MakeOptionRow(this, QStringLiteral("混凝土强度等级"),
                                         {{"Option1", "C15"}, {"Option2", "C20"}, {"Option3", "C25"}, {"Option4", "C30"}}));

  body()->addWidget(suite::MakeLabel(this, QStringLiteral("计 算 成 果 表 "), LabelStyle::TableTitle));
  auto* t = new suite::LinedTable(this, 2);
  t->labels(0, 0, {QStringLiteral("回填土弯矩"), QStringLiteral("(kN.m)")}, 1, 3);
  t->label(1, 0, QStringLiteral("水面上"));
  t->label(1, 1, QStringLiteral("水下矩形"));
  t->label(1, 2, QStringLiteral("水下三角形"));
  const char* moments[] = {"墙背水压弯矩", "墙前水压弯矩", "墙底截面弯矩", "底板端部截面弯矩", "底板跨中截面弯矩"};
  for (int i = 0; i < 5; ++i) t->labels(0, 3 + i, {QString::fromUtf8(moments[i]), QStringLiteral("(kN.m)")}, 2, 1);
  const char* thicknesses[] = {"墙底截面厚度", "底板截面厚度"};
  for (int i = 0; i < 2; ++i) {
    auto heading = t->labels(0, 8 + i, {QString::fromUtf8(thicknesses[i]), QStringLiteral("D (cm)")}, 2, 1);
    suite::AddMark(heading[1], 1, QString::number(i + 1), suite::MarkPlace::Subscript);
  }
  for (int i = 0; i < 10; ++i) t->box(2, i, suite::BoxName(8 + i), "");
  body()->addWidget(t);

  body()->addWidget(suite::MakeNotes(this, {},
                                     {QStringLiteral("说明：1.底板截面厚度按端部弯矩及跨中弯矩二者的大值计算。         "),
                                      QStringLiteral("说明：2.弯矩符号以使侧墙外侧及底板底面受拉为正。         "),
                                      QStringLiteral("说明：3.墙底及底板截面计算厚度小于 20 cm 时采用 20 cm。         ")},
                                     LabelStyle::Hint));

  body()->addWidget(suite::MakeButtonRow(this, {{"Command4", "查看结构尺寸符号示意图"},
                                                {"Command2", "显示计算成果"},
                                                {"Command1", "打印基本资料及计算成果"},
                                                {"Command3", "结 束 计 算"}}));

  onGradeOptions({"Option1", "Option2", "Option3", "Option4"},
                 [](const suite::Grade& row) { ChoosePlainGrade(Globals(), row); });
  onClick("Command4", [this] { shell().show("Form5"); });
  onClick("Command2", [this] { compute(); });
  onClick("Command1", [this] { shell().print(this); });
  onClick("Command3", [this] { shell().end(); });
}

void Form2::load() {
  findChild<QLabel*>("Label18")->setText(QStringLiteral("φ"));
  if (shell().projectFlag == 1.0f) return;
  auto fields = shell().readRecord(PlainStem, PlainFieldCount, this);
  if (!fields) return;  // reported; the boxes keep their starting text
  Module1& g = Globals();
  ReadFlumePlainData(g, *fields);
  const float values[] = {g.H, g.B, g.h0, g.h1, g.h2, g.phi, g.K};
  for (int i = 0; i < 7; ++i) setNumber(suite::BoxName(i + 1), values[i]);
}

void Form2::compute() {
  Module1 m = Globals();
  if (!convert({{"Text1", &m.H}, {"Text2", &m.B}, {"Text3", &m.h0}, {"Text4", &m.h1}, {"Text5", &m.h2},
                {"Text6", &m.phi}, {"Text7", &m.K}}))
    return;
  if (!shell().writeRecord(PlainStem, FlumePlainData(m), this)) return;
  Globals() = m;  // the boxes as saved are now in force
  bool computed = false;
  if (!shell().compute([&] { computed = ComputePlainRoute(m); }, this) || !computed) return;
  Globals() = m;
  auto texts = PlainResultTexts(m);
  showTexts(BoxRange(8, 10), texts);
}

}  // namespace pravik
