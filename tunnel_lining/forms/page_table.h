#pragma once
// The results pages of the tunnel lining, Form3 to Form17, described once,
// as data: their captions, the load rows their tables show, the case-number
// boxes laid over their captions and buttons, and which page each button
// leads to. The pages are built from these descriptions (results_forms.cpp,
// the section results pages crack_forms.cpp) and filled from what the
// calculation gives for them (calc/lining_pages.h).
#include <QString>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calc/lining_pages.h"
#include "shell/box_over.h"

namespace pemdrak {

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

// A small box laid over the case number of a caption: it shows CaseNo, or
// CaseNo + 1 (a 4-byte sum) on a button that leads to the next case. `at`
// characters of the caption stand before the blanks where the number
// stands, `covers` blanks it lies over. No box: none.
struct CaseBox {
  const char* box = nullptr;
  int at = 0;
  int covers = 0;
  int offset = 0;  // 0 or 1

  suite::BoxOver over() const { return {box ? QString::fromUtf8(box) : QString(), at, covers}; }
  // What the box shows, as stored: CaseNo, or the next case as a 4-byte sum.
  float shown(float CaseNo) const { return offset == 0 ? CaseNo : CaseNo + static_cast<float>(offset); }
};

struct PageLayout {
  PageId id;
  Series series;
  PageKind kind;
  const char* caption;                  // window caption, as the form holds it
  std::span<const int> columns = {};    // load rows shown as table columns, ascending
  const char* resistanceBox = nullptr;  // largest resistance intensity, or nullptr
  // The case boxes over the page's heading (moment pages), over its first
  // table title and over the stress pages' second one.
  CaseBox heading = {}, title = {}, title2 = {};
  std::span<const char* const> dotLabels = {};  // the dots of the moment units (ShowMomentDot)
  int fixedCase = 0;                            // 0: the page shows CaseNo; Form10 always case 4
  // The heading of the crack table's column of the sections' names, blanks
  // as the page writes them; only the section results pages have one.
  const char* crackNamesHeading = nullptr;
  // The page's boxes stand on the form's light cyan, as its headings do
  // (the moment pages of the reinforced lining and of the plain lining with
  // rock resistance, their redundants' boxes too; the axial-force pages; the
  // stress pages with rock resistance); elsewhere they are white.
  bool boxesOnGround = false;
  // The rule under the tables' column captions is as thick as the frame, as
  // every table has it, on the plain lining's moment page and its stress
  // page of cases 1 to 3 (Form3, Form4) and on the stress pages with rock
  // resistance (Form12, Form13); elsewhere it is thin, as their other inner
  // rules: the plain lining's case-4 stress page (Form10), its moment page
  // with rock resistance (Form11) and every page of the reinforced lining.
  bool thickHeaderRule = false;
};

// Every results page, Form3 to Form17.
std::span<const PageLayout> Pages();
// The description of a results page; std::out_of_range for the notes form.
const PageLayout& FindPage(PageId page);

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
  const char* caption;  // as the form holds it; a case box lies over its blanks
  Action action;
  PageId target = PageId::Notes;
  PageId otherwise = PageId::Notes;
  CaseBox caseBox = {};
  double points = 0;  // the size of its caption's face; 0: that of its kind of page
};

// Every button of the results pages, page by page.
std::span<const ChainButton> ChainButtons();
// The buttons of one page, in the order of the table above.
std::vector<ChainButton> ButtonsOf(PageId page);
// The case boxes of a page: over its heading and titles, then over its
// buttons, in the order of the table.
std::vector<CaseBox> CaseBoxesOf(const PageLayout& page);

// The page that a Next or Branch button shows, CaseNo tested after its own
// page has closed; std::logic_error for the other actions.
PageId NextPage(const ChainButton& b, float CaseNo);

// The first page of the series a calculation opens: Form3 (plain, k = 0),
// Form11 (plain, k > 0), Form5 (reinforced, k = 0), Form14 (reinforced,
// k > 0); none without a material, or for a k below 0.
std::optional<PageId> FirstPage(float UnitWeight, float k);

}  // namespace pemdrak
