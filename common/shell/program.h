#pragma once
// What a program tells the shell: its name, its forms and its start-up form.
// The executable's main and the form-script driver both start a program
// from this, so the tests drive the same code that ships.
#include <QString>

namespace suite {

class Shell;

struct ProgramDef {
  const char* name;               // "drelmar"
  void (*registerForms)(Shell&);  // registers Form1, Form2, ...
  const char* startForm;          // "Form1"
};

// Sets up the look, registers the forms and shows the start-up form.
void StartProgram(Shell& shell, const ProgramDef& program);

// A program's whole main: application, shell, event loop.
int RunProgram(int argc, char** argv, const ProgramDef& program);

}  // namespace suite
