#pragma once
// Small figures in a label's text: the markup of a symbol, its plain
// text for a message, and the figure laid over the label.
// Part of look.h, which the forms include.
#include <QLabel>
#include <QString>
#include <vector>

namespace suite {

// A small figure set beside the line of a label's text: a subscript (the
// "0" of h0); or a symbol of the label's own size standing on its line, in a
// gap the text leaves for it (the γ of a caption whose symbol is a label of
// its own).
enum class MarkPlace { Subscript, Line };

// The one way to write a symbol. A subscript is "{_0}" at its place in the
// text: "h{_0}   (m)" shows as the label "h   (m)" with a small 0 over the
// blanks after "h", just clear of the h. A label's blanks are its own: leave
// room for the figure where it should not overlap the text after it; at the
// end of the text a figure wider than its blanks widens the label. An exponent is its
// character, ² ³ ⁴ ("(kN/m³)", "15°"), which reads the same in a label and
// in a message; a moment's unit is kMomentUnit.
struct MarkedText {
  struct Mark {
    int after;  // characters of the shown text before the figure
    QString mark;
    MarkPlace place;
  };
  QString text;  // as the label shows it, the figures left out
  std::vector<Mark> marks;
};
MarkedText ParseMarks(const QString& markup);
// The symbol as a message writes it, where there are no small figures: the
// figures inline and runs of blanks made one ("h{_0}  (m)" -> "h0 (m)",
// "(A{_s} )" -> "(As)").
QString PlainText(const QString& markup);

// Lays a small label holding `mark` over the blanks that `label`'s text
// leaves after its first `after` characters; the label's own text stays as
// it is, blanks included. Returns the small label. For one-line labels.
QLabel* AddMark(QLabel* label, int after, const QString& mark, MarkPlace place);

// A subscript that AddMark laid over a label: the label, how many
// characters of its text stand before the figure, and the small label.
struct Subscript {
  const QLabel* label;
  int after;
  const QLabel* figure;
};
// Every subscript under `page`.
std::vector<Subscript> SubscriptsUnder(const QWidget* page);

}  // namespace suite
