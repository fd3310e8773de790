#include "calc/tavolen_design.h"
#include "shell/compute_press.h"
#include "shell/look.h"
#include "shell/shell.h"
#include "tavolen_form_classes.h"
#include "tavolen_forms.h"

namespace tavolen {
namespace {

// A result's boxes: in the upper table (design water depth) and in the
// lower (check water depth).
struct DepthBoxes {
  int design, check;
  int of(int k) const { return k == kDesignDepth ? design : check; }
};

// A result of both tables: caption, symbol, unit, its value at water depth
// k and its digits (S to 0.001, the others as stored), and its boxes.
struct Result {
  const char* caption;
  const char* symbol;
  QString unit;
  float (*value)(const Module1& m, int k);
  int digits;
  DepthBoxes boxes;
};
constexpr int kStored = suite::kAsStored;
const Result kInertia{"槽壳截面对截面重心轴的惯性矩 ", "I", "(m⁴)",
                      [](const Module1& m, int) { return m.SectionInertia; }, kStored,
                      {.design = 1, .check = 22}};
const Result kFirstMoment{"计算截面重心轴以下面积对截面重心轴的面积矩 ", "S", "(m³)",
                          [](const Module1& m, int) { return m.SectionFirstMoment; }, 3,
                          {.design = 9, .check = 18}};
const Result kMomentK{"跨中最大弯矩标准值 ", "M{_k} ", suite::kMomentUnit,
                      [](const Module1& m, int k) { return m.MomentK[k]; }, kStored,
                      {.design = 2, .check = 23}};
const Result kMomentD{"跨中最大弯矩设计值 ", "M{_d} ", suite::kMomentUnit,
                      [](const Module1& m, int k) { return m.MomentD[k]; }, kStored,
                      {.design = 4, .check = 25}};
const Result kBottomStress{"跨中槽底最大拉应力", "σ", "(MPa)",
                           [](const Module1& m, int k) { return m.BottomStress[k]; }, kStored,
                           {.design = 3, .check = 24}};
const Result kTensionForce{"槽壳重心轴以下截面总拉力", "T", "(N)",
                           [](const Module1& m, int k) { return m.TensionForce[k]; }, kStored,
                           {.design = 5, .check = 26}};
const Result kPrincipalTension{"支座截面最大主拉应力", "P{_Z} ", "(MPa)",
                               [](const Module1& m, int k) { return m.PrincipalTension[k]; }, kStored,
                               {.design = 7, .check = 28}};
const Result kTensionSteel{"计算所需受拉钢筋面积", "A{_s} ", "(mm²)",
                           [](const Module1& m, int k) { return m.TensionSteel[k]; }, kStored,
                           {.design = 6, .check = 27}};
const Result kTensileLimit{"混凝土拉应力限制值 ", "[σ]", "(MPa)",
                           [](const Module1& m, int) { return m.TensileLimit; }, kStored,
                           {.design = 8, .check = 29}};

// The lines of each table: a result on the left and one on the right, [σ]
// alone on the last.
struct Line {
  const Result* left;
  const Result* right = nullptr;
};
const Line kLines[] = {{&kInertia, &kFirstMoment},
                       {&kMomentK, &kMomentD},
                       {&kBottomStress, &kTensionForce},
                       {&kPrincipalTension, &kTensionSteel},
                       {&kTensileLimit}};

// The order the load step fills a table in: the table's, but for the steel,
// whose boxes come before the principal tension's in number (Text6 before
// Text7, Text27 before Text28).
const Result* const kFillOrder[] = {&kInertia,      &kFirstMoment,  &kMomentK,          &kMomentD,     &kBottomStress,
                                    &kTensionForce, &kTensionSteel, &kPrincipalTension, &kTensileLimit};

// The boxes of the table of water depth k, in the order they are filled.
std::vector<suite::ResultBox<Module1>> Boxes(int k) {
  std::vector<suite::ResultBox<Module1>> boxes;
  for (const Result* r : kFillOrder)
    boxes.push_back(
        {suite::BoxName(r->boxes.of(k)), [v = r->value, k](const Module1& m) { return v(m, k); }, r->digits});
  return boxes;
}

// The table of water depth k: each result in four columns (caption, symbol,
// unit, box), the left one's from column 0, the right one's from column 4.
suite::LinedTable* ResultTable(suite::FormBase* form, int k) {
  auto* t = new suite::LinedTable(form, 0);
  const auto place = [t, k](const Result& r, int line, int col) {
    t->label(line, col, QString::fromUtf8(r.caption));
    t->label(line, col + 1, QString::fromUtf8(r.symbol));
    t->label(line, col + 2, r.unit);
    t->box(line, col + 3, suite::BoxName(r.boxes.of(k)), "");
  };
  int line = 0;
  for (const Line& l : kLines) {
    place(*l.left, line, 0);
    if (l.right) place(*l.right, line, 4);
    ++line;
  }
  return t;
}

}  // namespace

LongitudinalResultsForm::LongitudinalResultsForm() : suite::FormBase(QStringLiteral("纵向内力及钢筋计算成果")) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("槽身纵向设计水深计算成果表"), LabelStyle::TableTitle));
  body()->addWidget(ResultTable(this, kDesignDepth));
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("槽身纵向校核水深计算成果表"), LabelStyle::TableTitle));
  body()->addWidget(ResultTable(this, kCheckDepth));
  body()->addWidget(suite::MakeButtonRow(this, {{"Command1", "打印纵向计算成果"}, {"Command4", "显示横向计算成果"}}));
  onClick("Command1", [this] { shell().print(this); });
  onClick("Command4", [this] { transverse(); });
}

// The lower table first (check water depth), then the upper; nothing where
// the beam's results are not current.
void LongitudinalResultsForm::load() {
  if (!shell().resultsCurrent(this)) return;
  if (!suite::ShowResults(this, Boxes(kCheckDepth), Globals())) return;
  suite::ShowResults(this, Boxes(kDesignDepth), Globals());
}

// The force method, then the cross-bar; the force tables show them.
void LongitudinalResultsForm::transverse() {
  Module1& g = Globals();
  suite::ComputeAndShow<Module1, TransverseButtonTrace>(
      this, g, {.compute = ComputeTransverse, .then = [](suite::FormBase* f) { f->shell().show("Form3"); }});
}

}  // namespace tavolen
