#pragma once
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <vector>

#include "calc/lining_pages.h"
#include "calc/pemdrak_calc.h"
#include "page_table.h"
#include "shell/box_table.h"
#include "shell/compute_press.h"
#include "shell/crack_form.h"
#include "shell/form.h"
#include "shell/look.h"

namespace pemdrak {

// Form2: the eight inputs of the lining, the grade and material options and
// the compute button, which runs the whole calculation, writes the results
// file and opens the first page of one series.
class BasicDataForm : public suite::FormBase {
  Q_OBJECT
 public:
  BasicDataForm();
  void load() override;

 private:
  void compute();
  void openFirstPage();
};

// The boxes of Form2 in conversion order; their record is the data file's.
const suite::BoxTable<Module1>& BasicDataInputs();
inline constexpr const char* kDataStem = "pemdrak.dat";
// The results file the compute writes.
inline constexpr const char* kResultsDataStem = "pemdrak.dat2";

// What a force or stress page (Form3 to Form6, Form10 to Form15) shows: a
// row per box its load fills, from the page's values.
std::vector<suite::ResultBox<PageValues>> PageRows(const PageLayout& page);
// What a section results page (Form7, Form8, Form16, Form17) fills on load:
// its case boxes and capacity table, from the program-wide values.
std::vector<suite::ResultBox<Module1>> SectionRows(const PageLayout& page);
// Every box the load step of a page fills.
std::vector<QString> PageBoxes(PageId page);

// A force or stress page, built from its description: one family for every
// kind of page but the section results pages (moments, axial forces,
// stresses). Its load step shows the results file for its case; its buttons
// print, end the program or lead on along the chain (a crack check stands on
// the section results pages only).
class ResultsPage : public suite::FormBase {
  Q_OBJECT
 public:
  explicit ResultsPage(const PageLayout& pageLayout);
  void load() override;

 private:
  void buildMoments();
  void buildAxial();
  void buildStresses();
  // The table of the page's load rows (columns) by section (rows).
  suite::LinedTable* loadTable(bool dense);
  void lineTable(suite::LinedTable* table) const;
  // The page's buttons, the print button above the others.
  QWidget* buildButtons();
  // The case boxes over the page's captions and buttons.
  void layCaseBoxes();
  void follow(const ChainButton& b);

  const PageLayout& pageLayout_;
  std::vector<suite::ResultBox<PageValues>> results_;
  // The captions that case boxes may lie over: the moment pages' heading
  // and the table titles.
  QLabel* heading_ = nullptr;
  QLabel* title_ = nullptr;
  QLabel* title2_ = nullptr;
  std::vector<std::pair<QPushButton*, CaseBox>> buttons_;
};

// A section results page: the capacity table of the case's two design
// sections, filled on load, and their crack check, on the one crack-check
// form, set up as SectionCrackPage gives it.
suite::CrackPage SectionCrackPage(const PageLayout& page);
suite::FormBase* MakeSectionResultsForm(const PageLayout& page);

}  // namespace pemdrak
