#include "ostrel_form_classes.h"
#include "ostrel_forms.h"
#include "shell/crack_form.h"
#include "shell/look.h"

namespace ostrel {
namespace {

using Does = suite::CrackButton::Does;
using M = ostrelmain;
using Column = suite::DesignColumn;

// A group of a design table: the design moment, the tension steel and its
// ratio.
using DesignBoxes = suite::RowEach::DesignBoxes;
std::vector<Column> DesignColumns(const DesignBoxes& b) {
  return {Column::Moment(b.moment), Column::Steel(b.steel), Column::Ratio(b.ratio)};
}

// The hint of both pages, written with its run of blanks.
const QString kHint = QStringLiteral(
    "【提示】 在下表中填入根据承载能力极限状态计算成果选用的         钢筋直径及根数后点击“显示抗裂计算成果”按钮");

// A layer of the slab, in the order of the check's rows (top, bottom): the
// headings of its group in the design table and of its row in the crack
// table, each with its label's name for a script, their boxes, and the
// values its load step shows (the design moment, the steel and its ratio,
// and the characteristic moment).
struct SlabLayer {
  const char *group, *groupLabel, *row, *rowLabel;
  DesignBoxes design;
  suite::RowEach::Boxes check;
  float M::*designMoment;
  float M::*steel;
  float M::*ratio;
  float M::*moment;
};
const SlabLayer kSlabLayers[] = {
    {.group = "底 板 上 层",
     .groupLabel = "Label1",
     .row = "底板上层",
     .rowLabel = "Label22",
     .design = {.moment = "Text1", .steel = "Text2", .ratio = "Text3"},
     .check = {.diameter = "Text7",
               .count = "Text8",
               .moment = "Text9",
               .steelStress = "Text10",
               .edgeStress = "Text11",
               .limit = "Text12",
               .width = "Text13"},
     .designMoment = &M::SlabMdMin,
     .steel = &M::SlabTopAs,
     .ratio = &M::SlabTopRatio,
     .moment = &M::SlabMkMin},
    {.group = "底 板 下 层",
     .groupLabel = "Label3",
     .row = "底板下层",
     .rowLabel = "Label23",
     .design = {.moment = "Text4", .steel = "Text5", .ratio = "Text6"},
     .check = {.diameter = "Text14",
               .count = "Text15",
               .moment = "Text16",
               .steelStress = "Text17",
               .edgeStress = "Text18",
               .limit = "Text19",
               .width = "Text20"},
     .designMoment = &M::SlabMdMax,
     .steel = &M::SlabBottomAs,
     .ratio = &M::SlabBottomRatio,
     .moment = &M::SlabMkMax},
};

}  // namespace

suite::FormBase* MakeSlabResultsForm() {
  suite::CrackPage page;
  page.caption = QStringLiteral("底板混凝土结构计算成果");
  // The moments shown on load; the labels a script reads, by name.
  suite::RowEach layout{
      .designTitle = QStringLiteral("底板承载力计算成果表 "),
      .designNote = QStringLiteral("说明： 1. 弯矩符号以底板下缘受拉\n"
                                   "      2. 当计算配筋率小于最小配筋率时，上表中受拉钢筋为按最小配筋率计算之值。"),
      .hint = kHint,
      .hintGround = suite::colour::Notes,
      .rowNamesHeading = QStringLiteral("部  位"),
      .momentsOnLoad = true,
      .labelNames = {.designTitle = "Label40", .designNote = "Label10", .hint = "Label18"}};
  for (const SlabLayer& layer : kSlabLayers) {
    layout.design.push_back({QString::fromUtf8(layer.group), DesignColumns(layer.design)});
    layout.rows.push_back({.heading = QString::fromUtf8(layer.row), .boxes = layer.check});
    layout.labelNames.designGroups.push_back(layer.groupLabel);
    layout.labelNames.rows.push_back(layer.rowLabel);
  }
  page.layout = layout;
  page.resultTitle = QStringLiteral("底板抗裂及裂缝宽度计算成果表 ");
  page.bars = suite::BarKind::Double;
  page.barsInitial = QStringLiteral(" ");
  page.notes = {QStringLiteral("说明： 1. 按限裂控制时，计算最大裂缝宽度值应小于允许值， 水闸所处的环境为二类，二类"),
                QStringLiteral("         二类环境的允许最大裂缝宽度为 0.3mm。"),
                QStringLiteral("      2. 按抗裂控制时，要求截面边缘计算拉应力值小于混凝土拉应力限制值。")};
  page.buttons = {{"Command1", QStringLiteral("打印基本资料及计算成果"), Does::Print},
                  {"Command2", QStringLiteral("显示抗裂计算成果"), Does::Compute},
                  {"Command3", QStringLiteral("显示闸墙混凝土结构计算成果"), Does::Show, "Form1"}};
  page.labelNames = {.resultTitle = "Label21", .notes = {"Label37", "Label38", "Label19"}};
  // Each row's result boxes start with one blank, as its bars do.
  for (const SlabLayer& layer : kSlabLayers)
    for (const QString& box : {layer.check.steelStress, layer.check.edgeStress, layer.check.limit, layer.check.width})
      page.startingTexts[box] = QStringLiteral(" ");
  // Each layer's design, then each layer's characteristic moment.
  std::vector<suite::ResultBox<M>> onLoad;
  for (const SlabLayer& layer : kSlabLayers) {
    const auto moment = layer.designMoment, steel = layer.steel, ratio = layer.ratio;
    onLoad.push_back({layer.design.moment, [moment](const M& m) { return m.*moment; }, 2});
    onLoad.push_back({layer.design.steel, [steel](const M& m) { return m.*steel; }, 2});
    onLoad.push_back({layer.design.ratio, [ratio](const M& m) { return m.*ratio; }, suite::kAsStored});
  }
  for (const SlabLayer& layer : kSlabLayers)
    onLoad.push_back({layer.check.moment, [moment = layer.moment](const M& m) { return m.*moment; }, 2});
  return suite::MakeCrackForm<M>(
      page, {.values = Globals(),
             .check =
                 [](M& m, const std::vector<suite::TypedBars>& bars) {
                   const SlabCracks r = CheckFloorSlabCracks(m, bars[0], bars[1]);
                   return std::vector<suite::CrackRow>{suite::CrackRowOf(r.top), suite::CrackRowOf(r.bottom)};
                 },
             .onLoad = onLoad});
}

suite::FormBase* MakeWallResultsForm() {
  suite::CrackPage page;
  page.caption = QStringLiteral("闸墙混凝土结构计算成果");
  // The wall's one section, as the first of the two-section page.
  const DesignBoxes& wall = suite::RowEach::TwoSectionBoxes(0).design;
  const suite::RowEach::Boxes& row = suite::RowEach::TwoSectionBoxes(0).row;
  // The moments shown on load; the labels a script reads, by name.
  page.layout = suite::RowEach{
      .designTitle = QStringLiteral("闸墙底部截面弯矩设计值及承载力计算成果表 "),
      .design = {{QString(), DesignColumns(wall)}},
      .designNote = QStringLiteral("说明： 1. 弯矩符号以使墙背受拉为正；\n"
                                   "      2. 当计算配筋率小于最小配筋率时，上表中受拉钢筋为按最小配筋率计算之值。"),
      .hint = kHint,
      .hintGround = suite::colour::Notes,
      .rows = {{.boxes = row}},
      .rowNames = false,
      .momentsOnLoad = true,
      .labelNames = {.designTitle = "Label40", .designNote = "Label10", .hint = "Label11"}};
  page.resultTitle = QStringLiteral("侧墙底部截面弯矩标准值、抗裂及裂缝宽度计算成果表 ");
  page.bars = suite::BarKind::Double;
  page.notes = {QStringLiteral("说明： 1. 按限裂控制时，计算最大裂缝宽度值应小于允许值， 水闸所处的环境"),
                QStringLiteral("         为二类，二类环境的允许最大裂缝宽度为 0.3mm。"),
                QStringLiteral("      2. 按抗裂控制时，要求截面边缘计算拉应力值小于混凝土拉应力限制值。")};
  page.buttons = {{"Command2", QStringLiteral("显示抗裂计算成果"), Does::Compute},
                  {"Command1", QStringLiteral("打印基本资料及计算成果"), Does::Print},
                  {"Command3", QStringLiteral("结束计算"), Does::End}};
  page.labelNames = {.resultTitle = "Label6", .notes = {"Label37", "Label38", "Label19"}};
  // The edge-stress box starts with one blank, the others empty.
  page.startingTexts = {{row.edgeStress, QStringLiteral(" ")}};
  return suite::MakeCrackForm<M>(
      page, {.values = Globals(),
             .check =
                 [](M& m, const std::vector<suite::TypedBars>& bars) {
                   return std::vector<suite::CrackRow>{suite::CrackRowOf(CheckWallCracks(m, bars[0]))};
                 },
             .onLoad = {{wall.moment, [](const M& m) { return m.WallMomentD; }, 3},
                        {wall.steel, [](const M& m) { return m.WallSteelAs; }, 2},
                        {wall.ratio, [](const M& m) { return m.WallSteelRatio; }, suite::kAsStored},
                        {row.moment, [](const M& m) { return m.WallMomentK; }, 3}}});
}

}  // namespace ostrel
