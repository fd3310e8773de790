#pragma once
// The form-script language (see formscript.cpp): a runner that executes one
// line against a program's open forms, and the reading of a script with its
// includes. The driver runs a script file; tests run a few lines of their
// own that include the worked cases the scripts type once.
#include <optional>
#include <string>

#include "shell/shell.h"

namespace formscript {

// A line that is not a command, or names no open form or control: the
// script cannot go on.
struct ScriptError {
  std::string what;
};

// Thrown, after its place was printed, on the first script error.
struct ScriptAbort {};

struct Line {
  std::string command;
  std::string target;
  std::optional<std::string> text;
};

Line Parse(const std::string& raw);

class Runner {
 public:
  explicit Runner(suite::Shell& shell) : shell_(shell) {}

  // Returns the failed expectation's message, or nothing when it held.
  std::optional<std::string> run(const Line& l);
  // Lets the events a command posted run (forms shown, closed, deleted).
  void settle();

 private:
  void knownForm(const std::string& name);
  suite::FormBase* openForm(const std::string& name);
  QObject* control(const std::string& target);

  suite::Shell& shell_;
};

// Runs a script's lines, following its includes; failed expects are
// printed and counted. Throws ScriptAbort on the first script error.
int RunScript(Runner& runner, const std::string& path);
// The same for a script's text; `path` names it in reports and its folder
// is where its includes are found.
int RunScriptText(Runner& runner, const std::string& text, const std::string& path);

}  // namespace formscript
