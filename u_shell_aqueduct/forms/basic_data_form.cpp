/*
 * Builds Form2, the basic-data form, from kInputs: a table of 22 boxes, each tied to a Module1
 * field, a place in the saved record and a cell of the eleven-row input grid. The grade options
 * store the chosen grade's values into the program-wide record. Command1 runs kPress, whose guard
 * requires a chosen grade. Its compute calls PrepareCompute and then the longitudinal beam, and
 * Form5 then shows the results. load fills the form from the record under the same stem that the
 * press uses.
 */
#include <QHBoxLayout>

#include "calc/grades.h"
#include "shell/compute_press.h"
#include "shell/look.h"
#include "shell/shell.h"
#include "tavolen_form_classes.h"
#include "tavolen_forms.h"

namespace tavolen {
namespace {

// In the order of conversion, with the place in the record and the cell of
// the form's table (eleven rows, two boxes a row). The rows of the water
// depths, the cross-bar and the walkway show no symbol; the check water
// depth has no unit either.
const suite::BoxTable<Module1> kInputs = {
    {.box = "Text1", .target = &Module1::R0, .quantity = "槽壳内半径", .symbol = "R{_o}  (m)", .field = 0, .cell = 0},
    {.box = "Text2", .target = &Module1::t, .quantity = " 槽壁厚", .symbol = "t (m)",
     .field = 1, .cell = 1, .initial = ""},
    {.box = "Text3", .target = &Module1::f, .quantity = "直段高", .symbol = "f (m)", .field = 2, .cell = 2},
    {.box = "Text4", .target = &Module1::h, .quantity = "圆心轴至横杆中心距离", .symbol = "h (m)",
     .field = 3, .cell = 3},
    {.box = "Text5", .target = &Module1::DesignDepth, .quantity = "设计水深", .symbol = "(m)", .field = 4, .cell = 14},
    {.box = "Text6", .target = &Module1::CheckDepth, .quantity = "校核水深", .field = 5, .cell = 15},
    {.box = "Text7", .target = &Module1::t0, .quantity = "槽底加厚段增加厚", .symbol = "t{_o}  (m)",
     .field = 6, .cell = 4},
    {.box = "Text8", .target = &Module1::d0, .quantity = "槽底加厚段底宽", .symbol = "d{_o}  (m)",
     .field = 7, .cell = 5},
    {.box = "Text9", .target = &Module1::S0, .quantity = "加厚段斜切线水平长", .symbol = "S{_o}  (m)",
     .field = 8, .cell = 6},
    {.box = "Text10", .target = &Module1::a, .quantity = "顶梁宽", .symbol = "a (m)", .field = 9, .cell = 7},
    {.box = "Text11", .target = &Module1::b, .quantity = "顶梁直段高", .symbol = "b (m)", .field = 10, .cell = 8},
    {.box = "Text12", .target = &Module1::c, .quantity = "顶梁斜角段高", .symbol = "c (m)", .field = 11, .cell = 9},
    {.box = "Text13", .target = &Module1::BarHeight, .quantity = "横杆截面高", .symbol = "(m)",
     .field = 12, .cell = 10},
    {.box = "Text14", .target = &Module1::BarWidth, .quantity = "横杆截面宽", .symbol = "(m)", .field = 13, .cell = 11},
    {.box = "Text15", .target = &Module1::L1, .quantity = "横杆间距", .symbol = "L{_1}  (m)", .field = 14, .cell = 16},
    {.box = "Text16", .target = &Module1::WalkwayWidth, .quantity = "人行桥板宽", .symbol = "(m)",
     .field = 15, .cell = 12},
    {.box = "Text17", .target = &Module1::WalkwayThickness, .quantity = "人行桥板厚", .symbol = "(m)",
     .field = 16, .cell = 13},
    {.box = "Text19", .target = &Module1::L0, .quantity = "槽身计算跨度", .symbol = "L{_o}  (m)",
     .field = 18, .cell = 19},
    {.box = "Text20", .target = &Module1::L, .quantity = "每跨槽身长", .symbol = "L (m)", .field = 17, .cell = 17},
    {.box = "Text21", .target = &Module1::Ln, .quantity = "槽身净跨", .symbol = "(m)", .field = 19, .cell = 18},
    {.box = "Text30", .target = &Module1::KCheck, .quantity = "校核水深时砼承载力安全系数", .symbol = "K",
     .field = 20, .cell = 21},
    {.box = "Text18", .target = &Module1::KDesign, .quantity = "设计水深时砼承载力安全系数", .symbol = "K",
     .field = 21, .cell = 20},
};

// The longitudinal beam runs only when a grade was chosen; Form5's load step
// shows its results.
const suite::ComputePress<Module1, LongitudinalTrace> kPress{
    .inputs = &kInputs,
    .stem = kDataStem,
    .guard = ReadyToCompute,
    .compute =
        [](Module1& m) {
          // This must come first: it sets Rm, which the longitudinal beam reads, and copies
          // KDesign into KDesignCopy, which the later design-depth shell design reads.
          PrepareCompute(m);
          return UShellLongitudinalBeam(m);
        },
    .then = [](suite::FormBase* f) { f->shell().showResults(QStringLiteral("Form5")); }};

}  // namespace

// Other code reaches the same box table here, so the record layout is declared only once.
const suite::BoxTable<Module1>& BasicDataInputs() { return kInputs; }

BasicDataForm::BasicDataForm() : suite::FormBase(QStringLiteral("基本资料")) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("基 本 资 料 表"), LabelStyle::TableTitle));
  // Two boxes a row gives the eleven rows of the table; the cell numbers in kInputs place each box
  // within them.
  body()->addWidget(suite::MakeInputRows(this, kInputs, 2));
  // Option5 is C35 and Option4 is C40, so the option names do not run in grade order.
  body()->addWidget(suite::MakeOptionRow(
      this, QStringLiteral("混 凝 土 强 度 等 级"),
      {{"Option1", "C20"}, {"Option2", "C25"}, {"Option3", "C30"}, {"Option5", "C35"}, {"Option4", "C40"}}));
  body()->addWidget(suite::MakeButtonRow(this, {{"Command5", "查看尺寸号图"}, {"Command3", "打印基本资料"}}));
  body()->addWidget(suite::MakeButtonRow(this, {{"Command1", "显示纵向计算成果"}}));

  Module1& g = Globals();
  // The option names are listed in the same order as the option row above.
  onGradeOptions({"Option1", "Option2", "Option3", "Option5", "Option4"},
                 [&g](const suite::Grade& row) { suite::StoreGrade(g, row); });
  // Globals() is the record shared by every form, so the press writes the results where Form5 and
  // the later steps read them.
  onClick("Command1", [this] { suite::Press(this, Globals(), kPress); });
  onClick("Command3", [this] { shell().print(this); });
  onClick("Command5", [this] { shell().show("Form4"); });
}

void BasicDataForm::load() { suite::LoadRecord(this, Globals(), kInputs, kDataStem); }

}  // namespace tavolen
