#include "form.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <vector>

#include "calc/messages.h"
#include "calc/numtext.h"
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

bool FormBase::reportBadBox(const QString& name) {
  QLineEdit* b = box(name);
  QString what = boxNames_.value(name);
  QString label = what.isEmpty() ? name : QStringLiteral("%1（%2）").arg(what, name);
  shell().message(QString::fromStdString(msg::BadBox(label.toStdString(), b ? b->text().toStdString() : std::string())),
                  this);
  if (b) b->setFocus();
  return false;
}

// All boxes are read before any target is written, so that a bad box
// leaves every value as it was.
template <class T, class Parse>
bool FormBase::convertAll(std::initializer_list<std::pair<const char*, T*>> boxes, Parse parse) {
  std::vector<T> values;
  for (auto& [name, target] : boxes) {
    QLineEdit* b = box(name);
    std::optional<T> v = b ? parse(b->text().toStdString()) : std::nullopt;
    if (!v) return reportBadBox(name);
    values.push_back(*v);
  }
  size_t i = 0;
  for (auto& [name, target] : boxes) *target = values[i++];
  return true;
}

bool FormBase::convert(std::initializer_list<std::pair<const char*, float*>> boxes) {
  return convertAll(boxes, [](const std::string& t) { return StrictToFloat(t); });
}

bool FormBase::convertDouble(std::initializer_list<std::pair<const char*, double*>> boxes) {
  return convertAll(boxes, [](const std::string& t) { return StrictToDouble(t); });
}

void FormBase::showTexts(const std::vector<QString>& boxes, const std::vector<std::string>& texts) {
  Q_ASSERT(boxes.size() == texts.size());
  for (size_t i = 0; i < boxes.size() && i < texts.size(); ++i)
    if (QLineEdit* b = box(boxes[i])) b->setText(QString::fromStdString(texts[i]));
}

std::vector<QString> FormBase::BoxRange(int first, size_t count) {
  std::vector<QString> names;
  for (size_t i = 0; i < count; ++i) names.push_back(BoxName(first + static_cast<int>(i)));
  return names;
}

void FormBase::setNumber(const QString& name, float v) {
  if (QLineEdit* b = box(name)) b->setText(QString::fromStdString(NumToText(v)));
}

void FormBase::setNumber(const QString& name, double v) {
  if (QLineEdit* b = box(name)) b->setText(QString::fromStdString(NumToText(v)));
}

void FormBase::setRounded(const QString& name, double v, int digits) { setNumber(name, RoundN(v, digits)); }

void FormBase::closeEvent(QCloseEvent* e) { e->accept(); }

}  // namespace suite
