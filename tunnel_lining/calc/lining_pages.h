#pragma once
// What the results pages of the tunnel lining show, as numbers: the forms
// (forms/page_table.h) describe the pages and format these values into
// their boxes.
//
// The force and stress pages show the results file as read (LiningTables),
// never the analysis's own tables; the section results pages and the crack
// check show the program-wide design values of the last calculation.
#include <array>
#include <optional>
#include <vector>

#include "calc/cracking.h"
#include "pemdrak_model.h"

namespace pemdrak {

// ---- Pages ------------------------------------------------------------------

// The four series of pages a calculation opens: the lining's material and
// whether rock resistance is considered.
enum class Series { Plain, PlainResistance, Reinforced, ReinforcedResistance };

// The series a calculation opens: plain (unit weight 24) or reinforced (25)
// lining, without (k = 0) or with (k > 0) rock resistance; none without a
// material, or for a k below 0.
std::optional<Series> SeriesOf(float UnitWeight, float k);

// Moment: redundants and characteristic moments (counts on to the next case).
// Axial: characteristic axial forces. Stress: axial forces, design forces
// and edge stresses of the plain lining beside its allowables.
// SectionResults: design forces and steel of the two design sections of the
// reinforced lining, and its crack table.
enum class PageKind { Moment, Axial, Stress, SectionResults };

// Whether a page of the kind reads the results file when it loads (the
// force and stress pages); the section results pages show program-wide
// values.
bool ReadsResultsFile(PageKind kind);

// ---- Cases ---------------------------------------------------------------

// CaseNo after a page's load step: a moment page counts on to the next
// case, every other page leaves it. The results file holds cases 1 to 4
// only, so a moment page that finds CaseNo at 4 or beyond (a page of an
// earlier series left open) starts the series again at case 1.
float CaseAfterLoad(PageKind kind, float CaseNo);

// The case CaseNo names, 1 to 4; any other value is refused with
// suite::CalcFault: no page ever shows a case the file does not hold.
int CaseIndex(float CaseNo);

// The case a page shows, with CaseNo as its load step leaves it: the page's
// fixed case (Form10 always shows case 4), or CaseIndex(CaseNo) where it
// has none (0).
int ShownCase(int fixedCase, float CaseNo);

// ---- Force and stress pages ------------------------------------------------

// A load table of one case as a page shows it: the value of every load row
// (0 to 8) at every section, [j][t]; an entry the file leaves empty shows 0.
using CaseTable = std::array<std::array<double, kLoadRows>, kSections>;

// One load of a force or stress page.
struct PageValues {
  float CaseNo = 0;  // as the load leaves it: the case boxes show it
  // Moment pages: the redundants X1 (kN.m) and X2 (kN) and the largest
  // resistance intensity (kN/m2) of the case.
  double X1 = 0, X2 = 0, resistance = 0;
  // The moments (moment pages) or the axial forces (axial-force and stress
  // pages). At the springing (section 6) the axial forces of the rows that
  // carry cos 90 (0, 3 and 4) are 0 whatever the file holds; their total
  // stays the file's.
  CaseTable table{};
  // Stress pages, by section: the design moment 1.2 M and axial force 1.2 N
  // of the totals, and the inner and outer edge stresses, a compressive one
  // (above 0) times 1.705, that is without the lining's divisor (kN/m2).
  std::array<double, kSections> designM{}, designN{}, innerStress{}, outerStress{};
  // Stress pages: AllowTensStress of the last calculation and
  // AllowCompStress as read (kN/m2).
  float AllowTensStress = 0, AllowCompStress = 0;
};

// One load of a force or stress page of the kind (not SectionResults):
// CaseNo counted on (moment pages), the two values of the file's first line
// made program-wide, and what the page shows of the case it shows. `file`
// is the results file as just read. Run it on a copy of the program's
// values (RunCheckedOn), so that a page refused for its case changes
// nothing.
PageValues LoadPage(PageKind kind, int fixedCase, Module1& m, const LiningTables& file);

// ---- Section results pages --------------------------------------------------

// One design section of a case: its design moment (kN.m, the crown's with
// its sign), axial force (kN) and tension steel (cm2), scaled in 8 bytes
// from N.mm, N and mm2; its ratio, compression steel (cm2, a 4-byte
// quotient) and compression ratio as held. A case without a negative moment
// has no outer-edge section: it is not shown.
struct SectionCapacity {
  bool shown = false;
  double M = 0, N = 0, As = 0;
  float rho = 0, AsC = 0, rhoC = 0;
};

// The capacity table of a section results page: the crown section and the
// outer-edge section of case CaseIndex(m.CaseNo).
struct SectionResults {
  float CaseNo = 0;
  SectionCapacity crown, outer;
};
SectionResults SectionResultsOf(const Module1& m);

// ---- Crack check -----------------------------------------------------------

// The crack check of the section results page of case CaseNo: each design
// section as a 1 m strip under the characteristic forces (the design values
// / 1.2) in eccentric compression, with the compression steel of its own
// design, and the bars typed for it (diameter cm, number per metre). Row 1
// is the crown, row 2 the outer edge: Mk with its sign and Nk (kN), then the
// steel stress, edge stress and crack width as kept, and the limit. Keeps
// BarArea, EdgeTensileStress, SteelStress and CrackWidth of both rows in m.
// A case without a negative moment checks the crown alone: row 2 is not
// shown, its bars unread and its kept values 0. A bar text that is not a
// number throws suite::ConversionFault naming that value, its row's diameter
// or count (the crown's converted first), which the form names by its box;
// no bars or a zero axial force divide by zero, for RunCheckedOn to report.
std::vector<suite::CrackRow> LiningCrackCheck(Module1& m, const suite::TypedBars& crown,
                                              const suite::TypedBars& outer);

}  // namespace pemdrak
