#include "shell.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "calc/fault.h"
#include "calc/numtext.h"
#include "calc/shown_text.h"
#include "form.h"
#include "print_form.h"

namespace suite {
namespace {
Shell* g_shell = nullptr;

// Message texts of the shell.
QString PrintFailedMessage() {
  return QStringLiteral("打印失败：打印成果没有完整输出（打印机出错或磁盘已满），请检查后重新打印。");
}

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
}  // namespace

QString BadBoxMessage(const QString& box, const std::string& text) {
  return QStringLiteral("输入框 %1 的内容“%2”不是有效数值，请改正后再计算。")
      .arg(box, QString::fromStdString(ShownText(text)));
}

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

FormBase* Shell::openForm(const QString& name) const {
  auto it = open_.find(name);
  return it == open_.end() ? nullptr : static_cast<FormBase*>(it->second.data());
}

FormBase* Shell::show(const QString& name) {
  if (ended_) return nullptr;
  if (FormBase* f = openForm(name)) {
    f->raise();
    f->activateWindow();
    return f;
  }
  auto it = factories_.find(name);
  if (it == factories_.end()) return nullptr;
  FormBase* f = it->second();
  f->setObjectName(name);
  open_[name] = f;
  QObject* object = f;
  connect(f, &QObject::destroyed, this, [this, name, object] { formGone(name, object); });
  // On the screen of the form whose button opened it.
  QScreen* screen = QApplication::activeWindow() ? QApplication::activeWindow()->screen() : f->screen();
  f->setScreen(screen);
  f->fitWithin(FormBase::Room(screen));
  f->show();
  f->load();
  return f;
}

void Shell::showChoice(float choice, const QString& first, const QString& second) {
  if (choice == 1.0f) show(first);
  if (choice == 2.0f) show(second);
}

void Shell::formGone(const QString& name, QObject* form) {
  auto it = open_.find(name);
  if (it != open_.end() && (it->second.isNull() || it->second.data() == form)) open_.erase(it);
  bool any = false;
  for (auto& [n, f] : open_)
    if (f && f.data() != form) any = true;
  if (!any && !ended_) {
    ended_ = true;
    if (mode_ == Mode::Interactive) QCoreApplication::quit();
  }
}

void Shell::message(const QString& text, QWidget* parent) {
  messageShown_ = true;
  lastMessage_ = text;
  if (mode_ == Mode::Scripted) return;
  QMessageBox::warning(parent, QStringLiteral("提示"), text);
}

bool Shell::takeMessageFlag() {
  bool shown = messageShown_;
  messageShown_ = false;
  return shown;
}

void Shell::print(QWidget* form) {
  QPrinter printer(QPrinter::HighResolution);
  if (mode_ == Mode::Scripted) {
    int n = ++printCount_[form->objectName()];
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("%1-print-%2.pdf").arg(form->objectName()).arg(n));
  } else {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
      message(QStringLiteral("没有可用的打印机，无法打印。"), form);
      return;
    }
    printer.setPrinterName(info.printerName());
  }
  SetPrintOrientation(printer, form);
  QPainter painter;
  if (!painter.begin(&printer)) {
    message(QStringLiteral("打印失败：打印机无法使用。"), form);
    return;
  }
  RenderForm(painter, printer, form);
  endPrint(painter, printer, printer.outputFileName(), form);
}

bool Shell::endPrint(QPainter& painter, QPagedPaintDevice& device, const QString& pdfFile, QWidget* form) {
  bool ok = painter.end();
  if (auto* printer = dynamic_cast<QPrinter*>(&device))
    ok = ok && printer->printerState() != QPrinter::Error && printer->printerState() != QPrinter::Aborted;
  if (ok && !pdfFile.isEmpty()) ok = PdfWrittenWhole(pdfFile);
  if (!ok) message(PrintFailedMessage(), form);
  return ok;
}

void Shell::end() {
  if (ended_) return;
  ended_ = true;
  for (auto& [name, form] : open_)
    if (form) form->deleteLater();
  if (mode_ == Mode::Interactive) QCoreApplication::quit();
}

std::optional<std::vector<RawField>> Shell::readRecord(const std::string& stem, size_t count, QWidget* parent) {
  try {
    return ReadRecordFile(DataFileName(projectName, stem), count);
  } catch (const RecordError& e) {
    message(QString::fromStdString(e.what()), parent);
    return std::nullopt;
  }
}

bool Shell::writeRecord(const std::string& stem, const std::vector<Field>& fields, QWidget* parent) {
  try {
    WriteRecordFile(DataFileName(projectName, stem), fields);
    return true;
  } catch (const RecordError& e) {
    message(QString::fromStdString(e.what()) + QStringLiteral("\n本次计算未进行。"), parent);
    return false;
  }
}

bool Shell::compute(const std::function<void()>& work, QWidget* parent) {
  try {
    RunChecked(work);
    return true;
  } catch (const CalcFault& e) {
    message(QStringLiteral("计算中出现运算错误（%1），请检查输入数据。本次计算成果未保留。")
                .arg(QString::fromStdString(e.what())),
            parent);
    return false;
  } catch (const ConversionFault& e) {
    // A text held from a box (a text field, bars typed on a crack form) is
    // converted where the computation uses it.
    message(BadBoxMessage(QString::fromStdString(e.box()), e.text()), parent);
    return false;
  }
}

}  // namespace suite
