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

// The boxes of a section's row: in the design table the design moment and
// axial force, the steel and its ratio; in the crack table the
// characteristic moment and axial force, the edge stress and its limit.
struct SectionBoxes {
  const char *Md, *Nd, *As, *rho;
  const char *Mk, *Nk, *sigma, *limit;
};
// A section's row: its angle, its slot of the section values, its boxes.
struct SectionRow {
  const char* angle;
  int slot;
  SectionBoxes boxes;
};
// 15, 30, 75 and 90 degrees, in the tables' order.
const SectionRow kSections[] = {
    {.angle = "15°",
     .slot = 1,
     .boxes = {.Md = "Text1", .Nd = "Text4", .As = "Text7", .rho = "Text10",
               .Mk = "Text13", .Nk = "Text16", .sigma = "Text19", .limit = "Text22"}},
    {.angle = "30°",
     .slot = 2,
     .boxes = {.Md = "Text25", .Nd = "Text26", .As = "Text27", .rho = "Text28",
               .Mk = "Text29", .Nk = "Text30", .sigma = "Text31", .limit = "Text32"}},
    {.angle = "75°",
     .slot = 3,
     .boxes = {.Md = "Text2", .Nd = "Text5", .As = "Text8", .rho = "Text11",
               .Mk = "Text14", .Nk = "Text17", .sigma = "Text20", .limit = "Text23"}},
    {.angle = "90°",
     .slot = 4,
     .boxes = {.Md = "Text3", .Nd = "Text6", .As = "Text9", .rho = "Text12",
               .Mk = "Text15", .Nk = "Text18", .sigma = "Text21", .limit = "Text24"}}};

// The rows of water depth k: the forces and the edge stress to 0.001, the
// steel to 0.1 mm2, the ratio and the limit as stored.
std::vector<suite::ResultBox<Module1>> Results(int k) {
  std::vector<suite::ResultBox<Module1>> boxes;
  for (const SectionRow& section : kSections) {
    const int slot = section.slot;
    const int j = kControlSection[slot];
    const SectionBoxes& b = section.boxes;
    const auto row = [&](const char* box, std::function<double(const Module1&)> value, int digits) {
      boxes.push_back({QString::fromUtf8(box), std::move(value), digits});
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
  const char* SectionBoxes::*box;
};

// One of the two tables: the section column, then a column per value.
suite::LinedTable* SectionTable(suite::FormBase* form, const std::vector<SectionColumn>& columns) {
  auto* t = new suite::LinedTable(form, 1);
  t->label(0, 0, QStringLiteral("截  面"));
  int col = 1;
  for (const SectionColumn& column : columns) t->labels(0, col++, column.heading);
  int line = 1;
  for (const SectionRow& section : kSections) {
    t->label(line, 0, QString::fromUtf8(section.angle));
    col = 1;
    for (const SectionColumn& column : columns) t->box(line, col++, QString::fromUtf8(section.boxes.*column.box), "");
    ++line;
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
  const int k = k_;
  const suite::Computation<Module1, Module1> design{.compute =
                                                        [k](Module1& m) {
                                                          ShellSectionDesign(m, k);
                                                          return m;
                                                        },
                                                    .results = Results(k)};
  // Without current results the page opens empty after the compute-first
  // message. A design that does not finish keeps nothing, and the page is
  // not shown: the page whose button showed it stays as it was.
  const bool current = shell().resultsCurrent(this);
  if (!suite::ComputeAndShow(this, Globals(), design) && current) shell().refuseShow(this);
}

}  // namespace tavolen
