#pragma once
// The box a message to the engineer is shown in: a warning, laid out as the
// toolkit's own message box lays one out (its icon beside the text, an OK
// button under them, as wide as the text asks up to a limit the screen
// sets), with its text as plain text. Where the toolkit's box lets a run of
// characters without a blank (a print server's address in a print queue's
// reason) run past its right edge, this one wraps the run anywhere, so that
// every character is seen; other text wraps at its blanks, Chinese text
// between any two characters, as there. Otherwise it is read as the
// toolkit's box is: an alert to assistive tools, its text a static text
// named by the message; its parts named as that box names them
// (qt_msgboxex_icon_label, qt_msgbox_label, qt_msgbox_buttonbox) for a style
// sheet; its text in the ink of a label's, following the palette.
#include <QDialog>
#include <QString>

namespace suite {

class MessageText;

class MessageBox : public QDialog {
  Q_OBJECT
 public:
  MessageBox(const QString& title, const QString& text, QWidget* parent = nullptr);

  // The message, as it was given.
  QString text() const;

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  // The box's width and height for its text on its screen.
  void fitSize();
  MessageText* text_;
};

}  // namespace suite
