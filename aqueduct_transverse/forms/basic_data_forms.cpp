#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "calc/grades.h"
#include "lustrane_form_classes.h"
#include "lustrane_forms.h"
#include "shell/compute_press.h"
#include "shell/look.h"
#include "shell/shell.h"

namespace lustrane {
namespace {

// In conversion order; the record holds t4 before a, the form a before t4.
// The table's rows: H, B; h, t1, t2; a, t4, q.
const suite::BoxTable<NoBarRoad> kNoBarInputs = {
    {.box = "Text1", .target = &NoBarRoad::NetHeight, .quantity = "槽身净高(底板顶面至侧墙顶)", .symbol = "H  (m)",
     .field = 0, .cell = 0},
    {.box = "Text2", .target = &NoBarRoad::NetWidth, .quantity = "槽身净宽", .symbol = "B  (m)", .field = 1, .cell = 1},
    {.box = "Text3", .target = &NoBarRoad::DesignDepth, .quantity = "设计水深", .symbol = "h  (m)",
     .field = 2, .cell = 3},
    {.box = "Text4", .target = &NoBarRoad::WallBottomThickness, .quantity = "侧墙底宽", .symbol = "t{_1}   (m)",
     .field = 3, .cell = 4},
    {.box = "Text5", .target = &NoBarRoad::FloorThickness, .quantity = "槽底板厚", .symbol = "t{_2}  (m)",
     .field = 4, .cell = 5},
    {.box = "Text27", .target = &NoBarRoad::CantileverLength, .quantity = "墙顶悬臂板长", .symbol = "a  (m)",
     .field = 6, .cell = 6},
    {.box = "Text28", .target = &NoBarRoad::CantileverThickness, .quantity = "悬臂板平均厚", .symbol = "t{_4}  (m)",
     .field = 5, .cell = 7},
    {.box = "Text29", .target = &NoBarRoad::CrowdLoad, .quantity = "人群荷载", .symbol = "q  (kN/m²)",
     .field = 7, .cell = 8},
    {.box = "Text8", .target = &NoBarRoad::KBasic, .quantity = "荷载基本组合安全系数", .symbol = "K",
     .field = 8, .inGrid = false},
    {.box = "Text11", .target = &NoBarRoad::KAccidental, .quantity = "荷载偶然组合安全系数", .symbol = "K",
     .field = 9, .inGrid = false},
};

// In conversion order (S before d); the table's rows: H, B; h, t1, t; t2, d, S.
const suite::BoxTable<BarRoad> kBarInputs = {
    {.box = "Text1", .target = &BarRoad::NetHeight, .quantity = "槽身净高(底板顶面至侧墙顶)", .symbol = "H  (m)",
     .field = 0, .cell = 0},
    {.box = "Text2", .target = &BarRoad::NetWidth, .quantity = "槽身净宽", .symbol = "B  (m)", .field = 1, .cell = 1},
    {.box = "Text3", .target = &BarRoad::DesignDepth, .quantity = "设计水深", .symbol = "h  (m)",
     .field = 2, .cell = 3},
    {.box = "Text4", .target = &BarRoad::WallBottomThickness, .quantity = "侧墙墙底厚", .symbol = "t{_1}   (m)",
     .field = 3, .cell = 4},
    {.box = "Text5", .target = &BarRoad::WallMeanThickness, .quantity = "侧墙平均厚", .symbol = "t  (m)",
     .field = 4, .cell = 5},
    {.box = "Text27", .target = &BarRoad::FloorThickness, .quantity = "槽底板厚", .symbol = "t{_2}  (m)",
     .field = 5, .cell = 6},
    {.box = "Text29", .target = &BarRoad::BarSpacing, .quantity = "横杆间距", .symbol = "S  (m)",
     .field = 6, .cell = 8},
    {.box = "Text28", .target = &BarRoad::BarThickness, .quantity = "横杆厚", .symbol = "d  (m)",
     .field = 7, .cell = 7},
    {.box = "Text8", .target = &BarRoad::KBasic, .quantity = "荷载基本组合安全系数", .symbol = "K",
     .field = 8, .inGrid = false},
    {.box = "Text11", .target = &BarRoad::KAccidental, .quantity = "荷载偶然组合安全系数", .symbol = "K",
     .field = 9, .inGrid = false},
};

template <class R>
using Results = std::vector<suite::ResultBox<R>>;

// A result box showing one entry of one of a road's arrays.
template <class R, class A>
suite::ResultBox<R> Entry(const char* box, A R::*array, int i, int digits) {
  return {box, [array, i](const R& r) { return static_cast<double>((r.*array)[i]); }, digits};
}

Results<NoBarRoad> NoBarResults() {
  using R = NoBarRoad;
  return {Entry("Text6", &R::MomentK, 1, 3), Entry("Text7", &R::MomentK, 2, 3), Entry("Text9", &R::MomentD, 1, 3),
          Entry("Text10", &R::MomentD, 2, 3), Entry("Text14", &R::MomentK, 3, 3), Entry("Text13", &R::MomentK, 4, 3),
          Entry("Text17", &R::MomentK, 5, 3), Entry("Text16", &R::MomentK, 6, 3), Entry("Text15", &R::MomentK, 7, 3),
          Entry("Text20", &R::MomentD, 3, 3), Entry("Text19", &R::MomentD, 4, 3), Entry("Text23", &R::MomentD, 5, 3),
          Entry("Text22", &R::MomentD, 6, 3), Entry("Text21", &R::MomentD, 7, 3),
          // The floor end carries the tension of the mid-span case of the same depth.
          Entry("Text26", &R::AxialK, 5, 3), Entry("Text25", &R::AxialK, 6, 3), Entry("Text32", &R::AxialK, 5, 3),
          Entry("Text31", &R::AxialK, 6, 3), Entry("Text30", &R::AxialK, 7, 3), Entry("Text35", &R::AxialD, 5, 3),
          Entry("Text34", &R::AxialD, 6, 3), Entry("Text38", &R::AxialD, 5, 3), Entry("Text37", &R::AxialD, 6, 3),
          Entry("Text36", &R::AxialD, 7, 3)};
}

Results<BarRoad> BarResults() {
  using R = BarRoad;
  return {Entry("Text6", &R::MomentK, 1, 2), Entry("Text7", &R::MomentK, 2, 2), Entry("Text33", &R::HalfMomentK, 1, 2),
          Entry("Text24", &R::HalfMomentK, 2, 2), Entry("Text9", &R::MomentD, 1, 2), Entry("Text10", &R::MomentD, 2, 2),
          Entry("Text18", &R::HalfMomentD, 1, 2), Entry("Text12", &R::HalfMomentD, 2, 2),
          Entry("Text39", &R::BarForce, 1, 2), Entry("Text40", &R::BarForceD, 1, 2),
          Entry("Text14", &R::EndMomentK, 1, 2), Entry("Text13", &R::EndMomentK, 2, 2),
          Entry("Text17", &R::MidMomentK, 1, 2), Entry("Text16", &R::MidMomentK, 2, 2),
          Entry("Text20", &R::EndMomentD, 1, 2), Entry("Text19", &R::EndMomentD, 2, 2),
          Entry("Text23", &R::MidMomentD, 1, 2), Entry("Text22", &R::MidMomentD, 2, 2),
          // One floor tension per case, shown under both sections.
          Entry("Text26", &R::AxialK, 1, 2), Entry("Text25", &R::AxialK, 2, 2), Entry("Text32", &R::AxialK, 1, 2),
          Entry("Text31", &R::AxialK, 2, 2), Entry("Text35", &R::AxialD, 1, 2), Entry("Text34", &R::AxialD, 2, 2),
          Entry("Text38", &R::AxialD, 1, 2), Entry("Text37", &R::AxialD, 2, 2)};
}

bool NoBarReadyToCompute(const Module1& m) { return ReadyToCompute(m, m.NoBar); }
bool BarReadyToCompute(const Module1& m) { return ReadyToCompute(m, m.Bar); }

const suite::ComputePress<Module1, NoBarRoad, NoBarRoad> kNoBarPress{
    .inputs = &kNoBarInputs,
    .stem = kDataStem,
    .guard = NoBarReadyToCompute,
    .compute =
        [](Module1& m) {
          ComputeNoBar(m);
          return m.NoBar;
        },
    .results = NoBarResults(),
    .part = [](Module1& m) -> NoBarRoad& { return m.NoBar; }};

const suite::ComputePress<Module1, BarRoad, BarRoad> kBarPress{.inputs = &kBarInputs,
                                                               .stem = kBarDataStem,
                                                               .guard = BarReadyToCompute,
                                                               .compute =
                                                                   [](Module1& m) {
                                                                     ComputeBar(m);
                                                                     return m.Bar;
                                                                   },
                                                               .results = BarResults(),
                                                               .part = [](Module1& m) -> BarRoad& { return m.Bar; }};

const QString kFull = QStringLiteral("满槽水深");
const QString kDesign = QStringLiteral("设计水深");
const QString& kMoment = suite::kMomentUnit;
const QString kForce = QStringLiteral("(kN)");

}  // namespace

const suite::BoxTable<NoBarRoad>& NoBarInputs() { return kNoBarInputs; }
const suite::BoxTable<BarRoad>& BarInputs() { return kBarInputs; }

BasicDataForm::BasicDataForm(Road road)
    : suite::FormBase(road == Road::NoBar ? QStringLiteral("无横杆矩形槽基本资料及内力计算成果")
                                          : QStringLiteral("带横杆矩形槽基本资料及内力计算成果")),
      road_(road) {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("基 本 资 料 表"), LabelStyle::TableTitle));
  auto* kRow = new QHBoxLayout;
  kRow->addWidget(suite::MakeOptionRow(this, QStringLiteral("混凝土强度等级"),
                                       {{"Option1", "C20"}, {"Option2", "C25"}, {"Option3", "C30"}}));
  kRow->addSpacing(16);
  if (road == Road::NoBar) {
    body()->addWidget(suite::MakeInputRows(this, kNoBarInputs, 3));
    suite::MakeCaptionedBox(this, kRow, suite::BoxOf(kNoBarInputs, "Text8"));
    kRow->addSpacing(16);
    suite::MakeCaptionedBox(this, kRow, suite::BoxOf(kNoBarInputs, "Text11"));
  } else {
    body()->addWidget(suite::MakeInputRows(this, kBarInputs, 3));
    suite::MakeCaptionedBox(this, kRow, suite::BoxOf(kBarInputs, "Text8"));
    kRow->addSpacing(16);
    suite::MakeCaptionedBox(this, kRow, suite::BoxOf(kBarInputs, "Text11"));
  }
  kRow->addStretch();
  body()->addLayout(kRow);

  if (road == Road::NoBar)
    buildNoBarTables();
  else
    buildBarTables();
  body()->addWidget(
      suite::MakeLabel(this, QStringLiteral("注：弯矩符号以使内侧受拉为正；轴向力以拉力为正"), LabelStyle::Hint));

  body()->addWidget(suite::MakeButtonRow(this, {{"Command1", "显示计算成果"},
                                                {"Command2", "打印基本资料及计算成果"},
                                                {"Command4", "查看尺寸符号图"},
                                                {"Command5", "侧墙砼结构计算"}}));

  Module1& g = Globals();
  // The grade holds for both roads.
  onGradeOptions({"Option1", "Option2", "Option3"}, [&g](const suite::Grade& row) { suite::StoreGrade(g, row); });
  onClick("Command1", [this] { compute(); });
  onClick("Command2", [this] { shell().print(this); });
  onClick("Command4", [this] { shell().show("Form5"); });
  onClick("Command5", [this] { shell().show(road_ == Road::NoBar ? "Form6" : "Form9"); });
}

// The force tables: the water depths under the section headings, a row a
// quantity with its unit.
void BasicDataForm::buildNoBarTables() {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("侧墙墙底截面弯矩计算成果表"), LabelStyle::TableTitle));
  body()->addWidget(suite::MakeBoxTable(this, {{{kFull}, {kDesign}}},
                                        {{{QStringLiteral("弯矩标准值"), kMoment}, {"Text6", "Text7"}},
                                         {{QStringLiteral("弯矩设计值"), kMoment}, {"Text9", "Text10"}}}),
                    0, Qt::AlignLeft);
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("底板内力计算成果表"), LabelStyle::TableTitle));
  body()->addWidget(suite::MakeBoxTable(
      this,
      {{{QStringLiteral("端  部  截  面"), 2}, {QStringLiteral("跨  中  截  面"), 3}},
       {{kFull}, {kDesign}, {kFull}, {kDesign}, {QStringLiteral("半槽宽水深")}}},
      {{{QStringLiteral("弯矩标准值"), kMoment}, {"Text14", "Text13", "Text17", "Text16", "Text15"}},
       {{QStringLiteral("弯矩设计值"), kMoment}, {"Text20", "Text19", "Text23", "Text22", "Text21"}},
       {{QStringLiteral("轴向力标准值"), kForce}, {"Text26", "Text25", "Text32", "Text31", "Text30"}},
       {{QStringLiteral("轴向力设计值"), kForce}, {"Text35", "Text34", "Text38", "Text37", "Text36"}}}));
}

void BasicDataForm::buildBarTables() {
  using suite::LabelStyle;
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("侧墙墙底截面弯矩计算成果表"), LabelStyle::TableTitle));
  auto* wallRow = new QHBoxLayout;
  wallRow->addWidget(
      suite::MakeBoxTable(this,
                          {{{QStringLiteral("墙  底  截  面"), 2}, {QStringLiteral("半墙高截面"), 2}},
                           {{kFull}, {kDesign}, {kFull}, {kDesign}}},
                          {{{QStringLiteral("弯矩标准值"), kMoment}, {"Text6", "Text7", "Text33", "Text24"}},
                           {{QStringLiteral("弯矩设计值"), kMoment}, {"Text9", "Text10", "Text18", "Text12"}}}));
  // The full-flume force of one cross-bar beside the wall table.
  auto* bar = new suite::LinedTable(this, 1);
  bar->label(0, 0, QStringLiteral("满槽水横杆轴力"), {.cols = 3});
  bar->label(1, 0, QStringLiteral("标准值："));
  bar->box(1, 1, QStringLiteral("Text39"), QString());
  bar->label(1, 2, kForce);
  bar->label(2, 0, QStringLiteral("设计值："));
  bar->box(2, 1, QStringLiteral("Text40"), QString());
  bar->label(2, 2, kForce);
  wallRow->addSpacing(16);
  wallRow->addWidget(bar, 0, Qt::AlignTop);
  wallRow->addStretch();
  body()->addLayout(wallRow);
  body()->addWidget(suite::MakeLabel(this, QStringLiteral("底板内力计算成果表"), LabelStyle::TableTitle));
  body()->addWidget(
      suite::MakeBoxTable(this,
                          {{{QStringLiteral("端  部  截  面"), 2}, {QStringLiteral("跨  中  截  面"), 2}},
                           {{kFull}, {kDesign}, {kFull}, {kDesign}}},
                          {{{QStringLiteral("弯矩标准值"), kMoment}, {"Text14", "Text13", "Text17", "Text16"}},
                           {{QStringLiteral("弯矩设计值"), kMoment}, {"Text20", "Text19", "Text23", "Text22"}},
                           {{QStringLiteral("轴向力标准值"), kForce}, {"Text26", "Text25", "Text32", "Text31"}},
                           {{QStringLiteral("轴向力设计值"), kForce}, {"Text35", "Text34", "Text38", "Text37"}}}));
}

void BasicDataForm::load() {
  if (road_ == Road::NoBar)
    suite::LoadRecord(this, Globals().NoBar, kNoBarInputs, kDataStem);
  else
    suite::LoadRecord(this, Globals().Bar, kBarInputs, kBarDataStem);
}

void BasicDataForm::compute() {
  if (road_ == Road::NoBar)
    suite::Press(this, Globals(), kNoBarPress);
  else
    suite::Press(this, Globals(), kBarPress);
}

}  // namespace lustrane
