#include "lustrane_form_classes.h"
#include "lustrane_forms.h"
#include "shell/crack_form.h"

namespace lustrane {
namespace {

using Does = suite::CrackButton::Does;

const QString kCheckCaption = QStringLiteral("显示抗裂计算成果");

using Column = suite::DesignColumn;
using DesignBoxes = suite::RowEach::DesignBoxes;

// A water depth of the results forms: its row's name in the crack table and
// its group's heading in the design table, and its boxes in both tables.
struct Depth {
  const char* name;
  QString group;
  DesignBoxes design;
  suite::RowEach::Boxes crack;
};
// The full trough and the design depth as the two-section page has them;
// the half-width depth (Form8 only: no compression steel and no ratios)
// its own.
const Depth kFullDepth{.name = "满槽水深",
                       .group = QStringLiteral("满  槽  水  深"),
                       .design = suite::RowEach::TwoSectionBoxes(0).design,
                       .crack = suite::RowEach::TwoSectionBoxes(0).row};
const Depth kDesignDepth{.name = "设计水深",
                         .group = QStringLiteral("设  计  水  深"),
                         .design = suite::RowEach::TwoSectionBoxes(1).design,
                         .crack = suite::RowEach::TwoSectionBoxes(1).row};
const Depth kHalfWidthDepth{.name = "半槽宽水深",
                            .group = QStringLiteral("半 槽 宽 水 深"),
                            .design = {.moment = "Text5", .axial = "Text1", .steel = "Text8"},
                            .crack = {.diameter = "Text28",
                                      .count = "Text29",
                                      .moment = "Text27",
                                      .axial = "Text25",
                                      .steelStress = "Text33",
                                      .edgeStress = "Text32",
                                      .limit = "Text31",
                                      .width = "Text30"}};

// A row of a page: its water depth and the case it shows, in the design
// table and in the check.
struct PageRow {
  const Depth* depth;
  int i;
};

// The rows of a page, in order.
const std::vector<PageRow> kWallRows = {{&kFullDepth, 1}, {&kDesignDepth, 2}};
std::vector<PageRow> FloorRows(FloorMember member) {
  switch (member) {
    case FloorMember::NoBarEnd: return {{&kFullDepth, 3}, {&kDesignDepth, 4}};
    case FloorMember::NoBarMid: return {{&kFullDepth, 5}, {&kDesignDepth, 6}, {&kHalfWidthDepth, 7}};
    case FloorMember::BarEnd:
    case FloorMember::BarMid: return {{&kFullDepth, 1}, {&kDesignDepth, 2}};
  }
  return {};
}

// The bars the form read, a set for each of its rows in order, each with
// its row's case.
std::vector<CaseBars> WithCases(const std::vector<PageRow>& rows, const std::vector<suite::TypedBars>& bars) {
  std::vector<CaseBars> cased;
  for (const PageRow& r : rows) cased.push_back({r.i, bars.at(cased.size())});
  return cased;
}

// The steel and its ratio of one water depth in a design table, tension
// over compression.
std::vector<Column> SteelColumns(const DesignBoxes& b) {
  return {Column::Steel(b.steel, b.steelCompression), Column::Ratio(b.ratio, b.ratioCompression)};
}

suite::DesignGroup Group(const QString& heading, std::vector<suite::DesignColumn> columns,
                         const std::vector<suite::DesignColumn>& steel) {
  columns.insert(columns.end(), steel.begin(), steel.end());
  return {heading, std::move(columns), {QStringLiteral("受拉"), QStringLiteral("受压")}};
}

// A depth's row of a crack table; a wall page has no axial force's box.
suite::RowEach::Row Row(const Depth& depth, bool axial) {
  suite::RowEach::Boxes boxes = depth.crack;
  if (!axial) boxes.axial = {};
  return {.heading = QString::fromUtf8(depth.name), .boxes = boxes, .axialDigits = 3};
}

// What every results form shares: the rows named by water depth, the bars
// read as 4-byte numbers, the moment the check used shown to 0.001, and the
// check, print and next buttons.
suite::CrackPage FamilyPage(const QString& caption, const QString& designTitle, const QString& resultTitle,
                            const suite::CrackButton& next) {
  suite::CrackPage page;
  page.caption = caption;
  page.layout = suite::RowEach{.designTitle = designTitle, .momentDigitsOnCompute = 3};
  page.resultTitle = resultTitle;
  page.bars = suite::BarKind::Float;
  page.buttons = {{"Command2", kCheckCaption, Does::Compute},
                  {"Command1", QStringLiteral("打印基本资料及计算成果"), Does::Print},
                  next};
  return page;
}

}  // namespace

suite::FormBase* MakeWallForm(WallMember member) {
  const bool half = member == WallMember::BarHalf;
  const QString section = half ? QStringLiteral("侧墙半墙高") : QStringLiteral("侧墙底部");
  suite::CrackButton next{"Command3", QStringLiteral("底板端部截面混凝土结构计算"), Does::Show,
                          member == WallMember::NoBarBottom ? "Form7" : "Form11"};
  if (member == WallMember::BarBottom)
    next = {"Command3", QStringLiteral("侧墙半墙高截面混凝土结构计算"), Does::Show, "Form10"};
  suite::CrackPage page =
      FamilyPage(section + QStringLiteral("截面混凝土结构计算"), section + QStringLiteral("正截面承载力计算成果表 "),
                 section + QStringLiteral("截面抗裂及裂缝宽度计算成果表 "), next);
  page.barArea = {.asFloat = true};  // cm², 4-byte
  auto& layout = std::get<suite::RowEach>(page.layout);
  layout.hint = suite::RowEach::CaptionSetOffHint();
  for (const PageRow& r : kWallRows) {
    const Depth& d = *r.depth;
    layout.design.push_back(Group(d.group, {Column::Moment(d.design.moment)}, SteelColumns(d.design)));
    layout.rows.push_back(Row(d, false));
  }
  page.notes = {QStringLiteral("说明： 1. 按限裂控制时，计算最大裂缝宽度值应小于允许值， 渡槽所处的环境为二类，二类环"),
                QStringLiteral("         境的允许最大裂缝宽度为 0.3mm。"),
                QStringLiteral("       2. 按抗裂控制时，要求截面边缘计算拉应力值小于混凝土拉应力限制值。")};

  // The design of each case as the road's compute left it: the moment to
  // 0.001, As to 0.01 cm2, the rest as stored.
  std::vector<suite::ResultBox<Module1>> design;
  for (const PageRow& r : kWallRows) {
    const DesignBoxes& b = r.depth->design;
    auto of = [member, i = r.i](const Module1& m) { return WallDesign(m, member, i); };
    design.push_back({b.moment, [of](const Module1& m) { return of(m).M; }, 3});
    design.push_back({b.steel, [of](const Module1& m) { return of(m).As; }, 2});
    design.push_back({b.ratio, [of](const Module1& m) { return of(m).rho; }, suite::kAsStored});
    design.push_back({b.steelCompression, [of](const Module1& m) { return of(m).AsC; }, suite::kAsStored});
    design.push_back({b.ratioCompression, [of](const Module1& m) { return of(m).rhoC; }, suite::kAsStored});
  }
  auto check = [member](Module1& m, const std::vector<suite::TypedBars>& bars) {
    return CheckWallCracking(m, member, WithCases(kWallRows, bars));
  };
  return suite::MakeCrackForm<Module1>(page, {.values = Globals(), .check = check, .onLoad = design});
}

suite::FormBase* MakeFloorForm(FloorMember member) {
  const bool end = member == FloorMember::NoBarEnd || member == FloorMember::BarEnd;
  const bool noBarMid = member == FloorMember::NoBarMid;
  suite::CrackButton next;
  switch (member) {
    case FloorMember::NoBarEnd:
      next = {"Command3", QStringLiteral("底板跨中截面混凝土结构计算"), Does::Show, "Form8"};
      break;
    case FloorMember::BarEnd:
      next = {"Command3", QStringLiteral("底板跨中截面混凝土结构计算"), Does::Show, "Form12"};
      break;
    case FloorMember::NoBarMid:
      next = {"Command3", QStringLiteral("结 束 计 算"), Does::End};
      break;
    case FloorMember::BarMid:
      next = {"Command3", QStringLiteral("结  束  计  算"), Does::End};
      break;
  }
  const QString designTitle = end        ? QStringLiteral("底板端部正截面承载力计算成果表")
                              : noBarMid ? QStringLiteral("底部跨中正截面承载力计算成果表")
                                         : QStringLiteral("底板跨中正截面承载力计算成果表");
  suite::CrackPage page = FamilyPage(
      end ? QStringLiteral("底板端部截面混凝土结构计算") : QStringLiteral("底板跨中截面混凝土结构计算"), designTitle,
      end ? QStringLiteral("底板端部截面抗裂及裂缝宽度计算成果表")
          : QStringLiteral("底板跨中截面抗裂及裂缝宽度计算成果表"),
      next);
  page.barArea = {.scale = 100, .asFloat = true};  // mm², 4-byte
  auto& layout = std::get<suite::RowEach>(page.layout);
  layout.axialColumn = true;
  const std::vector<PageRow> rows = FloorRows(member);
  for (const PageRow& r : rows) {
    const Depth& d = *r.depth;
    const DesignBoxes& b = d.design;
    if (noBarMid)
      layout.design.push_back({d.group, {Column::Moment(b.moment), Column::Axial(b.axial), Column::Steel(b.steel)}});
    else
      layout.design.push_back(Group(d.group, {Column::Moment(b.moment), Column::Axial(b.axial)}, SteelColumns(b)));
    layout.rows.push_back(Row(d, true));
  }
  // Form8 breaks the first line one character later.
  page.notes = {
      noBarMid
          ? QStringLiteral(
                "说明： 1. 按限裂控制时，计算最大裂缝宽度值应小于允许值， 渡槽所处的环境为二类，二类环境的允许最大裂")
          : QStringLiteral(
                "说明： 1. 按限裂控制时，计算最大裂缝宽度值应小于允许值， 渡槽所处的环境为二类，二类环境的允许最大"),
      noBarMid ? QStringLiteral("缝宽度为 0.3mm。") : QStringLiteral("裂缝宽度为 0.3mm。"),
      QStringLiteral("2. 按抗裂控制时，要求截面边缘计算拉应力值小于混凝土拉应力限制值。")};

  // The design of each row as the road's compute left it.
  std::vector<suite::ResultBox<Module1>> design;
  for (const PageRow& r : rows) {
    const DesignBoxes& b = r.depth->design;
    auto of = [member, i = r.i](const Module1& m) { return FloorDesign(m, member, i); };
    design.push_back({b.moment, [of](const Module1& m) { return of(m).M; }, 3});
    design.push_back({b.axial, [of](const Module1& m) { return of(m).N; }, 3});
    design.push_back({b.steel, [of](const Module1& m) { return of(m).As; }, 2});
    if (noBarMid) continue;  // no compression steel, no ratios
    design.push_back({b.steelCompression, [of](const Module1& m) { return of(m).AsC; }, suite::kAsStored});
    design.push_back({b.ratio, [of](const Module1& m) { return of(m).rho; }, suite::kAsStored});
    design.push_back({b.ratioCompression, [of](const Module1& m) { return of(m).rhoC; }, suite::kAsStored});
  }
  auto check = [member, rows](Module1& m, const std::vector<suite::TypedBars>& bars) {
    return CheckFloorCracking(m, member, WithCases(rows, bars));
  };
  return suite::MakeCrackForm<Module1>(page, {.values = Globals(), .check = check, .onLoad = design});
}

}  // namespace lustrane
