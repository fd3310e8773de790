#pragma once
// How a form goes onto paper: its widgets drawn into the printer (text as
// text, as sharp as the printer allows), the whole form on one page.
#include <QByteArray>
#include <QHash>
#include <QPageLayout>
#include <QRawFont>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <map>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace suite {

struct PrintPlacement {
  QPageLayout::Orientation orientation;
  double scale;  // printer pixels per screen pixel
};

// A form wider than tall goes on a landscape page. `page` is the printable
// area of a portrait page in printer pixels, `screenScale` the printer
// pixels that one screen pixel takes at its size on screen. The scale is
// the largest at which the whole form fits the page, and never larger than
// its size on screen.
PrintPlacement PlaceOnPage(QSize form, QSizeF page, double screenScale);

// The whole of a form (a FormBase's page, the scrolled-away part included).
QWidget* PrintedPart(QWidget* form);

// Sets the page's orientation for the form (a printer's or a PDF writer's
// page); before the painter begins.
void SetPrintOrientation(QPagedPaintDevice& device, QWidget* form);

// The characters a print drew: for each font, by the name the PDF gives it,
// the text each of its glyphs was drawn for; every piece of text in the
// order the page draws it; and the symbols whose letter and subscript the
// page draws apart.
struct DrawnText {
  struct Font {
    QRawFont raw;
    QHash<quint32, QString> text;  // glyph index -> the characters it shows
  };
  std::map<QByteArray, Font> fonts;
  struct Piece {
    QByteArray font;  // the name of its font; empty when it is drawn in several
    QString text;
    std::vector<qsizetype> glyphAt;  // each character's first glyph, then the count of glyphs
  };
  std::vector<Piece> pieces;
  // A subscript and its letter, which reads as `reading` (the letter and
  // its figure): the letter's glyphs [first, last) of one piece and the
  // pieces of the figure.
  struct Symbol {
    size_t letterPiece;
    qsizetype first, last;
    std::vector<size_t> figurePieces;
    QString reading;
  };
  std::vector<Symbol> symbols;
};

// Draws the whole form onto the painter's page of `device`, placed by
// PlaceOnPage, and tells which characters it drew with which glyphs. The
// page shows the form as it stands, every glyph where the screen shows it,
// without the marks of the keyboard's focus: no box its text caret or focus
// frame, no button its focus rectangle; the focus is where it was
// afterwards.
DrawnText RenderForm(QPainter& painter, const QPagedPaintDevice& device, QWidget* form);

// Hands `file`, a print that a printer of the system's print queue `queue`
// wrote, to that queue as a job titled `title`, on the paper and in the
// orientation of `page`. Qt hands its prints over itself but drops the
// queue's answer; here it is read. Nothing when the queue took the job,
// else why it did not (a queue that does not accept jobs, a queue or print
// server that is not there), in the system's words.
std::optional<QString> SendToQueue(const QString& queue, const QString& file, const QString& title,
                                   const QPageLayout& page);

// Makes the text of a PDF that Qt wrote read back as the form shows it, in
// an update appended to the file (written whole or not at all), without
// moving any of its ink:
// - Qt names each glyph of a font by the lowest code point the font's own
//   character map gives it, and many CJK fonts give one glyph to a common
//   ideograph and to its look-alike radical (水 and U+2F54, 见 and U+2EC5),
//   so "水压力" would read back as radicals. Every such name is replaced by
//   the character that was drawn with the glyph.
// - A subscript stands where the screen shows it, just clear of its letter,
//   where a reader of the page takes it for a word of its own ("σ sk"). The
//   letter's glyph carries the text of the whole symbol ("σsk"), the
//   figure's glyphs none (marked content with an ActualText), so that the
//   symbol reads back as one word where its letter stands.
// False when the file could not be read or its update could not be written
// (a full disk): it is then as Qt wrote it. The update's trailer is Qt's
// own, its /ID included (a PDF/A's), with /Prev added. A file not laid out
// as Qt writes one is left as it is, byte for byte, and so is a symbol whose
// glyphs are not found on the page as they were drawn (it reads back with
// its figure apart).
bool ReadBackAsShown(const QString& pdfFile, const DrawnText& drawn);

}  // namespace suite
