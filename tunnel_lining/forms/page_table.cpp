#include "page_table.h"

#include <stdexcept>

namespace pemdrak {
namespace {

// Load rows shown as columns: without and with rock resistance (its
// resistance and friction rows). Row 4 has no column on any page.
constexpr int kPlainColumns[] = {0, 1, 2, 3, 5, 8};
constexpr int kResistanceColumns[] = {0, 1, 2, 3, 5, 6, 7, 8};

constexpr const char* kMomentDots[] = {"Label41", "Label40"};
constexpr const char* kStressDots[] = {"Label56"};

constexpr const char* kPlainMomentCaption = "素混凝土衬砌弯矩标准值计算成果表";
constexpr const char* kPlainStressCaption = "素混凝土衬砌轴向力及应力计算成果表";
constexpr const char* kMomentCaption = "钢筋混凝土衬砌弯矩标准值计算成果表";
constexpr const char* kAxialCaption = "钢筋混凝土衬砌轴向力标准值计算成果表";
constexpr const char* kResultsCaption = "钢筋混凝土衬砌钢筋及抗裂计算成果表";
// The heading over the crack table's sections; Form8's starts with a blank.
constexpr const char* kCrackNames = "截     面";
constexpr const char* kLastCrackNames = " 截     面";

// The case box over the moment pages' heading "第 1 种情况计算成果", over
// the figure space that stands for its digit, and over the blanks of a
// table title "第  种情况...".
constexpr CaseBox Heading(const char* box) { return {box, 2, 1}; }
constexpr CaseBox Title(const char* box) { return {box, 1, 2}; }

using S = Series;
using K = PageKind;

const PageLayout kPages[] = {
    {PageId::Form3, S::Plain, K::Moment, "素混凝土衬砌弯矩标准值计算成果表 ", kPlainColumns, nullptr,
     Heading("Text16"), Title("Text20"), {}, kMomentDots, 0},
    {PageId::Form4, S::Plain, K::Stress, kPlainStressCaption, kPlainColumns, nullptr, {}, Title("Text22"),
     Title("Text12"), kStressDots, 0},
    {PageId::Form10, S::Plain, K::Stress, kPlainStressCaption, kPlainColumns, nullptr, {}, {}, {}, kStressDots, 4},
    {PageId::Form11, S::PlainResistance, K::Moment, kPlainMomentCaption, kResistanceColumns, "Text13",
     Heading("Text16"), Title("Text20"), {}, kMomentDots, 0},
    {PageId::Form12, S::PlainResistance, K::Stress, kPlainStressCaption, kResistanceColumns, nullptr, {},
     Title("Text22"), Title("Text12"), kStressDots, 0, nullptr, true},
    {PageId::Form13, S::PlainResistance, K::Stress, kPlainStressCaption, kResistanceColumns, nullptr, {},
     Title("Text22"), Title("Text12"), kStressDots, 0, nullptr, true},
    {PageId::Form5, S::Reinforced, K::Moment, kMomentCaption, kPlainColumns, nullptr, Heading("Text16"),
     Title("Text20"), {}, kMomentDots, 0},
    {PageId::Form6, S::Reinforced, K::Axial, "钢筋混凝土衬砌轴向力标准值计算成果表 ", kPlainColumns, nullptr, {},
     Title("Text22"), {}, {}, 0, nullptr, true},
    {PageId::Form7, S::Reinforced, K::SectionResults, kResultsCaption, {}, nullptr, {}, Title("Text29"),
     Title("Text30"), {}, 0, kCrackNames},
    {PageId::Form8, S::Reinforced, K::SectionResults, kResultsCaption, {}, nullptr, {}, Title("Text29"),
     Title("Text30"), {}, 0, kLastCrackNames},
    {PageId::Form14, S::ReinforcedResistance, K::Moment, kMomentCaption, kResistanceColumns, "Text13",
     Heading("Text16"), Title("Text20"), {}, kMomentDots, 0},
    {PageId::Form15, S::ReinforcedResistance, K::Axial, kAxialCaption, kResistanceColumns, nullptr, {},
     Title("Text22"), {}, {}, 0, nullptr, true},
    {PageId::Form16, S::ReinforcedResistance, K::SectionResults, kResultsCaption, {}, nullptr, {},
     Title("Text29"), Title("Text30"), {}, 0, kCrackNames},
    {PageId::Form17, S::ReinforcedResistance, K::SectionResults, kResultsCaption, {}, nullptr, {},
     Title("Text29"), Title("Text30"), {}, 0, kCrackNames},
};

// The buttons' captions, and the case box over each one's blanks. Where a
// caption shows a case under a box ("打印第 1 种..."), a figure space
// (U+2007, as wide as a digit) holds the digit's place: the caption lies
// as with its digit, and a print reads back only the box's case. Form10's
// case stands in its caption, with no box.
constexpr const char* kMomentContinue = "继续显示第 \u2007 种情况轴向力及应力计算成果";
constexpr const char* kPrintMoments = "打印第 \u2007 种情况弯矩计算成果表";
constexpr const char* kNextCase = "显示第 \u2007 种情况计算成果";
constexpr const char* kPrintStresses = "打印第 \u2007 种情况轴向力及应力计算成果";
constexpr const char* kPrintLastStresses = "打印第 4 种情况轴向力及应力计算成果";
constexpr const char* kToResults = "显示第 \u2007 种情况混凝土结构计算成果";
constexpr const char* kPrintAxial = "打印第   种情况轴向力计算成果";
constexpr const char* kPrintResults = "打印计算成果";
constexpr const char* kCrackCheck = "显示抗裂计算成果";
constexpr const char* kResultsNextCase = "显示第   种情况计算成果";
constexpr const char* kEnd = "结束";

// "打印第 1 种..." and "显示第 2 种...": the digit's place after three
// characters and a blank; "继续显示第 1 种...": after five and a blank;
// "打印第   种...": the three blanks after three characters.
constexpr CaseBox Digit4(const char* box, int offset = 0) { return {box, 4, 1, offset}; }
constexpr CaseBox Digit6(const char* box) { return {box, 6, 1}; }
constexpr CaseBox Blanks3(const char* box, int offset = 0) { return {box, 3, 3, offset}; }

using P = PageId;
using A = Action;

// The faces of the stress pages' buttons: the print buttons small, the
// others large.
constexpr double kSmall = 10.5;
constexpr double kLarge = 14.25;

const ChainButton kButtons[] = {
    {P::Form3, "Command1", kMomentContinue, A::Branch, P::Form10, P::Form4, Digit6("Text18")},
    {P::Form3, "Command2", kPrintMoments, A::Print, P::Notes, P::Notes, Digit4("Text17")},
    {P::Form4, "Command1", kNextCase, A::Next, P::Form3, P::Notes, Digit4("Text14", 1), kLarge},
    {P::Form4, "Command2", kPrintStresses, A::Print, P::Notes, P::Notes, Digit4("Text13"), kSmall},
    {P::Form10, "Command1", "返回程序编制说明", A::Next, P::Notes, P::Notes, {}, kLarge},
    {P::Form10, "Command2", kEnd, A::End, P::Notes, P::Notes, {}, 15},
    {P::Form10, "Command3", kPrintLastStresses, A::Print, P::Notes, P::Notes, {}, kSmall},
    {P::Form11, "Command1", kMomentContinue, A::Branch, P::Form13, P::Form12, Digit6("Text19")},
    {P::Form11, "Command2", kPrintMoments, A::Print, P::Notes, P::Notes, Digit4("Text21")},
    {P::Form12, "Command1", kNextCase, A::Next, P::Form11, P::Notes, Digit4("Text11", 1), kLarge},
    {P::Form12, "Command2", kPrintStresses, A::Print, P::Notes, P::Notes, Digit4("Text23"), kSmall},
    {P::Form13, "Command1", kEnd, A::End, P::Notes, P::Notes, {}, kLarge},
    {P::Form13, "Command2", kPrintStresses, A::Print, P::Notes, P::Notes, Digit4("Text23"), kSmall},
    {P::Form5, "Command1", "继续显示第 \u2007 种情况轴向力计算成果", A::Next, P::Form6, P::Notes, Digit6("Text14")},
    {P::Form5, "Command2", kPrintMoments, A::Print, P::Notes, P::Notes, Digit4("Text13")},
    {P::Form6, "Command1", kToResults, A::Branch, P::Form8, P::Form7, Digit4("Text16")},
    {P::Form6, "Command2", kPrintAxial, A::Print, P::Notes, P::Notes, Blanks3("Text12")},
    {P::Form7, "Command1", kPrintResults, A::Print},
    {P::Form7, "Command2", kCrackCheck, A::CrackCheck},
    {P::Form7, "Command3", kResultsNextCase, A::Next, P::Form5, P::Notes, Blanks3("Text31", 1)},
    {P::Form8, "Command1", kPrintResults, A::Print},
    {P::Form8, "Command2", kCrackCheck, A::CrackCheck},
    {P::Form8, "Command4", kEnd, A::End},
    {P::Form14, "Command1", kMomentContinue, A::Next, P::Form15, P::Notes, Digit6("Text18")},
    {P::Form14, "Command2", kPrintMoments, A::Print, P::Notes, P::Notes, Digit4("Text17")},
    {P::Form15, "Command1", kToResults, A::Branch, P::Form17, P::Form16, Digit4("Text11")},
    {P::Form15, "Command2", kPrintAxial, A::Print, P::Notes, P::Notes, Blanks3("Text13")},
    {P::Form16, "Command1", kPrintResults, A::Print},
    {P::Form16, "Command2", kCrackCheck, A::CrackCheck},
    {P::Form16, "Command3", kResultsNextCase, A::Next, P::Form14, P::Notes, Blanks3("Text31", 1)},
    {P::Form17, "Command1", kPrintResults, A::Print},
    {P::Form17, "Command2", kCrackCheck, A::CrackCheck},
    {P::Form17, "Command3", kEnd, A::End},
};

}  // namespace

std::string PageName(PageId page) { return "Form" + std::to_string(static_cast<int>(page)); }

std::span<const PageLayout> Pages() { return kPages; }

const PageLayout& FindPage(PageId page) {
  for (const PageLayout& p : kPages)
    if (p.id == page) return p;
  throw std::out_of_range(PageName(page) + " is no results page");
}

const char* SectionRowBox(int j) {
  static constexpr const char* kRows[kSections] = {"Text1", "Text2", "Text3", "Text4",  "Text5", "Text6",
                                                   "Text7", "Text8", "Text9", "Text10", "Text15"};
  return kRows[j];
}

std::span<const ChainButton> ChainButtons() { return kButtons; }

std::vector<ChainButton> ButtonsOf(PageId page) {
  std::vector<ChainButton> out;
  for (const ChainButton& b : kButtons)
    if (b.page == page) out.push_back(b);
  return out;
}

std::vector<CaseBox> CaseBoxesOf(const PageLayout& page) {
  std::vector<CaseBox> boxes;
  for (const CaseBox& b : {page.heading, page.title, page.title2})
    if (b.box) boxes.push_back(b);
  for (const ChainButton& b : ButtonsOf(page.id))
    if (b.caseBox.box) boxes.push_back(b.caseBox);
  return boxes;
}

PageId NextPage(const ChainButton& b, float CaseNo) {
  switch (b.action) {
    case Action::Next:
      return b.target;
    case Action::Branch:
      return CaseNo == 4.0f ? b.target : b.otherwise;
    default:
      throw std::logic_error(std::string(b.button) + " leads to no page");
  }
}

std::optional<PageId> FirstPage(float UnitWeight, float k) {
  const std::optional<Series> series = SeriesOf(UnitWeight, k);
  if (!series) return std::nullopt;
  switch (*series) {
    case Series::Plain: return PageId::Form3;
    case Series::PlainResistance: return PageId::Form11;
    case Series::Reinforced: return PageId::Form5;
    case Series::ReinforcedResistance: return PageId::Form14;
  }
  return std::nullopt;
}

}  // namespace pemdrak
