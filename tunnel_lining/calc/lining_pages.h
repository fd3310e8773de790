#pragma once
// The results pages of the tunnel lining: which page follows which, and what
// every page shows. The pages are described once, as data (their captions,
// the load rows they show, their case-number boxes and buttons), and filled
// by one routine per kind of page: moment pages, axial-force pages, stress
// pages of the plain lining, and section results pages of the reinforced
// lining with their crack check. The forms walk these tables: they build the
// controls the descriptions name, put each cell's text into its box and open
// the page a button leads to; they compute nothing themselves.
//
// The force and stress pages show the results file as read (LiningTables),
// never the analysis's own tables; the section results pages and the crack
// check show the program-wide design values of the last calculation.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/cracking.h"
#include "pemdrak_model.h"

namespace pemdrak {

// ---- Pages ------------------------------------------------------------------

// A page by its form's number; Notes is the notes form, to which the last
// page of the plain series returns.
enum class PageId {
  Notes = 1,
  Form3 = 3,
  Form4 = 4,
  Form5 = 5,
  Form6 = 6,
  Form7 = 7,
  Form8 = 8,
  Form10 = 10,
  Form11 = 11,
  Form12 = 12,
  Form13 = 13,
  Form14 = 14,
  Form15 = 15,
  Form16 = 16,
  Form17 = 17,
};

// "Form5".
std::string PageName(PageId page);

// The four series of pages a calculation opens: the lining's material and
// whether rock resistance is considered.
enum class Series { Plain, PlainResistance, Reinforced, ReinforcedResistance };

// Moment: redundants and characteristic moments (counts on to the next case).
// Axial: characteristic axial forces. Stress: axial forces, design forces
// and edge stresses of the plain lining beside its allowables.
// SectionResults: design forces and steel of the two design sections of the
// reinforced lining, and its crack table.
enum class PageKind { Moment, Axial, Stress, SectionResults };

// A small box laid over the case number of a caption: it shows CaseNo, or
// CaseNo + 1 on a button that leads to the next case.
struct CaseBox {
  const char* box;
  int offset;  // 0 or 1
};

struct PageSpec {
  PageId id;
  Series series;
  PageKind kind;
  const char* caption;                     // window caption, as the form holds it
  std::span<const int> columns;            // load rows shown as table columns, ascending
  const char* resistanceBox;               // largest resistance intensity, or nullptr
  std::span<const CaseBox> caseBoxes;
  std::span<const char* const> dotLabels;  // labels that show "·" between kN and m
  int fixedCase;                           // 0: the page shows CaseNo; Form10 always case 4
};

// Every results page, Form3 to Form17.
std::span<const PageSpec> Pages();
// The description of a results page; std::out_of_range for the notes form.
const PageSpec& FindPage(PageId page);

// Whether the page reads the results file when it loads (the force and
// stress pages); the section results pages show program-wide values.
bool ReadsResultsFile(const PageSpec& page);

// Whether the pages have results to show: a calculation succeeded and no
// step after it faulted. Without them every page opens empty (and changes
// nothing) and a crack check asks for a calculation first.
bool HasResults(const Module1& m);
// After a step that faulted: the pages show nothing until a calculation
// succeeds.
void DropResults(Module1& m);

// The row array of section j (0 to 10) in every section table: Text1 to
// Text10, then Text15.
const char* SectionRowBox(int j);

// ---- The chain ----------------------------------------------------------------

enum class Action {
  Next,        // close this page, then show `target`
  Branch,      // close this page, then show `target` when CaseNo is 4, else `otherwise`
  Print,       // print this page as shown
  CrackCheck,  // the crack check of a section results page
  End,         // end the program
};

struct ChainButton {
  PageId page;
  const char* button;   // "Command1"
  const char* caption;  // as the form holds it; a case box covers its digit or blanks
  Action action;
  PageId target = PageId::Notes;
  PageId otherwise = PageId::Notes;
};

// Every button of the results pages, page by page.
std::span<const ChainButton> ChainButtons();
// The buttons of one page, in the order of the table above.
std::vector<ChainButton> ButtonsOf(PageId page);

// The page that a Next or Branch button shows, CaseNo tested after its own
// page has closed; std::logic_error for the other actions.
PageId NextPage(const ChainButton& b, float CaseNo);

// The first page of the series a calculation opens: Form3 (plain, k = 0),
// Form11 (plain, k > 0), Form5 (reinforced, k = 0), Form14 (reinforced,
// k > 0); none without a material, or for a k below 0.
std::optional<PageId> FirstPage(float UnitWeight, float k);

// ---- Cases ---------------------------------------------------------------

// CaseNo after the page's load step: a moment page counts on to the next
// case, every other page leaves it. The results file holds cases 1 to 4
// only, so a moment page that finds CaseNo at 4 or beyond (a page of an
// earlier series left open) starts the series again at case 1.
float CaseAfterLoad(const PageSpec& page, float CaseNo);

// The case CaseNo names, 1 to 4; any other value is refused with
// suite::CalcFault: no page ever shows a case the file does not hold.
int CaseIndex(float CaseNo);

// The case a page shows, with CaseNo as its load step leaves it: the page's
// fixed case, or CaseIndex(CaseNo).
int ShownCase(const PageSpec& page, float CaseNo);

// ---- Cells ---------------------------------------------------------------

// Digits of a cell whose value is shown as held, a 4-byte value with up to 7
// significant digits (case numbers, steel ratios, compression steel).
inline constexpr int kAsHeld = -1;

// One shown number: its text is NumToText(RoundN(value, digits)), or
// NumToText of the 4-byte value for kAsHeld. A cell without a value stays
// empty (a section that was not designed).
struct Cell {
  std::optional<double> value;
  int digits = 2;
};
std::string CellText(const Cell& cell);

// A cell and the box that shows it: a single box (index -1) or element
// `index` of a control array (a load row of a section's row array, or a
// section of a column array).
struct BoxCell {
  const char* box;
  int index;
  Cell cell;
};
using PageCells = std::vector<BoxCell>;

// "Text11", or "Text3(5)" for element 5 of Text3.
std::string BoxLabel(const BoxCell& b);

// ---- Page families ---------------------------------------------------------

// The case-number boxes of a page: NumToText(CaseNo), and CaseNo + 1 as a
// 4-byte sum on the next-case buttons.
PageCells CaseBoxCells(const PageSpec& page, float CaseNo);

// Moment pages (Form3, Form5, Form11, Form14), case c of the file: X1 in
// Text11, X2 in Text12, the largest resistance intensity where the page
// shows it, and the moment of every shown load row at every section. An
// entry the file leaves empty shows 0.
PageCells MomentPageCells(const PageSpec& page, const LiningTables& file, int c);

// Axial-force tables (the pages Form6 and Form15, and the upper table of the
// stress pages): the axial force of every shown load row at every section.
// At the springing (section 6) the rows that carry cos 90 (0, 3 and 4) show
// 0 whatever the file holds; its total stays the file's.
PageCells AxialPageCells(const PageSpec& page, const LiningTables& file, int c);

// Stress pages (Form4, Form10, Form12, Form13): the axial-force table, then
// for every section the design moment 1.2 M (Text16) and axial force 1.2 N
// (Text17) of the totals and the inner and outer edge stresses (Text18,
// Text20), a compressive one (above 0) shown times 1.705, that is without the
// lining's divisor; then the allowables in kN/m2, AllowTensStress of the
// last calculation (Text19) and AllowCompStress as read (Text21).
PageCells StressPageCells(const PageSpec& page, const LiningTables& file, int c,
                          float AllowTensStress, float AllowCompStress);

// Section results pages (Form7, Form8, Form16, Form17), case c: the
// capacity table of the crown section (Text23 moment, Text19 axial force,
// Text24 tension steel, Text25 its ratio, Text1 compression steel, Text8 its
// ratio) and of the outer-edge section (Text7, Text20, Text6, Text5, Text27,
// Text28), in kN.m, kN, cm2 and %. A case without a negative moment has no
// outer-edge section: its six cells stay empty.
PageCells SectionResultsCells(const Module1& m, int c);

// One load of a page: CaseNo counted on (moment pages), the two values of
// the file's first line made program-wide (pages that read the file), and
// every cell the page shows, case boxes first. `file` is the results file
// as just read; it is not used by the section results pages and may be
// nullptr there. Run it on a copy of the program's values (RunCheckedOn), so
// that a page refused for its case changes nothing.
PageCells LoadPage(PageId page, Module1& m, const LiningTables* file);

// The box of each cell LoadPage gives for the page, in its order, which is
// the same for every case.
std::vector<std::string> PageBoxes(PageId page);

// ---- Crack check -----------------------------------------------------------

// The bar boxes of the crack table as typed, each with what a message calls
// it: diameter (cm) and number per metre of the crown section (Text2, Text3)
// and of the outer-edge section (Text16, Text17).
struct CrackBars {
  suite::TypedBars crown, neg;
};

// The crack check of the section results page of case CaseNo: each design
// section as a 1 m strip under the characteristic forces (the design values
// / 1.2) in eccentric compression, with the compression steel of its own
// design. Row 1 (crown): Text4 Mk with its sign, Text21 Nk, Text13 sigma_sk,
// Text14 sigma, Text15 [sigma], Text22 w; row 2 (outer edge): Text18, Text26,
// Text9, Text10, Text11, Text12. Keeps BarArea, EdgeTensileStress,
// SteelStress and CrackWidth of both rows in m. A case without a negative
// moment checks the crown alone: row 2 stays empty, its bar boxes unread and
// its kept values 0. A bar box that is not a number throws
// suite::ConversionFault naming it as `bars` does (the crown's boxes first);
// no bars or a zero axial force divide by zero, for RunCheckedOn to report.
PageCells LiningCrackCheck(Module1& m, const CrackBars& bars);

}  // namespace pemdrak
