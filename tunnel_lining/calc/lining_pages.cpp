#include "lining_pages.h"

#include <stdexcept>

#include "calc/eccentric.h"
#include "calc/fault.h"
#include "calc/numtext.h"
#include "calc/record.h"

namespace pemdrak {
namespace {

// Load rows shown as columns: without and with rock resistance (its
// resistance and friction rows). Row 4 has no column on any page.
constexpr int kPlainColumns[] = {0, 1, 2, 3, 5, 8};
constexpr int kResistanceColumns[] = {0, 1, 2, 3, 5, 6, 7, 8};

constexpr CaseBox kForm3Boxes[] = {{"Text16", 0}, {"Text20", 0}, {"Text17", 0}, {"Text18", 0}};
constexpr CaseBox kForm4Boxes[] = {{"Text22", 0}, {"Text12", 0}, {"Text13", 0}, {"Text14", 1}};
constexpr CaseBox kForm5Boxes[] = {{"Text16", 0}, {"Text20", 0}, {"Text13", 0}, {"Text14", 0}};
constexpr CaseBox kForm6Boxes[] = {{"Text22", 0}, {"Text12", 0}, {"Text16", 0}};
constexpr CaseBox kNextCaseResultsBoxes[] = {{"Text29", 0}, {"Text30", 0}, {"Text31", 1}};
constexpr CaseBox kLastCaseResultsBoxes[] = {{"Text29", 0}, {"Text30", 0}};
constexpr CaseBox kForm11Boxes[] = {{"Text16", 0}, {"Text20", 0}, {"Text21", 0}, {"Text19", 0}};
constexpr CaseBox kForm12Boxes[] = {{"Text22", 0}, {"Text12", 0}, {"Text23", 0}, {"Text11", 1}};
constexpr CaseBox kForm13Boxes[] = {{"Text22", 0}, {"Text12", 0}, {"Text23", 0}};
constexpr CaseBox kForm14Boxes[] = {{"Text16", 0}, {"Text20", 0}, {"Text17", 0}, {"Text18", 0}};
constexpr CaseBox kForm15Boxes[] = {{"Text22", 0}, {"Text13", 0}, {"Text11", 0}};

constexpr const char* kMomentDots[] = {"Label41", "Label40"};
constexpr const char* kStressDots[] = {"Label56"};

constexpr const char* kPlainMomentCaption = "素混凝土衬砌弯矩标准值计算成果表";
constexpr const char* kPlainStressCaption = "素混凝土衬砌轴向力及应力计算成果表";
constexpr const char* kMomentCaption = "钢筋混凝土衬砌弯矩标准值计算成果表";
constexpr const char* kAxialCaption = "钢筋混凝土衬砌轴向力标准值计算成果表";
constexpr const char* kResultsCaption = "钢筋混凝土衬砌钢筋及抗裂计算成果表";

using S = Series;
using K = PageKind;

const PageSpec kPages[] = {
    {PageId::Form3, S::Plain, K::Moment, "素混凝土衬砌弯矩标准值计算成果表 ", kPlainColumns, nullptr,
     kForm3Boxes, kMomentDots, 0},
    {PageId::Form4, S::Plain, K::Stress, kPlainStressCaption, kPlainColumns, nullptr, kForm4Boxes,
     kStressDots, 0},
    {PageId::Form10, S::Plain, K::Stress, kPlainStressCaption, kPlainColumns, nullptr, {}, kStressDots,
     4},
    {PageId::Form11, S::PlainResistance, K::Moment, kPlainMomentCaption, kResistanceColumns, "Text13",
     kForm11Boxes, kMomentDots, 0},
    {PageId::Form12, S::PlainResistance, K::Stress, kPlainStressCaption, kResistanceColumns, nullptr,
     kForm12Boxes, kStressDots, 0},
    {PageId::Form13, S::PlainResistance, K::Stress, kPlainStressCaption, kResistanceColumns, nullptr,
     kForm13Boxes, kStressDots, 0},
    {PageId::Form5, S::Reinforced, K::Moment, kMomentCaption, kPlainColumns, nullptr, kForm5Boxes,
     kMomentDots, 0},
    {PageId::Form6, S::Reinforced, K::Axial, "钢筋混凝土衬砌轴向力标准值计算成果表 ", kPlainColumns,
     nullptr, kForm6Boxes, {}, 0},
    {PageId::Form7, S::Reinforced, K::SectionResults, kResultsCaption, {}, nullptr,
     kNextCaseResultsBoxes, {}, 0},
    {PageId::Form8, S::Reinforced, K::SectionResults, kResultsCaption, {}, nullptr,
     kLastCaseResultsBoxes, {}, 0},
    {PageId::Form14, S::ReinforcedResistance, K::Moment, kMomentCaption, kResistanceColumns, "Text13",
     kForm14Boxes, kMomentDots, 0},
    {PageId::Form15, S::ReinforcedResistance, K::Axial, kAxialCaption, kResistanceColumns, nullptr,
     kForm15Boxes, {}, 0},
    {PageId::Form16, S::ReinforcedResistance, K::SectionResults, kResultsCaption, {}, nullptr,
     kNextCaseResultsBoxes, {}, 0},
    {PageId::Form17, S::ReinforcedResistance, K::SectionResults, kResultsCaption, {}, nullptr,
     kLastCaseResultsBoxes, {}, 0},
};

constexpr const char* kMomentContinue = "继续显示第 1 种情况轴向力及应力计算成果";
constexpr const char* kPrintMoments = "打印第 1 种情况弯矩计算成果表";
constexpr const char* kNextCase = "显示第 2 种情况计算成果";
constexpr const char* kPrintStresses = "打印第 1 种情况轴向力及应力计算成果";
constexpr const char* kPrintLastStresses = "打印第 4 种情况轴向力及应力计算成果";
constexpr const char* kToResults = "显示第 2 种情况混凝土结构计算成果";
constexpr const char* kPrintAxial = "打印第   种情况轴向力计算成果";
constexpr const char* kPrintResults = "打印计算成果";
constexpr const char* kCrackCheck = "显示抗裂计算成果";
constexpr const char* kResultsNextCase = "显示第   种情况计算成果";
constexpr const char* kEnd = "结束";

using P = PageId;
using A = Action;

const ChainButton kButtons[] = {
    {P::Form3, "Command1", kMomentContinue, A::Branch, P::Form10, P::Form4},
    {P::Form3, "Command2", kPrintMoments, A::Print},
    {P::Form4, "Command1", kNextCase, A::Next, P::Form3},
    {P::Form4, "Command2", kPrintStresses, A::Print},
    {P::Form10, "Command1", "返回程序编制说明", A::Next, P::Notes},
    {P::Form10, "Command2", kEnd, A::End},
    {P::Form10, "Command3", kPrintLastStresses, A::Print},
    {P::Form11, "Command1", kMomentContinue, A::Branch, P::Form13, P::Form12},
    {P::Form11, "Command2", kPrintMoments, A::Print},
    {P::Form12, "Command1", kNextCase, A::Next, P::Form11},
    {P::Form12, "Command2", kPrintStresses, A::Print},
    {P::Form13, "Command1", kEnd, A::End},
    {P::Form13, "Command2", kPrintLastStresses, A::Print},
    {P::Form5, "Command1", "继续显示第 1 种情况轴向力计算成果", A::Next, P::Form6},
    {P::Form5, "Command2", kPrintMoments, A::Print},
    {P::Form6, "Command1", kToResults, A::Branch, P::Form8, P::Form7},
    {P::Form6, "Command2", kPrintAxial, A::Print},
    {P::Form7, "Command1", kPrintResults, A::Print},
    {P::Form7, "Command2", kCrackCheck, A::CrackCheck},
    {P::Form7, "Command3", kResultsNextCase, A::Next, P::Form5},
    {P::Form8, "Command1", kPrintResults, A::Print},
    {P::Form8, "Command2", kCrackCheck, A::CrackCheck},
    {P::Form8, "Command4", kEnd, A::End},
    {P::Form14, "Command1", kMomentContinue, A::Next, P::Form15},
    {P::Form14, "Command2", kPrintMoments, A::Print},
    {P::Form15, "Command1", kToResults, A::Branch, P::Form17, P::Form16},
    {P::Form15, "Command2", kPrintAxial, A::Print},
    {P::Form16, "Command1", kPrintResults, A::Print},
    {P::Form16, "Command2", kCrackCheck, A::CrackCheck},
    {P::Form16, "Command3", kResultsNextCase, A::Next, P::Form14},
    {P::Form17, "Command1", kPrintResults, A::Print},
    {P::Form17, "Command2", kCrackCheck, A::CrackCheck},
    {P::Form17, "Command3", kEnd, A::End},
};

// The section whose axial forces of the cos-phi rows show 0.
constexpr int kSpringing = 6;

Cell Rounded(double v, int digits = 2) { return {v, digits}; }
Cell Held(float v) { return {static_cast<double>(v), kAsHeld}; }

void Add(PageCells& cells, const char* box, int index, Cell cell) {
  cells.push_back({box, index, cell});
}

}  // namespace

// ---- Pages ------------------------------------------------------------------

std::string PageName(PageId page) { return "Form" + std::to_string(static_cast<int>(page)); }

std::span<const PageSpec> Pages() { return kPages; }

const PageSpec& FindPage(PageId page) {
  for (const PageSpec& p : kPages)
    if (p.id == page) return p;
  throw std::out_of_range(PageName(page) + " is no results page");
}

bool ReadsResultsFile(const PageSpec& page) { return page.kind != PageKind::SectionResults; }

bool HasResults(const Module1& m) { return !m.resultsFile.empty(); }

void DropResults(Module1& m) { m.resultsFile.clear(); }

const char* SectionRowBox(int j) {
  static constexpr const char* kRows[kSections] = {"Text1", "Text2", "Text3", "Text4",
                                                   "Text5", "Text6", "Text7", "Text8",
                                                   "Text9", "Text10", "Text15"};
  return kRows[j];
}

// ---- The chain ----------------------------------------------------------------

std::span<const ChainButton> ChainButtons() { return kButtons; }

std::vector<ChainButton> ButtonsOf(PageId page) {
  std::vector<ChainButton> out;
  for (const ChainButton& b : kButtons)
    if (b.page == page) out.push_back(b);
  return out;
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
  if (k < 0) return std::nullopt;
  if (UnitWeight == 24) return k == 0 ? PageId::Form3 : PageId::Form11;
  if (UnitWeight == 25) return k == 0 ? PageId::Form5 : PageId::Form14;
  return std::nullopt;
}

// ---- Cases ---------------------------------------------------------------

float CaseAfterLoad(const PageSpec& page, float CaseNo) {
  if (page.kind != PageKind::Moment) return CaseNo;
  for (float c : {0.0f, 1.0f, 2.0f, 3.0f})
    if (CaseNo == c) return CaseNo + 1.0f;
  return 1.0f;
}

int CaseIndex(float CaseNo) {
  for (int c = 1; c <= kCases; ++c)
    if (CaseNo == static_cast<float>(c)) return c;
  throw suite::CalcFault(suite::FaultKind::BeyondTable, "没有第 " + suite::NumToText(CaseNo) + " 种情况的计算成果（只有第 1 至 4 种情况）");
}

int ShownCase(const PageSpec& page, float CaseNo) {
  return page.fixedCase != 0 ? page.fixedCase : CaseIndex(CaseNo);
}

// ---- Cells ---------------------------------------------------------------

std::string CellText(const Cell& cell) {
  if (!cell.value) return "";
  if (cell.digits == kAsHeld) return suite::NumToText(static_cast<float>(*cell.value));
  return suite::NumToText(suite::RoundN(*cell.value, cell.digits));
}

std::string BoxLabel(const BoxCell& b) {
  std::string s = b.box;
  if (b.index >= 0) s += "(" + std::to_string(b.index) + ")";
  return s;
}

// ---- Page families ---------------------------------------------------------

PageCells CaseBoxCells(const PageSpec& page, float CaseNo) {
  PageCells cells;
  for (const CaseBox& b : page.caseBoxes)
    Add(cells, b.box, -1, Held(b.offset == 0 ? CaseNo : CaseNo + static_cast<float>(b.offset)));
  return cells;
}

namespace {

// The table of a page: the entry of every shown load row at every section,
// an empty entry counting 0.
void AddLoadTable(PageCells& cells, const PageSpec& page, const LoadTable& table, int c) {
  for (int j = 0; j < kSections; ++j)
    for (int t : page.columns) Add(cells, SectionRowBox(j), t, Rounded(ValueOf(table[c][t][j])));
}

// A compressive edge stress (above 0) is shown without the lining's
// divisor 1.705; a tensile or zero one as held.
double ShownEdgeStress(const Entry& s) {
  const double v = ValueOf(s);
  return v > 0 ? 1.705 * v : v;
}

}  // namespace

PageCells MomentPageCells(const PageSpec& page, const LiningTables& file, int c) {
  PageCells cells;
  Add(cells, "Text11", -1, Rounded(ValueOf(file.X1[c])));
  Add(cells, "Text12", -1, Rounded(ValueOf(file.X2[c])));
  if (page.resistanceBox) Add(cells, page.resistanceBox, -1, Rounded(ValueOf(file.ResistanceIntensity[c])));
  AddLoadTable(cells, page, file.MomentTable, c);
  return cells;
}

PageCells AxialPageCells(const PageSpec& page, const LiningTables& file, int c) {
  // The page's own copy of the case: the file's values stay as read.
  LoadTable axial{};
  axial[c] = file.AxialTable[c];
  for (int t : {0, 3, 4}) axial[c][t][kSpringing] = 0.0;
  PageCells cells;
  AddLoadTable(cells, page, axial, c);
  return cells;
}

PageCells StressPageCells(const PageSpec& page, const LiningTables& file, int c,
                          float AllowTensStress, float AllowCompStress) {
  PageCells cells = AxialPageCells(page, file, c);
  for (int j = 0; j < kSections; ++j) {
    Add(cells, "Text16", j, Rounded(1.2 * ValueOf(file.MomentTable[c][kTotalRow][j])));
    Add(cells, "Text17", j, Rounded(1.2 * ValueOf(file.AxialTable[c][kTotalRow][j])));
    Add(cells, "Text18", j, Rounded(ShownEdgeStress(file.EdgeStress1[c][j])));
    Add(cells, "Text20", j, Rounded(ShownEdgeStress(file.EdgeStress2[c][j])));
  }
  Add(cells, "Text19", -1, Rounded(AllowTensStress));
  Add(cells, "Text21", -1, Rounded(AllowCompStress));
  return cells;
}

PageCells SectionResultsCells(const Module1& m, int c) {
  struct Half {
    const char *moment, *axial, *steel, *ratio, *compSteel, *compRatio;
    float M, N;
    const SectionSteel& s;
    bool shown;
  };
  // The crown is designed in every case; the outer-edge section only where
  // the case has a negative moment.
  const Half halves[] = {
      {"Text23", "Text19", "Text24", "Text25", "Text1", "Text8", m.CrownM[c], m.CrownN[c],
       m.CrownSteel[c], true},
      {"Text7", "Text20", "Text6", "Text5", "Text27", "Text28", m.NegM[c], m.NegN[c], m.NegSteel[c],
       m.NegSteel[c].designed},
  };
  PageCells cells;
  for (const Half& h : halves) {
    // Scaled in 8 bytes from N.mm, N and mm2 to kN.m, kN and cm2; the
    // compression steel held as a 4-byte quotient and shown unrounded.
    auto cell = [&](Cell x) { return h.shown ? x : Cell{std::nullopt, x.digits}; };
    Add(cells, h.moment, -1, cell(Rounded(static_cast<double>(h.M) * 1e-6)));
    Add(cells, h.axial, -1, cell(Rounded(static_cast<double>(h.N) * 1e-3)));
    Add(cells, h.steel, -1, cell(Rounded(static_cast<double>(h.s.As) / 100)));
    Add(cells, h.ratio, -1, cell(Held(h.s.rho)));
    Add(cells, h.compSteel, -1, cell(Held(suite::Narrow(static_cast<double>(h.s.AsC) / 100))));
    Add(cells, h.compRatio, -1, cell(Held(h.s.rhoC)));
  }
  return cells;
}

PageCells LoadPage(PageId id, Module1& m, const LiningTables* file) {
  const PageSpec& page = FindPage(id);
  m.CaseNo = CaseAfterLoad(page, m.CaseNo);
  const int c = ShownCase(page, m.CaseNo);
  if (ReadsResultsFile(page)) {
    if (!file) throw std::logic_error(PageName(id) + " shows the results file");
    m.MinSteelRatio = file->MinSteelRatio;
    m.AllowCompStress = file->AllowCompStress;
  }
  PageCells cells = CaseBoxCells(page, m.CaseNo);
  PageCells table;
  switch (page.kind) {
    case PageKind::Moment:
      table = MomentPageCells(page, *file, c);
      break;
    case PageKind::Axial:
      table = AxialPageCells(page, *file, c);
      break;
    case PageKind::Stress:
      table = StressPageCells(page, *file, c, m.AllowTensStress, m.AllowCompStress);
      break;
    case PageKind::SectionResults:
      table = SectionResultsCells(m, c);
      break;
  }
  cells.insert(cells.end(), table.begin(), table.end());
  return cells;
}

std::vector<std::string> PageBoxes(PageId page) {
  Module1 any;
  any.CaseNo = 1;
  const LiningTables empty;
  std::vector<std::string> boxes;
  for (const BoxCell& c : LoadPage(page, any, &empty)) boxes.push_back(BoxLabel(c));
  return boxes;
}

// ---- Crack check -----------------------------------------------------------

PageCells LiningCrackCheck(Module1& m, const CrackBars& bars) {
  const int c = CaseIndex(m.CaseNo);
  struct Row {
    const suite::TypedBars& bars;
    float Md, Nd;
    const SectionSteel& s;
    const char* shown[6];  // Mk, Nk, sigma_sk, sigma, [sigma], w
  };
  const Row rows[2] = {
      {bars.crown, m.CrownM[c], m.CrownN[c], m.CrownSteel[c],
       {"Text4", "Text21", "Text13", "Text14", "Text15", "Text22"}},
      {bars.neg, m.NegM[c], m.NegN[c], m.NegSteel[c],
       {"Text18", "Text26", "Text9", "Text10", "Text11", "Text12"}},
  };
  constexpr int kDigits[6] = {2, 2, 1, 3, 3, 3};

  // Both rows are computed before anything is kept or shown.
  struct Result {
    bool checked = false;
    float Mk = 0, Nk = 0, As = 0;
    suite::EccentricCracking r;
  };
  Result results[2];
  const suite::CrackMaterial mat{m.Es, m.Ec, m.ftk};
  const double h = static_cast<double>(m.d) * 10;  // the thickness, cm to mm
  for (int i = 0; i < 2; ++i) {
    const Row& row = rows[i];
    // A case without a negative moment has no outer-edge section to check.
    if (i == 1 && !row.s.designed) continue;
    const double D = suite::TextFieldNumber(row.bars.diameter, row.bars.diameterBox);
    const double n = suite::TextFieldNumber(row.bars.count, row.bars.countBox);
    Result& res = results[i];
    res.checked = true;
    // Characteristic forces, kN.m and kN: the design values over the 1.2 of
    // the lining's design; the moment keeps its sign for the page.
    res.Mk = suite::Narrow(static_cast<double>(row.Md) / 1200000);
    res.Nk = suite::Narrow(static_cast<double>(row.Nd) / 1200);
    const suite::EccentricCrackRow crackRow{h, res.Mk, res.Nk, suite::BarAreaMm2(D, n), row.s.AsC, D, {}};
    res.r = suite::CheckEccentricCompressionCracking(crackRow, mat);
  }

  PageCells cells;
  for (int i = 0; i < 2; ++i) {
    const Result& res = results[i];
    const int k = i + 1;
    m.BarArea[k] = res.checked ? static_cast<float>(res.r.As) : 0;
    m.EdgeTensileStress[k] = res.checked ? static_cast<float>(res.r.sigmaCt) : 0;
    m.SteelStress[k] = res.checked ? static_cast<float>(res.r.sigmaSk) : 0;
    m.CrackWidth[k] = res.checked ? static_cast<float>(res.r.w) : 0;
    const double values[6] = {res.Mk, res.Nk, m.SteelStress[k], m.EdgeTensileStress[k], res.r.limit,
                              m.CrackWidth[k]};
    for (int v = 0; v < 6; ++v)
      Add(cells, rows[i].shown[v], -1,
          res.checked ? Rounded(values[v], kDigits[v]) : Cell{std::nullopt, kDigits[v]});
  }
  return cells;
}

}  // namespace pemdrak
