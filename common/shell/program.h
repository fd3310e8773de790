#pragma once
// What a program tells the shell: its name, its forms and its start-up form.
// The executable's main and the form-script driver both start a program
// from this, so the tests drive the same code that ships.
namespace suite {

class Shell;
struct NotesPage;  // notes_form.h, where a program's Notes() builds it

struct ProgramDef {
  const char* name;                 // "drelmar"
  NotesPage (*notes)();             // the start-up notes form
  void (*registerForms)(Shell&);    // registers the other forms
  const char* startForm = "Form1";  // the name of the start-up notes form
};

// A program's program-wide values (its Module1): one set per process.
template <class M>
M& ProgramValues() {
  static M m;
  return m;
}

// Sets up the look, registers the forms and shows the start-up form.
void StartProgram(Shell& shell, const ProgramDef& program);

// A program's whole main: application, shell, event loop.
int RunProgram(int argc, char** argv, const ProgramDef& program);

}  // namespace suite
