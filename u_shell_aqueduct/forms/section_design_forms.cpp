#include <functional>
#include <stdexcept>

#include "calc/tavolen_design.h"
#include "shell/compute_press.h"
#include "shell/look.h"
#include "shell/shell.h"
#include "tavolen_form_classes.h"
#include "tavolen_forms.h"

namespace tavolen {
namespace {

// The boxes of a section's row, Text1 to Text32: in the design table the
// design moment and axial force, the steel and its ratio; in the crack table
// the characteristic moment and axial force, the edge stress and its limit.
struct SectionBoxes {
  int Md, Nd, As, rho;
  int Mk, Nk, sigma, limit;
};
struct SectionRow {
  const char* angle;
  SectionBoxes boxes;
};
// Slots 1..4: 15, 30, 75 and 90 degrees.
const SectionRow kSections[] = {
    {"15°", {.Md = 1, .Nd = 4, .As = 7, .rho = 10, .Mk = 13, .Nk = 16, .sigma = 19, .limit = 22}},
    {"30°", {.Md = 25, .Nd = 26, .As = 27, .rho = 28, .Mk = 29, .Nk = 30, .sigma = 31, .limit = 32}},
    {"75°", {.Md = 2, .Nd = 5, .As = 8, .rho = 11, .Mk = 14, .Nk = 17, .sigma = 20, .limit = 23}},
    {"90°", {.Md = 3, .Nd = 6, .As = 9, .rho = 12, .Mk = 15, .Nk = 18, .sigma = 21, .limit = 24}}};

// The rows of water depth k: the forces and the edge stress to 0.001, the
// steel to 0.1 mm2, the ratio and the limit as stored.
std::vector<suite::ResultBox<Module1>> Results(int k) {
  std::vector<suite::ResultBox<Module1>> boxes;
  for (int slot = 1; slot <= 4; ++slot) {
    const int j = kControlSection[slot];
    const SectionBoxes& b = kSections[slot - 1].boxes;
    const auto row = [&](int box, std::function<double(const Module1&)> value, int digits) {
      boxes.push_back({suite::BoxName(box), std::move(value), digits});
    };
    row(b.Md, [k, j](const Module1& m) { return m.MomentGridD.at(k, kMomentSum, j); }, 3);
    row(b.Nd, [k, j](const Module1& m) { return m.AxialGridD.at(k, kAxialSum, j); }, 3);
    row(b.As, [slot](const Module1& m) { return m.SectionSteelArea[slot]; }, 1);
    row(b.rho, [slot](const Module1& m) { return m.SectionSteelRatio[slot]; }, suite::kAsStored);
    row(b.Mk, [k, j](const Module1& m) { return m.MomentGridK.at(k, kMomentSum, j); }, 3);
    row(b.Nk, [k, j](const Module1& m) { return m.AxialGridK.at(k, kAxialSum, j); }, 3);
    row(b.sigma, [slot](const Module1& m) { return m.SectionEdgeStress[slot]; }, 3);
    row(b.limit, [](const Module1& m) { return m.TensileLimit; }, suite::kAsStored);
  }
  return boxes;
}

// A column of one of the two tables: its heading's lines and its box in
// each section's row.
struct SectionColumn {
  std::vector<QString> heading;
  int SectionBoxes::*box;
};

// One of the two tables: the section column, then a column per value.
suite::LinedTable* SectionTable(suite::FormBase* form, const std::vector<SectionColumn>& columns) {
  auto* t = new suite::LinedTable(form, 1);
  t->label(0, 0, QStringLiteral("截  面"));
  for (size_t c = 0; c < columns.size(); ++c) t->labels(0, static_cast<int>(c) + 1, columns[c].heading);
  for (int r = 0; r < 4; ++r) {
    t->label(r + 1, 0, QString::fromUtf8(kSections[r].angle));
    for (size_t c = 0; c < columns.size(); ++c)
      t->box(r + 1, static_cast<int>(c) + 1, suite::BoxName(kSections[r].boxes.*columns[c].box), "");
  }
  return t;
}

struct Page {
  const char* caption;
  const char* depth;  // "校核水深" or "设计水深"
  int k;
  const char* nextCaption;
  const char* next;  // the form Command2 shows; none: it ends the calculation
};

// The two pages, by water depth.
const Page& PageOf(int k) {
  static const Page kPages[] = {{.caption = "横向校核水深钢筋混凝土结构计算成果",
                                 .depth = "校核水深",
                                 .k = kCheckDepth,
                                 .nextCaption = "继续显示横向钢筋混凝土结构计算成果",
                                 .next = "Form10"},
                                {.caption = "横向设计水深钢筋混凝土结构计算成果",
                                 .depth = "设计水深",
                                 .k = kDesignDepth,
                                 .nextCaption = "结 束 计 算",
                                 .next = nullptr}};
  for (const Page& page : kPages)
    if (page.k == k) return page;
  throw std::out_of_range("no section design page of this water depth");
}

}  // namespace

SectionDesignForm::SectionDesignForm(int k) : suite::FormBase(QString::fromUtf8(PageOf(k).caption)), k_(k) {
  using suite::LabelStyle;
  const Page& page = PageOf(k);
  const QString depth = QString::fromUtf8(page.depth);
  body()->addWidget(
      suite::MakeLabel(this, QStringLiteral("横向各截面承载力计算成果表（%1） ").arg(depth), LabelStyle::TableTitle));
  body()->addWidget(SectionTable(this,
                                 {{{QStringLiteral("弯  矩\n设计值"), QStringLiteral("(kN.m)")}, &SectionBoxes::Md},
                                  {{QStringLiteral("轴向力\n设计值"), QStringLiteral("(kN)")}, &SectionBoxes::Nd},
                                  {{QStringLiteral("受拉钢筋"), QStringLiteral("(mm²)")}, &SectionBoxes::As},
                                  {{QStringLiteral("计  算\n配筋率"), QStringLiteral("(%)")}, &SectionBoxes::rho}}),
                    0, Qt::AlignHCenter);
  body()->addWidget(
      suite::MakeLabel(this, QStringLiteral("横向各截面抗裂计算成果表（%1）").arg(depth), LabelStyle::TableTitle));
  body()->addWidget(
      SectionTable(this,
                   {{{QStringLiteral("弯  矩\n标准值"), QStringLiteral("(kN.m)")}, &SectionBoxes::Mk},
                    {{QStringLiteral("轴向力\n标准值"), QStringLiteral("(kN)")}, &SectionBoxes::Nk},
                    {{QStringLiteral("截面边缘计算拉应力"), QStringLiteral("σ"), QStringLiteral("(MPa)")},
                     &SectionBoxes::sigma},
                    {{QStringLiteral("混凝土拉应力限制值"), QStringLiteral("[σ]"), QStringLiteral("(MPa)")},
                     &SectionBoxes::limit}}),
      0, Qt::AlignHCenter);
  body()->addWidget(suite::MakeNotes(this,
                                     {QStringLiteral("说明：  1. 弯矩符号以使外侧受拉为正；轴力符号以压力为正；"),
                                      QStringLiteral("       2. 要求截面边缘计算拉应力值小于混凝土拉应力限制值。")},
                                     {.style = LabelStyle::Hint}));
  body()->addWidget(suite::MakeButtonRow(
      this, {{"Command1", "打印横向钢筋混凝土结构计算成果"}, {"Command2", QString::fromUtf8(page.nextCaption)}}));
  onClick("Command1", [this] { shell().print(this); });
  if (page.next)
    onClick("Command2", [this, next = page.next] { shell().show(QString::fromUtf8(next)); });
  else
    onClick("Command2", [this] { shell().end(); });
}

void SectionDesignForm::load() {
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

}  // namespace tavolen
