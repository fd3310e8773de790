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
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "programs.h"
#include "shell/form.h"
#include "shell/program.h"
#include "shell/shell.h"

namespace {

struct ScriptError {
  std::string what;
};

struct Line {
  std::string command;
  std::string target;
  std::optional<std::string> text;
};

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
  if (i < n) throw ScriptError{"unexpected text after the command: " + raw.substr(i)};
  return line;
}

class Runner {
 public:
  explicit Runner(suite::Shell& shell) : shell_(shell) {}

  // Returns the failed expectation's message, or nothing when it held.
  std::optional<std::string> run(const Line& l) {
    const std::string& c = l.command;
    if (c == "click") {
      needText(l, false);
      auto* b = qobject_cast<QAbstractButton*>(control(l.target));
      if (!b) throw ScriptError{l.target + " is not a button, option or check box"};
      b->click();
    } else if (c == "type") {
      needText(l, true);
      auto* e = qobject_cast<QLineEdit*>(control(l.target));
      if (!e) throw ScriptError{l.target + " is not a text box"};
      e->setText(QString::fromStdString(*l.text));
    } else if (c == "close") {
      needText(l, false);
      openForm(l.target)->close();
    } else if (c == "expect") {
      needText(l, true);
      std::string got = textOf(control(l.target));
      if (got != *l.text) return Mismatch(*l.text, got);
    } else if (c == "expect-open" || c == "expect-closed") {
      needText(l, false);
      knownForm(l.target);
      bool open = shell_.openForm(QString::fromStdString(l.target)) != nullptr;
      bool want = c == "expect-open";
      if (open != want) return Mismatch(want ? "open" : "closed", open ? "open" : "closed");
    } else if (c == "expect-message" && l.text) {
      if (!l.target.empty()) throw ScriptError{c + " takes only a quoted text"};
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
      needText(l, true);
      if (!openForm(l.target)->grab().save(QString::fromStdString(*l.text)))
        throw ScriptError{"cannot write " + *l.text};
    } else {
      throw ScriptError{"unknown command '" + c + "'"};
    }
    settle();
    return std::nullopt;
  }

  void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

 private:
  // A message on one line, for the report of a failed expect.
  static std::string OneLine(const QString& m) {
    QString s = m;
    s.replace(QLatin1Char('\n'), QStringLiteral(" / "));
    return s.toStdString();
  }

  static std::string Mismatch(const std::string& want, const std::string& got) {
    return "expected \"" + want + "\", got \"" + got + "\"";
  }

  void needText(const Line& l, bool text) {
    if (l.target.empty()) throw ScriptError{l.command + " needs a target"};
    if (text != l.text.has_value())
      throw ScriptError{l.command + (text ? " needs a quoted text" : " takes no quoted text")};
  }

  void knownForm(const std::string& name) {
    if (!shell_.hasForm(QString::fromStdString(name))) throw ScriptError{"unknown form " + name};
  }

  suite::FormBase* openForm(const std::string& name) {
    knownForm(name);
    suite::FormBase* f = shell_.openForm(QString::fromStdString(name));
    if (!f) throw ScriptError{"form " + name + " is not open"};
    return f;
  }

  QObject* control(const std::string& target) {
    size_t dot = target.find('.');
    if (dot == std::string::npos) throw ScriptError{"expected FORM.CONTROL, got " + target};
    suite::FormBase* f = openForm(target.substr(0, dot));
    QString name = QString::fromStdString(target.substr(dot + 1));
    QObject* o = f->findChild<QObject*>(name);
    if (!o) throw ScriptError{"unknown control " + target};
    return o;
  }

  static std::string textOf(QObject* o) {
    if (auto* e = qobject_cast<QLineEdit*>(o)) return e->text().toStdString();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text().toStdString();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text().toStdString();
    throw ScriptError{"control " + o->objectName().toStdString() + " has no text"};
  }

  suite::Shell& shell_;
};

// What Qt notes of the session it runs in is no finding of a script: the
// platform plugin's notices of what it cannot do for a window (offscreen:
// "This plugin does not support propagateSizeHints()", for every form
// shown), the other notices of its category (qt.qpa), and the runtime
// folder a session as root leaves unset. They are dropped, so that a failing
// script shows only its findings; every other message, and any error, is
// printed as Qt prints it.
QtMessageHandler g_printMessage = nullptr;

void DropSessionNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const bool notice =
      (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) &&
      (QLatin1String(context.category).startsWith(QLatin1String("qt.qpa")) ||
       text.startsWith(QLatin1String("This plugin does not support")) ||
       text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")));
  if (!notice && g_printMessage) g_printMessage(type, context, text);
}

}  // namespace

// Runs a script's lines, following its includes; failed expects are
// printed and counted. Throws ScriptError (with its place already printed)
// on the first script error.
struct ScriptAbort {};

int RunScript(Runner& runner, const std::string& path, int depth) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScriptError{"cannot read " + path};
  int failures = 0, number = 0;
  std::string raw;
  while (std::getline(in, raw)) {
    ++number;
    size_t first = raw.find_first_not_of(" \t\r");
    if (first == std::string::npos || raw[first] == '#') continue;
    try {
      Line line = Parse(raw);
      if (line.command == "include") {
        if (!line.target.empty() || !line.text) throw ScriptError{"include needs a quoted file name"};
        if (depth >= 16) throw ScriptError{"includes nested too deep"};
        const std::filesystem::path other = std::filesystem::path(path).parent_path() / *line.text;
        failures += RunScript(runner, other.string(), depth + 1);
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
  g_printMessage = qInstallMessageHandler(DropSessionNotices);
  QApplication app(argc, argv);
  suite::Shell shell(suite::Shell::Mode::Scripted);
  suite::StartProgram(shell, *program);
  Runner runner(shell);
  runner.settle();

  int failures = 0;
  try {
    failures = RunScript(runner, argv[2], 0);
  } catch (const ScriptAbort&) {
    std::fflush(stdout);
    return 2;
  }
  std::fflush(stdout);
  return failures ? 1 : 0;
}
