/*
 * Starts a program on a shell: the look is installed, the start-up notes form and the other forms
 * are registered, and the start form is shown.
 */
#include "program.h"

#include <QApplication>

#include "look.h"
#include "notes_form.h"
#include "shell.h"

namespace suite {

void StartProgram(Shell& shell, const ProgramDef& program) {
  InstallLook();
  const NotesPage notes = program.notes();
  const QString start = QString::fromUtf8(program.startForm);
  shell.registerForm(start, [notes] { return new NotesForm(notes); });
  program.registerForms(shell);
  shell.show(start);
}

int RunProgram(int argc, char** argv, const ProgramDef& program) {
  QApplication app(argc, argv);
  Shell shell(Shell::Mode::Interactive);
  StartProgram(shell, program);
  // If the shell already ended while starting, no event loop runs and 0 is returned.
  if (shell.ended()) return 0;
  return app.exec();
}

}  // namespace suite
