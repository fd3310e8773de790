#include "calc/zembrol_calc.h"
#include "shell/crack_form.h"
#include "zembrol_form_classes.h"
#include "zembrol_forms.h"

namespace zembrol {

namespace {
using DesignBoxes = suite::RowEach::DesignBoxes;
// Each water depth's section, in the order of the check's rows: its case,
// the heading of its group in the design table (no axial force) and of its
// row in the crack table, and its boxes in both as the two-section page has
// them.
struct DepthSection {
  int depth;
  const char *group, *row;
  suite::RowEach::TwoSection boxes;
};
// The bars are a diameter (cm) and a number in the whole section.
const DepthSection kDepthSections[] = {
    {.depth = kFullTrough, .group = "满  槽  水  深", .row = "满槽水深", .boxes = suite::RowEach::TwoSectionBoxes(0)},
    {.depth = kDesignDepth, .group = "设  计  水  深", .row = "设计水深", .boxes = suite::RowEach::TwoSectionBoxes(1)},
};
std::vector<suite::DesignColumn> DepthColumns(const DesignBoxes& b) {
  return {suite::DesignColumn::Moment(b.moment), suite::DesignColumn::Steel(b.steel),
          suite::DesignColumn::Ratio(b.ratio)};
}
}  // namespace

suite::FormBase* MakeSectionForm(suite::BeamShape shape) {
  using Does = suite::CrackButton::Does;
  suite::CrackPage page;
  page.caption = shape == suite::BeamShape::InvertedT ? QStringLiteral("简化为倒T形截面的混凝土结构计算成果")
                                                      : QStringLiteral("简化为矩形截面的混凝土结构计算成果");
  suite::RowEach layout;
  layout.designTitle = QStringLiteral("跨中截面承载力计算成果表 ");
  layout.hint = suite::RowEach::CaptionSetOffHint();
  for (const DepthSection& s : kDepthSections) {
    layout.design.push_back({QString::fromUtf8(s.group), DepthColumns(s.boxes.design)});
    layout.rows.push_back({.heading = QString::fromUtf8(s.row), .boxes = s.boxes.row});
  }
  page.between = {{"Command2", QStringLiteral("显示抗裂计算成果"), Does::Compute}};
  page.resultTitle = QStringLiteral("跨中截面抗裂及裂缝宽度计算成果表 ");
  layout.momentDigitsOnCompute = 1;
  page.layout = layout;
  page.bars = suite::BarKind::Float;
  page.barArea = {.asFloat = true};  // cm², 4-byte
  page.notes = {QStringLiteral("说明： 1. 程序中裂缝宽度计算时，最外层钢筋中心矩受拉边缘的距离采用5cm。"),
                QStringLiteral("      2. 按限裂控制时，计算最大裂缝宽度值应小于允许值， 渡槽所处的环境为二类，二类环"),
                QStringLiteral("         境的允许最大裂缝宽度为 0.3mm。"),
                QStringLiteral("      3. 按抗裂控制时，要求截面边缘计算拉应力值小于混凝土拉应力限制值。")};
  page.buttons = {{"Command1", QStringLiteral("打印基本资料及计算成果"), Does::Print},
                  {"Command3", QStringLiteral("结 束 计 算"), Does::End}};

  // The design of both cases as computed (the ratio already to 0.01 %).
  std::vector<suite::ResultBox<Module1>> design;
  for (const DepthSection& s : kDepthSections) {
    const int i = s.depth;
    const DesignBoxes& b = s.boxes.design;
    design.push_back({b.moment, [i](const Module1& m) { return m.M[i]; }, 1});
    design.push_back({b.steel, [i](const Module1& m) { return m.As[i]; }, 2});
    design.push_back({b.ratio, [i](const Module1& m) { return m.ratio[i]; }, suite::kAsStored});
  }
  return suite::MakeCrackForm<Module1>(page, {.values = Globals(),
                                              .check =
                                                  [shape](Module1& m, const std::vector<suite::TypedBars>& bars) {
                                                    return CheckMidSpanCracking(m, shape, bars);
                                                  },
                                              .onLoad = design});
}

}  // namespace zembrol
