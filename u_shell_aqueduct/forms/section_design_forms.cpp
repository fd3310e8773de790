#include <array>
#include <functional>

#include "calc/tavolen_design.h"
#include "shell/compute_press.h"
#include "shell/look.h"
#include "shell/shell.h"
#include "tavolen_form_classes.h"
#include "tavolen_forms.h"

namespace tavolen {
namespace {

// The boxes of a section row: Md, Nd, As, rho, Mk, Nk, sigma, [sigma].
struct SectionBoxes {
  const char* angle;
  std::array<int, 8> box;
};
// Slots 1..4: 15, 30, 75 and 90 degrees.
const SectionBoxes kSections[] = {{"15°", {1, 4, 7, 10, 13, 16, 19, 22}},
                                  {"30°", {25, 26, 27, 28, 29, 30, 31, 32}},
                                  {"75°", {2, 5, 8, 11, 14, 17, 20, 23}},
                                  {"90°", {3, 6, 9, 12, 15, 18, 21, 24}}};

// The rows of water depth k: the forces and the edge stress to 0.001, the
// steel to 0.1 mm2, the ratio and the limit as stored.
std::vector<suite::ResultBox<Module1>> Results(int k) {
  using Value = std::function<double(const Module1&)>;
  std::vector<suite::ResultBox<Module1>> boxes;
  for (int slot = 1; slot <= 4; ++slot) {
    const int j = kControlSection[slot];
    const std::pair<Value, int> values[] = {
        {[k, j](const Module1& m) { return m.MomentGridD.at(k, kMomentSum, j); }, 3},
        {[k, j](const Module1& m) { return m.AxialGridD.at(k, kAxialSum, j); }, 3},
        {[slot](const Module1& m) { return m.SectionSteelArea[slot]; }, 1},
        {[slot](const Module1& m) { return m.SectionSteelRatio[slot]; }, suite::kAsStored},
        {[k, j](const Module1& m) { return m.MomentGridK.at(k, kMomentSum, j); }, 3},
        {[k, j](const Module1& m) { return m.AxialGridK.at(k, kAxialSum, j); }, 3},
        {[slot](const Module1& m) { return m.SectionEdgeStress[slot]; }, 3},
        {[](const Module1& m) { return m.TensileLimit; }, suite::kAsStored}};
    for (size_t n = 0; n < 8; ++n)
      boxes.push_back({suite::BoxName(kSections[slot - 1].box[n]), values[n].first, values[n].second});
  }
  return boxes;
}

// One of the two tables: the section column, then four columns of boxes
// (`first` is the index of the first in a section's eight).
suite::LinedTable* SectionTable(suite::FormBase* form, const std::vector<std::vector<QString>>& heads, int first) {
  auto* t = new suite::LinedTable(form, 1);
  t->label(0, 0, QStringLiteral("截  面"));
  for (int c = 0; c < 4; ++c) t->labels(0, c + 1, heads[c]);
  for (int r = 0; r < 4; ++r) {
    t->label(r + 1, 0, QString::fromUtf8(kSections[r].angle));
    for (int c = 0; c < 4; ++c) t->box(r + 1, c + 1, suite::BoxName(kSections[r].box[first + c]), "");
  }
  return t;
}

struct Page {
  const char* caption;
  const char* depth;  // "校核水深" or "设计水深"
  int k;
  const char* nextCaption;
};

class ShellForm : public suite::FormBase {
 public:
  explicit ShellForm(const Page& page) : suite::FormBase(QString::fromUtf8(page.caption)), k_(page.k) {
    using suite::LabelStyle;
    const QString depth = QString::fromUtf8(page.depth);
    body()->addWidget(
        suite::MakeLabel(this, QStringLiteral("横向各截面承载力计算成果表（%1） ").arg(depth), LabelStyle::TableTitle));
    body()->addWidget(SectionTable(this,
                                   {{QStringLiteral("弯  矩\n设计值"), QStringLiteral("(kN.m)")},
                                    {QStringLiteral("轴向力\n设计值"), QStringLiteral("(kN)")},
                                    {QStringLiteral("受拉钢筋"), QStringLiteral("(mm²)")},
                                    {QStringLiteral("计  算\n配筋率"), QStringLiteral("(%)")}},
                                   0),
                      0, Qt::AlignHCenter);
    body()->addWidget(
        suite::MakeLabel(this, QStringLiteral("横向各截面抗裂计算成果表（%1）").arg(depth), LabelStyle::TableTitle));
    body()->addWidget(
        SectionTable(this,
                     {{QStringLiteral("弯  矩\n标准值"), QStringLiteral("(kN.m)")},
                      {QStringLiteral("轴向力\n标准值"), QStringLiteral("(kN)")},
                      {QStringLiteral("截面边缘计算拉应力"), QStringLiteral("σ"), QStringLiteral("(MPa)")},
                      {QStringLiteral("混凝土拉应力限制值"), QStringLiteral("[σ]"), QStringLiteral("(MPa)")}},
                     4),
        0, Qt::AlignHCenter);
    body()->addWidget(suite::MakeNotes(this,
                                       {QStringLiteral("说明：  1. 弯矩符号以使外侧受拉为正；轴力符号以压力为正；"),
                                        QStringLiteral("       2. 要求截面边缘计算拉应力值小于混凝土拉应力限制值。")},
                                       {.style = LabelStyle::Hint}));
    body()->addWidget(suite::MakeButtonRow(
        this, {{"Command1", "打印横向钢筋混凝土结构计算成果"}, {"Command2", QString::fromUtf8(page.nextCaption)}}));
    onClick("Command1", [this] { shell().print(this); });
  }

  // The four sections are designed and checked as the page opens; a fault
  // keeps none of it and leaves the boxes empty.
  void load() override {
    Module1& g = Globals();
    const int k = k_;
    suite::ComputeAndShow<Module1, Module1>(this, g,
                                            {.compute =
                                                 [k](Module1& m) {
                                                   ShellSectionDesign(m, k);
                                                   return m;
                                                 },
                                             .results = Results(k)});
  }

 private:
  int k_;
};

}  // namespace

suite::FormBase* MakeForm9() {
  auto* f = new ShellForm({.caption = "横向校核水深钢筋混凝土结构计算成果",
                          .depth = "校核水深",
                          .k = kCheckDepth,
                          .nextCaption = "继续显示横向钢筋混凝土结构计算成果"});
  f->onClick("Command2", [f] { f->shell().show("Form10"); });
  return f;
}

suite::FormBase* MakeForm10() {
  auto* f = new ShellForm({.caption = "横向设计水深钢筋混凝土结构计算成果",
                          .depth = "设计水深",
                          .k = kDesignDepth,
                          .nextCaption = "结 束 计 算"});
  f->onClick("Command2", [f] { f->shell().end(); });
  return f;
}

}  // namespace tavolen
