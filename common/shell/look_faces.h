#pragma once
// The colours and typefaces of the forms, and labels in their styles.
// Part of look.h, which the forms include.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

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

// ResultsTitle: a table title of the results pages of a chain (the tunnel
// lining's), in the clerical face on its own ground.
enum class LabelStyle { Plain, Title, TableTitle, ResultsTitle, Notes, Hint };
// The ground a label of the style shows on.
QColor GroundOf(LabelStyle style);
// A label of the given look; `text` may hold small figures (ParseMarks).
QLabel* MakeLabel(QWidget* parent, const QString& text, LabelStyle style = LabelStyle::Plain,
                  const QString& name = {});

}  // namespace suite
