#include "lining_pages.h"

#include <stdexcept>

#include "calc/eccentric.h"
#include "core/fault.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "core/record.h"

namespace pemdrak {
namespace {

// The section whose axial forces of the cos-phi rows show 0.
constexpr int kSpringing = 6;

// The table of a case: the entry of every load row at every section, an
// empty entry counting 0.
CaseTable TableOf(const LoadTable& table, int c) {
  CaseTable t{};
  for (int j = 0; j < kSections; ++j)
    for (int row = 0; row < kLoadRows; ++row) t[j][row] = ValueOf(table[c][row][j]);
  return t;
}

// The axial forces a page shows: the rows that carry cos 90 are 0 at the
// springing, the file's values stay as read.
CaseTable AxialTableOf(const LiningTables& file, int c) {
  CaseTable t = TableOf(file.AxialTable, c);
  for (int row : {0, 3, 4}) t[kSpringing][row] = 0;
  return t;
}

// A compressive edge stress (above 0) is shown without the lining's
// divisor 1.705; a tensile or zero one as held.
double ShownEdgeStress(const Entry& s) {
  const double v = ValueOf(s);
  return v > 0 ? 1.705 * v : v;
}

}  // namespace

// ---- Pages ------------------------------------------------------------------

std::optional<Series> SeriesOf(float UnitWeight, float k) {
  if (k < 0) return std::nullopt;
  if (UnitWeight == 24) return k == 0 ? Series::Plain : Series::PlainResistance;
  if (UnitWeight == 25) return k == 0 ? Series::Reinforced : Series::ReinforcedResistance;
  return std::nullopt;
}

bool ReadsResultsFile(PageKind kind) { return kind != PageKind::SectionResults; }

// ---- Cases ---------------------------------------------------------------

float CaseAfterLoad(PageKind kind, float CaseNo) {
  if (kind != PageKind::Moment) return CaseNo;
  for (float c : {0.0f, 1.0f, 2.0f, 3.0f})
    if (CaseNo == c) return CaseNo + 1.0f;
  return 1.0f;
}

int CaseIndex(float CaseNo) {
  for (int c = 1; c <= kCases; ++c)
    if (CaseNo == static_cast<float>(c)) return c;
  throw suite::CalcFault(suite::FaultKind::BeyondTable,
                         suite::msg::NoResultsOf("第 " + suite::NumToText(CaseNo) + " 种情况",
                                                 "第 1 至 " + std::to_string(kCases) + " 种情况"));
}

int ShownCase(int fixedCase, float CaseNo) { return fixedCase != 0 ? fixedCase : CaseIndex(CaseNo); }

// ---- Force and stress pages ------------------------------------------------

PageValues LoadPage(PageKind kind, int fixedCase, Module1& m, const LiningTables& file) {
  if (!ReadsResultsFile(kind)) throw std::logic_error("a section results page shows no results file");
  m.CaseNo = CaseAfterLoad(kind, m.CaseNo);
  const int c = ShownCase(fixedCase, m.CaseNo);
  m.MinSteelRatio = file.MinSteelRatio;
  m.AllowCompStress = file.AllowCompStress;

  PageValues v;
  v.CaseNo = m.CaseNo;
  switch (kind) {
    case PageKind::Moment:
      v.X1 = ValueOf(file.X1[c]);
      v.X2 = ValueOf(file.X2[c]);
      v.resistance = ValueOf(file.ResistanceIntensity[c]);
      v.table = TableOf(file.MomentTable, c);
      break;
    case PageKind::Axial:
      v.table = AxialTableOf(file, c);
      break;
    case PageKind::Stress:
      v.table = AxialTableOf(file, c);
      for (int j = 0; j < kSections; ++j) {
        v.designM[j] = 1.2 * ValueOf(file.MomentTable[c][kTotalRow][j]);
        v.designN[j] = 1.2 * ValueOf(file.AxialTable[c][kTotalRow][j]);
        v.innerStress[j] = ShownEdgeStress(file.EdgeStress1[c][j]);
        v.outerStress[j] = ShownEdgeStress(file.EdgeStress2[c][j]);
      }
      v.AllowTensStress = m.AllowTensStress;
      v.AllowCompStress = m.AllowCompStress;
      break;
    case PageKind::SectionResults:
      break;
  }
  return v;
}

// ---- Section results pages --------------------------------------------------

SectionResults SectionResultsOf(const Module1& m) {
  const int c = CaseIndex(m.CaseNo);
  // Scaled in 8 bytes from N.mm, N and mm2 to kN.m, kN and cm2; the
  // compression steel held as a 4-byte quotient.
  auto capacity = [](float M, float N, const SectionSteel& s, bool shown) {
    SectionCapacity x;
    x.shown = shown;
    x.M = static_cast<double>(M) * 1e-6;
    x.N = static_cast<double>(N) * 1e-3;
    x.As = static_cast<double>(s.As) / 100;
    x.rho = s.rho;
    x.AsC = suite::Narrow(static_cast<double>(s.AsC) / 100);
    x.rhoC = s.rhoC;
    return x;
  };
  // The crown is designed in every case; the outer-edge section only where
  // the case has a negative moment.
  SectionResults r;
  r.CaseNo = m.CaseNo;
  r.crown = capacity(m.CrownM[c], m.CrownN[c], m.CrownSteel[c], true);
  r.outer = capacity(m.NegM[c], m.NegN[c], m.NegSteel[c], m.NegSteel[c].designed);
  return r;
}

// ---- Crack check -----------------------------------------------------------

std::vector<suite::CrackRow> LiningCrackCheck(Module1& m, const suite::TypedBars& crown,
                                              const suite::TypedBars& outer) {
  const int c = CaseIndex(m.CaseNo);
  struct Row {
    const suite::TypedBars& bars;
    float Md, Nd;
    const SectionSteel& s;
  };
  const Row rows[2] = {
      {crown, m.CrownM[c], m.CrownN[c], m.CrownSteel[c]},
      {outer, m.NegM[c], m.NegN[c], m.NegSteel[c]},
  };

  // Both rows are computed before anything is kept or shown.
  struct Result {
    bool checked = false;
    float Mk = 0, Nk = 0;
    suite::EccentricCracking r;
  };
  Result results[2];
  const suite::CrackMaterial mat{m.Es, m.Ec, m.ftk};
  const double h = static_cast<double>(m.d) * 10;  // the thickness, cm to mm
  for (int i = 0; i < 2; ++i) {
    const Row& row = rows[i];
    // A case without a negative moment has no outer-edge section to check.
    if (i == 1 && !row.s.designed) continue;
    // The area is kept in a 4-byte value, in mm².
    const suite::TypedBars bars = suite::ConvertedBars(row.bars, {.scale = 100, .asFloat = true});
    const double D = bars.d, n = bars.n;
    Result& res = results[i];
    res.checked = true;
    // Characteristic forces, kN.m and kN: the design values over the 1.2 of
    // the lining's design; the moment keeps its sign for the page.
    res.Mk = suite::Narrow(static_cast<double>(row.Md) / 1200000);
    res.Nk = suite::Narrow(static_cast<double>(row.Nd) / 1200);
    const suite::EccentricCrackRow crackRow{.h = h, .Mk = res.Mk, .Nk = res.Nk, .As = suite::BarAreaMm2(D, n),
                                            .AsComp = row.s.AsC, .d = D};
    res.r = suite::CheckEccentricCompressionCracking(crackRow, mat);
  }

  std::vector<suite::CrackRow> shown;
  for (int i = 0; i < 2; ++i) {
    const Result& res = results[i];
    const int k = i + 1;
    m.BarArea[k] = res.checked ? static_cast<float>(res.r.As) : 0;
    m.EdgeTensileStress[k] = res.checked ? static_cast<float>(res.r.sigmaCt) : 0;
    m.SteelStress[k] = res.checked ? static_cast<float>(res.r.sigmaSk) : 0;
    m.CrackWidth[k] = res.checked ? static_cast<float>(res.r.w) : 0;
    suite::CrackRow row;
    row.shown = res.checked;
    row.moment = res.Mk;
    row.axial = res.Nk;
    row.sigmaSk = m.SteelStress[k];
    row.sigmaCt = m.EdgeTensileStress[k];
    row.limit = res.r.limit;
    row.w = m.CrackWidth[k];
    shown.push_back(row);
  }
  return shown;
}

}  // namespace pemdrak
