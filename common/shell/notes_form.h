#pragma once
// The start-up form every program opens with: title, numbered method notes,
// the new/existing project choice, the project name, a print button and the
// buttons that open the calculation.
#include <vector>

#include "form.h"
#include "look.h"

namespace suite {

struct NotesFormSpec {
  QString caption = QStringLiteral("程序编制说明");
  QString title;                    // the program title
  QString heading = QStringLiteral("程序编制说明：");
  std::vector<QString> notes;       // one label a line
  QString printName = QStringLiteral("Command1");
  QString printCaption = QStringLiteral("打印程序编制说明");
  struct Road {
    QString button;  // "Command2"
    QString caption; // "输入或显示基本资料"
    QString form;    // "Form2"
  };
  std::vector<Road> roads;
};

class NotesForm : public FormBase {
  Q_OBJECT
 public:
  explicit NotesForm(const NotesFormSpec& spec);

 protected:
  // The row that holds the road buttons; a program with other road controls
  // (check boxes) adds them here.
  QHBoxLayout* roadRow() const { return roadRow_; }

 private:
  QHBoxLayout* roadRow_;
};

}  // namespace suite
