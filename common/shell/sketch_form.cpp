#include "sketch_form.h"

#include <QFile>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QTransform>
#include <QXmlStreamReader>
#include <QtMath>
#include <cmath>
#include <vector>

namespace suite {

namespace {

// The labels of an SVG picture (its <text> elements) as text to draw: each
// where the picture sets it, in its own units under the transforms of its
// groups and its own, in its font, a <tspan> (a subscript) going on where
// the text before it ends.
struct SketchLabel {
  struct Piece {
    QFont font;
    QPointF shift;  // dx, dy before the piece
    QString text;
  };
  QPointF at;
  QTransform transform;  // from the label's units to the picture's
  QString anchor;        // text-anchor: start, middle, end
  QColor fill;
  std::vector<Piece> pieces;
};

// `outer` followed by an SVG transform list ("translate(18,14) scale(0.96)"):
// each function in turn maps into the coordinates of the one before it.
QTransform Under(QTransform outer, const QString& list) {
  static const QRegularExpression function(QStringLiteral("([A-Za-z]+)\\s*\\(([^)]*)\\)"));
  static const QRegularExpression separator(QStringLiteral("[\\s,]+"));
  for (const QRegularExpressionMatch& f : function.globalMatch(list)) {
    const QStringList args = f.captured(2).split(separator, Qt::SkipEmptyParts);
    std::vector<double> v(6, 0.0);  // an argument left out is 0
    for (qsizetype k = 0; k < args.size() && k < 6; ++k) v[k] = args[k].toDouble();
    const QString name = f.captured(1);
    if (name == QLatin1String("translate")) {
      outer.translate(v[0], v[1]);
    } else if (name == QLatin1String("scale")) {
      outer.scale(v[0], args.size() > 1 ? v[1] : v[0]);
    } else if (name == QLatin1String("rotate")) {
      outer.translate(v[1], v[2]);
      outer.rotate(v[0]);
      outer.translate(-v[1], -v[2]);
    } else if (name == QLatin1String("skewX")) {
      outer.shear(std::tan(qDegreesToRadians(v[0])), 0);
    } else if (name == QLatin1String("skewY")) {
      outer.shear(0, std::tan(qDegreesToRadians(v[0])));
    } else if (name == QLatin1String("matrix")) {
      outer = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]) * outer;
    }
  }
  return outer;
}

// The text attributes an element sets or inherits, and the transform it
// stands under.
struct TextStyle {
  QStringList families{QStringLiteral("serif")};
  double size = 16;
  bool italic = false;
  bool bold = false;
  QString anchor = QStringLiteral("start");
  QColor fill = Qt::black;
  QTransform transform;

  TextStyle under(const QXmlStreamAttributes& a) const {
    TextStyle s = *this;
    if (a.hasAttribute(QLatin1String("transform")))
      s.transform = Under(transform, a.value(QLatin1String("transform")).toString());
    if (a.hasAttribute(QLatin1String("font-family"))) {
      s.families.clear();
      for (const QString& f : a.value(QLatin1String("font-family")).toString().split(QLatin1Char(',')))
        s.families << f.trimmed().remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
    }
    bool ok = false;
    const double size = a.value(QLatin1String("font-size")).toDouble(&ok);
    if (ok && size > 0) s.size = size;
    if (a.hasAttribute(QLatin1String("font-style")))
      s.italic = a.value(QLatin1String("font-style")) != QLatin1String("normal");
    if (a.hasAttribute(QLatin1String("font-weight")))
      s.bold = a.value(QLatin1String("font-weight")) == QLatin1String("bold");
    if (a.hasAttribute(QLatin1String("text-anchor"))) s.anchor = a.value(QLatin1String("text-anchor")).toString();
    if (a.hasAttribute(QLatin1String("fill"))) {
      const QColor fill(a.value(QLatin1String("fill")).toString());
      if (fill.isValid()) s.fill = fill;
    }
    return s;
  }
  QFont font() const {
    QFont f;
    f.setFamilies(families);
    f.setPixelSize(std::max(1, qRound(size)));
    f.setItalic(italic);
    f.setBold(bold);
    return f;
  }
};

double Number(const QXmlStreamAttributes& a, const char* name) {
  return a.value(QLatin1String(name)).toDouble();  // absent or not a number: 0
}

std::vector<SketchLabel> ReadLabels(const QString& resource) {
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  std::vector<TextStyle> styles{TextStyle{}};
  std::vector<SketchLabel> labels;
  SketchLabel* label = nullptr;  // the <text> being read
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::StartElement: {
        const QXmlStreamAttributes a = xml.attributes();
        styles.push_back(styles.back().under(a));
        const TextStyle& s = styles.back();
        if (xml.name() == QLatin1String("text")) {
          labels.push_back({QPointF(Number(a, "x"), Number(a, "y")), s.transform, s.anchor, s.fill, {}});
          label = &labels.back();
        } else if (xml.name() == QLatin1String("tspan") && label) {
          label->pieces.push_back({s.font(), QPointF(Number(a, "dx"), Number(a, "dy")), QString()});
        }
        break;
      }
      case QXmlStreamReader::EndElement:
        styles.pop_back();
        if (xml.name() == QLatin1String("text")) label = nullptr;
        // Text after a subscript goes on in the text's own font, where the
        // subscript left the line.
        if (xml.name() == QLatin1String("tspan") && label)
          label->pieces.push_back({styles.back().font(), QPointF(), QString()});
        break;
      case QXmlStreamReader::Characters:
        if (label) {
          if (label->pieces.empty()) label->pieces.push_back({styles.back().font(), QPointF(), QString()});
          label->pieces.back().text += xml.text().toString().simplified();
        }
        break;
      default:
        break;
    }
  }
  return labels;
}

// A sketch's picture. On the screen it is the SVG as drawn; for a print it
// also carries the picture's labels as text, since the SVG renderer draws
// every letter as an outline, which no reader of the page finds. The text
// goes under the picture, whose opaque ground hides it: the page looks as
// the screen does and reads back as it shows.
class SketchPicture : public QSvgWidget {
 public:
  SketchPicture(const QString& resource, QWidget* parent)
      : QSvgWidget(resource, parent), labels_(ReadLabels(resource)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QStyleOption opt;
    opt.initFrom(this);
    QPainter p(this);
    style()->drawPrimitive(QStyle::PE_Widget, &opt, &p, this);
    if (KeepsDrawing(p)) DrawLabels(p);
    renderer()->render(&p);
  }

 private:
  // A device that keeps what is drawn as drawing commands (a print, a
  // recorded picture, a PDF), not as pixels.
  static bool KeepsDrawing(QPainter& p) {
    switch (p.paintEngine()->type()) {
      case QPaintEngine::Picture:
      case QPaintEngine::Pdf:
      case QPaintEngine::SVG:
      case QPaintEngine::MacPrinter:
        return true;
      default:
        return false;
    }
  }

  void DrawLabels(QPainter& p) const {
    const QRectF box = renderer()->viewBoxF();
    if (box.isEmpty()) return;
    p.save();
    // The renderer stretches the view box over the widget: so do the labels.
    p.scale(width() / box.width(), height() / box.height());
    p.translate(-box.topLeft());
    for (const SketchLabel& label : labels_) {
      // Into the label's own units; a label under no transform leaves the
      // painter's state alone, so that the page sets none it does not need.
      const bool transformed = !label.transform.isIdentity();
      if (transformed) {
        p.save();
        p.setTransform(label.transform, true);
      }
      double advance = 0;
      for (const SketchLabel::Piece& piece : label.pieces)
        advance += piece.shift.x() + QFontMetricsF(piece.font).horizontalAdvance(piece.text);
      QPointF at = label.at;
      if (label.anchor == QLatin1String("middle")) at.rx() -= advance / 2;
      if (label.anchor == QLatin1String("end")) at.rx() -= advance;
      p.setPen(label.fill);
      for (const SketchLabel::Piece& piece : label.pieces) {
        at += piece.shift;
        if (piece.text.isEmpty()) continue;
        p.setFont(piece.font);
        p.drawText(at, piece.text);
        at.rx() += QFontMetricsF(piece.font).horizontalAdvance(piece.text);
      }
      if (transformed) p.restore();
    }
    p.restore();
  }

  std::vector<SketchLabel> labels_;
};

}  // namespace

SketchForm::SketchForm(const QString& caption, const QString& resource, QSize size, const SketchExtras& extras)
    : FormBase(caption) {
  body()->setContentsMargins(0, 0, 0, 0);
  auto* picture = new SketchPicture(resource, this);
  picture->setObjectName(QStringLiteral("Picture1"));
  picture->setFixedSize(size);
  body()->addWidget(picture);
  if (extras.ground.isValid()) SetGround(this, extras.ground);
  if (extras.label.isEmpty() && extras.print.name.isEmpty()) return;
  auto* row = new QHBoxLayout;
  row->setContentsMargins(8, 4, 8, 6);
  if (!extras.label.isEmpty()) {
    QLabel* label = MakeLabel(this, extras.label);
    if (extras.ground.isValid()) label->setPalette(palette());
    row->addWidget(label);
  }
  row->addStretch();
  if (!extras.print.name.isEmpty()) {
    row->addWidget(MakeButton(this, extras.print.name, extras.print.caption));
    onClick(extras.print.name, [this] { shell().print(this); });
  }
  body()->addLayout(row);
}

}  // namespace suite
