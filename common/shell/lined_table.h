#pragma once
// A table drawn with lines, and the tables of boxes made with it.
// Part of look.h, which the forms include.
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <vector>

namespace suite {

// How many rows and columns a table's cell takes, from its row and column
// on; a cell that takes one of each is given none (`{.rows = 2}`,
// `{.cols = 3}`).
struct CellSpan {
  int rows = 1;
  int cols = 1;
};

// A table drawn with straight lines: each cell holds a label or a centred
// box; lines of width 1 between cells, width 2 for the outer frame and under
// the header rows. The frame lies outside the cells, so that every row of
// the table shows at the height it is laid out at, the last as the others. The one rule for headings in every program: a heading
// shows on the lines it is written in, each centred, and breaks nowhere
// else. Where a heading's caption breaks at a run of blanks, the break is
// written "\n" in its place ("衬砌自 重作用" is "衬砌自\n重作用"); blanks that
// widen a short word stay on its line ("弯  矩设计值" is "弯  矩\n设计值",
// "截 面编 号" is "截 面\n编 号"): on one line they would read as a typing
// slip. A message names such a box on one line (OneLine).
class LinedTable : public QWidget {
 public:
  explicit LinedTable(QWidget* parent, int headerRows = 1);
  QLabel* label(int row, int col, const QString& text, CellSpan span = {});
  QLineEdit* box(int row, int col, const QString& name, const QString& initial = QStringLiteral(" "), CellSpan span = {});
  // Labels stacked in one cell, one text each (a heading over its unit).
  std::vector<QLabel*> labels(int row, int col, const std::vector<QString>& texts, CellSpan span = {});
  // A widget of the form's own making in a cell (a row of options), on the
  // form's ground; the table's lines are drawn over it. Returns `w`.
  QWidget* cell(int row, int col, QWidget* w, CellSpan span = {});
  // A heading over its unit in one cell, the two kept together in the
  // middle of the cell however many rows it spans. The unit is a widget
  // (a moment unit, MakeMomentUnit) or a text.
  QWidget* headingOver(int row, int col, const QString& heading, QWidget* unit, CellSpan span = {});
  QWidget* headingOver(int row, int col, const QString& heading, const QString& unit, CellSpan span = {});
  int headerRows() const { return headerRows_; }
  // A dense table: its boxes fill their cells, the table's lines framing
  // them, and its headings keep less room above and below, so that a table
  // of many rows fits a laptop's screen beside others. Set before the cells
  // are made.
  void setDense(bool dense) { dense_ = dense; }
  // The rule at the left of column `col`, from the top of the table to its
  // bottom, as thick as the frame: a column or a group of columns set off
  // (a total column).
  void setThickRuleBefore(int col) { thickBefore_.push_back(col); }
  const std::vector<int>& thickRulesBefore() const { return thickBefore_; }
  // The rule under the header rows: thick, as the frame, unless the table
  // draws it thin as its other rules.
  void setThickHeaderRule(bool thick) { thickHeaderRule_ = thick; }
  bool thickHeaderRule() const { return thickHeaderRule_; }
  // The ground of the table's boxes, made before or after (SetBoxGround).
  void setBoxGround(const QColor& ground);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void childEvent(QChildEvent* e) override;

 private:
  class Lines;
  Lines* lines_ = nullptr;
  int headerRows_;
  std::vector<int> thickBefore_;
  bool dense_ = false;
  bool thickHeaderRule_ = true;
  QColor boxGround_;
  std::vector<QLineEdit*> boxes_;
};

// A heading given over lines as one line of text, for a message naming
// its box: "弯  矩\n设计值" is "弯  矩设计值".
QString OneLine(const QString& heading);

// A heading over `span` columns of a table.
struct TableHeading {
  QString text;
  int span = 1;
};
// A row of boxes and the captions at its left (a quantity, its unit).
struct BoxRow {
  std::vector<QString> captions;
  std::vector<QString> boxes;
};
// The rows under a table's header rows, one line a row: its captions in the
// first columns, then its boxes, each starting with `initial`.
void LayBoxRows(LinedTable* t, const std::vector<BoxRow>& rows, const QString& initial = QStringLiteral(" "));
// A table of boxes: its header rows over the box columns (the corner over
// the rows' captions headed `corner`, or left empty), then one line a row,
// each box starting with `initial`. Every row has as many captions as the
// first. `dense`: a dense table (LinedTable::setDense).
LinedTable* MakeBoxTable(QWidget* parent, const std::vector<std::vector<TableHeading>>& headings,
                         const std::vector<BoxRow>& rows, const QString& initial = QStringLiteral(" "),
                         const QString& corner = {}, bool dense = false);

}  // namespace suite
