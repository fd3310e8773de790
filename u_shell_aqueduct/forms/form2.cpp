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
    {"Text1", &Module1::R0, "槽壳内半径", "R{_o}  (m)", 0, 0},
    {"Text2", &Module1::t, " 槽壁厚", "t (m)", 1, 1, true, ""},
    {"Text3", &Module1::f, "直段高", "f (m)", 2, 2},
    {"Text4", &Module1::h, "圆心轴至横杆中心距离", "h (m)", 3, 3},
    {"Text5", &Module1::DesignDepth, "设计水深", "(m)", 4, 14},
    {"Text6", &Module1::CheckDepth, "校核水深", "", 5, 15},
    {"Text7", &Module1::t0, "槽底加厚段增加厚", "t{_o}  (m)", 6, 4},
    {"Text8", &Module1::d0, "槽底加厚段底宽", "d{_o}  (m)", 7, 5},
    {"Text9", &Module1::S0, "加厚段斜切线水平长", "S{_o}  (m)", 8, 6},
    {"Text10", &Module1::a, "顶梁宽", "a (m)", 9, 7},
    {"Text11", &Module1::b, "顶梁直段高", "b (m)", 10, 8},
    {"Text12", &Module1::c, "顶梁斜角段高", "c (m)", 11, 9},
    {"Text13", &Module1::BarHeight, "横杆截面高", "(m)", 12, 10},
    {"Text14", &Module1::BarWidth, "横杆截面宽", "(m)", 13, 11},
    {"Text15", &Module1::L1, "横杆间距", "L{_1}  (m)", 14, 16},
    {"Text16", &Module1::WalkwayWidth, "人行桥板宽", "(m)", 15, 12},
    {"Text17", &Module1::WalkwayThickness, "人行桥板厚", "(m)", 16, 13},
    {"Text19", &Module1::L0, "槽身计算跨度", "L{_o}  (m)", 18, 19},
    {"Text20", &Module1::L, "每跨槽身长", "L (m)", 17, 17},
    {"Text21", &Module1::Ln, "槽身净跨", "(m)", 19, 18},
    {"Text30", &Module1::KCheck, "校核水深时砼承载力安全系数", "K", 20, 21},
    {"Text18", &Module1::KDesign, "设计水深时砼承载力安全系数", "K", 21, 20},
};

// The longitudinal beam runs only when a grade was chosen; Form5's load step
// shows its results.
const suite::ComputePress<Module1, LongitudinalTrace> kPress{
    .inputs = &kInputs,
    .stem = kDataFileStem,
    .guard = ComputeGuardPasses,
    .compute =
        [](Module1& m) {
          PrepareCompute(m);
          return UShellLongitudinalBeam(m);
        },
    .then = [](suite::FormBase* f) { f->shell().showResults(QStringLiteral("Form5")); }};

class Form2 : public suite::FormBase {
 public:
  Form2() : suite::FormBase(QStringLiteral("基本资料")) {
    using suite::LabelStyle;
    body()->addWidget(suite::MakeLabel(this, QStringLiteral("基 本 资 料 表"), LabelStyle::TableTitle));
    body()->addWidget(suite::MakeInputRows(this, kInputs, 2));
    body()->addWidget(suite::MakeOptionRow(
        this, QStringLiteral("混 凝 土 强 度 等 级"),
        {{"Option1", "C20"}, {"Option2", "C25"}, {"Option3", "C30"}, {"Option5", "C35"}, {"Option4", "C40"}}));
    body()->addWidget(suite::MakeButtonRow(this, {{"Command5", "查看尺寸号图"}, {"Command3", "打印基本资料"}}));
    body()->addWidget(suite::MakeButtonRow(this, {{"Command1", "显示纵向计算成果"}}));

    Module1& g = Globals();
    onGradeOptions({"Option1", "Option2", "Option3", "Option5", "Option4"},
                   [&g](const suite::Grade& row) { suite::StoreGrade(g, row); });
    onClick("Command1", [this] { suite::Press(this, Globals(), kPress); });
    onClick("Command3", [this] { shell().print(this); });
    onClick("Command5", [this] { shell().show("Form4"); });
  }

  void load() override { suite::LoadRecord(this, Globals(), kInputs, kDataFileStem); }
};

}  // namespace

const suite::BoxTable<Module1>& UShellInputs() { return kInputs; }

suite::FormBase* MakeForm2() { return new Form2; }

}  // namespace tavolen
