/*
 * Builds the plain-concrete form with its results table laid out at fixed column indexes. The
 * compute button hands a press to suite::Press. The press carries the seven-box input table, the
 * plain record stem, the PlainRouteReady guard and ComputePlainRoute, and kResults reads the ten
 * values back from the Module1 the compute returns. Grade options write the plain grade into the
 * program-wide values.
 */
#include <QHBoxLayout>
#include <algorithm>

#include "calc/flume_plain.h"
#include "calc/grades.h"
#include "pravik_form_classes.h"
#include "pravik_forms.h"
#include "shell/compute_press.h"
#include "shell/look.h"
#include "shell/shell.h"

namespace pravik {
namespace {

// Each .field is the member's position in the plain record, in the order H, B, h0, h1, h2, phi, K.
const suite::BoxTable<Module1> kInputs = {
    {.box = "Text1", .target = &Module1::H, .quantity = "侧墙净高", .symbol = "H  (m)", .field = 0},
    {.box = "Text2", .target = &Module1::B, .quantity = "槽净宽 ", .symbol = "B  (m)", .field = 1},
    {.box = "Text3", .target = &Module1::h0, .quantity = "墙  背\n填土高", .symbol = "h{_0}   (m)", .field = 2},
    {.box = "Text4", .target = &Module1::h1, .quantity = "墙背水深", .symbol = "h{_1}   (m)", .field = 3},
    {.box = "Text5", .target = &Module1::h2, .quantity = "墙前水深", .symbol = "h{_2}   (m)", .field = 4},
    {.box = "Text6", .target = &Module1::phi, .quantity = "土的内摩擦角", .symbol = "φ",
     .field = 5, .symbolLabel = "Label18"},
    {.box = "Text7", .target = &Module1::K, .quantity = "安全系数", .symbol = "K", .field = 6},
};

// A required thickness below 20 cm shows as 20: the drawings take 20 cm
// (the third note under the table), while the computation goes on with the
// thickness it found.
constexpr float kLeastDrawnThickness = 20.0f;  // cm

// E1, E2, E3, Mwb, the inside-water moment shown negative, Mw, Me, Mm, and
// the thicknesses.
const std::vector<suite::ResultBox<Module1>> kResults = {
    {"Text8", [](const Module1& m) { return m.E1; }, 2},
    {"Text9", [](const Module1& m) { return m.E2; }, 2},
    {"Text10", [](const Module1& m) { return m.E3; }, 2},
    {"Text11", [](const Module1& m) { return m.Mwb; }, 2},
    {"Text12", [](const Module1& m) { return m.Mwi; }, 2, suite::Rounding::Turned},
    {"Text13", [](const Module1& m) { return m.Mw; }, 2},
    {"Text14", [](const Module1& m) { return m.Me; }, 2},
    {"Text15", [](const Module1& m) { return m.Mm; }, 2},
    {"Text16", [](const Module1& m) { return std::max(m.D1, kLeastDrawnThickness); }, 2},
    {"Text17", [](const Module1& m) { return std::max(m.D2, kLeastDrawnThickness); }, 2}};

// The compute returns the Module1 it worked on. Each result lambda in kResults reads from that
// value.
const suite::ComputePress<Module1, Module1> kPress{.inputs = &kInputs,
                                                   .stem = PlainStem,
                                                   .guard = PlainRouteReady,
                                                   .compute =
                                                       [](Module1& m) {
                                                         ComputePlainRoute(m);
                                                         return m;
                                                       },
                                                   .results = kResults};

}  // namespace

// Expose this form's tables to other code that needs the same boxes.
const suite::BoxTable<Module1>& PlainInputs() { return kInputs; }
const std::vector<suite::ResultBox<Module1>>& PlainResults() { return kResults; }

Form2::Form2() : suite::FormBase(QStringLiteral("素混凝土矩形槽结构计算")) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("基 本 资 料 表"), LabelStyle::TableTitle));
  body()->addWidget(suite::MakeInputGrid(this, kInputs, 7));
  body()->addWidget(suite::MakeOptionRow(this, QStringLiteral("混凝土强度等级"),
                                         {{"Option1", "C15"}, {"Option2", "C20"}, {"Option3", "C25"}, {"Option4", "C30"}}));

  body()->addWidget(suite::MakeLabel(this, QStringLiteral("计 算 成 果 表 "), LabelStyle::TableTitle));
  auto* t = new suite::LinedTable(this, 2);
  // The backfill heading spans the three backfill columns, 0 to 2. Their own names go in row 1
  // below it.
  t->labels(0, 0, {QStringLiteral("回填土弯矩"), QStringLiteral("(kN.m)")}, 1, 3);
  t->label(1, 0, QStringLiteral("水面上"));
  t->label(1, 1, QStringLiteral("水下矩形"));
  t->label(1, 2, QStringLiteral("水下三角形"));
  const char* moments[] = {"墙背水压弯矩", "墙前水压弯矩", "墙底截面弯矩", "底板端部截面弯矩", "底板跨中截面弯矩"};
  // The five moment columns occupy 3 to 7. Each heading and its unit fill rows 0 and 1.
  for (int i = 0; i < 5; ++i) t->labels(0, 3 + i, {QString::fromUtf8(moments[i]), QStringLiteral("(kN.m)")}, 2, 1);
  const char* thicknesses[] = {"墙底截面厚度", "底板截面厚度"};
  // The thicknesses take columns 8 and 9. i + 1 gives the subscripts 1 and 2 of D.
  for (int i = 0; i < 2; ++i)
    t->labels(0, 8 + i, {QString::fromUtf8(thicknesses[i]), QStringLiteral("D{_%1}  (cm)").arg(i + 1)}, 2, 1);
  // Row 2 takes boxes 8 to 17 in column order, the order of kResults: column 0 shows E1 and column
  // 9 shows D2 at its drawn minimum.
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

  // The grade is written at once, so the guard sees whichever option was clicked last.
  onGradeOptions({"Option1", "Option2", "Option3", "Option4"},
                 [](const suite::Grade& row) { ChoosePlainGrade(Globals(), row); });
  onClick("Command4", [this] { shell().show("Form5"); });
  onClick("Command2", [this] { suite::Press(this, Globals(), kPress); });
  onClick("Command1", [this] { shell().print(this); });
  onClick("Command3", [this] { shell().end(); });
}

// Fills the input boxes from the record named by PlainStem.
void Form2::load() { suite::LoadRecord(this, Globals(), kInputs, PlainStem); }

}  // namespace pravik
