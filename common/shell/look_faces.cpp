#include "look_faces.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

#include "look_internal.h"
#include "marks.h"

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

namespace detail {

void IndentAsWritten(QLabel* l) {
  const QString& text = l->text();
  if (text.contains(QLatin1Char('\n'))) return;
  qsizetype blanks = 0;
  while (blanks < text.size() && text[blanks] == QLatin1Char(' ')) ++blanks;
  const QFontMetrics fm(l->font());
  const int narrower = fm.horizontalAdvance(QChar(0x4E00)) / 2 - fm.horizontalAdvance(QLatin1Char(' '));
  l->setIndent(blanks > 0 && narrower > 0 ? static_cast<int>(blanks) * narrower : -1);
}

}  // namespace detail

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
      detail::IndentAsWritten(l);
      break;
    case LabelStyle::Hint:
      l->setFont(Face(face::Kai, 10));
      detail::IndentAsWritten(l);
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

}  // namespace suite
