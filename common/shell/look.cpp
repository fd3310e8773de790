#include "look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QChildEvent>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "form.h"

namespace suite {

double Luminance(const QColor& c) {
  auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  double la = Luminance(a), lb = Luminance(b);
  if (la < lb) std::swap(la, lb);
  return (la + 0.05) / (lb + 0.05);
}

namespace {

// Option and check-box indicators drawn in the ink that stands out most
// from the ground they sit on: a dark ring on a light form, a white ring on
// the blue project options, so that a choice shows as a choice whether it
// is made or not.
class IndicatorStyle : public QProxyStyle {
 public:
  void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override {
    if (pe != PE_IndicatorRadioButton && pe != PE_IndicatorCheckBox) {
      QProxyStyle::drawPrimitive(pe, opt, p, w);
      return;
    }
    const QColor ground = opt->palette.color(QPalette::Window);
    const bool light = Contrast(ground, Qt::black) >= Contrast(ground, Qt::white);
    const QColor ink = light ? QColor(Qt::black) : QColor(Qt::white);
    const QColor fill = light ? QColor(Qt::white) : ground;
    const bool enabled = opt->state & State_Enabled;
    const QColor pen = enabled ? ink : QColor(128, 128, 128);
    const qreal side = std::min(opt->rect.width(), opt->rect.height()) - 1.0;
    const QRectF box(opt->rect.x() + (opt->rect.width() - side) / 2.0 + 0.5,
                     opt->rect.y() + (opt->rect.height() - side) / 2.0 + 0.5, side - 1.0, side - 1.0);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QPen(pen, 1.3));
    p->setBrush(fill);
    if (pe == PE_IndicatorRadioButton) {
      p->drawEllipse(box);
      if (opt->state & State_On) {
        p->setPen(Qt::NoPen);
        p->setBrush(pen);
        const qreal r = box.width() * 0.27;
        p->drawEllipse(box.center(), r, r);
      }
    } else {
      p->drawRect(box);
      if (opt->state & State_On) {
        QPainterPath tick;
        tick.moveTo(box.left() + box.width() * 0.2, box.top() + box.height() * 0.52);
        tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.75);
        tick.lineTo(box.left() + box.width() * 0.8, box.top() + box.height() * 0.25);
        p->setPen(QPen(pen, std::max(1.5, side / 7.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p->setBrush(Qt::NoBrush);
        p->drawPath(tick);
      } else if (opt->state & State_NoChange) {
        p->setPen(QPen(pen, std::max(1.5, side / 7.0)));
        p->drawLine(QPointF(box.left() + box.width() * 0.25, box.center().y()),
                    QPointF(box.right() - box.width() * 0.25, box.center().y()));
      }
    }
    p->restore();
  }
};

}  // namespace

void InstallLook() {
  if (!dynamic_cast<IndicatorStyle*>(QApplication::style())) QApplication::setStyle(new IndicatorStyle);
  // Debian has no clerical-script face: 隶书 falls back to a brush face, the
  // nearest in feeling of the installed ones, one whose Latin letters are
  // drawn to match (the Latin program titles are set in it; AR PL UKai's
  // are typewriter letters, where "l" reads like "1").
  QFont::insertSubstitutions(face::Song, {"Noto Serif CJK SC", "AR PL UMing CN", "Noto Sans CJK SC"});
  QFont::insertSubstitutions(face::Hei, {"Noto Sans CJK SC", "AR PL UMing CN"});
  QFont::insertSubstitutions(face::Kai, {"AR PL UKai CN", "Noto Serif CJK SC"});
  QFont::insertSubstitutions(face::Li, {"LXGW WenKai", "Noto Serif CJK SC"});
  QApplication::setFont(Face(face::Song, 10));
}

QFont Face(const QString& family, double pointSize, bool bold) {
  QFont f(family);
  f.setPointSizeF(pointSize);
  f.setBold(bold);
  // Every character is drawn with the glyph that the font's character map
  // gives it, whatever the desktop's language. Shaped under a language other
  // than Chinese, the CJK fonts swap the digits of a Latin run ("HRB335",
  // "C25") for tabular ones that no character maps to, and a printed PDF
  // can name only glyphs that characters map to: the digits would read back
  // as nothing. Chinese and Latin text need no shaping; scripts that do are
  // still shaped.
  f.setStyleStrategy(QFont::PreferNoShaping);
  return f;
}

void SetGround(QWidget* w, const QColor& ground) {
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, ground);
  w->setPalette(pal);
}

void SetBoxGround(QLineEdit* box, const QColor& ground) {
  QPalette pal = box->palette();
  pal.setColor(QPalette::Base, ground);
  box->setPalette(pal);
}

MarkedText ParseMarks(const QString& markup) {
  MarkedText out;
  for (qsizetype i = 0; i < markup.size();) {
    const bool open = markup[i] == QLatin1Char('{') && i + 1 < markup.size() && markup[i + 1] == QLatin1Char('_');
    const qsizetype close = open ? markup.indexOf(QLatin1Char('}'), i) : -1;
    if (close < 0) {
      out.text += markup[i++];
      continue;
    }
    out.marks.push_back({static_cast<int>(out.text.size()), markup.mid(i + 2, close - i - 2), MarkPlace::Subscript});
    i = close + 1;
  }
  return out;
}

QString PlainText(const QString& markup) {
  const MarkedText m = ParseMarks(markup);
  QString text = m.text;
  for (auto it = m.marks.rbegin(); it != m.marks.rend(); ++it) text.insert(it->after, it->mark);
  // The room left for a figure before a closing bracket goes with it.
  return text.simplified().replace(QStringLiteral(" )"), QStringLiteral(")"));
}

namespace {

// Notes and hints line their texts up with blanks, written for a face whose
// blank is half an ideograph wide: "    （7)" starts two ideographs in, its
// sub-items "      1）" three, under the note's own text. The faces here
// draw a blank narrower: a line of one label makes up the difference of
// the blanks it starts with in front of its text, which keeps its blanks.
void IndentAsWritten(QLabel* l) {
  const QString& text = l->text();
  if (text.contains(QLatin1Char('\n'))) return;
  qsizetype blanks = 0;
  while (blanks < text.size() && text[blanks] == QLatin1Char(' ')) ++blanks;
  const QFontMetrics fm(l->font());
  const int narrower = fm.horizontalAdvance(QChar(0x4E00)) / 2 - fm.horizontalAdvance(QLatin1Char(' '));
  l->setIndent(blanks > 0 && narrower > 0 ? static_cast<int>(blanks) * narrower : -1);
}

}  // namespace

QColor GroundOf(LabelStyle style) {
  switch (style) {
    case LabelStyle::Plain: break;
    case LabelStyle::Title: return colour::Title;
    case LabelStyle::TableTitle: return colour::TableTitle;
    case LabelStyle::ResultsTitle: return colour::ResultsTitle;
    case LabelStyle::Notes: return colour::Notes;
    case LabelStyle::Hint: return colour::Hint;
  }
  return colour::Form;
}

QLabel* MakeLabel(QWidget* parent, const QString& markup, LabelStyle style, const QString& name) {
  const MarkedText marked = ParseMarks(markup);
  auto* l = new QLabel(marked.text, parent);
  if (!name.isEmpty()) l->setObjectName(name);
  switch (style) {
    case LabelStyle::Plain: break;
    case LabelStyle::Title:
      l->setFont(Face(face::Li, 20, true));
      l->setAlignment(Qt::AlignCenter);
      break;
    case LabelStyle::TableTitle:
      l->setFont(Face(face::Hei, 12, true));
      l->setAlignment(Qt::AlignCenter);
      break;
    case LabelStyle::ResultsTitle:
      l->setFont(Face(face::Li, 14));
      l->setAlignment(Qt::AlignCenter);
      break;
    case LabelStyle::Notes:
      l->setFont(Face(face::Song, 10));
      IndentAsWritten(l);
      break;
    case LabelStyle::Hint:
      l->setFont(Face(face::Kai, 10));
      IndentAsWritten(l);
      break;
  }
  l->setAutoFillBackground(true);
  QPalette pal = l->palette();
  pal.setColor(QPalette::Window, GroundOf(style));
  pal.setColor(QPalette::WindowText, Qt::black);
  l->setPalette(pal);
  l->setContentsMargins(4, 2, 4, 2);
  for (const MarkedText::Mark& m : marked.marks) AddMark(l, m.after, m.mark, m.place);
  return l;
}

namespace {

// A subscript is set at two thirds of its letter's size, as rich text sets
// one, and never below 7 pt (9 px on a 96-dpi screen): smaller, the CJK
// faces' Latin letters blur to a grey smudge at 100 %.
constexpr double kFigureScale = 2.0 / 3.0;
constexpr double kSmallestLegiblePoints = 7.0;

// The small figure of AddMark. It follows its label: wherever the label's
// size, font or text puts the gap, the figure is moved onto it.
class MarkLabel : public QLabel {
 public:
  MarkLabel(QLabel* host, int after, const QString& mark, MarkPlace place)
      : QLabel(mark, host), host_(host), after_(after), place_(place), hostLeast_(host->minimumWidth()) {
    QFont f = host->font();
    if (place != MarkPlace::Line)
      f.setPointSizeF(std::max(kSmallestLegiblePoints, host->font().pointSizeF() * kFigureScale));
    setFont(f);
    setContentsMargins(0, 0, 0, 0);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    host->installEventFilter(this);
    adjustSize();
    follow();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == host_) {
      switch (e->type()) {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::FontChange:
        case QEvent::ContentsRectChange:
        case QEvent::LayoutRequest:
          follow();
          break;
        default:
          break;
      }
    }
    return QLabel::eventFilter(watched, e);
  }

  void changeEvent(QEvent* e) override {
    QLabel::changeEvent(e);
    // A face set on the figure itself (the sluice's bold symbols).
    if (e->type() == QEvent::FontChange) {
      adjustSize();
      follow();
    }
  }

 private:
  void follow() {
    // Where the host draws its one line of text inside its contents.
    const QFontMetrics fm(host_->font());
    QRect r = host_->contentsRect();
    const int m = host_->margin();
    r.adjust(m, m, -m, -m);
    const QString text = host_->text();
    const int textWidth = fm.horizontalAdvance(text);
    const Qt::Alignment align = QStyle::visualAlignment(host_->layoutDirection(), host_->alignment());
    // A label's indent moves its text in from the side it is aligned to.
    if (host_->indent() > 0 && (align & Qt::AlignLeft)) r.setLeft(r.left() + host_->indent());
    int left = r.left();
    if (align & Qt::AlignHCenter)
      left += (r.width() - textWidth) / 2;
    else if (align & Qt::AlignRight)
      left = r.right() + 1 - textWidth;
    int top = r.top();
    if (align & Qt::AlignVCenter)
      top += (r.height() - fm.height()) / 2;
    else if (align & Qt::AlignBottom)
      top = r.bottom() + 1 - fm.height();
    const QFontMetrics small(font());
    const int start = fm.horizontalAdvance(text.left(after_));
    // The figure's ink starts two pixels after the ink of the character
    // before it (one clear of its softened edge), never pulled back into it
    // where the figure is wider than the blanks it stands over. A slanted
    // letter reaches past its advance at its top only, above the figure.
    const int inkEnd = after_ > 0 ? start - std::max(0, fm.rightBearing(text[after_ - 1])) : start;
    const int bearing = this->text().isEmpty() ? 0 : small.leftBearing(this->text()[0]);
    const int x = inkEnd + 2 - bearing;
    // A figure wider than the blanks it stands over widens its label (and
    // so the label's cell) by what it reaches past the text's end, on both
    // sides where the text is centred, so that it stays inside.
    const int beyond = std::max(0, x + width() - textWidth);
    const int sides = align & Qt::AlignHCenter ? 2 : 1;
    need_ = beyond == 0 ? 0 : host_->sizeHint().width() + sides * beyond;
    int need = 0;
    for (const QObject* child : host_->children())
      if (const auto* figure = dynamic_cast<const MarkLabel*>(child)) need = std::max(need, figure->need_);
    // A least width set by the form is kept; one set here only while needed.
    const int least = need > 0 ? std::max(hostLeast_, need) : widened_ >= 0 ? hostLeast_ : host_->minimumWidth();
    widened_ = need > 0 ? least : -1;
    if (host_->minimumWidth() != least) host_->setMinimumWidth(least);
    // A subscript sits on a line half a descent below the text's; a symbol
    // on the line shares the text's baseline.
    int y = top + fm.ascent() - small.ascent();
    if (place_ == MarkPlace::Subscript) y += fm.descent() / 2;
    move(left + x, y);
    raise();
  }

  QLabel* host_;
  int after_;
  MarkPlace place_;
  int hostLeast_;  // the host's own least width, before any figure widened it
  int need_ = 0;   // the width the host needs for this figure; 0: none more
  int widened_ = -1;  // the least width set here, -1: none
};

}  // namespace

QLabel* AddMark(QLabel* label, int after, const QString& mark, MarkPlace place) {
  return new MarkLabel(label, after, mark, place);
}

QLineEdit* MakeBox(QWidget* parent, const QString& name, const QString& initial) {
  auto* b = new QLineEdit(initial, parent);
  b->setObjectName(name);
  b->setAlignment(Qt::AlignCenter);
  b->setMinimumWidth(70);
  b->setMaximumWidth(110);
  return b;
}

namespace {

// A command button that keeps half an ideograph of its face clear on either
// side of its caption beyond the style's own margins, so that a button laid
// out at its own width reads as a button, not as a framed caption.
class CommandButton : public QPushButton {
 public:
  using QPushButton::QPushButton;
  QSize sizeHint() const override { return roomy(QPushButton::sizeHint()); }
  QSize minimumSizeHint() const override { return sizeHint(); }

 private:
  QSize roomy(QSize s) const { return {s.width() + fontMetrics().horizontalAdvance(QChar(0x4E00)), s.height()}; }
};

}  // namespace

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const std::optional<QFont>& face) {
  QPushButton* b = new CommandButton(caption, parent);
  b->setObjectName(name);
  b->setFont(face.value_or(Face(face::Song, 10, true)));
  b->setAutoDefault(false);
  return b;
}

namespace {

// Keeps a box over its place in a caption: the text's start follows the
// caption's alignment, and the box spans the characters it covers.
class OverCaption : public QObject {
 public:
  OverCaption(QWidget* caption, QLineEdit* box, int at, int covers)
      : QObject(caption), caption_(caption), box_(box), at_(at), covers_(covers) {
    caption->installEventFilter(this);
  }
  void place() {
    QString text;
    Qt::Alignment align = Qt::AlignCenter;
    if (auto* l = qobject_cast<QLabel*>(caption_)) {
      text = l->text();
      align = l->alignment();
    } else if (auto* b = qobject_cast<QAbstractButton*>(caption_)) {
      text = b->text();
    }
    const QFontMetrics fm(caption_->font());
    const int whole = fm.horizontalAdvance(text);
    const QRect r = caption_->contentsRect();
    int left = r.left();
    if (align & Qt::AlignHCenter) left = r.left() + (r.width() - whole) / 2;
    if (align & Qt::AlignRight) left = r.right() - whole;
    // The box may take the blanks on either side of what it covers, never
    // a character: "第 2 种" keeps its "第" and "种" whole. Within that
    // gap it is as wide as a figure with its margins, over the middle of
    // what it covers.
    qsizetype lo = at_, hi = at_ + covers_;
    while (lo > 0 && text[lo - 1] == QLatin1Char(' ')) --lo;
    while (hi < text.size() && text[hi] == QLatin1Char(' ')) ++hi;
    const int gapLeft = left + fm.horizontalAdvance(text.left(lo));
    const int gapRight = left + fm.horizontalAdvance(text.left(hi));
    const int from = left + fm.horizontalAdvance(text.left(at_));
    const int covered = fm.horizontalAdvance(text.mid(at_, covers_));
    const int w = std::min(std::max(covered, fm.horizontalAdvance(QStringLiteral("0")) + 6), gapRight - gapLeft);
    const int x = std::clamp(from + (covered - w) / 2, gapLeft, gapRight - w);
    const int h = std::min(r.height(), fm.height() + 4);
    box_->setGeometry(x, r.top() + (r.height() - h) / 2, w, h);
    box_->raise();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == caption_ && (e->type() == QEvent::Resize || e->type() == QEvent::Show)) place();
    return false;
  }

 private:
  QWidget* caption_;
  QLineEdit* box_;
  int at_, covers_;
};

}  // namespace

QLineEdit* LayBoxOver(QWidget* caption, const QString& name, int at, int covers, const QColor& ground) {
  auto* b = new QLineEdit(QStringLiteral(" "), caption);
  b->setObjectName(name);
  b->setAlignment(Qt::AlignCenter);
  b->setFrame(false);
  b->setFont(caption->font());
  b->setTextMargins(0, 0, 0, 0);
  b->setStyleSheet(QStringLiteral("QLineEdit { background: %1; border: none; padding: 0px; }").arg(ground.name()));
  (new OverCaption(caption, b, at, covers))->place();
  return b;
}

QLineEdit* LayBoxOver(QWidget* caption, const BoxOver& box, const QColor& ground) {
  return box.name.isEmpty() ? nullptr : LayBoxOver(caption, box.name, box.at, box.covers, ground);
}

QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& caption) {
  auto* o = new QRadioButton(caption, parent);
  o->setObjectName(name);
  return o;
}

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

namespace {
// The middle dot of kN·m, as kMomentUnit writes it.
const QChar kMomentDot(0x00B7);
}  // namespace

QString OneLine(const QString& heading) { return QString(heading).remove(QLatin1Char('\n')); }

QLabel* LinedTable::label(int row, int col, const QString& text, int rowSpan, int colSpan) {
  QLabel* l = MakeLabel(this, text);
  l->setAlignment(Qt::AlignCenter);
  // A dense table's row captions keep no room above and below.
  const int room = !dense_ ? 4 : row < headerRows_ ? 2 : 0;
  l->setContentsMargins(6, room, 6, room);
  static_cast<QGridLayout*>(layout())->addWidget(l, row, col, rowSpan, colSpan);
  lines_->raise();
  return l;
}

QLineEdit* LinedTable::box(int row, int col, const QString& name, const QString& initial, int rowSpan,
                           int colSpan) {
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
  static_cast<QGridLayout*>(layout())->addWidget(cell, row, col, rowSpan, colSpan);
  lines_->raise();
  return b;
}

std::vector<QLabel*> LinedTable::labels(int row, int col, const std::vector<QString>& texts, int rowSpan,
                                        int colSpan) {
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
  cell(row, col, w, rowSpan, colSpan);
  return made;
}

QWidget* LinedTable::cell(int row, int col, QWidget* w, int rowSpan, int colSpan) {
  SetGround(w, colour::Form);
  static_cast<QGridLayout*>(layout())->addWidget(w, row, col, rowSpan, colSpan);
  lines_->raise();
  return w;
}

QWidget* LinedTable::headingOver(int row, int col, const QString& heading, QWidget* unit, int rowSpan, int colSpan) {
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
  return cell(row, col, w, rowSpan, colSpan);
}

QWidget* LinedTable::headingOver(int row, int col, const QString& heading, const QString& unit, int rowSpan,
                                 int colSpan) {
  QLabel* u = MakeLabel(this, unit);
  u->setAlignment(Qt::AlignCenter);
  return headingOver(row, col, heading, u, rowSpan, colSpan);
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

namespace {

// kN·m as MakeMomentUnit makes it; `flush`: its labels keep no room above
// or below their text (a title's unit, MakeTitleWithUnit).
QWidget* MomentUnit(QWidget* parent, const QString& dot, const QString& before, const QString& after, bool flush) {
  const int side = 4, over = flush ? 0 : 2;
  auto* w = new QWidget(parent);
  auto* lay = new QHBoxLayout(w);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  lay->addStretch();
  // Three labels that read as one text: no margin between them, and the
  // dot's label as wide as the dot whether it shows yet or not.
  QLabel* kN = MakeLabel(w, before + QStringLiteral("kN"));
  kN->setContentsMargins(side, over, 0, over);
  lay->addWidget(kN);
  QLabel* middle = MakeLabel(w, QString(), LabelStyle::Plain, dot);
  middle->setAlignment(Qt::AlignCenter);
  middle->setContentsMargins(0, over, 0, over);
  middle->setText(kMomentDot);
  middle->setFixedWidth(middle->sizeHint().width());
  middle->clear();
  lay->addWidget(middle);
  QLabel* m = MakeLabel(w, QStringLiteral("m") + after);
  m->setContentsMargins(0, over, side, over);
  lay->addWidget(m);
  lay->addStretch();
  return w;
}

}  // namespace

QWidget* MakeMomentUnit(QWidget* parent, const QString& dot, const QString& before, const QString& after) {
  return MomentUnit(parent, dot, before, after, false);
}

void ShowMomentDot(QWidget* form, const QString& dot) {
  if (auto* l = form->findChild<QLabel*>(dot)) l->setText(kMomentDot);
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
      t->label(r, col, h.text, 1, h.span);
      col += h.span;
    }
  }
  if (top > 0 && stub > 0) t->label(0, 0, corner, top, stub);
  for (size_t r = 0; r < rows.size(); ++r) {
    const int row = top + static_cast<int>(r);
    for (int c = 0; c < stub; ++c) t->label(row, c, rows[r].captions.at(c));
    for (size_t c = 0; c < rows[r].boxes.size(); ++c)
      t->box(row, stub + static_cast<int>(c), rows[r].boxes[c], initial);
  }
  return t;
}

QWidget* MakeTitleWithUnit(QWidget* parent, QLabel* title, const TitleUnit& unit) {
  QWidget* shown = nullptr;
  if (unit.momentDot.isEmpty()) {
    QLabel* l = MakeLabel(parent, unit.text);
    l->setContentsMargins(0, 0, 0, 0);
    shown = l;
  } else {
    shown = MomentUnit(parent, unit.momentDot, unit.text, {}, true);
  }
  auto* w = new QWidget(parent);
  auto* lay = new QHBoxLayout(w);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addStretch();
  lay->addWidget(title);
  lay->addStretch();
  shown->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  lay->addWidget(shown, 0, Qt::AlignBottom);
  return w;
}

QWidget* MakeOptionRow(QWidget* parent, const QString& label, const std::vector<OptionItem>& options) {
  auto* w = new QWidget(parent);
  auto* lay = new QHBoxLayout(w);
  lay->setContentsMargins(0, 0, 0, 0);
  if (!label.isEmpty()) lay->addWidget(MakeLabel(w, label));
  for (const auto& o : options) lay->addWidget(MakeOption(w, o.name, o.caption));
  lay->addStretch();
  return w;
}

QGroupBox* MakeOptionFrame(QWidget* parent, const QString& frameName, const QString& hint,
                           const std::vector<OptionItem>& options) {
  auto* g = new QGroupBox(parent);
  g->setObjectName(frameName);
  auto* lay = new QVBoxLayout(g);
  if (!hint.isEmpty()) lay->addWidget(MakeLabel(g, hint, LabelStyle::Hint));
  auto* row = new QHBoxLayout;
  for (const auto& o : options) row->addWidget(MakeOption(g, o.name, o.caption));
  row->addStretch();
  lay->addLayout(row);
  return g;
}

QWidget* MakeNotes(QWidget* parent, const QString& heading, const std::vector<QString>& lines, LabelStyle style,
                   const std::vector<QString>& names, const std::optional<QFont>& face,
                   const std::optional<QFont>& headingFace) {
  // One block on the ground of its lines, margins included, so that it
  // spans the width it is given, as a band or a table beside it does.
  auto* w = new QWidget(parent);
  SetGround(w, GroundOf(style));
  auto* lay = new QVBoxLayout(w);
  lay->setContentsMargins(8, 6, 8, 6);
  lay->setSpacing(0);
  if (!heading.isEmpty()) {
    QLabel* h = MakeLabel(w, heading, style);
    h->setFont(headingFace.value_or(Face(face::Hei, 11, true)));
    lay->addWidget(h);
  }
  auto made = [&](const QString& text, const QString& name) {
    QLabel* l = MakeLabel(w, text, style, name);
    if (face) {
      l->setFont(*face);
      l->setContentsMargins(4, 0, 4, 0);
      IndentAsWritten(l);
    }
    return l;
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    // "text{#Label10}more": an empty label named Label10 between the two
    // texts, which the form fills later.
    const qsizetype at = line.indexOf(QStringLiteral("{#"));
    const qsizetype close = at < 0 ? -1 : line.indexOf(QLatin1Char('}'), at);
    if (close < 0) {
      lay->addWidget(made(line, i < names.size() ? names[i] : QString()));
      continue;
    }
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(made(line.left(at), {}));
    row->addWidget(made(QString(), line.mid(at + 2, close - at - 2)));
    row->addWidget(made(line.mid(close + 1), {}));
    row->addStretch();
    lay->addLayout(row);
  }
  return w;
}

QWidget* MakeButtonRow(QWidget* parent, const std::vector<ButtonItem>& buttons, const std::optional<QFont>& face,
                       int perRow) {
  auto* w = new QWidget(parent);
  auto* grid = new QGridLayout(w);
  grid->setContentsMargins(0, 0, 0, 0);
  for (size_t i = 0; i < buttons.size(); ++i)
    grid->addWidget(MakeButton(w, buttons[i].name, buttons[i].caption, face), static_cast<int>(i) / perRow,
                    static_cast<int>(i) % perRow);
  return w;
}

}  // namespace suite
