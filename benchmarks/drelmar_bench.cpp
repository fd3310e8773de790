// Timings of the retaining-wall program through its real forms, offscreen:
// one compute press of the basic-data form, and the start of the program up
// to its notes form shown.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <utility>

#include "forms/drelmar_forms.h"
#include "shell/form.h"
#include "shell/program.h"
#include "shell/session_notices.h"
#include "shell/shell.h"

namespace {

// Runs pending events, then deletes the objects queued for deferred deletion, so forms closed
// during the start are gone before the iteration's result is taken.
void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each iteration builds a new scripted shell and starts the program, so the timing includes the
// whole start; DoNotOptimize keeps the openForm result from being discarded.
void StartToNotesForm(benchmark::State& state) {
  for (auto _ : state) {
    suite::Shell shell(suite::Shell::Mode::Scripted);
    suite::StartProgram(shell, drelmar::kProgram);
    Settle();
    benchmark::DoNotOptimize(shell.openForm("Form1"));
  }
}
BENCHMARK(StartToNotesForm)->Unit(benchmark::kMillisecond);

// The shell, the typed boxes and the two option clicks are set up once, outside the timed loop, so
// only the Command2 press is timed.
void ComputePress(benchmark::State& state) {
  suite::Shell shell(suite::Shell::Mode::Scripted);
  suite::StartProgram(shell, drelmar::kProgram);
  shell.projectChosen = suite::ProjectChoice::New;
  suite::FormBase* f = shell.show("Form2");
  const std::pair<const char*, const char*> typed[] = {
      {"Text1", "5"},   {"Text2", "0.3"},  {"Text3", "0.5"},  {"Text4", "3.2"},  {"Text5", "0.5"},  {"Text6", "0.3"},
      {"Text7", "1"},   {"Text8", "0.5"},  {"Text9", "4.7"},  {"Text10", "5.5"}, {"Text11", "2"},   {"Text12", "18"},
      {"Text13", "20"}, {"Text14", "10"},  {"Text15", "30"},  {"Text16", "0.4"}, {"Text17", "1.2"}};
  for (const auto& [box, text] : typed) f->box(box)->setText(text);
  f->button("Option3")->click();
  f->button("Option5")->click();
  for (auto _ : state) {
    f->button("Command2")->click();
    // takeMessages drains the shell's messages on every press, so any message at all marks the run
    // as failed.
    if (!shell.takeMessages().empty()) state.SkipWithError("the compute press reported a failure");
  }
}
BENCHMARK(ComputePress)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Must be set before QApplication is built so that no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  suite::DropSessionNotices();
  // Making the temporary directory current keeps any files the program writes out of the caller's
  // directory; they are removed when work goes out of scope.
  QTemporaryDir work;
  QDir::setCurrent(work.path());
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
