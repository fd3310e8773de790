#pragma once
// The controls the forms are built from: boxes, buttons, options, notes.
// Part of look.h, which the forms include.
#include <QFont>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "look_faces.h"

namespace suite {

// An input or result box: centred text, starting with `initial`.
QLineEdit* MakeBox(QWidget* parent, const QString& name, const QString& initial = QStringLiteral(" "));

// A command button, its caption in `face` where the form gives one (else
// bold 宋体 10).
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const std::optional<QFont>& face = std::nullopt);

QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& caption);

struct OptionItem {
  QString name;
  QString caption;
};
// Options beside a label, exclusive among themselves.
QWidget* MakeOptionRow(QWidget* parent, const QString& label, const std::vector<OptionItem>& options);
// Options in a frame with a hint.
QGroupBox* MakeOptionFrame(QWidget* parent, const QString& frameName, const QString& hint,
                           const std::vector<OptionItem>& options);

// How a block of notes looks, where it is not as most are.
struct NotesLook {
  QString heading = {};  // a heading over the lines; none where empty
  QString headingName = {};  // the heading label's name, for a script; where given
  LabelStyle style = LabelStyle::Notes;
  // The lines' labels' names in order, for a script; where given.
  std::vector<QString> names = {};
  // Where given, every line in that face, and the lines close, with no room
  // between them.
  std::optional<QFont> face = std::nullopt;
  std::optional<QFont> headingFace = std::nullopt;  // else bold 黑体 11
};
// Numbered method notes, one label a line. A line holding "{#Name}" has an
// empty label of that name in its place, for a text the form sets later.
QWidget* MakeNotes(QWidget* parent, const std::vector<QString>& lines, const NotesLook& look = {});

struct ButtonItem {
  QString name;
  QString caption;
};
// Buttons in rows of `perRow`, their captions in `face` where given
// (MakeButton).
QWidget* MakeButtonRow(QWidget* parent, const std::vector<ButtonItem>& buttons,
                       const std::optional<QFont>& face = std::nullopt, int perRow = 4);


}  // namespace suite
