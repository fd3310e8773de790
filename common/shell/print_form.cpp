#include "print_form.h"

#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

#include "form.h"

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

QSizeF PortraitPage(QPrinter& printer) {
  QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
  if (printer.pageLayout().orientation() == QPageLayout::Landscape) page.transpose();
  return page;
}

double ScreenScale(QPrinter& printer, QWidget* form) {
  return static_cast<double>(printer.resolution()) / std::max(1, form->logicalDpiX());
}

}  // namespace

void SetPrintOrientation(QPrinter& printer, QWidget* form) {
  QWidget* whole = PrintedPart(form);
  printer.setPageOrientation(PlaceOnPage(whole->size(), PortraitPage(printer), ScreenScale(printer, whole)).orientation);
}

void RenderForm(QPainter& painter, QPrinter& printer, QWidget* form) {
  QWidget* whole = PrintedPart(form);
  const PrintPlacement place = PlaceOnPage(whole->size(), PortraitPage(printer), ScreenScale(printer, whole));
  // Recorded as drawing commands and played into the printer, so that the
  // text reaches the page as text; a widget rendered straight into a printer
  // would arrive as one bitmap.
  QPicture picture;
  whole->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  painter.save();
  // A picture plays at its own resolution's size on the page: take that out.
  const double played = static_cast<double>(painter.device()->logicalDpiX()) / picture.logicalDpiX();
  painter.scale(place.scale / played, place.scale / played);
  painter.drawPicture(0, 0, picture);
  painter.restore();
}

}  // namespace suite
