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
#include <set>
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

// A piece of text as a printer receives it: in one font, with the font it
// asked for, and the origin of the widget that drew it (the translation of
// the painter, which draws each widget from its own origin).
struct NotedText {
  QFont font;
  QString text;
  QPointF origin;
};

// A paint device that only notes the text drawn on it, piece by piece as a
// printer receives it.
class TextNotes : public QPaintDevice {
 public:
  const std::vector<NotedText>& items() const { return engine_.items; }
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
    void updateState(const QPaintEngineState& state) override {
      if (state.state() & DirtyTransform) transform_ = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override {
      items.push_back({item.font(), item.text(), QPointF(transform_.dx(), transform_.dy())});
    }
    Type type() const override { return User; }
    std::vector<NotedText> items;

   private:
    QTransform transform_;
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
// with, found by laying each piece out again as the printer did; and each
// piece's font and glyphs.
DrawnText GlyphsOf(const std::vector<NotedText>& items) {
  DrawnText drawn;
  std::map<QString, QByteArray> names;  // family and style -> PostScript name
  for (const NotedText& item : items) {
    const QString& text = item.text;
    QTextLayout layout(text, item.font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    DrawnText::Piece piece{{}, text, std::vector<qsizetype>(static_cast<size_t>(text.size()) + 1, 0)};
    std::set<QByteArray> used;
    qsizetype glyphs = 0;
    for (qsizetype i = 0; i < text.size();) {
      const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
      for (qsizetype k = i; k < i + n; ++k) piece.glyphAt[static_cast<size_t>(k)] = glyphs;
      for (const QGlyphRun& run : layout.glyphRuns(static_cast<int>(i), static_cast<int>(n))) {
        const QRawFont raw = run.rawFont();
        const QString key = raw.familyName() + QLatin1Char('\n') + raw.styleName();
        auto name = names.find(key);
        if (name == names.end()) name = names.emplace(key, PostScriptName(raw)).first;
        DrawnText::Font& f = drawn.fonts[name->second];
        f.raw = raw;
        for (quint32 glyph : run.glyphIndexes()) f.text.insert(glyph, text.mid(i, n));
        glyphs += run.glyphIndexes().size();
        used.insert(name->second);
      }
      i += n;
    }
    piece.glyphAt.back() = glyphs;
    if (used.size() == 1) piece.font = *used.begin();
    drawn.pieces.push_back(std::move(piece));
  }
  return drawn;
}

// The symbols whose letter and subscript the page draws apart: for each
// subscript under `whole`, the pieces its label and its figure drew (those
// noted from their widgets' origins, the figure's after the label's), and
// the glyphs of the letter before the figure. A subscript whose pieces are
// not its label's and its figure's texts whole is left out.
std::vector<DrawnText::Symbol> SymbolsOf(QWidget* whole, const std::vector<NotedText>& items,
                                         const std::vector<DrawnText::Piece>& pieces) {
  std::vector<DrawnText::Symbol> symbols;
  auto drawnBy = [&](const QLabel* w, size_t from) {
    const QPointF origin = w->mapTo(whole, QPoint(0, 0));
    std::vector<size_t> found;
    QString text;
    for (size_t i = from; i < items.size(); ++i)
      if (items[i].origin == origin) {
        found.push_back(i);
        text += items[i].text;
      }
    return text == w->text() ? found : std::vector<size_t>{};
  };
  for (const Subscript& sub : SubscriptsUnder(whole)) {
    if (sub.after <= 0 || !sub.label->isVisibleTo(whole) || !sub.figure->isVisibleTo(whole)) continue;
    const std::vector<size_t> label = drawnBy(sub.label, 0);
    if (label.empty()) continue;
    const std::vector<size_t> figure = drawnBy(sub.figure, label.back() + 1);
    if (figure.empty()) continue;
    // The piece of the label that holds the letter, and the letter's place in it.
    qsizetype at = sub.after - 1;
    size_t piece = 0;
    while (piece < label.size() && at >= items[label[piece]].text.size()) at -= items[label[piece++]].text.size();
    if (piece == label.size()) continue;
    const std::vector<qsizetype>& glyphAt = pieces[label[piece]].glyphAt;
    const qsizetype first = glyphAt[static_cast<size_t>(at)], last = glyphAt[static_cast<size_t>(at) + 1];
    if (first == last) continue;
    const QString reading = sub.label->text().mid(sub.after - 1, 1) + sub.figure->text();
    symbols.push_back({label[piece], first, last, figure, reading});
  }
  return symbols;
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

// A block of text in the page's content as Qt writes it: a line "BT", its
// font's line ("/F8 13 Tf ..."), a line "x y Td <glyph> Tj" for each glyph,
// "ET".
struct TextBlock {
  QByteArray font;  // the font's name among the page's resources
  struct Glyph {
    qsizetype start, end;  // the line that draws it
    int cid;
  };
  std::vector<Glyph> glyphs;
};

std::vector<TextBlock> TextBlocks(const QByteArray& content) {
  std::vector<TextBlock> blocks;
  bool open = false;
  for (qsizetype start = 0; start < content.size();) {
    const qsizetype newline = content.indexOf('\n', start);
    const qsizetype end = newline < 0 ? content.size() : newline + 1;
    const QByteArray line = content.mid(start, end - start).trimmed();
    if (line == "BT") {
      blocks.emplace_back();
      open = true;
    } else if (line == "ET") {
      open = false;
    } else if (open && line.startsWith('/') && line.contains(" Tf ")) {
      blocks.back().font = line.mid(1, line.indexOf(' ') - 1);
    } else if (open && line.endsWith("> Tj")) {
      const qsizetype hex = line.lastIndexOf('<') + 1;
      bool ok = false;
      const int cid = line.mid(hex, line.size() - 4 - hex).toInt(&ok, 16);
      if (ok) blocks.back().glyphs.push_back({start, end, cid});
    }
    start = end;
  }
  return blocks;
}

// `text` as a PDF text string: UTF-16 with its byte-order mark, in hex.
QByteArray HexText(const QString& text) {
  QByteArray out = "<FEFF";
  for (QChar c : text) out += QByteArray::number(c.unicode(), 16).toUpper().rightJustified(4, '0');
  return out + '>';
}

// The page's content with each symbol's letter carrying the symbol's text
// and its figure none (marked content with an ActualText, which moves no
// ink). `blocks` are the content's, `fonts` each font's PostScript name and
// glyph texts by its resource name. Each block is paired with the piece it
// drew, in the order drawn (a piece the page drew nothing for is passed
// over); where the blocks are not the pieces, or a symbol's glyphs are not
// where they were drawn, the content is left as it is: nullopt when nothing
// changed.
std::optional<QByteArray> JoinSymbols(QByteArray content, const std::vector<TextBlock>& blocks,
                                      const std::map<QByteArray, std::pair<QByteArray, std::map<int, QString>>>& fonts,
                                      const DrawnText& drawn) {
  std::vector<std::optional<size_t>> blockOf(drawn.pieces.size());
  size_t piece = 0;
  for (size_t b = 0; b < blocks.size(); ++b) {
    const auto font = fonts.find(blocks[b].font);
    if (font == fonts.end()) return std::nullopt;
    QString text;
    for (const TextBlock::Glyph& g : blocks[b].glyphs) {
      const auto named = font->second.second.find(g.cid);
      if (named == font->second.second.end()) return std::nullopt;
      text += named->second;
    }
    auto same = [&](const DrawnText::Piece& p) {
      return p.font == font->second.first && p.text == text &&
             p.glyphAt.back() == static_cast<qsizetype>(blocks[b].glyphs.size());
    };
    while (piece < drawn.pieces.size() && !same(drawn.pieces[piece])) ++piece;
    if (piece == drawn.pieces.size()) return std::nullopt;
    blockOf[piece++] = b;
  }
  // Offset in the content -> the spans that end there, then those that start.
  std::map<qsizetype, std::pair<QByteArray, QByteArray>> inserts;
  for (const DrawnText::Symbol& symbol : drawn.symbols) {
    const std::optional<size_t> letter = blockOf[symbol.letterPiece];
    const bool figureDrawn = std::all_of(symbol.figurePieces.begin(), symbol.figurePieces.end(),
                                         [&](size_t p) { return blockOf[p] && !blocks[*blockOf[p]].glyphs.empty(); });
    if (!letter || !figureDrawn) continue;
    const std::vector<TextBlock::Glyph>& glyphs = blocks[*letter].glyphs;
    const QByteArray span = "/Span <</ActualText " + HexText(symbol.reading) + ">> BDC\n";
    inserts[glyphs[static_cast<size_t>(symbol.first)].start].second += span;
    inserts[glyphs[static_cast<size_t>(symbol.last) - 1].end].first += "EMC\n";
    for (size_t p : symbol.figurePieces) {
      const std::vector<TextBlock::Glyph>& figure = blocks[*blockOf[p]].glyphs;
      inserts[figure.front().start].second += "/Span <</ActualText ()>> BDC\n";
      inserts[figure.back().end].first += "EMC\n";
    }
  }
  if (inserts.empty()) return std::nullopt;
  for (auto at = inserts.rbegin(); at != inserts.rend(); ++at)
    content.insert(at->first, at->second.first + at->second.second);
  return content;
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
  DrawnText drawn = GlyphsOf(notes.items());
  drawn.symbols = SymbolsOf(whole, notes.items(), drawn.pieces);
  return drawn;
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

bool ReadBackAsShown(const QString& pdfFile, const DrawnText& drawn) {
  QFile in(pdfFile);
  if (!in.open(QIODevice::ReadOnly)) return false;
  const QByteArray pdf = in.readAll();
  in.close();
  const QString text = QString::fromLatin1(pdf);  // one character a byte: offsets stay
  static const QRegularExpression fontRe(QStringLiteral(
      R"((?:^|\n)(\d+) 0 obj\s*<< /Type /Font\s*/Subtype /Type0\s*/BaseFont /([^\s/]+)\s*/Encoding /Identity-H\s*)"
      R"(/DescendantFonts \[\d+ 0 R\]\s*/ToUnicode (\d+) 0 R)"));
  // The trailer Qt writes last: a dictionary of numbers and references,
  // with the file's /ID in two hex strings where it writes one (PDF/A). The
  // update's trailer is a copy of it with /Prev added. Blanks and line ends
  // of any kind may follow its %%EOF, and the update follows them; a file
  // that ends otherwise (a dictionary within its trailer, an update already
  // appended, a line of text after its end) is left as it is, and that is no
  // failure of the print.
  static const QRegularExpression trailerRe(
      QStringLiteral(R"(trailer\s*<<((?:[^<>]|<[0-9A-Fa-f]*>)*)>>\s*startxref\s*(\d+)\s*%%EOF\s*$)"));
  const QRegularExpressionMatch trailer = trailerRe.match(text);
  if (!trailer.hasMatch() || trailer.captured(1).contains(QLatin1String("/Prev"))) return true;

  // The update starts on a line of its own: a file whose %%EOF ends it
  // without a line end gets one first.
  QByteArray update = pdf.endsWith('\n') || pdf.endsWith('\r') ? QByteArray() : QByteArray("\n");
  std::vector<std::pair<int, qsizetype>> replaced;  // object, offset
  auto replace = [&](int object, const QByteArray& dictionary, const QByteArray& data) {
    replaced.emplace_back(object, pdf.size() + update.size());
    update += QByteArray::number(object) + " 0 obj\n<< /Length " + QByteArray::number(data.size()) + dictionary +
              " >>\nstream\n" + data + "\nendstream\nendobj\n";
  };
  // A stream's data as the file holds it (nullopt: not found), and whether
  // it is compressed.
  auto streamOf = [&](int object) -> std::optional<std::pair<QByteArray, bool>> {
    const QRegularExpression streamRe(
        QStringLiteral(R"((?:^|\n)%1 0 obj\s*<<\s*/Length (\d+)( 0 R)?\s*(/Filter /FlateDecode)?\s*>>\s*stream\n)")
            .arg(object));
    const QRegularExpressionMatch stream = streamRe.match(text);
    if (!stream.hasMatch()) return std::nullopt;
    qsizetype length = stream.captured(1).toLongLong();
    if (stream.capturedLength(2) > 0) {
      const QRegularExpression lengthRe(QStringLiteral(R"((?:^|\n)%1 0 obj\s*(\d+)\s*endobj)").arg(length));
      const QRegularExpressionMatch held = lengthRe.match(text);
      if (!held.hasMatch()) return std::nullopt;
      length = held.captured(1).toLongLong();
    }
    return std::pair{pdf.mid(stream.capturedEnd(), length), stream.capturedLength(3) > 0};
  };

  // Every font's glyphs named by the characters drawn with them.
  std::map<int, std::pair<QByteArray, std::map<int, QString>>> fontObjects;  // object -> name, glyph texts
  for (const QRegularExpressionMatch& f : fontRe.globalMatch(text)) {
    const QByteArray name = f.captured(2).toLatin1();
    const int object = f.captured(3).toInt();
    const std::optional<std::pair<QByteArray, bool>> cmap = streamOf(object);
    if (!cmap || cmap->second) continue;
    std::map<int, QString> map = ReadToText(QString::fromLatin1(cmap->first));
    const auto font = drawn.fonts.find(name);
    bool changed = false;
    for (auto& [cid, named] : map) {
      if (font == drawn.fonts.end()) break;
      const QList<quint32> glyph = font->second.raw.glyphIndexesForString(named);
      if (glyph.size() != 1 || glyph.front() == 0) continue;
      const auto shown = font->second.text.find(glyph.front());
      if (shown == font->second.text.end() || *shown == named) continue;
      named = *shown;
      changed = true;
    }
    if (changed) replace(object, {}, WriteToText(map));
    fontObjects[f.captured(1).toInt()] = {name, std::move(map)};
  }

  // The symbols of the one page, read back whole.
  static const QRegularExpression pageRe(QStringLiteral(R"(/Type /Page\s+/Parent \d+ 0 R\s*/Contents (\d+) 0 R)"));
  static const QRegularExpression fontsRe(QStringLiteral(R"(/Font <<\s*((?:/\w+ \d+ 0 R\s*)*)>>)"));
  static const QRegularExpression resourceRe(QStringLiteral(R"(/(\w+) (\d+) 0 R)"));
  const QRegularExpressionMatch page = pageRe.match(text);
  const QRegularExpressionMatch resources = fontsRe.match(text);
  const bool onePage = page.hasMatch() && !pageRe.match(text, page.capturedEnd()).hasMatch() &&
                       resources.hasMatch() && !fontsRe.match(text, resources.capturedEnd()).hasMatch();
  if (!drawn.symbols.empty() && onePage) {
    std::map<QByteArray, std::pair<QByteArray, std::map<int, QString>>> fonts;  // by resource name
    for (const QRegularExpressionMatch& r : resourceRe.globalMatch(resources.captured(1))) {
      const auto font = fontObjects.find(r.captured(2).toInt());
      if (font != fontObjects.end()) fonts[r.captured(1).toLatin1()] = font->second;
    }
    const int object = page.captured(1).toInt();
    if (const std::optional<std::pair<QByteArray, bool>> stream = streamOf(object)) {
      // A compressed stream's data as qUncompress takes it: its length
      // first, a guess that it grows to fit.
      QByteArray prefixed(4, '\0');
      qToBigEndian<quint32>(static_cast<quint32>(stream->first.size()) * 4, prefixed.data());
      const QByteArray content = stream->second ? qUncompress(prefixed + stream->first) : stream->first;
      if (const std::optional<QByteArray> joined = JoinSymbols(content, TextBlocks(content), fonts, drawn)) {
        if (stream->second)
          replace(object, " /Filter /FlateDecode", qCompress(*joined).mid(4));
        else
          replace(object, {}, *joined);
      }
    }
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
