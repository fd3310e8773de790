/*
 * Builds the reinforced form with its layout written out by hand, and runs its own load and
 * compute. load reads the nine-field record into the program-wide values and echoes them into
 * boxes 1 to 9. compute works on a copy of the program-wide values. It converts the boxes, writes
 * the record, and commits the copy. Then it runs the computation under shell().compute, commits
 * again, and fills the seven result boxes 10 to 16.
 */
#include <QHBoxLayout>
#include <utility>

#include "calc/flume_rc.h"
#include "calc/flume_records.h"
#include "calc/grades.h"
#include "pravik_form_classes.h"
#include "pravik_forms.h"
#include "shell/look.h"
#include "shell/shell.h"

namespace pravik {
namespace {

}  // namespace

Form3::Form3() : suite::FormBase(QStringLiteral("钢筋混凝土矩形槽承载力计算")) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("基 本 资 料 表"), LabelStyle::TableTitle));
  // Listed in screen order, so each thickness sits beside a length. The record order lives in
  // compute's convert list and in load's values array.
  body()->addWidget(suite::MakeInputGrid(this,
                                         {{"Text1", "侧墙净高", "H  (m)"},
                                          {"Text8", "墙底截面厚度", "D (cm)", " ", {}, "1"},
                                          {"Text2", "槽身净宽 ", "B  (m)"},
                                          {"Text9", "底板截面厚度", "D (cm)", " ", {}, "2"},
                                          {"Text3", "墙  背填土高", "h  (m)", " ", {}, "0"},
                                          {"Text4", "墙背水深", "h  (m)", " ", {}, "1"},
                                          {"Text5", "墙前水深", "h  (m)", " ", {}, "2"},
                                          {"Text6", "土的内摩擦角", "", " ", "Label18"},
                                          {"Text7", "安全系数", "K"}},
                                         9));
  body()->addWidget(suite::MakeOptionRow(this, QStringLiteral("混凝土强度等级"),
                                         {{"Option1", "C15"}, {"Option2", "C20"}, {"Option3", "C25"}, {"Option4", "C30"}}));

  body()->addWidget(suite::MakeLabel(this, QStringLiteral("正截面承载力计算成果表 "), LabelStyle::TableTitle));
  auto* t = new suite::LinedTable(this, 2);
  // The wall name spans result columns 0 to 2 and the floor name columns 3 to 6.
  t->label(0, 0, QStringLiteral("墙  底  截  面 "), 1, 3);
  t->label(0, 3, QStringLiteral("底  板  截  面 "), 1, 4);
  const std::pair<const char*, const char*> headings[] = {
      {"弯  矩设计值", "(kN.m)"},    {"受 拉钢 筋", "(cm²)"},       {"计  算配筋率", "(%)"},
      {"端部弯矩设计值", "(kN.m)"}, {"跨中弯矩设计值", "(kN.m)"}, {"受 拉钢 筋", "(cm²)"},
      {"计  算配筋率", "(%)"}};
  // Each column takes its heading pair in row 1 and its box in row 2. Column i gets box 10 + i, so
  // the wall's moment is in Text10 and the floor's ratio in Text16.
  for (int i = 0; i < 7; ++i) {
    t->labels(1, i, {QString::fromUtf8(headings[i].first), QString::fromUtf8(headings[i].second)});
    t->box(2, i, suite::BoxName(10 + i), "");
  }
  body()->addWidget(t);

  body()->addWidget(suite::MakeNotes(
      this, {},
      {QStringLiteral("说明：1.底板截面按端部弯矩及跨中弯矩二者的大值计算。         "),
       QStringLiteral("     2.弯矩符号以使侧墙外侧及底板底面受拉为正。         "),
       QStringLiteral("     3.计算中采用钢筋种类为 HRB335 级钢筋。"),
       QStringLiteral("     4.计算中采用受压钢筋面积为 0；受拉钢筋中心至截面近边的距离采用 5cm。"),
       QStringLiteral("     5.最小配筋率为 0.15%，当计算配筋率小于0.15% 时，受拉钢筋按最小配筋率"),
       QStringLiteral("       0.15%计算。"),
       QStringLiteral("     6.如计算配筋率小于最小配筋率，表明拟定的截面厚度偏大，宜适当减小截面厚"),
       QStringLiteral("       度重新计算，否则不够经济合理。")},
      LabelStyle::Hint));

  body()->addWidget(suite::MakeButtonRow(this, {{"Command5", "查看结构尺寸符号示意图"},
                                                {"Command2", "显示计算成果"},
                                                {"Command1", "打印基本资料及计算成果"},
                                                {"Command4", "抗裂及裂缝宽度验算"}}));

  onGradeOptions({"Option1", "Option2", "Option3", "Option4"},
                 [](const suite::Grade& row) { ChooseReinforcedGrade(Globals(), row); });
  onClick("Command5", [this] { shell().show("Form5"); });
  onClick("Command2", [this] { compute(); });
  onClick("Command1", [this] { shell().print(this); });
  onClick("Command4", [this] { shell().show("Form4"); });
}

void Form3::load() {
  // Sets the phi symbol again on every load, whether or not a record is read.
  findChild<QLabel*>("Label18")->setText(QStringLiteral("φ"));
  // With projectFlag at 1.0 no record is read, and the boxes keep their text.
  if (shell().projectFlag == 1.0f) return;
  auto fields = shell().readRecord(RcStem, RcFieldCount, this);
  if (!fields) return;  // reported; the boxes keep their starting text
  Module1& g = Globals();
  // The record fields go into the program-wide values before the boxes show them.
  ReadFlumeRcData(g, *fields);
  // Record order. values[7] (D1) and values[8] (D2) go to boxes 8 and 9, the boxes compute reads
  // them from.
  const float values[] = {g.H, g.B, g.h0, g.h1, g.h2, g.phi, g.K, g.D1, g.D2};
  for (int i = 0; i < 9; ++i) setNumber(suite::BoxName(i + 1), values[i]);
}

void Form3::compute() {
  // Works on a copy, so a failed conversion or record write leaves the program-wide values as they
  // were.
  Module1 m = Globals();
  if (!convert({{"Text1", &m.H}, {"Text2", &m.B}, {"Text3", &m.h0}, {"Text4", &m.h1}, {"Text5", &m.h2},
                {"Text6", &m.phi}, {"Text7", &m.K}, {"Text8", &m.D1}, {"Text9", &m.D2}}))
    return;
  // The record is written before anything is committed. A failed write stops the press with
  // nothing changed.
  if (!shell().writeRecord(RcStem, FlumeRcData(m), this)) return;
  Globals() = m;  // the boxes as saved are now in force
  std::optional<ReinforcedDesign> design;
  // Returns on a failure reported by the shell or on an empty design. The program-wide values then
  // keep the inputs committed above, but nothing the computation wrote into m.
  if (!shell().compute([&] { design = ComputeReinforcedRoute(m); }, this) || !design) return;
  // The second copy carries whatever the computation stored in m into the program-wide values,
  // where the crack form reads them.
  Globals() = m;
  auto texts = ReinforcedResultTexts(*design);
  // The seven texts fill boxes 10 to 16 in the column order of the table.
  showTexts(BoxRange(10, 7), texts);
}

}  // namespace pravik
