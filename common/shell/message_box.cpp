#include "message_box.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>
#include <algorithm>

namespace suite {

// A message's text, drawn as a label draws its text (the box's ground under
// it, selectable as the style lets a message be) but wrapped at its blanks
// or, where a line holds no blank, anywhere: a label can only wrap at
// blanks, and a word wider than the label runs past its edge unseen.
class MessageText : public QTextEdit {
 public:
  explicit MessageText(const QString& text) : text_(text) {
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    // Drawn in the ink of a label's text.
    QPalette ink = palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      ink.setColor(g, QPalette::Text, ink.color(g, QPalette::WindowText));
    setPalette(ink);
    document()->setDocumentMargin(0);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // As plain text: a message quoting a name or a typed text that looks
    // like markup ("<b>1</b>", "&lt;") shows it as it is, never rendered.
    setPlainText(text);
    setFocusPolicy(Qt::ClickFocus);
    setWrapped(false);
  }

  // Unwrapped, the text asks for its lines whole; wrapped, it takes the
  // height its lines need at the width it is given, as narrow as its widest
  // character.
  void setWrapped(bool wrapped) {
    wrapped_ = wrapped;
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(wrapped);
    setSizePolicy(policy);
    updateGeometry();
  }

  // The width its widest word takes: the box widens for it before the word
  // is broken.
  int widestWord() const { return Laid(0, QTextOption::WordWrap).width(); }

  QSize sizeHint() const override {
    return wrapped_ ? Laid(-1, QTextOption::WordWrap) : Laid(-1, QTextOption::ManualWrap);
  }
  QSize minimumSizeHint() const override {
    const QSize line = Laid(-1, QTextOption::ManualWrap);
    if (!wrapped_) return line;
    return {Laid(0, QTextOption::WrapAnywhere).width(), std::min(line.height(), sizeHint().height())};
  }
  bool hasHeightForWidth() const override { return wrapped_; }
  int heightForWidth(int width) const override {
    return Laid(width, QTextOption::WrapAtWordBoundaryOrAnywhere).height();
  }

 private:
  // The text laid out with `wrap` at `width` (-1: lines as long as they
  // are, or, wrapped, in the proportions a label gives a text it wraps).
  QSize Laid(int width, QTextOption::WrapMode wrap) const {
    QTextDocument doc;
    doc.setDefaultFont(font());
    doc.setDocumentMargin(0);
    QTextOption option = document()->defaultTextOption();
    option.setWrapMode(wrap);
    doc.setDefaultTextOption(option);
    doc.setPlainText(text_);
    if (width >= 0 || wrap == QTextOption::ManualWrap)
      doc.setTextWidth(width);
    else
      doc.adjustSize();
    return {qCeil(doc.size().width()), qCeil(doc.size().height())};
  }

  QString text_;
  bool wrapped_ = false;
};

MessageBox::MessageBox(const QString& title, const QString& text, QWidget* parent) : QDialog(parent) {
  setWindowTitle(title);
  setModal(true);
  auto* icon = new QLabel(this);
  const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(
      style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(QSize(side, side), devicePixelRatio()));
  icon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  text_ = new MessageText(text);
  text_->setTextInteractionFlags(
      Qt::TextInteractionFlags(style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, this)));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  buttons->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* grid = new QGridLayout(this);
  grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
  grid->addItem(new QSpacerItem(7, 1, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 1, 2, 1);
  grid->addWidget(text_, 0, 2, 1, 1);
  grid->addWidget(buttons, grid->rowCount(), 0, 1, grid->columnCount());
  grid->setSizeConstraint(QLayout::SetNoConstraint);
}

bool MessageBox::event(QEvent* e) {
  const bool done = QDialog::event(e);
  if (e->type() == QEvent::LayoutRequest) fitSize();
  return done;
}

void MessageBox::showEvent(QShowEvent* e) {
  fitSize();
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
  QDialog::showEvent(e);
}

void MessageBox::fitSize() {
  if (!isVisible()) return;
  // The limits of the toolkit's message box: it widens up to half the
  // screen (500 pixels at most) for a text on one line, and up to 1000
  // pixels (the whole of a small screen) for its widest word.
  const QSize screen = this->screen()->availableGeometry().size();
  const int hardLimit = screen.width() <= 1024 ? screen.width() : std::min(screen.width() - 480, 1000);
  const int softLimit = std::min(screen.width() / 2, 500);
  text_->setWrapped(false);
  layout()->activate();
  int width = layout()->totalMinimumSize().width();  // the text on one line
  if (width > softLimit) {
    const int around = width - text_->minimumSizeHint().width();
    text_->setWrapped(true);
    width = std::min(std::max(softLimit, around + text_->widestWord()), hardLimit);
  }
  const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
  width = std::max(width, std::min(title.horizontalAdvance(windowTitle()) + 50, hardLimit));
  layout()->activate();
  const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                   : layout()->totalMinimumSize().height();
  setFixedSize(width, height);
  QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

}  // namespace suite
