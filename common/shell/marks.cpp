#include "marks.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <algorithm>

namespace suite {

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

 public:
  const QLabel* host() const { return host_; }
  int after() const { return after_; }
  MarkPlace place() const { return place_; }

 private:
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

std::vector<Subscript> SubscriptsUnder(const QWidget* page) {
  std::vector<Subscript> found;
  for (const QLabel* l : page->findChildren<const QLabel*>()) {
    const auto* figure = dynamic_cast<const MarkLabel*>(l);
    if (figure && figure->place() == MarkPlace::Subscript) found.push_back({figure->host(), figure->after(), figure});
  }
  return found;
}

}  // namespace suite
