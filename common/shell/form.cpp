#include "form.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "core/messages.h"
#include "look.h"
#include "shell.h"

namespace suite {

FormBase::FormBase(const QString& caption) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(caption);
  SetGround(this, colour::Form);
  // The controls sit on a page of their own, so that a window too small for
  // the form can hold the page in a scroll area.
  frame_ = new QVBoxLayout(this);
  frame_->setContentsMargins(0, 0, 0, 0);
  frame_->setSpacing(0);
  page_ = new QWidget(this);
  page_->setAutoFillBackground(true);
  frame_->addWidget(page_);
  body_ = new QVBoxLayout(page_);
  body_->setContentsMargins(12, 10, 12, 10);
  body_->setSpacing(8);
  page_->installEventFilter(this);
}

QSize FormBase::Room(const QScreen* screen) {
  // What the title bar and the borders take; the window system tells only
  // once the window is shown, so a generous allowance is taken.
  const QMargins frame(4, 24, 4, 4);
  // A laptop's 1366 x 768 screen with a taskbar of 40 pixels.
  QSize screenSize(1366, 728);
  if (screen) screenSize = screenSize.boundedTo(screen->availableGeometry().size());
  return screenSize.shrunkBy(frame);
}

bool FormBase::eventFilter(QObject* watched, QEvent* e) {
  // Contents that ask for another size after the form was fitted (a
  // caption set later) are fitted again into the same room.
  if (watched == page_ && e->type() == QEvent::LayoutRequest && room_ && !fitting_) fitWithin(*room_);
  return QWidget::eventFilter(watched, e);
}

void FormBase::fitWithin(QSize room) {
  room_ = room;
  fitting_ = true;
  fitPage(room);
  fitting_ = false;
}

void FormBase::fitPage(QSize room) {
  body_->activate();
  const QSize whole = page_->sizeHint();
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // A form too wide or too tall for the room is laid out smaller where its
  // layout allows it without cramping anything: every caption keeps its
  // whole text on its lines, every box at least its least width. A form
  // laid out narrower takes the height that its captions wrapped at that
  // width need.
  QSize laid = whole.boundedTo(room).expandedTo(page_->minimumSizeHint());
  if (laid.width() < whole.width() && body_->hasHeightForWidth())
    laid.setHeight(std::max(laid.height(), body_->totalHeightForWidth(laid.width())));
  if (laid.width() <= room.width() && laid.height() <= room.height()) {
    if (scroll_) {
      frame_->addWidget(scroll_->takeWidget());
      page_->show();
      delete scroll_;
      scroll_ = nullptr;
    }
    setFixedSize(laid);
    return;
  }
  if (!scroll_) {
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(false);
    scroll_->setWidget(page_);  // takes the page out of the frame layout
    frame_->addWidget(scroll_);
    scroll_->show();
  }
  page_->resize(whole);
  page_->show();
  // A scroll bar along one side takes room from the other.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
  bool across = whole.width() > room.width();
  bool down = whole.height() > room.height();
  if (across && !down) down = whole.height() + bar > room.height();
  if (down && !across) across = whole.width() + bar > room.width();
  const QSize full(whole.width() + (down ? bar : 0), whole.height() + (across ? bar : 0));
  setMaximumSize(full);
  resize(full.boundedTo(room));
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
  return QString::fromStdString(msg::BoxCalled(boxNames_.value(name).toStdString(), name.toStdString()));
}

bool FormBase::reportBadBox(const QString& name, const std::string& must) {
  QLineEdit* b = box(name);
  shell().message(QString::fromStdString(
                      msg::BadBox(boxLabel(name).toStdString(), b ? b->text().toStdString() : std::string(), must)),
                  this);
  if (b) b->setFocus();
  return false;
}

bool FormBase::reportUnwritableText(const QString& name) {
  shell().message(QString::fromStdString(msg::TextFieldUnwritable(boxLabel(name).toStdString())), this);
  if (QLineEdit* b = box(name)) b->setFocus();
  return false;
}

void FormBase::describeValue(const ValueId& value, const QString& box) {
  for (auto& [v, b] : valueBoxes_)
    if (v == value) {
      b = box;
      return;
    }
  valueBoxes_.emplace_back(value, box);
}

QString FormBase::valueLabel(const ValueId& value) const {
  for (const auto& [v, b] : valueBoxes_)
    if (v == value) return boxLabel(b);
  return {};
}

void FormBase::closeEvent(QCloseEvent* e) { e->accept(); }

}  // namespace suite
