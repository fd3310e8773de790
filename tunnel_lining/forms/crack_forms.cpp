// The section results pages (Form7, Form8, Form16, Form17): the capacity
// table of a case's two design sections, filled on load, and their crack
// check, on the one crack-check form.
#include <optional>

#include "calc/lining_pages.h"
#include "page_table.h"
#include "pemdrak_form_classes.h"
#include "pemdrak_forms.h"
#include "shell/crack_form.h"
#include "shell/look.h"

namespace pemdrak {
namespace {

using suite::LabelStyle;

// The crown's and the outer edge's sections as the two-section page has
// them.
const suite::RowEach::TwoSection& kCrownBoxes = suite::RowEach::TwoSectionBoxes(0);
const suite::RowEach::TwoSection& kOuterBoxes = suite::RowEach::TwoSectionBoxes(1);

}  // namespace

std::vector<suite::ResultBox<Module1>> SectionRows(const PageLayout& page) {
  std::vector<suite::ResultBox<Module1>> rows;
  // Every box shows the capacity table of the case, which refuses a case
  // outside 1 to 4.
  for (const CaseBox& b : CaseBoxesOf(page))
    rows.push_back({QString::fromUtf8(b.box), [b](const Module1& m) { return b.shown(SectionResultsOf(m).CaseNo); },
                    suite::kAsStored});
  using Section = SectionCapacity SectionResults::*;
  // Moment, axial force and tension steel rounded; the ratios and the
  // compression steel as held. A section not shown leaves its boxes empty.
  auto section = [&rows](Section which, const suite::RowEach::DesignBoxes& boxes) {
    auto of = [which]<class T>(T SectionCapacity::*v) {
      return [which, v](const Module1& m) -> std::optional<double> {
        const SectionCapacity s = SectionResultsOf(m).*which;
        return s.shown ? std::optional<double>(s.*v) : std::nullopt;
      };
    };
    rows.push_back({boxes.moment, of(&SectionCapacity::M), 2});
    rows.push_back({boxes.axial, of(&SectionCapacity::N), 2});
    rows.push_back({boxes.steel, of(&SectionCapacity::As), 2});
    rows.push_back({boxes.ratio, of(&SectionCapacity::rho), suite::kAsStored});
    rows.push_back({boxes.steelCompression, of(&SectionCapacity::AsC), suite::kAsStored});
    rows.push_back({boxes.ratioCompression, of(&SectionCapacity::rhoC), suite::kAsStored});
  };
  section(&SectionResults::crown, kCrownBoxes.design);
  section(&SectionResults::outer, kOuterBoxes.design);
  return rows;
}

suite::CrackPage SectionCrackPage(const PageLayout& page) {
  using Does = suite::CrackButton::Does;
  suite::CrackPage crackPage;
  crackPage.caption = QString::fromUtf8(page.caption);
  crackPage.titleStyle = LabelStyle::ResultsTitle;
  crackPage.resultTitle = QStringLiteral("第  种情况抗裂及裂缝宽度计算成果表 ");
  crackPage.resultTitleBox = page.title2.over();
  auto half = [](const char* heading, const suite::RowEach::DesignBoxes& b) {
    return suite::DesignGroup{QString::fromUtf8(heading),
                              {suite::DesignColumn::Moment(b.moment),
                               {{QStringLiteral("轴向力设计值"), QStringLiteral("(kN)")}, b.axial},
                               suite::DesignColumn::Steel(b.steel, b.steelCompression),
                               suite::DesignColumn::Ratio(b.ratio, b.ratioCompression)},
                              {QStringLiteral("受拉"), QStringLiteral("受压")}};
  };
  // Each row: the bars, then Mk, Nk, sigma_sk, sigma, [sigma], w.
  crackPage.layout = suite::RowEach{
      .designTitle = QStringLiteral("第  种情况正截面承载力计算成果表 "),
      .designTitleBox = page.title.over(),
      .design = {half("内缘最大弯矩截面（拱顶）", kCrownBoxes.design), half("外缘最大弯矩截面", kOuterBoxes.design)},
      .rows = {{.heading = QStringLiteral("内缘最大弯矩截面"), .boxes = kCrownBoxes.row},
               {.heading = QStringLiteral("外缘最大弯矩截面"), .boxes = kOuterBoxes.row}},
      .rowNamesHeading = QString::fromUtf8(page.crackNamesHeading),
      .axialColumn = true,
      .momentDigitsOnCompute = 2};
  // Converted where the check uses them, the crown's first.
  crackPage.bars = suite::BarKind::Text;
  crackPage.notes = {
      QStringLiteral("说明： 1. 按限裂控制时，计算最大裂缝宽度值应小于允许值， 箱涵洞所处的环境为二类，二类环境的允许最"),
      QStringLiteral("         大裂缝宽度为 0.3mm。"),
      QStringLiteral("      2. 按抗裂控制时，要求截面边缘计算拉应力值小于混凝土拉应力限制值。")};
  for (const ChainButton& b : ButtonsOf(page.id)) {
    const Does does = b.action == Action::CrackCheck ? Does::Compute
                      : b.action == Action::Print    ? Does::Print
                      : b.action == Action::End      ? Does::End
                                                     : Does::Next;
    suite::CrackButton button{QString::fromUtf8(b.button), QString::fromUtf8(b.caption), does};
    if (does == Does::Next) button.form = QString::fromStdString(PageName(b.target));
    button.box = b.caseBox.over();
    crackPage.buttons.push_back(button);
  }
  // The crack check under the notes, the print button at the bottom left and
  // the one that leads on at the bottom right.
  crackPage.buttonPlaces = suite::CrackPage::ButtonPlaces::ComputeAboveCorners;
  crackPage.buttonFace = suite::Face(suite::face::Li, 12);
  // The edge stress of the crown and the limit of the outer edge start with
  // one blank.
  crackPage.startingTexts = {{kCrownBoxes.row.edgeStress, " "}, {kOuterBoxes.row.limit, " "}};
  crackPage.thickHeaderRule = page.thickHeaderRule;
  return crackPage;
}

suite::FormBase* MakeSectionResultsForm(const PageLayout& page) {
  // The load step fills the case boxes and the capacity table; without
  // current results it fills nothing, and the crack check asks for a
  // calculation.
  return suite::MakeCrackForm<Module1>(
      SectionCrackPage(page),
      {.values = Globals(),
       .check = [](Module1& m,
                   const std::vector<suite::TypedBars>& bars) { return LiningCrackCheck(m, bars[0], bars[1]); },
       .onLoad = SectionRows(page)});
}

}  // namespace pemdrak
