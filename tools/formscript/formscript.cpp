// formscript PROGRAM SCRIPT: runs a program's real forms (offscreen unless a
// platform is set) in the current folder and executes a script against them.
// A test tool: the acceptance scripts drive the programs through it.
//
//   click FORM.CONTROL          click a button, option or check box
//   type FORM.CONTROL "TEXT"    replace a box's text, firing its change event
//   close FORM                  close an open form as the user would
//   expect FORM.CONTROL "TEXT"  the box's or label's text is exactly TEXT
//                               (\" a quote, \\ a backslash, \n a line break)
//   expect-open FORM / expect-closed FORM
//   expect-message / expect-no-message   (since the last of these two)
//   expect-message "TEXT"       a message holding TEXT was shown since then
//   expect-ended
//   snapshot FORM "FILE.png"    save an image of the form (screenshots)
//   include "OTHER.fs"          run another script's lines here (a path
//                               relative to the including script's folder)
//
// Exit 0 when every expect held, 1 when one failed (each reported as
// SCRIPT:LINE: expected "X", got "Y"), 2 on a script error. The output holds
// these findings only: Qt's notices of the session are dropped.
#include <QApplication>
#include <QtGlobal>
#include <cstdio>
#include <fstream>

#include "programs.h"
#include "script.h"
#include "shell/program.h"
#include "shell/session_notices.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: formscript PROGRAM SCRIPT\n");
    return 2;
  }
  const suite::ProgramDef* program = FindProgram(argv[1]);
  if (!program) {
    std::fprintf(stderr, "formscript: unknown program %s\n", argv[1]);
    return 2;
  }
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "formscript: cannot read %s\n", argv[2]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  suite::DropSessionNotices();
  QApplication app(argc, argv);
  suite::Shell shell(suite::Shell::Mode::Scripted);
  suite::StartProgram(shell, *program);
  formscript::Runner runner(shell);
  runner.settle();

  int failures = 0;
  try {
    failures = formscript::RunScript(runner, argv[2]);
  } catch (const formscript::ScriptAbort&) {
    std::fflush(stdout);
    return 2;
  }
  std::fflush(stdout);
  return failures ? 1 : 0;
}
