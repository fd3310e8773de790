#include "shell.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "core/fault.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "form.h"
#include "message_box.h"
#include "print_form.h"

namespace suite {
namespace {
Shell* g_shell = nullptr;

// Whether a PDF file was written whole: the PDF engine reports no error of
// its file, so a full disk leaves a short file, or none, behind a print
// that seemed to succeed.
bool PdfWrittenWhole(const QString& path) {
  QFile f(path);
  if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) return false;
  const qint64 size = f.size();
  if (size < 8 || !f.seek(std::max<qint64>(0, size - 64))) return false;
  return f.readAll().contains("%%EOF");
}

std::vector<std::string> Names(const std::vector<QString>& names) {
  std::vector<std::string> out;
  for (const QString& name : names) out.push_back(name.toStdString());
  return out;
}
}  // namespace

Shell::Shell(Mode mode) : mode_(mode) {
  g_shell = this;
  // The shell decides when the program ends (last form closed or the end
  // button), so that the driver can watch it happen.
  QApplication::setQuitOnLastWindowClosed(false);
}

Shell::~Shell() {
  ended_ = true;
  auto open = std::move(open_);
  open_.clear();
  for (auto& [name, form] : open)
    if (form) delete form.data();
  g_shell = nullptr;
}

Shell& Shell::instance() { return *g_shell; }

void Shell::registerForm(const QString& name, FormFactory factory) { factories_[name] = std::move(factory); }

void Shell::registerForm(const QString& name, const QString& source, FormFactory factory) {
  registerForm(name, std::move(factory));
  tracking_.setSource(name.toStdString(), source.toStdString());
}

QString Shell::sourceOf(const QString& name) const {
  return QString::fromStdString(tracking_.sourceOf(name.toStdString()));
}

bool Shell::readsResultsOf(const QString& form, const QString& step) const {
  return tracking_.readsResultsOf(form.toStdString(), step.toStdString());
}

void Shell::shareValues(const std::vector<QString>& steps) { tracking_.shareValues(Names(steps)); }

void Shell::chainPages(const std::vector<QString>& pages) { tracking_.chainPages(Names(pages)); }

void Shell::keepResults(const QString& step) { tracking_.keepResults(step.toStdString()); }

void Shell::refreshPagesOf(const QString& step) {
  std::vector<QString> open;
  for (const QString& name : formNames())
    if (openForm(name)) open.push_back(name);
  for (const std::string& page : tracking_.pagesReading(step.toStdString(), Names(open))) {
    const QString name = QString::fromStdString(page);
    FormBase* f = openForm(name);
    // Closed meanwhile, or one that keeps what it shows.
    if (!f || f->keepsWhatItShows()) continue;
    switch (tracking_.refreshOf(page, step.toStdString())) {
      case ResultsTracking::Refresh::Keep:
        break;
      case ResultsTracking::Refresh::Reload:
        if (!runLoad(name, f)) close(name);
        break;
      case ResultsTracking::Refresh::Close:
        close(name);
        break;
    }
  }
}

void Shell::inputsReplaced(const QWidget* form) {
  closePagesEnded([&] { tracking_.inputsReplaced(form->objectName().toStdString()); });
}

void Shell::belongsToProject(const QWidget* form) {
  const QString name = form->objectName();
  loadedFor_[name] = projectName;
  heldFor_[name] = projectName;
  // Loaded for the project chosen: the engineer continues with it, so
  // nothing of another project stays open beside it, on any road.
  if (form == loading_) closeOtherProjects();
}

std::string Shell::projectOfResults(const QString& page) const {
  QString step = page;
  while (!sourceOf(step).isEmpty()) step = sourceOf(step);
  const auto loaded = loadedFor_.find(step);
  return loaded == loadedFor_.end() ? projectName : loaded->second;
}

void Shell::closeOtherProjects() {
  std::vector<QString> others;
  for (const auto& [name, project] : heldFor_)
    if (project != projectName && openForm(name)) others.push_back(name);
  for (const QString& name : others) close(name);
}

void Shell::endResults(const QString& step) {
  closePagesEnded([&] { tracking_.endResults(step.toStdString()); });
}

void Shell::closePagesEnded(const std::function<void()>& end) {
  std::vector<QString> showing;
  for (const QString& name : formNames())
    if (openForm(name) && !sourceOf(name).isEmpty() && resultsCurrent(name)) showing.push_back(name);
  end();
  for (const QString& name : showing) {
    // Closed meanwhile, or one that keeps what it shows.
    const FormBase* f = openForm(name);
    if (f && !f->keepsWhatItShows() && !resultsCurrent(name)) close(name);
  }
}

bool Shell::resultsCurrent(const QWidget* form) const { return resultsCurrent(form->objectName()); }

bool Shell::resultsCurrent(const QString& form) const { return tracking_.resultsCurrent(form.toStdString()); }

bool Shell::resultsComputed(const QWidget* form) const {
  return tracking_.resultsComputed(form->objectName().toStdString());
}

bool Shell::requireResults(QWidget* form) { return requireResults(form, Needs::Current); }

bool Shell::requireResults(QWidget* form, Needs needs) {
  if (needs == Needs::Current ? resultsCurrent(form) : resultsComputed(form)) return true;
  message(QString::fromStdString(msg::ComputeFirst()), form);
  return false;
}

FormBase* Shell::openForm(const QString& name) const {
  auto it = open_.find(name);
  return it == open_.end() ? nullptr : static_cast<FormBase*>(it->second.data());
}

FormBase* Shell::show(const QString& name) {
  if (ended_) return nullptr;
  if (FormBase* f = openForm(name)) {
    const auto held = heldFor_.find(name);
    const bool data = loadsProjectData(name);
    if (data && held != heldFor_.end() && held->second != projectName) {
      // Another project's boxes: loaded afresh below, and its load closes
      // every other form of that project (belongsToProject).
      close(name);
    } else {
      // Continued to with the project its boxes hold (a press made them
      // that project's): what another project left open on the other
      // roads closes all the same.
      if (data) closeOtherProjects();
      f->raise();
      f->activateWindow();
      return f;
    }
  }
  auto it = factories_.find(name);
  if (it == factories_.end()) return nullptr;
  FormBase* f = it->second();
  f->setObjectName(name);
  open_[name] = f;
  // On the screen of the form whose button opened it.
  QScreen* screen = QApplication::activeWindow() ? QApplication::activeWindow()->screen() : f->screen();
  f->setScreen(screen);
  f->fitWithin(FormBase::Room(screen));
  // Loaded before it is shown: a form whose load refuses the show never
  // stands empty behind its message.
  if (!runLoad(name, f)) {
    open_.erase(name);
    heldFor_.erase(name);
    f->deleteLater();
    return nullptr;
  }
  QObject* object = f;
  connect(f, &QObject::destroyed, this, [this, name, object] { formGone(name, object); });
  f->show();
  return f;
}

bool Shell::runLoad(const QString& name, FormBase* form) {
  // Noted when: refreshPagesOf loads again only the pages loaded before the
  // results they read were kept.
  tracking_.loaded(name.toStdString());
  // A page holds the project of the results it shows; a form that reads a
  // data file says whose as it loads (belongsToProject).
  if (!sourceOf(name).isEmpty()) heldFor_[name] = projectOfResults(name);
  // A load step may show another form, whose load runs inside it.
  const QObject* outer = loading_;
  const bool outerRefused = loadRefused_;
  loading_ = form;
  loadRefused_ = false;
  form->load();
  const bool shown = !loadRefused_;
  loading_ = outer;
  loadRefused_ = outerRefused;
  return shown;
}

void Shell::refuseShow(const QWidget* form) {
  if (form && form == loading_) loadRefused_ = true;
}

void Shell::computationFailed(const QWidget* form) {
  if (!form) return;
  const QString name = form->objectName();
  if (tracking_.chained(name.toStdString())) refuseShow(form);
  if (form != loading_ || keptShown_.empty()) return;
  KeptShown& press = keptShown_.back();
  if (press.failed || !readsResultsOf(name, press.step)) return;
  press.failed = true;
  refuseShow(form);
  endResults(press.step);
}

bool Shell::showKept(const QString& step, const std::function<void()>& then) {
  keptShown_.push_back({step});
  then();
  const bool failed = keptShown_.back().failed;
  keptShown_.pop_back();
  return !failed;
}

void Shell::close(const QString& name) {
  auto it = open_.find(name);
  if (it == open_.end()) return;
  QPointer<QObject> form = it->second;
  open_.erase(it);
  heldFor_.erase(name);
  if (auto* w = qobject_cast<QWidget*>(form.data())) w->close();
}

FormBase* Shell::showResults(const QString& name) {
  if (FormBase* f = openForm(name); f && !runLoad(name, f)) {
    close(name);
    return nullptr;
  }
  return show(name);
}

void Shell::closePagesOf(const QString& step) {
  for (const std::string& page : tracking_.pagesOf(step.toStdString(), Names(formNames())))
    close(QString::fromStdString(page));
}

FormBase* Shell::showInstead(QWidget* current, const QString& next) {
  // Out of the open forms first, so that its closing, which comes after the
  // next form is shown, is never taken for the last window closing.
  QString name;
  for (auto it = open_.begin(); it != open_.end(); ++it)
    if (it->second.data() == current) {
      name = it->first;
      open_.erase(it);
      break;
    }
  FormBase* shown = show(next);
  if (!shown) {
    // The next form refused its show: this one stays as it was.
    if (!name.isEmpty()) open_[name] = current;
    return nullptr;
  }
  if (current) current->close();
  return shown;
}

void Shell::showChoice(float choice, const QString& first, const QString& second) {
  if (choice == 1.0f) show(first);
  if (choice == 2.0f) show(second);
}

void Shell::formGone(const QString& name, QObject* form) {
  auto it = open_.find(name);
  if (it != open_.end() && (it->second.isNull() || it->second.data() == form)) open_.erase(it);
  if (!open_.count(name)) heldFor_.erase(name);
  bool any = false;
  for (auto& [n, f] : open_)
    if (f && f.data() != form) any = true;
  if (!any && !ended_) {
    ended_ = true;
    if (mode_ == Mode::Interactive) QCoreApplication::quit();
  }
}

void Shell::message(const QString& text, QWidget* parent) {
  lastMessage_ = text;
  messagesSince_.push_back(text);
  if (mode_ == Mode::Scripted) return;
  MessageBox box(QStringLiteral("提示"), text, parent);
  box.exec();
}

std::vector<QString> Shell::takeMessages() {
  std::vector<QString> shown = std::move(messagesSince_);
  messagesSince_.clear();
  return shown;
}

void Shell::print(QWidget* form) {
  std::unique_ptr<QPagedPaintDevice> device;
  QString file, queue;
  std::unique_ptr<QTemporaryDir> spool;  // a print on paper: its page before the queue takes it
  if (mode_ == Mode::Scripted) {
    // A print to a file is written by Qt's own PDF writer, never through the
    // system's print support: no printer takes part, and the printer plugin
    // would load the system's printing library (and its per-thread state)
    // for nothing. Its page is the one a print to a file always had: A4,
    // margins of 10 pt, 1200 dots per inch.
    file = QStringLiteral("%1-print-%2.pdf").arg(form->objectName()).arg(++printCount_[form->objectName()]);
    auto writer = std::make_unique<QPdfWriter>(file);
    writer->setResolution(1200);
    writer->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point));
    device = std::move(writer);
  } else {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
      message(QString::fromStdString(msg::NoPrinter()), form);
      return;
    }
    spool = std::make_unique<QTemporaryDir>();
    if (!spool->isValid()) {
      message(QString::fromStdString(msg::PrintFailed()), form);
      return;
    }
    // The printer writes the page into a file (a name without ".pdf" keeps
    // it the printer's, its paper and margins), which endPrint hands to the
    // queue, reading whether the queue took it.
    queue = info.printerName();
    file = spool->filePath(QStringLiteral("page"));
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPrinterName(queue);
    printer->setOutputFileName(file);
    device = std::move(printer);
  }
  SetPrintOrientation(*device, form);
  QPainter painter;
  if (!painter.begin(device.get())) {
    message(QString::fromStdString(msg::PrintFailed()), form);
    return;
  }
  const DrawnText drawn = RenderForm(painter, *device, form);
  // A file's text reads back as the form shows it: a page written whole
  // whose text could not be written after it (the disk filled in between)
  // did not come out whole either.
  if (endPrint(painter, *device, file, form, queue) && queue.isEmpty() && !ReadBackAsShown(file, drawn))
    message(QString::fromStdString(msg::PrintNotFinished()), form);
}

bool Shell::endPrint(QPainter& painter, QPagedPaintDevice& device, const QString& file, QWidget* form,
                     const QString& queue) {
  bool ok = painter.end();
  if (auto* printer = dynamic_cast<QPrinter*>(&device))
    ok = ok && printer->printerState() != QPrinter::Error && printer->printerState() != QPrinter::Aborted;
  if (ok) ok = PdfWrittenWhole(file);
  if (!ok) {
    message(QString::fromStdString(msg::PrintNotFinished()), form);
    return false;
  }
  if (queue.isEmpty()) return true;
  const std::optional<QString> refused = SendToQueue(queue, file, form->windowTitle(), device.pageLayout());
  if (refused)
    message(QString::fromStdString(msg::PrintRefused(queue.toStdString(), refused->toStdString())), form);
  return !refused;
}

void Shell::end() {
  if (ended_) return;
  ended_ = true;
  for (auto& [name, form] : open_)
    if (form) form->deleteLater();
  if (mode_ == Mode::Interactive) QCoreApplication::quit();
}

std::optional<std::vector<RawField>> Shell::readRecord(const std::string& stem, size_t count, QWidget* parent) {
  std::optional<std::vector<RawField>> fields;
  readFile([&] { fields = ReadRecordFile(DataFileName(projectName, stem), count); }, parent);
  return fields;
}

bool Shell::readFile(const std::function<void()>& read, QWidget* parent) {
  try {
    read();
    return true;
  } catch (const RecordError& e) {
    message(QString::fromStdString(msg::BadFile(e.what())), parent);
    return false;
  }
}

bool Shell::writeDataFile(const std::string& stem, const std::function<std::string()>& content, QWidget* parent) {
  try {
    const std::string path = DataFileName(projectName, stem);
    WriteFileAtomically(path, content());
    return true;
  } catch (const RecordError& e) {
    message(QString::fromStdString(msg::UnwritableFile(e.what())), parent);
    return false;
  }
}

Shell::Outcome Shell::run(const std::function<void()>& work, QWidget* parent, const std::string& fromFile) {
  try {
    RunChecked(work);
    return Outcome::Done;
  } catch (const CalcFault& e) {
    computationFailed(parent);
    if (parent) endResults(parent->objectName());
    const std::string text = e.kind() == FaultKind::BeyondTable ? msg::BeyondTable(e.what())
                             : fromFile.empty() ? msg::ArithmeticFault(e.what())
                                                : msg::FileValuesFault(fromFile, e.what(), msg::FileRole::Results);
    message(QString::fromStdString(text), parent);
    return Outcome::Fault;
  } catch (const ConversionFault& e) {
    // A text held from a box (a text field, bars typed on a crack form) is
    // converted where the computation uses it: the form knows which box the
    // value came from.
    const auto* form = qobject_cast<const FormBase*>(parent);
    const std::string box = form ? form->valueLabel(e.value()).toStdString() : std::string();
    computationFailed(parent);
    message(QString::fromStdString(msg::BadBox(box, e.text(), e.must())), parent);
    return Outcome::BadBox;
  } catch (const RecordError& e) {
    computationFailed(parent);
    if (parent) endResults(parent->objectName());
    // The press wrote its data file before the computation began.
    message(QString::fromStdString(msg::ResultsFileUnwritable(e.what())), parent);
    return Outcome::Fault;
  }
}

}  // namespace suite
