#include "box_over.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace suite {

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

}  // namespace suite
