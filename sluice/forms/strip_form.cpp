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

// The boxes of one case's row of the stability table, by column: the
// vertical force G, the horizontal force H, the moment M, the base pressure
// at the downstream and the upstream end, the sliding safety factor K.
struct StabilityRow {
  QString vertical, horizontal, moment, downstream, upstream, sliding;
  std::vector<QString> columns() const { return {vertical, horizontal, moment, downstream, upstream, sliding}; }
};
// The case without water (row 0) and with water (row 1).
StabilityRow StabilityRowOf(int row) {
  const StabilityCells& at = kStabilityBoxes[row];
  return {Member("Text1", at.vertical), Member("Text1", at.horizontal), Member("Text1", at.moment),
          Member("Text1", at.downstream), Member("Text1", at.upstream), Member("Text1", at.sliding)};
}

// The stability results (upper table), as stored.
std::vector<suite::ResultBox<M>> StabilityBoxes() {
  const StabilityRow dry = StabilityRowOf(0), wet = StabilityRowOf(1);
  return {{dry.vertical, [](const M& m) { return m.TotalForce; }, 1},
          {dry.moment, [](const M& m) { return m.TotalMoment; }, 1},
          {dry.downstream, [](const M& m) { return m.BasePressure[kWhole][kDownstream]; }, 1},
          {dry.upstream, [](const M& m) { return m.BasePressure[kWhole][kUpstream]; }, 1},
          {wet.vertical, [](const M& m) { return m.TotalForceW; }, 1},
          {wet.horizontal, [](const M& m) { return HorizontalForceW(m); }, 1},
          {wet.moment, [](const M& m) { return m.TotalMomentW; }, 1},
          {wet.downstream, [](const M& m) { return m.BasePressureW[kWhole][kDownstream]; }, 1},
          {wet.upstream, [](const M& m) { return m.BasePressureW[kWhole][kUpstream]; }, 1},
          {wet.sliding, [](const M& m) { return m.SlidingFactor; }, 2}};
}

// The boxes of one case's row of the load table, by column: the unbalanced
// shear Q, the uniform load q, the pier's and the wall's point loads, the
// moment the wall passes on.
struct StripRow {
  QString shear, load, pierLoad, wallLoad, wallMoment;
  std::vector<QString> columns() const { return {shear, load, pierLoad, wallLoad, wallMoment}; }
};
StripRow StripRowOf(int c) {
  const StripCells& at = kStripBoxes[c];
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
  for (int c = 0; c < kSlabCases; ++c) {
    const StripRow row = StripRowOf(c);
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
  upper->label(2, 0, QStringLiteral("无水工况"))->setObjectName("Label8");
  upper->label(3, 0, QStringLiteral("有水工况"))->setObjectName("Label10");
  for (int r = 0; r < 2; ++r) {
    const StabilityRow row = StabilityRowOf(r);
    const std::vector<QString> columns = row.columns();
    for (size_t k = 0; k < columns.size(); ++k) {
      QLineEdit* b = upper->box(r + 2, static_cast<int>(k) + 1, columns[k]);
      // The case without water has no horizontal force and no safety factor.
      if (r == 0 && (columns[k] == row.horizontal || columns[k] == row.sliding)) b->hide();
    }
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
  const std::pair<const char*, const char*> cases[] = {
      {"Label4", "无水工况"}, {"Label2", "有水门槛上游截面"}, {"Label11", "有水门槛下游截面"}};
  for (int c = 0; c < kSlabCases; ++c) {
    lower->label(c + 1, 0, QString::fromUtf8(cases[c].second))->setObjectName(cases[c].first);
    const std::vector<QString> columns = StripRowOf(c).columns();
    for (size_t k = 0; k < columns.size(); ++k) lower->box(c + 1, static_cast<int>(k) + 1, columns[k]);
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
