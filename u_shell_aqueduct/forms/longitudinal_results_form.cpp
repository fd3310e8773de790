#include "calc/tavolen_design.h"
#include "shell/compute_press.h"
#include "shell/look.h"
#include "shell/shell.h"
#include "tavolen_form_classes.h"
#include "tavolen_forms.h"

namespace tavolen {
namespace {

// A row of a results table: caption, symbol, unit, the value of water
// depth k and its digits (S to 0.001, the others as stored), and the boxes
// of the upper (design water depth) and lower (check water depth) table.
struct Row {
  const char* caption;
  const char* symbol;
  QString unit;
  float (*value)(const Module1& m, int k);
  int digits;
  int upper, lower;
};
constexpr int kStored = suite::kAsStored;
// In the order of the tables, left pair then right pair; [sigma] alone.
const Row kRows[] = {
    {"槽壳截面对截面重心轴的惯性矩 ", "I", "(m⁴)", [](const Module1& m, int) { return m.SectionInertia; }, kStored, 1,
     22},
    {"计算截面重心轴以下面积对截面重心轴的面积矩 ", "S", "(m³)",
     [](const Module1& m, int) { return m.SectionFirstMoment; }, 3, 9, 18},
    {"跨中最大弯矩标准值 ", "M{_k} ", suite::kMomentUnit, [](const Module1& m, int k) { return m.MomentK[k]; }, kStored, 2, 23},
    {"跨中最大弯矩设计值 ", "M{_d} ", suite::kMomentUnit, [](const Module1& m, int k) { return m.MomentD[k]; }, kStored, 4, 25},
    {"跨中槽底最大拉应力", "σ", "(MPa)", [](const Module1& m, int k) { return m.BottomStress[k]; }, kStored, 3, 24},
    {"槽壳重心轴以下截面总拉力", "T", "(N)", [](const Module1& m, int k) { return m.TensionForce[k]; }, kStored, 5, 26},
    {"支座截面最大主拉应力", "P{_Z} ", "(MPa)", [](const Module1& m, int k) { return m.PrincipalTension[k]; }, kStored,
     7, 28},
    {"计算所需受拉钢筋面积", "A{_s} ", "(mm²)", [](const Module1& m, int k) { return m.TensionSteel[k]; }, kStored, 6,
     27},
    {"混凝土拉应力限制值 ", "[σ]", "(MPa)", [](const Module1& m, int) { return m.TensileLimit; }, kStored, 8, 29},
};

// The boxes of one table, water depth k, in the order they are filled.
std::vector<suite::ResultBox<Module1>> Boxes(int Row::*box, int k) {
  std::vector<suite::ResultBox<Module1>> boxes;
  for (int n : {0, 1, 2, 3, 4, 5, 7, 6, 8}) {
    const Row& r = kRows[n];
    boxes.push_back({suite::BoxName(r.*box), [v = r.value, k](const Module1& m) { return v(m, k); }, r.digits});
  }
  return boxes;
}

suite::LinedTable* ResultTable(suite::FormBase* form, int Row::*box) {
  auto* t = new suite::LinedTable(form, 0);
  for (int n = 0; n < 9; ++n) {
    const Row& r = kRows[n];
    const int row = n / 2, col = 4 * (n % 2);
    t->label(row, col, QString::fromUtf8(r.caption));
    t->label(row, col + 1, QString::fromUtf8(r.symbol));
    t->label(row, col + 2, r.unit);
    t->box(row, col + 3, suite::BoxName(r.*box), "");
  }
  return t;
}

}  // namespace

LongitudinalResultsForm::LongitudinalResultsForm() : suite::FormBase(QStringLiteral("纵向内力及钢筋计算成果")) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("槽身纵向设计水深计算成果表"), LabelStyle::TableTitle));
  body()->addWidget(ResultTable(this, &Row::upper));
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("槽身纵向校核水深计算成果表"), LabelStyle::TableTitle));
  body()->addWidget(ResultTable(this, &Row::lower));
  body()->addWidget(suite::MakeButtonRow(this, {{"Command1", "打印纵向计算成果"}, {"Command4", "显示横向计算成果"}}));
  onClick("Command1", [this] { shell().print(this); });
  onClick("Command4", [this] { transverse(); });
}

// The lower table first (check water depth), then the upper; nothing where
// the beam's results are not current.
void LongitudinalResultsForm::load() {
  if (!shell().resultsCurrent(this)) return;
  if (!suite::ShowResults(this, Boxes(&Row::lower, kCheckDepth), Globals())) return;
  suite::ShowResults(this, Boxes(&Row::upper, kDesignDepth), Globals());
}

// The force method, then the cross-bar; the force tables show them.
void LongitudinalResultsForm::transverse() {
  Module1& g = Globals();
  suite::ComputeAndShow<Module1, TransverseButtonTrace>(
      this, g, {.compute = ComputeTransverse, .then = [](suite::FormBase* f) { f->shell().show("Form3"); }});
}

}  // namespace tavolen
