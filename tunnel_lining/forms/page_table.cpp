/*
 * Describes the results pages and the buttons that link them as two read-only tables, and answers
 * lookups over them. kPages gives each page its series, kind, caption, load-row columns and the
 * case boxes over its captions. kButtons lists every button with the page that owns it, its
 * action, where it leads and the case box over its caption. ButtonsOf and CaseBoxesOf filter these
 * tables in table order, so the order of rows in kButtons is the order a page receives its buttons
 * and boxes. NextPage resolves where a Next or Branch button goes for the current case, and
 * FirstPage maps a calculation's series to the page that opens it.
 */
#include "page_table.h"

#include <stdexcept>

namespace pemdrak {
namespace {

// Load rows shown as columns: without and with rock resistance (its
// resistance and friction rows). Row 4 has no column on any page.
constexpr int kPlainColumns[] = {0, 1, 2, 3, 5, 8};
// The rock-resistance pages add rows 6 and 7 between 5 and 8, so both arrays stay ascending as
// PageLayout::columns requires.
constexpr int kResistanceColumns[] = {0, 1, 2, 3, 5, 6, 7, 8};

// Moment pages get two dot labels and stress pages one; each page takes whichever set its
// dotLabels field names.
constexpr const char* kMomentDots[] = {"Label41", "Label40"};
constexpr const char* kStressDots[] = {"Label56"};

// Form3 and Form6 write their captions as literals with a trailing blank instead of using these
// constants, so these constants are not interchangeable with those two captions.
constexpr const char* kPlainMomentCaption = "素混凝土衬砌弯矩标准值计算成果表";
constexpr const char* kPlainStressCaption = "素混凝土衬砌轴向力及应力计算成果表";
constexpr const char* kMomentCaption = "钢筋混凝土衬砌弯矩标准值计算成果表";
constexpr const char* kAxialCaption = "钢筋混凝土衬砌轴向力标准值计算成果表";
constexpr const char* kResultsCaption = "钢筋混凝土衬砌钢筋及抗裂计算成果表";
// The heading over the crack table's sections; Form8's starts with a blank.
constexpr const char* kCrackNames = "截     面";
// Only Form8 uses this; Form17, the other page that ends the chain, takes kCrackNames.
constexpr const char* kLastCrackNames = " 截     面";

// The case box over the moment pages' heading "第 1 种情况计算成果", over
// the figure space that stands for its digit, and over the blanks of a
// table title "第  种情况...".
constexpr CaseBox Heading(const char* box) { return {box, 2, 1}; }
// Fields are box, at, covers. Title("Text20") gives at 1 and covers 2, so the box starts after "第"
// and lies over its two blanks. Heading gives at 2 and covers 1, skipping "第" and a blank to sit
// on the digit.
constexpr CaseBox Title(const char* box) { return {box, 1, 2}; }

using S = Series;
using K = PageKind;

// The order here is the order Pages() returns, and so the order RegisterForms registers and chains
// the pages. Fields left out keep the header defaults: no columns on the section results pages,
// null case boxes, and fixedCase 0 on every page except Form10, which shows case 4 and has no
// title boxes.
const PageLayout kPages[] = {
    {.id = PageId::Form3, .series = S::Plain, .kind = K::Moment, .caption = "素混凝土衬砌弯矩标准值计算成果表 ",
     .columns = kPlainColumns, .heading = Heading("Text16"), .title = Title("Text20"), .dotLabels = kMomentDots,
     .thickHeaderRule = true},
    {.id = PageId::Form4, .series = S::Plain, .kind = K::Stress, .caption = kPlainStressCaption,
     .columns = kPlainColumns, .title = Title("Text22"), .title2 = Title("Text12"), .dotLabels = kStressDots,
     .thickHeaderRule = true},
    {.id = PageId::Form10, .series = S::Plain, .kind = K::Stress, .caption = kPlainStressCaption,
     .columns = kPlainColumns, .dotLabels = kStressDots, .fixedCase = 4},
    {.id = PageId::Form11, .series = S::PlainResistance, .kind = K::Moment, .caption = kPlainMomentCaption,
     .columns = kResistanceColumns, .resistanceBox = "Text13", .heading = Heading("Text16"), .title = Title("Text20"),
     .dotLabels = kMomentDots, .boxesOnGround = true},
    {.id = PageId::Form12, .series = S::PlainResistance, .kind = K::Stress, .caption = kPlainStressCaption,
     .columns = kResistanceColumns, .title = Title("Text22"), .title2 = Title("Text12"), .dotLabels = kStressDots,
     .boxesOnGround = true, .thickHeaderRule = true},
    {.id = PageId::Form13, .series = S::PlainResistance, .kind = K::Stress, .caption = kPlainStressCaption,
     .columns = kResistanceColumns, .title = Title("Text22"), .title2 = Title("Text12"), .dotLabels = kStressDots,
     .boxesOnGround = true, .thickHeaderRule = true},
    {.id = PageId::Form5, .series = S::Reinforced, .kind = K::Moment, .caption = kMomentCaption,
     .columns = kPlainColumns, .heading = Heading("Text16"), .title = Title("Text20"), .dotLabels = kMomentDots,
     .boxesOnGround = true},
    {.id = PageId::Form6, .series = S::Reinforced, .kind = K::Axial, .caption = "钢筋混凝土衬砌轴向力标准值计算成果表 ",
     .columns = kPlainColumns, .title = Title("Text22"), .boxesOnGround = true},
    {.id = PageId::Form7, .series = S::Reinforced, .kind = K::SectionResults, .caption = kResultsCaption,
     .title = Title("Text29"), .title2 = Title("Text30"), .crackNamesHeading = kCrackNames},
    {.id = PageId::Form8, .series = S::Reinforced, .kind = K::SectionResults, .caption = kResultsCaption,
     .title = Title("Text29"), .title2 = Title("Text30"), .crackNamesHeading = kLastCrackNames},
    {.id = PageId::Form14, .series = S::ReinforcedResistance, .kind = K::Moment, .caption = kMomentCaption,
     .columns = kResistanceColumns, .resistanceBox = "Text13", .heading = Heading("Text16"), .title = Title("Text20"),
     .dotLabels = kMomentDots, .boxesOnGround = true},
    {.id = PageId::Form15, .series = S::ReinforcedResistance, .kind = K::Axial, .caption = kAxialCaption,
     .columns = kResistanceColumns, .title = Title("Text22"), .boxesOnGround = true},
    {.id = PageId::Form16, .series = S::ReinforcedResistance, .kind = K::SectionResults, .caption = kResultsCaption,
     .title = Title("Text29"), .title2 = Title("Text30"), .crackNamesHeading = kCrackNames},
    {.id = PageId::Form17, .series = S::ReinforcedResistance, .kind = K::SectionResults, .caption = kResultsCaption,
     .title = Title("Text29"), .title2 = Title("Text30"), .crackNamesHeading = kCrackNames},
};

// The buttons' captions, and the case box over each one's blanks. Where a
// caption shows a case under a box ("打印第 1 种..."), a figure space
// (U+2007, as wide as a digit) holds the digit's place: the caption lies
// as with its digit, and a print reads back only the box's case. Form10's
// case stands in its caption, with no box.
constexpr const char* kMomentContinue = "继续显示第 \u2007 种情况轴向力及应力计算成果";
// kPrintLastStresses, below, carries a real digit 4 and gets no case box.
constexpr const char* kPrintMoments = "打印第 \u2007 种情况弯矩计算成果表";
constexpr const char* kNextCase = "显示第 \u2007 种情况计算成果";
constexpr const char* kPrintStresses = "打印第 \u2007 种情况轴向力及应力计算成果";
constexpr const char* kPrintLastStresses = "打印第 4 种情况轴向力及应力计算成果";
constexpr const char* kToResults = "显示第 \u2007 种情况混凝土结构计算成果";
// This caption and kResultsNextCase use three ordinary blanks instead of a figure space, so their
// boxes come from Blanks3 and cover all three.
constexpr const char* kPrintAxial = "打印第   种情况轴向力计算成果";
constexpr const char* kPrintResults = "打印计算成果";
constexpr const char* kCrackCheck = "显示抗裂计算成果";
constexpr const char* kResultsNextCase = "显示第   种情况计算成果";
constexpr const char* kEnd = "结束";

// "打印第 1 种..." and "显示第 2 种...": the digit's place after three
// characters and a blank; "继续显示第 1 种...": after five and a blank;
// "打印第   种...": the three blanks after three characters.
constexpr CaseBox Digit4(const char* box, int offset = 0) {
  // An offset of 1 makes shown() return CaseNo + 1 on buttons that lead to the next case. For
  // example, Digit4("Text14", 1) on Form4 shows 3 while CaseNo is 2.
  return {.box = box, .at = 4, .covers = 1, .offset = offset};
}
// Digit6 takes no offset; every button that uses it shows the current case.
constexpr CaseBox Digit6(const char* box) { return {.box = box, .at = 6, .covers = 1}; }
// Only the next-case buttons of Form7 and Form16 pass offset 1 here.
constexpr CaseBox Blanks3(const char* box, int offset = 0) {
  return {.box = box, .at = 3, .covers = 3, .offset = offset};
}

using P = PageId;
using A = Action;

// The faces of the stress pages' buttons: the print buttons small, the
// others large.
constexpr double kSmall = 10.5;
// Buttons that leave points at 0 take the size of their kind of page. Form10's end button sets 15
// directly.
constexpr double kLarge = 14.25;

// Rows are grouped page by page. Print, CrackCheck and End rows leave target and otherwise at
// Notes, which is never read, because NextPage throws for those actions. Branch rows (Form3,
// Form11, Form6, Form15) go to target only for case 4.
const ChainButton kButtons[] = {
    {.page = P::Form3, .button = "Command1", .caption = kMomentContinue, .action = A::Branch, .target = P::Form10,
     .otherwise = P::Form4, .caseBox = Digit6("Text18")},
    {.page = P::Form3, .button = "Command2", .caption = kPrintMoments, .action = A::Print, .caseBox = Digit4("Text17")},
    {.page = P::Form4, .button = "Command1", .caption = kNextCase, .action = A::Next, .target = P::Form3,
     .caseBox = Digit4("Text14", 1), .points = kLarge},
    {.page = P::Form4, .button = "Command2", .caption = kPrintStresses, .action = A::Print, .caseBox = Digit4("Text13"),
     .points = kSmall},
    {.page = P::Form10, .button = "Command1", .caption = "返回程序编制说明", .action = A::Next, .target = P::Notes,
     .points = kLarge},
    {.page = P::Form10, .button = "Command2", .caption = kEnd, .action = A::End, .points = 15},
    {.page = P::Form10, .button = "Command3", .caption = kPrintLastStresses, .action = A::Print, .points = kSmall},
    {.page = P::Form11, .button = "Command1", .caption = kMomentContinue, .action = A::Branch, .target = P::Form13,
     .otherwise = P::Form12, .caseBox = Digit6("Text19")},
    {.page = P::Form11, .button = "Command2", .caption = kPrintMoments, .action = A::Print,
     .caseBox = Digit4("Text21")},
    {.page = P::Form12, .button = "Command1", .caption = kNextCase, .action = A::Next, .target = P::Form11,
     .caseBox = Digit4("Text11", 1), .points = kLarge},
    {.page = P::Form12, .button = "Command2", .caption = kPrintStresses, .action = A::Print,
     .caseBox = Digit4("Text23"), .points = kSmall},
    {.page = P::Form13, .button = "Command1", .caption = kEnd, .action = A::End, .points = kLarge},
    {.page = P::Form13, .button = "Command2", .caption = kPrintStresses, .action = A::Print,
     .caseBox = Digit4("Text23"), .points = kSmall},
    {.page = P::Form5, .button = "Command1", .caption = "继续显示第 \u2007 种情况轴向力计算成果", .action = A::Next,
     .target = P::Form6, .caseBox = Digit6("Text14")},
    {.page = P::Form5, .button = "Command2", .caption = kPrintMoments, .action = A::Print, .caseBox = Digit4("Text13")},
    {.page = P::Form6, .button = "Command1", .caption = kToResults, .action = A::Branch, .target = P::Form8,
     .otherwise = P::Form7, .caseBox = Digit4("Text16")},
    {.page = P::Form6, .button = "Command2", .caption = kPrintAxial, .action = A::Print, .caseBox = Blanks3("Text12")},
    {.page = P::Form7, .button = "Command1", .caption = kPrintResults, .action = A::Print},
    {.page = P::Form7, .button = "Command2", .caption = kCrackCheck, .action = A::CrackCheck},
    {.page = P::Form7, .button = "Command3", .caption = kResultsNextCase, .action = A::Next, .target = P::Form5,
     .caseBox = Blanks3("Text31", 1)},
    {.page = P::Form8, .button = "Command1", .caption = kPrintResults, .action = A::Print},
    {.page = P::Form8, .button = "Command2", .caption = kCrackCheck, .action = A::CrackCheck},
    {.page = P::Form8, .button = "Command4", .caption = kEnd, .action = A::End},
    {.page = P::Form14, .button = "Command1", .caption = kMomentContinue, .action = A::Next, .target = P::Form15,
     .caseBox = Digit6("Text18")},
    {.page = P::Form14, .button = "Command2", .caption = kPrintMoments, .action = A::Print,
     .caseBox = Digit4("Text17")},
    {.page = P::Form15, .button = "Command1", .caption = kToResults, .action = A::Branch, .target = P::Form17,
     .otherwise = P::Form16, .caseBox = Digit4("Text11")},
    {.page = P::Form15, .button = "Command2", .caption = kPrintAxial, .action = A::Print, .caseBox = Blanks3("Text13")},
    {.page = P::Form16, .button = "Command1", .caption = kPrintResults, .action = A::Print},
    {.page = P::Form16, .button = "Command2", .caption = kCrackCheck, .action = A::CrackCheck},
    {.page = P::Form16, .button = "Command3", .caption = kResultsNextCase, .action = A::Next, .target = P::Form14,
     .caseBox = Blanks3("Text31", 1)},
    {.page = P::Form17, .button = "Command1", .caption = kPrintResults, .action = A::Print},
    {.page = P::Form17, .button = "Command2", .caption = kCrackCheck, .action = A::CrackCheck},
    {.page = P::Form17, .button = "Command3", .caption = kEnd, .action = A::End},
};

}  // namespace

// Relies on each enumerator's value being its form number: Form14 gives "Form14" and Notes gives
// "Form1".
std::string PageName(PageId page) { return "Form" + std::to_string(static_cast<int>(page)); }

// The span views the static table, so it stays valid for the life of the program.
std::span<const PageLayout> Pages() { return kPages; }

// The search is linear over at most fourteen entries.
const PageLayout& FindPage(PageId page) {
  for (const PageLayout& p : kPages)
    if (p.id == page) return p;
  // Notes has no entry, so FindPage(PageId::Notes) throws with "Form1 is no results page".
  throw std::out_of_range(PageName(page) + " is no results page");
}

std::span<const ChainButton> ChainButtons() { return kButtons; }

// Returns copies of the rows, in table order. A page with no buttons yields an empty vector.
std::vector<ChainButton> ButtonsOf(PageId page) {
  std::vector<ChainButton> out;
  for (const ChainButton& b : kButtons)
    if (b.page == page) out.push_back(b);
  return out;
}

// Entries whose box is null are skipped. For Form7 this yields Text29 and Text30 from its titles,
// then Text31 from Command3; Command1 and Command2 carry no box.
std::vector<CaseBox> CaseBoxesOf(const PageLayout& page) {
  std::vector<CaseBox> boxes;
  for (const CaseBox& b : {page.heading, page.title, page.title2})
    if (b.box) boxes.push_back(b);
  for (const ChainButton& b : ButtonsOf(page.id))
    if (b.caseBox.box) boxes.push_back(b.caseBox);
  return boxes;
}

// CaseNo is compared exactly with 4.0f. For Form6's Command1, case 4 leads to Form8 and any other
// value leads to Form7.
PageId NextPage(const ChainButton& b, float CaseNo) {
  switch (b.action) {
    case Action::Next:
      return b.target;
    case Action::Branch:
      return CaseNo == 4.0f ? b.target : b.otherwise;
    // Print, CrackCheck and End buttons have no destination, so asking for one throws.
    default:
      throw std::logic_error(std::string(b.button) + " leads to no page");
  }
}

// A material that SeriesOf cannot place, or a k it rejects, gives no series and so no first page.
std::optional<PageId> FirstPage(float UnitWeight, float k) {
  const std::optional<Series> series = SeriesOf(UnitWeight, k);
  if (!series) return std::nullopt;
  switch (*series) {
    case Series::Plain: return PageId::Form3;
    case Series::PlainResistance: return PageId::Form11;
    case Series::Reinforced: return PageId::Form5;
    case Series::ReinforcedResistance: return PageId::Form14;
  }
  // Reached only if the series holds a value outside the four enumerators, because the switch
  // returns for each of them.
  return std::nullopt;
}

}  // namespace pemdrak
