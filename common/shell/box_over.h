#pragma once
// A box laid over a place in a caption.
// Part of look.h, which the forms include.
#include <QColor>
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace suite {

// A small box laid over a place in a caption, a label's or a button's text:
// the case number standing in the gap of "第  种情况" or in the place of
// the digit of "打印第 1 种情况". The caption holds blanks where the box
// lies, never the number itself, so that a print reads back only the
// box's number; a figure space (U+2007) keeps a digit's place at the
// digit's width. `at` is the number of characters before the place,
// `covers` the blanks it lies over; the box keeps its place when the
// caption moves or is resized, and takes the colour of what it lies on.
QLineEdit* LayBoxOver(QWidget* caption, const QString& name, int at, int covers, const QColor& ground);
// A box over a caption as a table describes it (no name: none).
struct BoxOver {
  QString name;
  int at = 0;
  int covers = 0;
};
QLineEdit* LayBoxOver(QWidget* caption, const BoxOver& box, const QColor& ground);

}  // namespace suite
