#include "form.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <vector>

#include "calc/messages.h"
#include "look.h"
#include "shell.h"

namespace suite {

FormBase::FormBase(const QString& caption) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(caption);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, colour::Form);
  setPalette(pal);
  body_ = new QVBoxLayout(this);
  body_->setContentsMargins(12, 10, 12, 10);
  body_->setSpacing(8);
  body_->setSizeConstraint(QLayout::SetFixedSize);
}

Shell& FormBase::shell() const { return Shell::instance(); }

QLineEdit* FormBase::box(const QString& name) const { return findChild<QLineEdit*>(name); }

QAbstractButton* FormBase::button(const QString& name) const { return findChild<QAbstractButton*>(name); }

void FormBase::onClick(const QString& name, std::function<void()> handler) {
  QAbstractButton* b = button(name);
  Q_ASSERT(b);
  connect(b, &QAbstractButton::clicked, this, [handler = std::move(handler)] { handler(); });
}

void FormBase::onGradeOptions(const std::vector<QString>& options, std::function<void(const Grade&)> choose) {
  for (const QString& name : options) {
    QAbstractButton* b = button(name);
    Q_ASSERT(b);
    const Grade* row = FindGrade(b->text().trimmed().toStdString());
    Q_ASSERT(row);
    connect(b, &QAbstractButton::clicked, this, [choose, row] { choose(*row); });
  }
}

QString FormBase::boxLabel(const QString& name) const {
  const QString what = boxNames_.value(name);
  return what.isEmpty() ? name : QStringLiteral("%1（%2）").arg(what, name);
}

bool FormBase::reportBadBox(const QString& name) {
  QLineEdit* b = box(name);
  shell().message(
      QString::fromStdString(msg::BadBox(boxLabel(name).toStdString(), b ? b->text().toStdString() : std::string())),
      this);
  if (b) b->setFocus();
  return false;
}

bool FormBase::reportUnwritableText(const QString& name) {
  shell().message(QString::fromStdString(msg::TextFieldUnwritable(boxLabel(name).toStdString())), this);
  if (QLineEdit* b = box(name)) b->setFocus();
  return false;
}

void FormBase::closeEvent(QCloseEvent* e) { e->accept(); }

}  // namespace suite
