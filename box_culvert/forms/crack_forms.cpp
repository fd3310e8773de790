#include "morrick_form_classes.h"
#include "morrick_forms.h"
#include "shell/crack_form.h"

namespace morrick {
namespace {

using Does = suite::CrackButton::Does;

// What each results form calls itself and its sections, and where it leads.
struct FormText {
  QString caption, designTitle, resultTitle;
  QString spanGroup, haunchGroup;  // headings over the design table's two sections
  QString spanRow;                 // the first section's row in the crack table
  suite::CrackButton next;
  int spanAxialDigits;  // the first row's axial force (the side wall's is a mean)
};

FormText TextOf(ResultsForm form) {
  switch (form) {
    case ResultsForm::TopSlab:
      return {.caption = QStringLiteral("顶板混凝土结构计算"),
              .designTitle = QStringLiteral("顶板正截面承载力计算成果表 "),
              .resultTitle = QStringLiteral("顶板抗裂及裂缝宽度计算成果表 "),
              .spanGroup = QStringLiteral("跨 中 截 面"),
              .haunchGroup = QStringLiteral("加 腋 起 点 截 面"),
              .spanRow = QStringLiteral("跨中截面"),
              .next = {"Command3", QStringLiteral("底板钢筋混凝土结构计算"), Does::Show, "Form4"},
              .spanAxialDigits = 1};
    case ResultsForm::BottomSlab:
      return {.caption = QStringLiteral("底板混凝土结构计算"),
              .designTitle = QStringLiteral("底板正截面承载力计算成果表 "),
              .resultTitle = QStringLiteral("底板抗裂及裂缝宽度计算成果表 "),
              .spanGroup = QStringLiteral("跨 中 截 面"),
              .haunchGroup = QStringLiteral("加 腋 起 点 截 面"),
              .spanRow = QStringLiteral("跨中截面"),
              .next = {"Command3", QStringLiteral("侧墙钢筋混凝土结构计算"), Does::Show, "Form5"},
              .spanAxialDigits = 1};
    case ResultsForm::SideWall:
      break;
  }
  return {.caption = QStringLiteral("侧墙混凝土结构计算"),
          .designTitle = QStringLiteral("侧墙正截面承载力计算成果表 "),
          .resultTitle = QStringLiteral("侧墙抗裂及裂缝宽度计算成果表 "),
          .spanGroup = QStringLiteral("跨 间 截 面"),
          .haunchGroup = QStringLiteral(" 加 腋 起 点 截 面"),
          .spanRow = QStringLiteral("跨间截面"),
          .next = {"Command3", QStringLiteral("结 束 计 算"), Does::End},
          .spanAxialDigits = 2};
}

std::vector<QString> Notes(ResultsForm form) {
  const QString crack =
      QStringLiteral(" 按限裂控制时，计算最大裂缝宽度值应小于允许值， 箱涵洞所处的环境为二类，二类环境的允许最");
  const QString width = QStringLiteral("         大裂缝宽度为 0.3mm。");
  const QString stress = QStringLiteral(" 按抗裂控制时，要求截面边缘计算拉应力值小于混凝土拉应力限制值。");
  if (form != ResultsForm::SideWall)
    return {QStringLiteral("说明： 1.") + crack, width, QStringLiteral("      2.") + stress};
  return {
      QStringLiteral("说明： 1.加腋起点截面各项计算成果数据为上加腋起点截面及下加腋起点截面各项计算成果数据的大值。"),
      QStringLiteral("      2.") + crack, width, QStringLiteral("      3.") + stress};
}

// A section of a results form, the span's over the haunch's: the headings
// of its group in the design table and of its row in the crack table, its
// boxes as the two-section page has them, its design, the digits of its
// row's axial force, and how its moment is rounded in both tables (the top
// slab's span moment with its sign turned).
struct Section {
  QString group, row;
  suite::RowEach::TwoSection boxes;
  SectionDesign DesignTable::*design;
  int axialDigits;
  suite::Rounding momentRounding;
};
std::vector<Section> SectionsOf(ResultsForm form) {
  const FormText text = TextOf(form);
  return {{.group = text.spanGroup,
           .row = text.spanRow,
           .boxes = suite::RowEach::TwoSectionBoxes(0),
           .design = &DesignTable::span,
           .axialDigits = text.spanAxialDigits,
           .momentRounding = form == ResultsForm::TopSlab ? suite::Rounding::Turned : suite::Rounding::HalvesUp},
          {.group = text.haunchGroup,
           .row = QStringLiteral("加腋起点截面"),
           .boxes = suite::RowEach::TwoSectionBoxes(1),
           .design = &DesignTable::haunch,
           .axialDigits = 3,
           .momentRounding = suite::Rounding::HalvesUp}};
}

// The design of each section as the upper table shows it: forces and the
// tension steel to 0.01, the axial forces by their magnitude; the rest as
// stored.
std::vector<suite::ResultBox<Module1>> DesignBoxes(ResultsForm form) {
  using R = suite::ResultBox<Module1>;
  using suite::Rounding;
  std::vector<R> boxes;
  for (const Section& section : SectionsOf(form)) {
    const suite::RowEach::DesignBoxes& c = section.boxes.design;
    auto of = [form, s = section.design](const Module1& m) { return DesignOf(m, form).*s; };
    boxes.push_back(R{c.moment, [of](const Module1& m) { return of(m).M; }, 2, section.momentRounding});
    boxes.push_back(R{c.axial, [of](const Module1& m) { return of(m).N; }, 2, Rounding::Magnitude});
    boxes.push_back(R{c.steel, [of](const Module1& m) { return of(m).As; }, 2});
    boxes.push_back(R{c.steelCompression, [of](const Module1& m) { return of(m).AsComp; }, suite::kAsStored});
    boxes.push_back(R{c.ratio, [of](const Module1& m) { return of(m).rho; }, suite::kAsStored});
    boxes.push_back(R{c.ratioCompression, [of](const Module1& m) { return of(m).rhoComp; }, suite::kAsStored});
  }
  return boxes;
}

suite::DesignGroup Group(const QString& heading, const suite::RowEach::DesignBoxes& s) {
  return {heading,
          {suite::DesignColumn::Moment(s.moment),
           suite::DesignColumn::Axial(s.axial),
           {{QStringLiteral("钢筋面积"), QStringLiteral("(cm²)")}, s.steel, s.steelCompression},
           {{QStringLiteral("配筋率"), QStringLiteral("(%)")}, s.ratio, s.ratioCompression}},
          {QStringLiteral("受拉"), QStringLiteral("受压")}};
}

}  // namespace

suite::FormBase* MakeResultsForm(ResultsForm form) {
  const FormText text = TextOf(form);
  suite::CrackPage page;
  page.caption = text.caption;
  // The axial forces by their magnitude.
  suite::RowEach layout{.designTitle = text.designTitle, .axialColumn = true, .momentDigitsOnCompute = 2};
  for (const Section& section : SectionsOf(form)) {
    layout.design.push_back(Group(section.group, section.boxes.design));
    layout.rows.push_back({.heading = section.row,
                           .boxes = section.boxes.row,
                           .axialDigits = section.axialDigits,
                           .momentRounding = section.momentRounding,
                           .axialRounding = suite::Rounding::Magnitude});
  }
  page.layout = layout;
  page.resultTitle = text.resultTitle;
  page.bars = suite::BarKind::Float;
  page.barArea = {.scale = 100, .asFloat = true};  // mm², 4-byte
  page.notes = Notes(form);
  page.buttons = {{"Command2", QStringLiteral("显示抗裂计算成果"), Does::Compute},
                  text.next,
                  {"Command1", QStringLiteral("打印基本资料及计算成果"), Does::Print}};
  return suite::MakeCrackForm<Module1>(page, {.values = Globals(),
                                              .check =
                                                  [form](Module1& m, const std::vector<suite::TypedBars>& bars) {
                                                    return CheckCracks(m, form, bars.at(0), bars.at(1)).rows;
                                                  },
                                              .onLoad = DesignBoxes(form)});
}

}  // namespace morrick
