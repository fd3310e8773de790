/*
 * Builds the start-up notes form from a NotesPage: optional title and subtitle, the notes,
 * optional check boxes, the optional project row, then a button row of the roads followed by the
 * print button. Clicks are wired after all controls exist. The project row writes straight into
 * shell() state (projectChosen, projectName), and load() refills the labels listed in filledOnLoad
 * each time it runs.
 */
#include "notes_form.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QRadioButton>

#include "shell.h"

namespace suite {

NotesPage::Road BasicDataRoad(const QString& button, const QString& form) {
  // Only the caption is fixed; the button name and target form come from the arguments, which
  // default to "Command2" and "Form2".
  return {.button = button, .caption = QStringLiteral("输入或显示基本资料"), .form = form};
}

NotesForm::NotesForm(const NotesPage& notesPage) : FormBase(notesPage.caption), filledOnLoad_(notesPage.filledOnLoad) {
  // Named so that a program's title can be checked like any other control.
  if (!notesPage.title.isEmpty()) {
    QLabel* title = MakeLabel(this, notesPage.title, LabelStyle::Title, notesPage.titleName);
    SetGround(title, notesPage.titleGround);
    body()->addWidget(title);
  }
  if (!notesPage.subtitle.isEmpty()) {
    QLabel* sub = MakeLabel(this, notesPage.subtitle, LabelStyle::Plain, QStringLiteral("Label2"));
    sub->setAlignment(Qt::AlignCenter);
    body()->addWidget(sub);
  }
  body()->addWidget(
      MakeNotes(this, notesPage.notes,
                {.heading = notesPage.heading,
                 .headingName = notesPage.headingName,
                 .names = notesPage.noteNames,
                 .headingFace = notesPage.headingFace}));

  // The checks panel, with its hint above the boxes, is added only when the page lists at least
  // one check.
  if (!notesPage.checks.empty()) {
    auto* checks = new QWidget(this);
    auto* lay = new QVBoxLayout(checks);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);
    if (!notesPage.checksHint.isEmpty()) lay->addWidget(MakeLabel(checks, notesPage.checksHint, LabelStyle::Hint));
    for (const auto& c : notesPage.checks) {
      auto* box = new QCheckBox(c.caption, checks);
      box->setObjectName(c.name);
      lay->addWidget(box);
    }
    body()->addWidget(checks);
  }

  if (notesPage.projectChoice) {
    auto* choice = new QHBoxLayout;
    for (auto [name, caption] : {std::pair{"Option1", "新计算项目"}, std::pair{"Option2", "已计算项目"}}) {
      QRadioButton* o = MakeOption(this, name, QString::fromUtf8(caption));
      o->setStyleSheet(QStringLiteral("QRadioButton { background: %1; color: white; padding: 3px 8px; }")
                           .arg(colour::Choice.name()));
      o->setFont(Face(face::Hei, 11, true));
      choice->addWidget(o);
    }
    choice->addSpacing(20);
    choice->addWidget(MakeLabel(this, QStringLiteral("项目名"), LabelStyle::TableTitle, notesPage.projectLabelName));
    QLineEdit* name = MakeBox(this, QStringLiteral("Text1"));
    name->setMaximumWidth(240);
    name->setMinimumWidth(200);
    choice->addWidget(name);
    choice->addStretch();
    body()->addLayout(choice);

    // The shell's project choice changes only on a click, so nothing is set until the user picks
    // an option.
    onClick("Option1", [this] { shell().projectChosen = ProjectChoice::New; });
    onClick("Option2", [this] { shell().projectChosen = ProjectChoice::Existing; });
    // Every change, typed or not, is the project name at once, untrimmed.
    connect(name, &QLineEdit::textChanged, this,
            [this](const QString& t) { shell().projectName = t.toStdString(); });
  }

  auto* roads = new QHBoxLayout;
  for (const auto& road : notesPage.roads)
    roads->addWidget(MakeButton(this, road.button, road.caption, notesPage.buttonFace));
  // The print button is always added after the roads, even when the page lists none.
  roads->addWidget(MakeButton(this, notesPage.printName, notesPage.printCaption, notesPage.buttonFace));
  body()->addLayout(roads);

  for (const auto& c : notesPage.checks) onClick(c.name, c.clicked);
  for (const auto& road : notesPage.roads) {
    // A road's open function takes precedence over its form name and is given this notes form.
    if (road.open)
      onClick(road.button, [this, open = road.open] { open(this); });
    else
      onClick(road.button, [this, form = road.form] { shell().show(form); });
  }
  onClick(notesPage.printName, [this] { shell().print(this); });
}

void NotesForm::load() {
  // Labels are looked up by object name among all descendants; a name with no matching label is
  // skipped.
  for (const auto& [name, text] : filledOnLoad_)
    if (auto* l = findChild<QLabel*>(name)) l->setText(text);
}

}  // namespace suite
