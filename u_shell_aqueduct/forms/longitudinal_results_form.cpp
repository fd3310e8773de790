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
  const char *design, *check;
  QString of(int k) const { return QString::fromUtf8(k == kDesignDepth ? design : check); }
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
                      {.design = "Text1", .check = "Text22"}};
const Result kFirstMoment{"计算截面重心轴以下面积对截面重心轴的面积矩 ", "S", "(m³)",
                          [](const Module1& m, int) { return m.SectionFirstMoment; }, 3,
                          {.design = "Text9", .check = "Text18"}};
const Result kMomentK{"跨中最大弯矩标准值 ", "M{_k} ", suite::kMomentUnit,
                      [](const Module1& m, int k) { return m.MomentK[k]; }, kStored,
                      {.design = "Text2", .check = "Text23"}};
const Result kMomentD{"跨中最大弯矩设计值 ", "M{_d} ", suite::kMomentUnit,
                      [](const Module1& m, int k) { return m.MomentD[k]; }, kStored,
                      {.design = "Text4", .check = "Text25"}};
const Result kBottomStress{"跨中槽底最大拉应力", "σ", "(MPa)",
                           [](const Module1& m, int k) { return m.BottomStress[k]; }, kStored,
                           {.design = "Text3", .check = "Text24"}};
const Result kTensionForce{"槽壳重心轴以下截面总拉力", "T", "(N)",
                           [](const Module1& m, int k) { return m.TensionForce[k]; }, kStored,
                           {.design = "Text5", .check = "Text26"}};
const Result kPrincipalTension{"支座截面最大主拉应力", "P{_Z} ", "(MPa)",
                               [](const Module1& m, int k) { return m.PrincipalTension[k]; }, kStored,
                               {.design = "Text7", .check = "Text28"}};
const Result kTensionSteel{"计算所需受拉钢筋面积", "A{_s} ", "(mm²)",
                           [](const Module1& m, int k) { return m.TensionSteel[k]; }, kStored,
                           {.design = "Text6", .check = "Text27"}};
const Result kTensileLimit{"混凝土拉应力限制值 ", "[σ]", "(MPa)",
                           [](const Module1& m, int) { return m.TensileLimit; }, kStored,
                           {.design = "Text8", .check = "Text29"}};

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

// The boxes of the table of water depth k, line by line, left then right.
std::vector<suite::ResultBox<Module1>> Boxes(int k) {
  std::vector<suite::ResultBox<Module1>> boxes;
  const auto add = [&boxes, k](const Result& r) {
    boxes.push_back({r.boxes.of(k), [v = r.value, k](const Module1& m) { return v(m, k); }, r.digits});
  };
  for (const Line& l : kLines) {
    add(*l.left);
    if (l.right) add(*l.right);
  }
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
    t->box(line, col + 3, r.boxes.of(k), "");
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
