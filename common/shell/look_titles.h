#pragma once
// The unit of a moment and a table's title carrying its unit.
// Part of look.h, which the forms include.
#include <QLabel>
#include <QString>
#include <QWidget>

namespace suite {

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

}  // namespace suite
