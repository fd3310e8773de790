#include "lined_table.h"

#include <QChildEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "look_controls.h"
#include "look_faces.h"

namespace suite {

// The lines are drawn by a transparent child laid over the cells, so that
// the cell widgets cannot paint over them.
class LinedTable::Lines : public QWidget {
 public:
  explicit Lines(LinedTable* table) : QWidget(table), table_(table) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    auto* grid = static_cast<QGridLayout*>(table_->layout());
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    QRect all;
    int headerBottom = -1;
    std::vector<int> thick;  // the x of each thick rule
    for (int i = 0; i < grid->count(); ++i) {
      int r, c, rs, cs;
      grid->getItemPosition(i, &r, &c, &rs, &cs);
      // Where the layout last placed the cell's widget. The grid's own cell
      // rectangles move whenever it is asked for its height at another
      // width (as a window fitting its form asks), once a wrapped label
      // makes the height depend on the width.
      QRect cell = grid->itemAt(i)->geometry();
      cell.adjust(0, 0, 1, 1);
      p.drawRect(cell.adjusted(0, 0, -1, -1));
      all = all.united(cell);
      if (r + rs == table_->headerRows()) headerBottom = std::max(headerBottom, cell.bottom());
      const std::vector<int>& before = table_->thickRulesBefore();
      if (std::find(before.begin(), before.end(), c) != before.end()) thick.push_back(cell.left());
    }
    p.setPen(QPen(Qt::black, 2));
    if (headerBottom >= 0 && table_->headerRows() > 0 && table_->thickHeaderRule())
      p.drawLine(all.left(), headerBottom, all.right(), headerBottom);
    for (int x : thick) p.drawLine(x + 1, all.top(), x + 1, all.bottom());
    // The frame: two pixels wide, its outer pixel in the margin the grid
    // keeps around the cells and its inner one on the outer cells' own
    // rules, so that the first and the last row (and column) show as much
    // of themselves as any other. A 2-pixel pen stroked on x covers x - 1
    // and x; `all` ends on the last cells' own rules, a pixel before the
    // table's edge.
    if (!all.isEmpty()) p.drawRect(QRectF(all.left(), all.top(), all.width(), all.height()));
  }

 private:
  LinedTable* table_;
};

LinedTable::LinedTable(QWidget* parent, int headerRows) : QWidget(parent), headerRows_(headerRows) {
  auto* grid = new QGridLayout(this);
  grid->setSpacing(0);
  // Room for the frame outside the cells: each cell's rule lies on its own
  // top and left pixels, the next cell's on the pixels after its bottom and
  // right; the frame's outer pixel lies before the first row and column,
  // and two pixels after the last ones.
  grid->setContentsMargins(1, 1, 2, 2);
  lines_ = new Lines(this);
}

void LinedTable::setBoxGround(const QColor& ground) {
  boxGround_ = ground;
  for (QLineEdit* b : boxes_) SetBoxGround(b, ground);
}

QString OneLine(const QString& heading) { return QString(heading).remove(QLatin1Char('\n')); }

QLabel* LinedTable::label(int row, int col, const QString& text, CellSpan span) {
  QLabel* l = MakeLabel(this, text);
  l->setAlignment(Qt::AlignCenter);
  // A dense table's row captions keep no room above and below.
  const int room = !dense_ ? 4 : row < headerRows_ ? 2 : 0;
  l->setContentsMargins(6, room, 6, room);
  static_cast<QGridLayout*>(layout())->addWidget(l, row, col, span.rows, span.cols);
  lines_->raise();
  return l;
}

QLineEdit* LinedTable::box(int row, int col, const QString& name, const QString& initial, CellSpan span) {
  // The box sits inside its cell with a margin, so the cell lines show.
  auto* cell = new QWidget(this);
  auto* lay = new QHBoxLayout(cell);
  QLineEdit* b = MakeBox(cell, name, initial);
  if (dense_) {
    // Figures need no room below their baseline.
    lay->setContentsMargins(2, 1, 2, 1);
    b->setFrame(false);
    b->setFixedHeight(QFontMetrics(b->font()).ascent() + 2);
    // As wide as its column, which is no wider than its heading or the
    // least width of a box needs.
    b->setMaximumWidth(QWIDGETSIZE_MAX);
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  } else {
    lay->setContentsMargins(4, 3, 4, 3);
  }
  if (boxGround_.isValid()) SetBoxGround(b, boxGround_);
  boxes_.push_back(b);
  lay->addWidget(b);
  static_cast<QGridLayout*>(layout())->addWidget(cell, row, col, span.rows, span.cols);
  lines_->raise();
  return b;
}

std::vector<QLabel*> LinedTable::labels(int row, int col, const std::vector<QString>& texts, CellSpan span) {
  auto* w = new QWidget(this);
  auto* lay = new QVBoxLayout(w);
  lay->setContentsMargins(6, dense_ ? 2 : 4, 6, dense_ ? 2 : 4);
  lay->setSpacing(0);
  std::vector<QLabel*> made;
  for (const QString& text : texts) {
    QLabel* l = MakeLabel(w, text);
    l->setAlignment(Qt::AlignCenter);
    l->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(l);
    made.push_back(l);
  }
  cell(row, col, w, span);
  return made;
}

QWidget* LinedTable::cell(int row, int col, QWidget* w, CellSpan span) {
  SetGround(w, colour::Form);
  static_cast<QGridLayout*>(layout())->addWidget(w, row, col, span.rows, span.cols);
  lines_->raise();
  return w;
}

QWidget* LinedTable::headingOver(int row, int col, const QString& heading, QWidget* unit, CellSpan span) {
  auto* w = new QWidget(this);
  auto* lay = new QVBoxLayout(w);
  lay->setContentsMargins(6, dense_ ? 2 : 4, 6, dense_ ? 2 : 4);
  lay->setSpacing(0);
  lay->addStretch();
  QLabel* h = MakeLabel(w, heading);
  h->setAlignment(Qt::AlignCenter);
  lay->addWidget(h);
  lay->addWidget(unit);
  lay->addStretch();
  return cell(row, col, w, span);
}

QWidget* LinedTable::headingOver(int row, int col, const QString& heading, const QString& unit, CellSpan span) {
  QLabel* u = MakeLabel(this, unit);
  u->setAlignment(Qt::AlignCenter);
  return headingOver(row, col, heading, u, span);
}

void LinedTable::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  lines_->setGeometry(rect());
  lines_->raise();
}

void LinedTable::childEvent(QChildEvent* e) {
  QWidget::childEvent(e);
  if (e->added() && lines_) lines_->raise();
}

void LayBoxRows(LinedTable* t, const std::vector<BoxRow>& rows, const QString& initial) {
  int line = t->headerRows();
  for (const BoxRow& r : rows) {
    int col = 0;
    for (const QString& caption : r.captions) t->label(line, col++, caption);
    for (const QString& box : r.boxes) t->box(line, col++, box, initial);
    ++line;
  }
}

LinedTable* MakeBoxTable(QWidget* parent, const std::vector<std::vector<TableHeading>>& headings,
                         const std::vector<BoxRow>& rows, const QString& initial, const QString& corner, bool dense) {
  const int top = static_cast<int>(headings.size());
  const int stub = rows.empty() ? 0 : static_cast<int>(rows.front().captions.size());
  auto* t = new LinedTable(parent, top);
  t->setDense(dense);
  for (int r = 0; r < top; ++r) {
    int col = stub;
    for (const TableHeading& h : headings[r]) {
      t->label(r, col, h.text, {.cols = h.span});
      col += h.span;
    }
  }
  if (top > 0 && stub > 0) t->label(0, 0, corner, {.rows = top, .cols = stub});
  LayBoxRows(t, rows, initial);
  return t;
}

}  // namespace suite
