/*
 * Reads and executes form-script lines against a Shell's open forms. Parse splits a line into a
 * command, a target and an optional quoted text. Runner::run checks that the line has the right
 * shape for its command, finds the form or control, then acts or compares, and settles the event
 * queue after any command that held. RunLines reads a stream line by line, expands includes up to
 * depth 16, and prints each failed expect with its file and line. It turns the first ScriptError
 * into a printed report followed by ScriptAbort.
 */
#include "script.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "shell/form.h"

namespace formscript {
namespace {

// A message on one line, for the report of a failed expect.
std::string OneLine(const QString& m) {
  // Line breaks become " / " so that a failure report stays on one printed line.
  QString s = m;
  s.replace(QLatin1Char('\n'), QStringLiteral(" / "));
  return s.toStdString();
}

std::string Mismatch(const std::string& want, const std::string& got) {
  return "expected \"" + want + "\", got \"" + got + "\"";
}

// Every caller needs a target; `text` says whether the command requires the quoted text or forbids
// it.
void NeedText(const Line& l, bool text) {
  if (l.target.empty()) throw ScriptError{l.command + " needs a target"};
  if (text != l.text.has_value())
    throw ScriptError{l.command + (text ? " needs a quoted text" : " takes no quoted text")};
}

// A control that is not an edit, a label or a button is a script error, rather than being compared
// as an empty text.
std::string TextOf(QObject* o) {
  if (auto* e = qobject_cast<QLineEdit*>(o)) return e->text().toStdString();
  if (auto* l = qobject_cast<QLabel*>(o)) return l->text().toStdString();
  if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text().toStdString();
  throw ScriptError{"control " + o->objectName().toStdString() + " has no text"};
}

}  // namespace

Line Parse(const std::string& raw) {
  Line line;
  size_t i = 0, n = raw.size();
  auto skip = [&] {
    while (i < n && (raw[i] == ' ' || raw[i] == '\t' || raw[i] == '\r')) ++i;
  };
  auto word = [&] {
    skip();
    size_t s = i;
    while (i < n && raw[i] != ' ' && raw[i] != '\t' && raw[i] != '\r' && raw[i] != '"') ++i;
    return raw.substr(s, i - s);
  };
  line.command = word();
  skip();
  if (i < n && raw[i] != '"') line.target = word();
  skip();
  if (i < n && raw[i] == '"') {
    std::string t;
    ++i;
    bool closed = false;
    while (i < n) {
      char c = raw[i++];
      if (c == '\\' && i < n && (raw[i] == '"' || raw[i] == '\\')) {
        t += raw[i++];
      } else if (c == '\\' && i < n && raw[i] == 'n') {
        t += '\n';  // a heading's line break
        ++i;
      } else if (c == '"') {
        closed = true;
        break;
      } else {
        t += c;
      }
    }
    if (!closed) throw ScriptError{"unterminated quoted text"};
    line.text = t;
  }
  skip();
  // Only blanks may follow the quoted text; a second quoted text or a stray word is a script
  // error.
  if (i < n) throw ScriptError{"unexpected text after the command: " + raw.substr(i)};
  return line;
}

// A returned mismatch skips settle() at the end; only commands that held, or that act, settle.
std::optional<std::string> Runner::run(const Line& l) {
  const std::string& c = l.command;
  if (c == "click") {
    NeedText(l, false);
    auto* b = qobject_cast<QAbstractButton*>(control(l.target));
    if (!b) throw ScriptError{l.target + " is not a button, option or check box"};
    b->click();
  } else if (c == "type") {
    NeedText(l, true);
    auto* e = qobject_cast<QLineEdit*>(control(l.target));
    if (!e) throw ScriptError{l.target + " is not a text box"};
    e->setText(QString::fromStdString(*l.text));
  } else if (c == "close") {
    NeedText(l, false);
    openForm(l.target)->close();
  } else if (c == "expect") {
    NeedText(l, true);
    std::string got = TextOf(control(l.target));
    if (got != *l.text) return Mismatch(*l.text, got);
  } else if (c == "expect-open" || c == "expect-closed") {
    NeedText(l, false);
    // The name is checked first, so a misspelt form is a script error rather than reading as
    // "closed".
    knownForm(l.target);
    bool open = shell_.openForm(QString::fromStdString(l.target)) != nullptr;
    bool want = c == "expect-open";
    if (open != want) return Mismatch(want ? "open" : "closed", open ? "open" : "closed");
  } else if (c == "expect-message" && l.text) {
    if (!l.target.empty()) throw ScriptError{c + " takes only a quoted text"};
    // The list is taken, so each expect-message or expect-no-message sees only the messages shown
    // since the previous one.
    const std::vector<QString> shown = shell_.takeMessages();
    const QString want = QString::fromStdString(*l.text);
    for (const QString& m : shown)
      if (m.contains(want)) return std::nullopt;
    std::string got;
    for (const QString& m : shown) got += (got.empty() ? "" : " | ") + OneLine(m);
    return Mismatch("a message holding " + *l.text, shown.empty() ? "no message" : got);
  } else if (c == "expect-message" || c == "expect-no-message") {
    if (!l.target.empty() || l.text) throw ScriptError{c + " takes nothing"};
    bool shown = !shell_.takeMessages().empty();
    bool want = c == "expect-message";
    if (shown != want) return Mismatch(want ? "message" : "no message", shown ? "message" : "no message");
  } else if (c == "expect-ended") {
    if (!l.target.empty() || l.text) throw ScriptError{c + " takes nothing"};
    if (!shell_.ended()) return Mismatch("ended", "running");
  } else if (c == "snapshot") {
    NeedText(l, true);
    if (!openForm(l.target)->grab().save(QString::fromStdString(*l.text)))
      throw ScriptError{"cannot write " + *l.text};
  } else {
    throw ScriptError{"unknown command '" + c + "'"};
  }
  settle();
  return std::nullopt;
}

// The sendPostedEvents call delivers deleteLater requests, which processEvents called outside an
// event loop leaves pending. The second pass handles the events those deletions post.
void Runner::settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

void Runner::knownForm(const std::string& name) {
  if (!shell_.hasForm(QString::fromStdString(name))) throw ScriptError{"unknown form " + name};
}

// An unknown name and a known form that is closed give different errors.
suite::FormBase* Runner::openForm(const std::string& name) {
  knownForm(name);
  suite::FormBase* f = shell_.openForm(QString::fromStdString(name));
  if (!f) throw ScriptError{"form " + name + " is not open"};
  return f;
}

// The split is at the first dot, so "F.a.b" looks for a child named "a.b". findChild searches the
// form recursively and returns the first match by object name.
QObject* Runner::control(const std::string& target) {
  size_t dot = target.find('.');
  if (dot == std::string::npos) throw ScriptError{"expected FORM.CONTROL, got " + target};
  suite::FormBase* f = openForm(target.substr(0, dot));
  QString name = QString::fromStdString(target.substr(dot + 1));
  QObject* o = f->findChild<QObject*>(name);
  if (!o) throw ScriptError{"unknown control " + target};
  return o;
}

namespace {

// The lines of a script read from `in`, named `path` in reports.
int RunLines(Runner& runner, std::istream& in, const std::string& path, int depth);

// A script file and the scripts it includes.
int RunFile(Runner& runner, const std::string& path, int depth) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScriptError{"cannot read " + path};
  return RunLines(runner, in, path, depth);
}

int RunLines(Runner& runner, std::istream& in, const std::string& path, int depth) {
  int failures = 0, number = 0;
  std::string raw;
  while (std::getline(in, raw)) {
    // Blank and comment lines are counted too, so reported numbers match the file's own lines.
    ++number;
    size_t first = raw.find_first_not_of(" \t\r");
    if (first == std::string::npos || raw[first] == '#') continue;
    try {
      Line line = Parse(raw);
      if (line.command == "include") {
        if (!line.target.empty() || !line.text) throw ScriptError{"include needs a quoted file name"};
        // The depth limit stops a script that includes itself from recursing without end.
        if (depth >= 16) throw ScriptError{"includes nested too deep"};
        const std::filesystem::path other = std::filesystem::path(path).parent_path() / *line.text;
        // An included file's failures add to this file's count; its own failed lines are printed
        // under its own path.
        failures += RunFile(runner, other.string(), depth + 1);
      } else if (auto failed = runner.run(line)) {
        std::printf("%s:%d: %s\n", path.c_str(), number, failed->c_str());
        ++failures;
      }
    } catch (const ScriptError& e) {
      std::printf("%s:%d: script error: %s\n", path.c_str(), number, e.what.c_str());
      throw ScriptAbort{};
    }
  }
  return failures;
}

}  // namespace

int RunScript(Runner& runner, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // An unreadable top-level script is reported without a line number.
    std::printf("%s: script error: cannot read it\n", path.c_str());
    throw ScriptAbort{};
  }
  return RunLines(runner, in, path, 0);
}

// `path` need not exist; it names the reports, and its folder resolves includes.
int RunScriptText(Runner& runner, const std::string& text, const std::string& path) {
  std::istringstream in(text);
  return RunLines(runner, in, path, 0);
}

}  // namespace formscript
