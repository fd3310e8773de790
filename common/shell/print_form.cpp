#include "print_form.h"

#include <QApplication>
#include <QFile>
#include <QGlyphRun>
#include <QLibrary>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextLayout>
#include <QWidget>
#include <QtEndian>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "form.h"
#include "marks.h"

namespace suite {

PrintPlacement PlaceOnPage(QSize form, QSizeF page, double screenScale) {
  PrintPlacement p{QPageLayout::Portrait, screenScale};
  if (form.width() > form.height()) {
    p.orientation = QPageLayout::Landscape;
    page.transpose();
  }
  if (form.width() > 0 && form.height() > 0)
    p.scale = std::min({screenScale, page.width() / form.width(), page.height() / form.height()});
  return p;
}

QWidget* PrintedPart(QWidget* form) {
  if (auto* f = qobject_cast<FormBase*>(form)) return f->page();
  return form;
}

namespace {

// A page's resolution: a printer's and a PDF writer's dots per inch.
int Resolution(const QPagedPaintDevice& device) { return device.logicalDpiX(); }

QSizeF PortraitPage(const QPagedPaintDevice& device) {
  QSizeF page = device.pageLayout().paintRectPixels(Resolution(device)).size();
  if (device.pageLayout().orientation() == QPageLayout::Landscape) page.transpose();
  return page;
}

double ScreenScale(const QPagedPaintDevice& device, QWidget* form) {
  return static_cast<double>(Resolution(device)) / std::max(1, form->logicalDpiX());
}

// A paint device that only notes the text drawn on it, piece by piece as a
// printer receives it: each piece in one font, with the font it asked for.
class TextNotes : public QPaintDevice {
 public:
  const std::vector<std::pair<QFont, QString>>& items() const { return engine_.items; }
  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDepth:
        return 32;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return 1 << 20;  // room for any form
    }
  }

 private:
  class Engine : public QPaintEngine {
   public:
    Engine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { items.emplace_back(item.font(), item.text()); }
    Type type() const override { return User; }
    std::vector<std::pair<QFont, QString>> items;
  };
  mutable Engine engine_;
};

// While a form is drawn for its print, the keyboard focus stands aside on
// the form's page, which draws no mark of it, so that the box that has it
// draws no caret and no focus frame, and a button no focus rectangle. It
// comes back afterwards as when the window is left and entered again: the
// box keeps its text, cursor and selection.
class FocusAside {
 public:
  explicit FocusAside(QWidget* page) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused == page || !page->isAncestorOf(focused)) return;
    focused_ = focused;
    page->setFocus(Qt::ActiveWindowFocusReason);
  }
  ~FocusAside() {
    if (focused_) focused_->setFocus(Qt::ActiveWindowFocusReason);
  }
  FocusAside(const FocusAside&) = delete;
  FocusAside& operator=(const FocusAside&) = delete;

 private:
  QPointer<QWidget> focused_;
};

// A font's PostScript name (name 6 of its name table) as Qt's PDF writer
// names the font: blanks become underscores.
QByteArray PostScriptName(const QRawFont& font) {
  const QByteArray t = font.fontTable("name");
  auto u16 = [&t](qsizetype at) -> qsizetype {
    return at >= 0 && at + 2 <= t.size() ? qFromBigEndian<quint16>(t.constData() + at) : -1;
  };
  const qsizetype count = u16(2), strings = u16(4);
  QByteArray windows, mac;
  for (qsizetype i = 0; i < count; ++i) {
    const qsizetype r = 6 + 12 * i;
    const qsizetype platform = u16(r), length = u16(r + 8), offset = u16(r + 10);
    if (u16(r + 6) != 6 || length < 0 || offset < 0 || strings + offset + length > t.size()) continue;
    const QByteArray raw = t.mid(strings + offset, length);
    if (platform == 1 && mac.isEmpty()) mac = raw;
    if ((platform == 0 || platform == 3) && windows.isEmpty()) {
      QString name;
      for (qsizetype j = 0; j + 1 < raw.size(); j += 2) name += QChar(qFromBigEndian<quint16>(raw.constData() + j));
      windows = name.toLatin1();
    }
  }
  return (windows.isEmpty() ? mac : windows).replace(' ', '_');
}

// Which glyph of which font each character of the noted text was drawn
// with, found by laying each piece out again as the printer did.
DrawnText GlyphsOf(const std::vector<std::pair<QFont, QString>>& items) {
  DrawnText drawn;
  std::map<QString, QByteArray> names;  // family and style -> PostScript name
  for (const auto& [font, text] : items) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (qsizetype i = 0; i < text.size();) {
      const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
      for (const QGlyphRun& run : layout.glyphRuns(static_cast<int>(i), static_cast<int>(n))) {
        const QRawFont raw = run.rawFont();
        const QString key = raw.familyName() + QLatin1Char('\n') + raw.styleName();
        auto name = names.find(key);
        if (name == names.end()) name = names.emplace(key, PostScriptName(raw)).first;
        DrawnText::Font& f = drawn.fonts[name->second];
        f.raw = raw;
        for (quint32 glyph : run.glyphIndexes()) f.text.insert(glyph, text.mid(i, n));
      }
      i += n;
    }
  }
  return drawn;
}

// The to-text map Qt writes for a font: bfrange lines, "<first> <last>
// <text>" (consecutive texts) or "<first> <last> [<text> ...]". Empty when
// the map holds anything else.
std::map<int, QString> ReadToText(const QString& cmap) {
  static const QRegularExpression block(QStringLiteral(R"(\d+ beginbfrange\n(.*?)endbfrange)"),
                                        QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression range(
      QStringLiteral(R"(^<([0-9A-F]{4})> <([0-9A-F]{4})> (?:<([0-9A-F]{4})>|\[((?:<[0-9A-F]{4,}> )*)\])$)"));
  static const QRegularExpression code(QStringLiteral("<([0-9A-F]+)>"));
  auto units = [](const QString& hex) {
    QString text;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) text += QChar(hex.mid(i, 4).toUShort(nullptr, 16));
    return text;
  };
  std::map<int, QString> map;
  if (cmap.contains(QLatin1String("bfchar"))) return map;
  for (const QRegularExpressionMatch& b : block.globalMatch(cmap)) {
    for (const QString& line : b.captured(1).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
      const QRegularExpressionMatch r = range.match(line);
      if (!r.hasMatch()) return {};
      const int first = r.captured(1).toInt(nullptr, 16), last = r.captured(2).toInt(nullptr, 16);
      if (r.capturedLength(3) > 0) {
        const ushort start = r.captured(3).toUShort(nullptr, 16);
        for (int cid = first; cid <= last; ++cid) map[cid] = QChar(static_cast<ushort>(start + cid - first));
      } else {
        int cid = first;
        for (const QRegularExpressionMatch& c : code.globalMatch(r.captured(4))) map[cid++] = units(c.captured(1));
      }
    }
  }
  return map;
}

// The to-text map of a font as "<glyph> <text>" lines.
QByteArray WriteToText(const std::map<int, QString>& map) {
  QByteArray out =
      "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
  auto hex = [](ushort u) { return QByteArray::number(u, 16).toUpper().rightJustified(4, '0'); };
  auto entry = map.begin();
  while (entry != map.end()) {
    const auto n = std::min<std::ptrdiff_t>(100, std::distance(entry, map.end()));  // at most 100 a block
    out += QByteArray::number(n) + " beginbfchar\n";
    for (std::ptrdiff_t i = 0; i < n; ++i, ++entry) {
      out += '<' + hex(static_cast<ushort>(entry->first)) + "> <";
      for (QChar c : entry->second) out += hex(c.unicode());
      out += ">\n";
    }
    out += "endbfchar\n";
  }
  out += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
  return out;
}

}  // namespace

void SetPrintOrientation(QPagedPaintDevice& device, QWidget* form) {
  QWidget* whole = PrintedPart(form);
  device.setPageOrientation(PlaceOnPage(whole->size(), PortraitPage(device), ScreenScale(device, whole)).orientation);
}

DrawnText RenderForm(QPainter& painter, const QPagedPaintDevice& device, QWidget* form) {
  QWidget* whole = PrintedPart(form);
  const PrintPlacement place = PlaceOnPage(whole->size(), PortraitPage(device), ScreenScale(device, whole));
  // Recorded as drawing commands and played into the printer, so that the
  // text reaches the page as text; a widget rendered straight into a printer
  // would arrive as one bitmap.
  QPicture picture;
  {
    const FocusAside aside(whole);
    const FiguresForReading figures(whole);
    whole->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  }
  painter.save();
  // A picture plays at its own resolution's size on the page: take that out.
  const double played = static_cast<double>(painter.device()->logicalDpiX()) / picture.logicalDpiX();
  painter.scale(place.scale / played, place.scale / played);
  painter.drawPicture(0, 0, picture);
  painter.restore();
  // The same picture played once more, to note what the printer was given.
  TextNotes notes;
  QPainter(&notes).drawPicture(0, 0, picture);
  return GlyphsOf(notes.items());
}

std::optional<QString> SendToQueue(const QString& queue, const QString& file, const QString& title,
                                   const QPageLayout& page) {
  // The system's printing library, which the printer support has loaded
  // already; its calls are looked up here so that a program that never
  // prints on paper never loads it.
  struct Option {
    char* name;
    char* value;
  };
  using PrintFile = int (*)(const char*, const char*, const char*, int, Option*);
  using LastError = const char* (*)();
  QLibrary cups(QStringLiteral("cups"), 2);
  const auto printFile = reinterpret_cast<PrintFile>(cups.resolve("cupsPrintFile"));
  const auto lastError = reinterpret_cast<LastError>(cups.resolve("cupsLastErrorString"));
  if (!printFile || !lastError) return cups.errorString();
  // The options Qt gives a job of its own: the paper by its name, and a
  // landscape page turned.
  QByteArray media = "media", paper = page.pageSize().key().toUtf8(), landscape = "landscape", none = "";
  std::vector<Option> options{{media.data(), paper.data()}};
  if (page.orientation() == QPageLayout::Landscape) options.push_back({landscape.data(), none.data()});
  // A queue's instance ("office/a4") names only its settings.
  const QByteArray name = queue.section(QLatin1Char('/'), 0, 0).toUtf8();
  const int job = printFile(name.constData(), QFile::encodeName(file).constData(), title.toUtf8().constData(),
                            static_cast<int>(options.size()), options.data());
  if (job > 0) return std::nullopt;
  return QString::fromUtf8(lastError());
}

bool NameGlyphsAsDrawn(const QString& pdfFile, const DrawnText& drawn) {
  QFile in(pdfFile);
  if (!in.open(QIODevice::ReadOnly)) return false;
  const QByteArray pdf = in.readAll();
  in.close();
  const QString text = QString::fromLatin1(pdf);  // one character a byte: offsets stay
  static const QRegularExpression fontRe(QStringLiteral(
      R"(/BaseFont /([^\s/]+)\s*/Encoding /Identity-H\s*/DescendantFonts \[\d+ 0 R\]\s*/ToUnicode (\d+) 0 R)"));
  static const QRegularExpression trailerRe(
      QStringLiteral(R"(trailer\s*<<([^<>]*)>>\s*startxref\s*(\d+)\s*%%EOF\s*$)"));
  const QRegularExpressionMatch trailer = trailerRe.match(text);
  if (!trailer.hasMatch()) return true;  // not laid out as Qt writes: left as it is

  QByteArray update;
  std::vector<std::pair<int, qsizetype>> replaced;  // object, offset
  for (const QRegularExpressionMatch& f : fontRe.globalMatch(text)) {
    const auto font = drawn.fonts.find(f.captured(1).toLatin1());
    if (font == drawn.fonts.end()) continue;
    const int object = f.captured(2).toInt();
    const QRegularExpression streamRe(
        QStringLiteral(R"((?:^|\n)%1 0 obj\s*<< /Length (\d+) >>\s*stream\n)").arg(object));
    const QRegularExpressionMatch stream = streamRe.match(text);
    if (!stream.hasMatch()) continue;
    std::map<int, QString> map = ReadToText(text.mid(stream.capturedEnd(), stream.captured(1).toLongLong()));
    bool changed = false;
    for (auto& [cid, named] : map) {
      const QList<quint32> glyph = font->second.raw.glyphIndexesForString(named);
      if (glyph.size() != 1 || glyph.front() == 0) continue;
      const auto shown = font->second.text.find(glyph.front());
      if (shown == font->second.text.end() || *shown == named) continue;
      named = *shown;
      changed = true;
    }
    if (!changed) continue;
    const QByteArray cmap = WriteToText(map);
    replaced.emplace_back(object, pdf.size() + update.size());
    update += QByteArray::number(object) + " 0 obj\n<< /Length " + QByteArray::number(cmap.size()) + " >>\nstream\n" +
              cmap + "\nendstream\nendobj\n";
  }
  if (replaced.empty()) return true;
  const qsizetype xref = pdf.size() + update.size();
  update += "xref\n";
  for (const auto& [object, offset] : replaced)
    update += QByteArray::number(object) + " 1\n" + QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
  update += "trailer\n<<" + trailer.captured(1).toLatin1() + "/Prev " + trailer.captured(2).toLatin1() +
            "\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";

  // Flushed before the commit, which would put a file whose last buffered
  // write fell short (the disk filled) in the print's place as if whole.
  QSaveFile out(pdfFile);
  return out.open(QIODevice::WriteOnly) && out.write(pdf) == pdf.size() && out.write(update) == update.size() &&
         out.flush() && out.commit();
}

}  // namespace suite
