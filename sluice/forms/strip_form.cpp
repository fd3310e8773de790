#include "ostrel_form_classes.h"
#include "ostrel_forms.h"
#include "shell/compute_press.h"
#include "shell/look.h"
#include "shell/shell.h"
#include "table_boxes.h"

namespace ostrel {
namespace {

using M = ostrelmain;

// A column heading, named for a script: it spans the table's header rows,
// or, over more than one column, heads the columns' own headings in the row
// below.
QLabel* Heading(suite::LinedTable* t, int col, const char* name, const char* text, int colSpan = 1) {
  QLabel* l = t->label(0, col, QString::fromUtf8(text), {.rows = colSpan > 1 ? 1 : t->headerRows(), .cols = colSpan});
  l->setObjectName(name);
  return l;
}

// A case's row of the stability table: its boxes and the values they show;
// the case without water has no horizontal force and no sliding factor.
struct StabilityRow {
  const StabilityCells& boxes;
  float M::*vertical;
  float M::*moment;
  PressureTable M::*pressure;
  double (*horizontal)(const M&) = nullptr;
  float M::*sliding = nullptr;
};
const StabilityRow kStabilityRows[] = {
    {.boxes = kDryStability, .vertical = &M::TotalForce, .moment = &M::TotalMoment, .pressure = &M::BasePressure},
    {.boxes = kWetStability,
     .vertical = &M::TotalForceW,
     .moment = &M::TotalMomentW,
     .pressure = &M::BasePressureW,
     .horizontal = HorizontalForceW,
     .sliding = &M::SlidingFactor},
};

QString Text1(int index) { return Member("Text1", index); }

// The stability results (upper table), row by row in the order of its
// columns, as stored.
std::vector<suite::ResultBox<M>> StabilityBoxes() {
  std::vector<suite::ResultBox<M>> boxes;
  for (const StabilityRow& row : kStabilityRows) {
    const StabilityCells& b = row.boxes;
    const auto vertical = row.vertical, moment = row.moment, sliding = row.sliding;
    const auto pressure = row.pressure;
    const auto horizontal = row.horizontal;
    boxes.push_back({Text1(b.vertical), [vertical](const M& m) { return m.*vertical; }, 1});
    if (horizontal) boxes.push_back({Text1(b.horizontal), [horizontal](const M& m) { return horizontal(m); }, 1});
    boxes.push_back({Text1(b.moment), [moment](const M& m) { return m.*moment; }, 1});
    boxes.push_back({Text1(b.downstream), [pressure](const M& m) { return (m.*pressure)[kWhole][kDownstream]; }, 1});
    boxes.push_back({Text1(b.upstream), [pressure](const M& m) { return (m.*pressure)[kWhole][kUpstream]; }, 1});
    if (sliding) boxes.push_back({Text1(b.sliding), [sliding](const M& m) { return m.*sliding; }, 2});
  }
  return boxes;
}

// The boxes of one case's row of the load table, by column: the unbalanced
// shear Q, the uniform load q, the pier's and the wall's point loads, the
// moment the wall passes on.
struct StripRow {
  QString shear, load, pierLoad, wallLoad, wallMoment;
  std::vector<QString> columns() const { return {shear, load, pierLoad, wallLoad, wallMoment}; }
};
StripRow StripRowOf(const StripCells& at) {
  return {Member("Text2", at.shear), Member("Text2", at.load), Member("Text2", at.pierLoad),
          Member("Text2", at.wallLoad), Member("Text3", at.wallMoment)};
}

// What the floor-strip analysis leaves for the lower table.
struct Strip {
  M m;
  StripAnalysis analysis;
};

std::vector<suite::ResultBox<Strip>> StripBoxes() {
  std::vector<suite::ResultBox<Strip>> boxes;
  for (const StripCells& cells : kStripBoxes) {
    const StripRow row = StripRowOf(cells);
    const int c = cells.slabCase;
    boxes.push_back({row.shear, [c](const Strip& s) { return s.m.UnbalancedShear[c]; }, 1});
    // q is kept to 0.01 and shown as kept.
    boxes.push_back({row.load, [c](const Strip& s) { return s.m.StripLoad[c]; }, suite::kAsStored});
    boxes.push_back({row.pierLoad, [c](const Strip& s) { return s.m.StripPointLoad[kPier][c]; }, 1});
    boxes.push_back({row.wallLoad, [c](const Strip& s) { return s.m.StripPointLoad[kWall][c]; }, 1});
    boxes.push_back({row.wallMoment, [c](const Strip& s) { return s.analysis.WallEndMoment[c]; }, 2});
  }
  return boxes;
}

}  // namespace

StripForm::StripForm() : suite::FormBase(QStringLiteral("闸身稳定计算成果及底板各种作用荷载计算成果")) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("闸身稳定计算成果表"), LabelStyle::TableTitle, "Label17"));
  auto* upper = new suite::LinedTable(this, 2);
  Heading(upper, 0, "Label7", "设计工况");
  Heading(upper, 1, "Label12", "垂直力总\n和  G\n(千牛) ");
  Heading(upper, 2, "Label13", "水平力总\n和  H\n(千牛) ");
  Heading(upper, 3, "Label14", " 力矩总和       M     (千牛·米) ");
  // The base pressure over both its columns, each end over its own.
  Heading(upper, 4, "Label15", "基底压力\n(千牛/平方米)", 2);
  upper->label(1, 4, QStringLiteral("下游端"));
  upper->label(1, 5, QStringLiteral("上游端"));
  Heading(upper, 6, "Label16", "抗滑稳定安全系数    K");
  int r = upper->headerRows();
  for (const StabilityRow& row : kStabilityRows)
    upper->label(r++, 0, QString::fromUtf8(row.boxes.caption))->setObjectName(row.boxes.captionLabel);
  r = upper->headerRows();
  for (const StabilityRow& row : kStabilityRows) {
    const StabilityCells& b = row.boxes;
    upper->box(r, 1, Text1(b.vertical));
    QLineEdit* horizontal = upper->box(r, 2, Text1(b.horizontal));
    upper->box(r, 3, Text1(b.moment));
    upper->box(r, 4, Text1(b.downstream));
    upper->box(r, 5, Text1(b.upstream));
    QLineEdit* sliding = upper->box(r, 6, Text1(b.sliding));
    // The boxes of a value the case has not are hidden.
    if (!row.horizontal) horizontal->hide();
    if (!row.sliding) sliding->hide();
    ++r;
  }
  body()->addWidget(upper);

  body()->addWidget(suite::MakeLabel(this, QStringLiteral("不平衡剪力及底板作用荷载标准值计算成果表"),
                                     LabelStyle::TableTitle, "Label6"));
  auto* lower = new suite::LinedTable(this, 1);
  Heading(lower, 0, "Label3", "设计工况");
  Heading(lower, 1, "Label1", "不平衡剪力  Q     (千牛) ");
  Heading(lower, 2, "Label18", " 均布荷载     q    (千牛/米) ");
  Heading(lower, 3, "Label19", "闸墩集中力  Pa    (千牛) ");
  Heading(lower, 4, "Label20", "闸墙集中力  Pa    (千牛) ");
  Heading(lower, 5, "Label5", " 闸墙传递\n力矩  M\n(千牛·米) ");
  r = lower->headerRows();
  for (const StripCells& cells : kStripBoxes) {
    lower->label(r, 0, QString::fromUtf8(cells.caption))->setObjectName(cells.captionLabel);
    int col = 1;
    for (const QString& box : StripRowOf(cells).columns()) lower->box(r, col++, box);
    ++r;
  }
  body()->addWidget(lower);
  body()->addWidget(suite::MakeLabel(
      this,
      QStringLiteral(
          "说明：均布荷载符号以向上为正；闸墩集中力及闸墙集中力符号以向下为正；力矩符号以向墙前方向旋转为正。 "),
      LabelStyle::Hint, "Label9"));
  body()->addWidget(suite::MakeButtonRow(this, {{"Command4", "打印计算成果"}, {"Command1", "显示底板弯矩计算成果"}},
                                         suite::Face(suite::face::Li, 12)));
  onClick("Command4", [this] { shell().print(this); });
  onClick("Command1", [this] { shell().show("ostrelform8"); });
}

// The stability results first, then the strip analysis and the slab design
// in one checked run: a fault keeps none of their results.
void StripForm::load() {
  M& g = Globals();
  if (shell().resultsCurrent(this) && !suite::ShowResults(this, StabilityBoxes(), g)) return;
  suite::ComputeAndShow<M, Strip>(this, g,
                                  {.compute =
                                       [](M& m) {
                                         Strip s;
                                         s.analysis = FloorStripMoments(m);
                                         FloorSlabDesign(m);
                                         s.m = m;
                                         return s;
                                       },
                                   .results = StripBoxes()});
}

}  // namespace ostrel
