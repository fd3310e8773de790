#pragma once
// A form: one independent window with numbered controls, a load step run
// when it is created, and helpers to read and fill its boxes.
#include <QAbstractButton>
#include <QLineEdit>
#include <QMap>
#include <QScrollArea>
#include <QSize>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/grades.h"
#include "core/numtext.h"

class QScreen;

namespace suite {

class Shell;

// "Text1(0)", "Label3(1)": a member of a control array, by its index. A box
// is named as the form names it ("Text7"), never by arithmetic on its
// number.
inline QString ArrayMember(const QString& array, int index) { return QStringLiteral("%1(%2)").arg(array).arg(index); }

class FormBase : public QWidget {
  Q_OBJECT
 public:
  explicit FormBase(const QString& caption);

  // Runs once, right after the form is created and shown.
  virtual void load() {}
  // Whether the form keeps what it shows when the results it was loaded
  // from are computed anew: its boxes hold values the engineer may type
  // over and its own button reads (a side-by-side crack check's thicknesses
  // and moments), so it is neither loaded again nor closed.
  virtual bool keepsWhatItShows() const { return false; }

  Shell& shell() const;

  QLineEdit* box(const QString& name) const;
  QAbstractButton* button(const QString& name) const;
  void onClick(const QString& name, std::function<void()> handler);
  // Grade options: a click hands the grade-table row named by the option's
  // caption ("C25") to `choose`.
  void onGradeOptions(const std::vector<QString>& options, std::function<void(const Grade&)> choose);

  // What a conversion message calls the box ("墙身净高 h0 (m)").
  void describeBox(const QString& name, const QString& description) { boxNames_[name] = description; }
  // The boxes described so: a form's input boxes.
  QStringList describedBoxes() const { return boxNames_.keys(); }
  // "墙身净高 h0 (m)（Text1）", or the box's name where it was not described.
  QString boxLabel(const QString& name) const;
  // A message naming the box: it is not a number (or, `must` saying what it
  // must hold, a number it may not hold), or it holds a text that a data
  // file cannot hold as typed. The box takes the focus; false.
  bool reportBadBox(const QString& name, const std::string& must = {});
  bool reportUnwritableText(const QString& name);
  // The box that a value converted where the computation uses it came from
  // (a text field, a crack row's bars), as the form's box table or rows
  // register it, and what a message calls that box (boxLabel; empty for a
  // value they do not hold): a conversion fault of the form's computation
  // names its box so.
  void describeValue(const ValueId& value, const QString& box);
  QString valueLabel(const ValueId& value) const;

  // The controls, top to bottom.
  QVBoxLayout* body() const { return body_; }
  // The whole form as laid out, also the part that a scrolling window holds
  // out of view: what is printed.
  QWidget* page() const { return page_; }

  // The room for a form on a screen: what a window on a laptop's 1366 x 768
  // screen less a taskbar (1366 x 728) holds inside its title bar and
  // borders (1358 x 700), and never more than the screen's free area holds.
  static QSize Room(const QScreen* screen);
  // Sizes the window: a form that fits `room` keeps its laid-out size; a
  // larger one scrolls inside a window of at most `room`. May be called
  // again for another room.
  void fitWithin(QSize room);
  bool scrolls() const { return scroll_ != nullptr; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void fitPage(QSize room);
  QVBoxLayout* frame_;
  QWidget* page_;
  QVBoxLayout* body_;
  QScrollArea* scroll_ = nullptr;
  std::optional<QSize> room_;  // where the form was last fitted
  bool fitting_ = false;
  QMap<QString, QString> boxNames_;
  std::vector<std::pair<ValueId, QString>> valueBoxes_;
};

}  // namespace suite
