#pragma once
#include <QBoxLayout>
#include <QMap>
#include <QString>
#include <QWidget>

#include "calc/lining_pages.h"
#include "calc/pemdrak_calc.h"
#include "shell/box_table.h"
#include "shell/compute_press.h"
#include "shell/form.h"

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
};

// The boxes of Form2 in conversion order, and their record LiningData.
const suite::BoxTable<Module1>& LiningInputs();

// A results page, Form3 to Form17, built from its description: one family
// for every kind of page (moments, axial forces, stresses, section results).
// Its load step shows the results file (or the design values) for its case;
// its buttons lead on along the chain.
class ResultsPage : public suite::FormBase {
  Q_OBJECT
 public:
  explicit ResultsPage(const PageSpec& spec);
  void load() override;

 private:
  void buildMoments();
  void buildAxial();
  void buildStresses();
  // The page's buttons, in a row under the page or into `into`.
  void buildButtons(QBoxLayout* into = nullptr);
  void follow(const ChainButton& b);

  const PageSpec& spec_;
  // Every box the load step fills, in the order of the page's cells.
  std::vector<suite::ResultBox<PageCells>> results_;
  // What the case-number boxes lie on, by role: "heading", "title",
  // "title2" or a button's name.
  QMap<QString, QWidget*> hosts_;
};

// A section results page (Form7, Form8, Form16, Form17): the capacity table
// of the case's two design sections, filled on load, and their crack check,
// on the one crack-check form.
suite::FormBase* MakeSectionResultsPage(const PageSpec& page);

}  // namespace pemdrak
