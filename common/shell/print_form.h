#pragma once
// How a form goes onto paper: its widgets drawn into the printer (text as
// text, as sharp as the printer allows), the whole form on one page.
#include <QPageLayout>
#include <QSize>
#include <QSizeF>

class QPainter;
class QPrinter;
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

// Sets the printer's orientation for the form; before the painter begins.
void SetPrintOrientation(QPrinter& printer, QWidget* form);

// Draws the whole form onto the painter's page, placed by PlaceOnPage.
void RenderForm(QPainter& painter, QPrinter& printer, QWidget* form);

}  // namespace suite
