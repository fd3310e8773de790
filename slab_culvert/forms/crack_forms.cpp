/*
 * Builds the crack-check forms from data for the generic crack form: two for the reinforced road
 * (slab and walls, then floor) and one for the plain road's cover slab. Each factory fills a
 * CrackPage with its layout, notes and buttons. It then hands MakeCrackForm a check lambda, which
 * takes the bars read from the form, runs the calculation on the shared Module1 values and returns
 * one CrackRow per section. The two reinforced forms share their common setup through CrackPageOf,
 * and the slab-and-walls form links on to the floor form through Form5.
 */
#include "quendal_form_classes.h"
#include "quendal_forms.h"
#include "shell/crack_form.h"

namespace quendal {
namespace {

using Does = suite::CrackButton::Does;

// The notes under a check of the cover slab, on either road.
std::vector<QString> CoverSlabNotes() {
  // Used by both cover-slab forms; the floor form writes its own near-identical text.
  return {QStringLiteral("说明： 1. 按限裂控制时，计算最大裂缝宽度值应小于允许值， 盖板涵洞所处的"),
          QStringLiteral("         环境为二类，二类环境的允许最大裂缝宽度为 0.3mm。"),
          QStringLiteral("      2. 按抗裂控制时，要求截面边缘计算拉应力值小于混凝土拉应力限制值。")};
}

// What the reinforced road's two crack forms share: the moments to 0.01 on
// load, the bars kept as texts, the compute button between the tables, the
// limit under them.
suite::CrackPage CrackPageOf(const QString& caption, suite::SideBySide layout, const QString& resultTitle) {
  // The layout is taken by value so its load digits can be set before it is moved into the page.
  suite::CrackPage page;
  page.caption = caption;
  layout.momentDigitsOnLoad = 2;
  page.layout = std::move(layout);
  page.resultTitle = resultTitle;
  page.bars = suite::BarKind::Text;
  // The single compute button goes between the tables. The callers add print and navigation
  // buttons separately in page.buttons.
  page.between = {{"Command2", QStringLiteral("显示计算成果"), Does::Compute}};
  return page;
}

}  // namespace

suite::FormBase* MakeSlabAndWallsCrackForm() {
  // Both wall sections take the thickness d3: the wall-span box, read last.
  suite::CrackPage page = CrackPageOf(QStringLiteral("钢筋砼盖板涵洞盖板及侧墙抗裂计算成果"),
                                      {.sections = {{.heading = QStringLiteral("盖  板  截  面 "),
                                                     .thicknessSymbol = QStringLiteral("d{_2}"),
                                                     .thickness = &Module1::d2,
                                                     .moment = &Module1::SlabMomentK,
                                                     .boxes = suite::SideBySide::ThreePlaceBoxes(0)},
                                                    {.heading = QStringLiteral("侧 墙 底 部 截 面 "),
                                                     .thicknessSymbol = QStringLiteral("d{_3}"),
                                                     .thickness = &Module1::d3,
                                                     .moment = &Module1::WallBottomMomentK,
                                                     .boxes = suite::SideBySide::ThreePlaceBoxes(1)},
                                                    {.heading = QStringLiteral("侧 墙 跨 间 截 面 "),
                                                     .thicknessSymbol = QStringLiteral("d{_3}"),
                                                     .thickness = &Module1::d3,
                                                     .moment = &Module1::WallSpanMomentK,
                                                     .boxes = suite::SideBySide::ThreePlaceBoxes(2)}},
                                       .inputTitle = QStringLiteral("盖板及侧墙基本资料表")},
                                      QStringLiteral("盖板及侧墙抗裂及裂缝宽度计算成果表 "));
  page.notes = CoverSlabNotes();
  page.buttons = {{"Command1", QStringLiteral("打印基本资料及计算成果"), Does::Print},
                  {"Command3", QStringLiteral("底板抗裂及裂缝宽度验算"), Does::Show, "Form5"}};
  return suite::MakeCrackForm<Module1>(
      page, {.values = Globals(), .check = [](Module1& m, const std::vector<suite::TypedBars>& bars) {
               // bars arrive in section order, so index 0 is the slab, 1 the wall bottom and 2 the
               // wall span. The returned rows must keep that order to match the table.
               const SlabAndWallCracks r = CheckSlabAndWalls(m, bars[0], bars[1], bars[2]);
               return std::vector<suite::CrackRow>{r.slab, r.wallBottom, r.wallSpan};
             }});
}

suite::FormBase* MakeFloorCrackForm() {
  // It shares the reinforced setup with the slab-and-walls form but lists only the two floor
  // sections, both with thickness d1.
  suite::CrackPage page = CrackPageOf(QStringLiteral("钢筋混凝土盖板涵洞底板抗裂计算成果"),
                                      {.sections = {{.heading = QStringLiteral("底 板 端 部 截 面 "),
                                                     .thicknessSymbol = QStringLiteral("d{_1}"),
                                                     .thickness = &Module1::d1,
                                                     .moment = &Module1::FloorEndMomentK,
                                                     .boxes = suite::SideBySide::ThreePlaceBoxes(1)},
                                                    {.heading = QStringLiteral("底 板 跨 中 截 面 "),
                                                     .thicknessSymbol = QStringLiteral("d{_1}"),
                                                     .thickness = &Module1::d1,
                                                     .moment = &Module1::FloorMidMomentK,
                                                     .boxes = suite::SideBySide::ThreePlaceBoxes(2)}},
                                       .inputTitle = QStringLiteral("底板基本资料表")},
                                      QStringLiteral("底板抗裂及裂缝宽度计算成果表 "));
  page.notes = {QStringLiteral("说明：1. 按限裂控制时，计算最大裂缝宽度值应小于允许值， 盖板涵洞"),
                QStringLiteral("         所处环境为二类，二类环境的允许最大裂缝宽度为 0.3mm。"),
                QStringLiteral("    2. 按抗裂控制时，要求截面边缘计算拉应力值小于砼拉应力限制值。")};
  page.buttons = {{"Command1", QStringLiteral("打印基本资料及计算成果"), Does::Print},
                  {"Command3", QStringLiteral("结 束 计 算"), Does::End}};
  return suite::MakeCrackForm<Module1>(
      page, {.values = Globals(), .check = [](Module1& m, const std::vector<suite::TypedBars>& bars) {
               // bars[0] is the floor end and bars[1] is the floor middle, in layout order.
               const FloorCracks r = CheckFloor(m, bars[0], bars[1]);
               return std::vector<suite::CrackRow>{r.floorEnd, r.floorMid};
             }});
}

// The plain road's cover-slab form uses the RowEach layout: a design table filled on load, then
// one crack row.
suite::FormBase* MakeCoverSlabResultsForm() {
  suite::CrackPage page;
  page.caption = QStringLiteral("盖板钢筋混凝土结构计算成果");
  // The design table's boxes: the slab's thickness, its design moment, steel
  // and ratio.
  const QString thicknessBox = "Text1", momentBox = "Text23", steelBox = "Text24", ratioBox = "Text25";
  // One row, with no name column; the moment the check used is shown as held.
  page.layout = suite::RowEach{
      .designTitle = QStringLiteral("盖板正截面承载力计算成果表 "),
      .design = {{{},
                  {{{QStringLiteral("截面厚度"), QStringLiteral("(cm)")}, thicknessBox},
                   suite::DesignColumn::Moment(momentBox),
                   {{QStringLiteral("受 拉\n钢 筋"), QStringLiteral("(cm²)")}, steelBox},
                   suite::DesignColumn::Ratio(ratioBox)}}},
      .hint = QStringLiteral("【提示】 在下表中填入钢筋直径及根数后点击“显示抗裂计算成果”按钮"),
      .rows = {{.heading = QStringLiteral("盖板截面"),
                .boxes = {.diameter = "Text3",
                          .count = "Text4",
                          .moment = "Text2",
                          .steelStress = "Text13",
                          .edgeStress = "Text14",
                          .limit = "Text22",
                          .width = "Text15"}}},
      .rowNames = false,
      .momentDigitsOnCompute = suite::kAsStored};
  page.resultTitle = QStringLiteral("盖板抗裂及裂缝宽度计算成果表 ");
  page.bars = suite::BarKind::Text;
  page.notes = CoverSlabNotes();
  page.buttons = {{"Command2", QStringLiteral("显示抗裂计算成果"), Does::Compute},
                  {"Command1", QStringLiteral("打印基本资料及计算成果"), Does::Print},
                  {"Command3", QStringLiteral("结 束 计 算"), Does::End}};
  // The cover slab as Form6's compute left it: d2 in cm, its design.
  const std::vector<suite::ResultBox<Module1>> design = {
      {thicknessBox, [](const Module1& m) { return m.d2; }, suite::kAsStored},
      {momentBox, [](const Module1& m) { return m.SlabMomentD; }, 2},
      {steelBox, [](const Module1& m) { return m.SlabSteelArea; }, suite::kAsStored},
      {ratioBox, [](const Module1& m) { return m.SlabSteelRatio; }, suite::kAsStored}};
  return suite::MakeCrackForm<Module1>(page,
                                       {.values = Globals(),
                                        .check =
                                            [](Module1& m, const std::vector<suite::TypedBars>& bars) {
                                              // at(0) throws if no bar set was read, where
                                              // indexing would not check; the single row matches
                                              // the single layout row.
                                              return std::vector<suite::CrackRow>{CheckPlainRoadSlab(m, bars.at(0))};
                                            },
                                        .onLoad = design});
}

}  // namespace quendal
