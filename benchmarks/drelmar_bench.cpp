// Timings of the retaining-wall program through its real forms, offscreen:
// one compute press of the basic-data form, and the start of the program up
// to its notes form shown.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include "forms/drelmar_forms.h"
#include "shell/form.h"
#include "shell/program.h"
#include "shell/session_notices.h"
#include "shell/shell.h"

namespace {

void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void StartToNotesForm(benchmark::State& state) {
  for (auto _ : state) {
    suite::Shell shell(suite::Shell::Mode::Scripted);
    suite::StartProgram(shell, drelmar::kProgram);
    Settle();
    benchmark::DoNotOptimize(shell.openForm("Form1"));
  }
}
BENCHMARK(StartToNotesForm)->Unit(benchmark::kMillisecond);

void ComputePress(benchmark::State& state) {
  suite::Shell shell(suite::Shell::Mode::Scripted);
  suite::StartProgram(shell, drelmar::kProgram);
  shell.projectChosen = suite::ProjectChoice::New;
  suite::FormBase* f = shell.show("Form2");
  const char* values[] = {"5", "0.3", "0.5", "3.2", "0.5", "0.3", "1", "0.5", "4.7",
                          "5.5", "2", "18", "20", "10", "30", "0.4", "1.2"};
  for (int i = 0; i < 17; ++i) f->box(QStringLiteral("Text%1").arg(i + 1))->setText(values[i]);
  f->button("Option3")->click();
  f->button("Option5")->click();
  for (auto _ : state) {
    f->button("Command2")->click();
    if (!shell.takeMessages().empty()) state.SkipWithError("the compute press reported a failure");
  }
}
BENCHMARK(ComputePress)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  suite::DropSessionNotices();
  QTemporaryDir work;
  QDir::setCurrent(work.path());
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
