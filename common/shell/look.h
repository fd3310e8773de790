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
#include <optional>
#include <vector>

namespace suite {

namespace colour {
inline const QColor Form{192, 255, 255};       // form and label background
inline const QColor Notes{255, 192, 255};      // method notes
inline const QColor Hint{255, 192, 192};       // hints
inline const QColor TableTitle{255, 255, 128}; // table titles, "项目名"
inline const QColor Title{255, 255, 0};        // program title
inline const QColor Choice{0, 0, 255};         // new/existing project options
inline const QColor ResultsTitle{255, 192, 255};  // table titles of a chain of results pages
inline const QColor ButtonFace{224, 224, 224};    // a box laid over a button's caption
inline const QColor ButtonFaceDark{192, 192, 192};  // the same on pages whose buttons are greyed darker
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

QFont Face(const QString& family, double pointSize, bool bold = false);

// Fills `w`'s ground with `ground` (a form, a label, a cell of a table).
void SetGround(QWidget* w, const QColor& ground);
// The ground a box shows its text on (white unless given): the form's
// light cyan where a page sets its boxes on it.
void SetBoxGround(QLineEdit* box, const QColor& ground);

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

// ResultsTitle: a table title of the results pages of a chain (the tunnel
// lining's), in the clerical face on its own ground.
enum class LabelStyle { Plain, Title, TableTitle, ResultsTitle, Notes, Hint };
// The ground a label of the style shows on.
QColor GroundOf(LabelStyle style);
// A label of the given look; `text` may hold small figures (ParseMarks).
QLabel* MakeLabel(QWidget* parent, const QString& text, LabelStyle style = LabelStyle::Plain,
                  const QString& name = {});
// Lays a small label holding `mark` over the blanks that `label`'s text
// leaves after its first `after` characters; the label's own text stays as
// it is, blanks included. Returns the small label. For one-line labels.
QLabel* AddMark(QLabel* label, int after, const QString& mark, MarkPlace place);

// An input or result box: centred text, starting with `initial`.
QLineEdit* MakeBox(QWidget* parent, const QString& name, const QString& initial = QStringLiteral(" "));

// A command button, its caption in `face` where the form gives one (else
// bold 宋体 10).
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const std::optional<QFont>& face = std::nullopt);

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

QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& caption);

// A table drawn with straight lines: each cell holds a label or a centred
// box; lines of width 1 between cells, width 2 for the outer frame and under
// the header rows. The frame lies outside the cells, so that every row of
// the table shows at the height it is laid out at, the last as the others. The one rule for headings in every program: a heading
// shows on the lines it is written in, each centred, and breaks nowhere
// else. Where a heading's caption breaks at a run of blanks, the break is
// written "\n" in its place ("衬砌自 重作用" is "衬砌自\n重作用"); blanks that
// widen a short word stay on its line ("弯  矩设计值" is "弯  矩\n设计值",
// "截 面编 号" is "截 面\n编 号"): on one line they would read as a typing
// slip. A message names such a box on one line (OneLine).
class LinedTable : public QWidget {
 public:
  explicit LinedTable(QWidget* parent, int headerRows = 1);
  QLabel* label(int row, int col, const QString& text, int rowSpan = 1, int colSpan = 1);
  QLineEdit* box(int row, int col, const QString& name, const QString& initial = QStringLiteral(" "),
                 int rowSpan = 1, int colSpan = 1);
  // Labels stacked in one cell, one text each (a heading over its unit).
  std::vector<QLabel*> labels(int row, int col, const std::vector<QString>& texts, int rowSpan = 1,
                              int colSpan = 1);
  // A widget of the form's own making in a cell (a row of options), on the
  // form's ground; the table's lines are drawn over it. Returns `w`.
  QWidget* cell(int row, int col, QWidget* w, int rowSpan = 1, int colSpan = 1);
  // A heading over its unit in one cell, the two kept together in the
  // middle of the cell however many rows it spans. The unit is a widget
  // (a moment unit, MakeMomentUnit) or a text.
  QWidget* headingOver(int row, int col, const QString& heading, QWidget* unit, int rowSpan = 1, int colSpan = 1);
  QWidget* headingOver(int row, int col, const QString& heading, const QString& unit, int rowSpan = 1, int colSpan = 1);
  void setHeaderRows(int rows) { headerRows_ = rows; }
  int headerRows() const { return headerRows_; }
  // A dense table: its boxes fill their cells, the table's lines framing
  // them, and its headings keep less room above and below, so that a table
  // of many rows fits a laptop's screen beside others. Set before the cells
  // are made.
  void setDense(bool dense) { dense_ = dense; }
  // The rule at the left of column `col`, from the top of the table to its
  // bottom, as thick as the frame: a column or a group of columns set off
  // (a total column).
  void setThickRuleBefore(int col) { thickBefore_.push_back(col); }
  const std::vector<int>& thickRulesBefore() const { return thickBefore_; }
  // The rule under the header rows: thick, as the frame, unless the table
  // draws it thin as its other rules.
  void setThickHeaderRule(bool thick) { thickHeaderRule_ = thick; }
  bool thickHeaderRule() const { return thickHeaderRule_; }
  // The ground of the table's boxes, made before or after (SetBoxGround).
  void setBoxGround(const QColor& ground);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void childEvent(QChildEvent* e) override;

 private:
  class Lines;
  Lines* lines_ = nullptr;
  int headerRows_;
  std::vector<int> thickBefore_;
  bool dense_ = false;
  bool thickHeaderRule_ = true;
  QColor boxGround_;
  std::vector<QLineEdit*> boxes_;
};

// A heading given over lines as one line of text, for a message naming
// its box: "弯  矩\n设计值" is "弯  矩设计值".
QString OneLine(const QString& heading);

// The unit of a moment as a form writes it, with the middle dot (U+00B7).
// A caption that its program spells "(kN.m)" keeps that spelling, as the
// crack forms' "弯  矩标准值" over "(kN.m)".
inline const QString kMomentUnit = QStringLiteral("(kN·m)");

// kN·m whose middle dot is a label of its own named `dot`, empty until the
// form shows it as it loads (ShowMomentDot); drawn as the one text kN·m, the
// dot in its own width. `before` and `after` are the texts on either side
// ("(" and ")", "单位：" and "").
QWidget* MakeMomentUnit(QWidget* parent, const QString& dot, const QString& before = QStringLiteral("("),
                        const QString& after = QStringLiteral(")"));
// Shows the middle dot of `form`'s moment unit whose dot is named `dot`.
void ShowMomentDot(QWidget* form, const QString& dot);

// A heading over `span` columns of a table.
struct TableHeading {
  QString text;
  int span = 1;
};
// A row of boxes and the captions at its left (a quantity, its unit).
struct BoxRow {
  std::vector<QString> captions;
  std::vector<QString> boxes;
};
// A table of boxes: its header rows over the box columns (the corner over
// the rows' captions headed `corner`, or left empty), then one line a row,
// each box starting with `initial`. Every row has as many captions as the
// first. `dense`: a dense table (LinedTable::setDense).
LinedTable* MakeBoxTable(QWidget* parent, const std::vector<std::vector<TableHeading>>& headings,
                         const std::vector<BoxRow>& rows, const QString& initial = QStringLiteral(" "),
                         const QString& corner = {}, bool dense = false);

// The unit of a table's title: its text ("单位：kN"), or, where `momentDot`
// names a label, its text followed by kN·m whose middle dot is that label
// ("单位：" and "Label40", as MakeMomentUnit's).
struct TitleUnit {
  QString text;
  QString momentDot = {};
};
// A table's title centred over the table, with the table's unit at its
// right end, flush with the title's foot: the unit's labels keep no room
// under their text.
QWidget* MakeTitleWithUnit(QWidget* parent, QLabel* title, const TitleUnit& unit);

struct OptionItem {
  QString name;
  QString caption;
};
// Options beside a label, exclusive among themselves.
QWidget* MakeOptionRow(QWidget* parent, const QString& label, const std::vector<OptionItem>& options);
// Options in a frame with a hint.
QGroupBox* MakeOptionFrame(QWidget* parent, const QString& frameName, const QString& hint,
                           const std::vector<OptionItem>& options);

// Numbered method notes, one label a line. A line holding "{#Name}" has an
// empty label of that name in its place, for a text the form sets later.
// `names` (where given) name the lines' labels in order, for a script.
// `face` (where given) sets every line in that face, and the lines close,
// with no room between them; `headingFace` the heading's (else bold 黑体 11).
QWidget* MakeNotes(QWidget* parent, const QString& heading, const std::vector<QString>& lines,
                   LabelStyle style = LabelStyle::Notes, const std::vector<QString>& names = {},
                   const std::optional<QFont>& face = std::nullopt,
                   const std::optional<QFont>& headingFace = std::nullopt);

struct ButtonItem {
  QString name;
  QString caption;
};
// Buttons in rows of `perRow`, their captions in `face` where given
// (MakeButton).
QWidget* MakeButtonRow(QWidget* parent, const std::vector<ButtonItem>& buttons,
                       const std::optional<QFont>& face = std::nullopt, int perRow = 4);

}  // namespace suite
