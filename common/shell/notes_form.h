#pragma once
// The start-up form every program opens with: title, numbered method notes,
// the new/existing project choice, the project name, a print button and the
// buttons that open the calculation.
#include <QFont>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "form.h"
#include "look.h"

namespace suite {

struct NotesPage {
  QString caption = QStringLiteral("程序编制说明");
  QString title;                    // the program title; none where empty
  QString titleName = QStringLiteral("Label1");  // the title label's name
  QColor titleGround = colour::Title;  // the title's ground, where the program gives another
  QString subtitle = {};            // a line under the title (Label2), where the program has one
  QString heading = QStringLiteral("程序编制说明：");
  QString headingName = {};  // the heading label's name, where the program gives one
  // The faces of the heading and of the buttons, where the program gives
  // its own.
  std::optional<QFont> headingFace = {}, buttonFace = {};
  std::vector<QString> notes;       // one label a line; "{#Label10}" names a label in it
  // The names of the notes' labels, line by line, where the program gives
  // them (an empty name, or none past the end: the label has no name).
  std::vector<QString> noteNames = {};
  // Labels of the notes that the load step fills: name, text.
  std::vector<std::pair<QString, QString>> filledOnLoad = {};
  // The new/existing project choice and the project name; a notes page
  // that another page follows may leave them to it.
  bool projectChoice = true;
  QString projectLabelName = {};  // the name of the label "项目名", where the program gives one
  QString printName = QStringLiteral("Command1");
  QString printCaption = QStringLiteral("打印程序编制说明");
  // Check boxes above the project row, with a hint (the flume's road).
  struct Check {
    QString name;                   // "Check1"
    QString caption;
    std::function<void()> clicked;  // at every click, ticking or clearing
  };
  QString checksHint = {};
  std::vector<Check> checks;
  struct Road {
    QString button;  // "Command2"
    QString caption; // "输入或显示基本资料"
    QString form = {};  // "Form2"; none where the road opens by a choice
    // Where the road depends on a choice: what the button does instead,
    // given the notes form.
    std::function<void(FormBase*)> open = {};
  };
  std::vector<Road> roads;
};

// The road most notes pages end with: its button "输入或显示基本资料"
// opens the basic data.
NotesPage::Road BasicDataRoad(const QString& button = QStringLiteral("Command2"),
                              const QString& form = QStringLiteral("Form2"));

class NotesForm : public FormBase {
  Q_OBJECT
 public:
  explicit NotesForm(const NotesPage& notesPage);
  void load() override;

 private:
  std::vector<std::pair<QString, QString>> filledOnLoad_;
};

}  // namespace suite
