#pragma once
// The look shared by every form: colours, the four Chinese typefaces, and
// the small widgets the forms are built from (labels, centred boxes, tables
// drawn with lines, option groups, notes, button rows).
#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QWidget>
#include <vector>

namespace suite {

namespace colour {
inline const QColor Form{192, 255, 255};       // form and label background
inline const QColor Notes{255, 192, 255};      // method notes
inline const QColor Hint{255, 192, 192};       // hints
inline const QColor TableTitle{255, 255, 128}; // table titles, "项目名"
inline const QColor Title{255, 255, 0};        // program title
inline const QColor Choice{0, 0, 255};         // new/existing project options
}  // namespace colour

// Font families as the forms name them; the setup maps them to the CJK fonts
// installed on the machine.
namespace face {
inline const QString Song = QStringLiteral("宋体");
inline const QString Hei = QStringLiteral("黑体");
inline const QString Kai = QStringLiteral("楷体_GB2312");
inline const QString Li = QStringLiteral("隶书");
}  // namespace face

// Installs the font substitutions, the application's default font and the
// drawing of option and check-box indicators.
void InstallLook();

// Relative luminance of a colour and the contrast ratio of two colours
// (1 for equal colours, 21 for black on white).
double Luminance(const QColor& c);
double Contrast(const QColor& a, const QColor& b);

QFont Face(const QString& family, int pointSize, bool bold = false);

enum class LabelStyle { Plain, Title, TableTitle, Notes, Hint };
QLabel* MakeLabel(QWidget* parent, const QString& text, LabelStyle style = LabelStyle::Plain,
                  const QString& name = {});

// A small figure set beside the line of a label's text: a subscript ("h" and
// "0" of h0) or an exponent (the "3" of m3).
enum class MarkPlace { Subscript, Exponent };
// Lays a small label holding `mark` over the blanks that `label`'s text
// leaves after its first `after` characters; the label's own text stays as
// it is, blanks included. Returns the small label. For one-line labels.
QLabel* AddMark(QLabel* label, int after, const QString& mark, MarkPlace place);

// An input or result box: centred text, starting with `initial`.
QLineEdit* MakeBox(QWidget* parent, const QString& name, const QString& initial = QStringLiteral(" "));

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption);

QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& caption);

// A table drawn with straight lines: each cell holds a label or a centred
// box; lines of width 1 between cells, width 2 for the outer frame and under
// the header rows. A heading given over two lines, "弯  矩\n设计值", shows
// on those two lines, each centred (the blanks of "弯  矩" widen the short
// line; on one line they would read as a typing slip).
class LinedTable : public QWidget {
 public:
  explicit LinedTable(QWidget* parent, int headerRows = 1);
  QLabel* label(int row, int col, const QString& text, int rowSpan = 1, int colSpan = 1);
  QLineEdit* box(int row, int col, const QString& name, const QString& initial = QStringLiteral(" "),
                 int rowSpan = 1, int colSpan = 1);
  // Labels stacked in one cell, one text each (a heading over its unit).
  std::vector<QLabel*> labels(int row, int col, const std::vector<QString>& texts, int rowSpan = 1,
                              int colSpan = 1);
  void setHeaderRows(int rows) { headerRows_ = rows; }
  int headerRows() const { return headerRows_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void childEvent(QChildEvent* e) override;

 private:
  class Lines;
  Lines* lines_ = nullptr;
  int headerRows_;
};

// A heading given over lines as one line of text, for a message naming
// its box: "弯  矩\n设计值" is "弯  矩设计值".
QString OneLine(const QString& heading);

// One input quantity: the quantity's name (over two lines where it is given
// so) above its symbol and unit, then the box.
struct InputSpec {
  QString box;       // "Text1"
  QString quantity;  // "墙身净高"
  QString symbol;    // "h0 (m)"
  QString initial = QStringLiteral(" ");
  QString symbolLabel = {};  // objectName of the symbol label where a form sets it
  QString subscript = {};    // a small subscript after the symbol's first character
};

// Input boxes in bands of `perBand` columns; every box is registered with its
// quantity so that a conversion message can name it.
class FormBase;
LinedTable* MakeInputGrid(FormBase* form, const std::vector<InputSpec>& inputs, int perBand);

struct OptionSpec {
  QString name;
  QString caption;
};
// Options beside a label, exclusive among themselves.
QWidget* MakeOptionRow(QWidget* parent, const QString& label, const std::vector<OptionSpec>& options);
// Options in a frame with a hint.
QGroupBox* MakeOptionFrame(QWidget* parent, const QString& frameName, const QString& hint,
                           const std::vector<OptionSpec>& options);

// Numbered method notes, one label a line.
QWidget* MakeNotes(QWidget* parent, const QString& heading, const std::vector<QString>& lines,
                   LabelStyle style = LabelStyle::Notes);

struct ButtonSpec {
  QString name;
  QString caption;
};
QWidget* MakeButtonRow(QWidget* parent, const std::vector<ButtonSpec>& buttons, int perRow = 4);

}  // namespace suite
