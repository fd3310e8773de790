#include "message_box.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

namespace suite {

// A message's text, drawn as a label draws its text (the box's ground under
// it, in the ink of a label's text, selectable as the style lets a message
// be) but wrapped at its blanks or, where a line holds no blank, anywhere: a
// label can only wrap at blanks, and a word wider than the label runs past
// its edge unseen. Assistive tools read it as a label's text (see
// MessageTextAccessible).
class MessageText : public QTextEdit {
  Q_OBJECT
 public:
  explicit MessageText(const QString& text) : text_(text) {
    setObjectName(QStringLiteral("qt_msgbox_label"));
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    followInk();
    document()->setDocumentMargin(0);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // As plain text: a message quoting a name or a typed text that looks
    // like markup ("<b>1</b>", "&lt;") shows it as it is, never rendered.
    // The document holds one character for each of the message's (a line
    // end stands as a paragraph's end), so a place in one is the same
    // place in the other.
    setPlainText(text);
    setFocusPolicy(Qt::ClickFocus);
    setWrapped(false);
  }

  const QString& message() const { return text_; }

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

  // A label's text is drawn in the ink of the ground it stands on
  // (WindowText), where an editor's is drawn in the ink of its own field
  // (Text): the one is given the other's colour, again whenever a palette
  // or a style changes it (a dark palette applied while the box is open, a
  // style sheet's colour).
  void changeEvent(QEvent* e) override {
    QTextEdit::changeEvent(e);
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange) followInk();
  }
  void followInk() {
    if (inking_) return;  // the palette set below tells of its own change
    const QScopedValueRollback<bool> inking(inking_, true);
    QPalette ink = palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      ink.setColor(g, QPalette::Text, ink.color(g, QPalette::WindowText));
    if (ink != palette()) setPalette(ink);
  }

  // What is copied is the message's own characters: the document's plain
  // text would give a no-break space as a blank.
  QMimeData* createMimeDataFromSelection() const override {
    const QTextCursor selected = textCursor();
    auto* data = new QMimeData;
    data->setText(text_.mid(selected.selectionStart(), selected.selectionEnd() - selected.selectionStart()));
    return data;
  }

  QString text_;
  bool wrapped_ = false;
  bool inking_ = false;
};

namespace {

// Assistive tools read the text as they read a label's: a static text
// whose name is the message, with nothing inside it (an editor would show
// them its viewport and scroll bars, and its text as an empty-named value).
// Its characters, their places and the selection are theirs to read as an
// editor's are.
class MessageTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit MessageTextAccessible(MessageText* text) : QAccessibleWidget(text, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return edit()->message();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  int characterCount() const override { return edit()->message().size(); }
  QString text(int start, int end) const override {
    if (start < 0 || end > characterCount() || start > end) return {};
    return edit()->message().mid(start, end - start);
  }
  // From the character's left edge to the next one's (the line's end, for
  // its last), as high as its line, on the screen.
  QRect characterRect(int offset) const override {
    if (offset < 0 || offset >= characterCount()) return {};
    const QTextBlock block = edit()->document()->findBlock(offset);
    const QTextLayout* layout = block.layout();
    const int at = offset - block.position();
    const QTextLine line = layout ? layout->lineForTextPosition(at) : QTextLine();
    if (!line.isValid()) return {};
    const qreal left = line.cursorToX(at);
    const qreal right = line.cursorToX(at + 1);
    const QPointF origin = layout->position() - scrolled();
    const QRectF shown(origin.x() + left, origin.y() + line.y(), std::max<qreal>(right - left, 0), line.height());
    return QRect(edit()->viewport()->mapToGlobal(shown.topLeft().toPoint()), shown.size().toSize());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPointF inDocument = QPointF(edit()->viewport()->mapFromGlobal(point)) + scrolled();
    return edit()->document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
  }

  int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !edit()->textCursor().hasSelection()) return;
    *start = edit()->textCursor().selectionStart();
    *end = edit()->textCursor().selectionEnd();
  }
  void setSelection(int index, int start, int end) override {
    if (index != 0) return;
    QTextCursor c = edit()->textCursor();
    c.setPosition(std::clamp(start, 0, characterCount()));
    c.setPosition(std::clamp(end, 0, characterCount()), QTextCursor::KeepAnchor);
    edit()->setTextCursor(c);
  }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index != 0) return;
    QTextCursor c = edit()->textCursor();
    c.clearSelection();
    edit()->setTextCursor(c);
  }
  int cursorPosition() const override { return edit()->textCursor().position(); }
  void setCursorPosition(int position) override {
    QTextCursor c = edit()->textCursor();
    c.setPosition(std::clamp(position, 0, characterCount()));
    edit()->setTextCursor(c);
  }
  // The box shows its whole text: there is nothing to scroll to.
  void scrollToSubstring(int, int) override {}
  // One plain run: no character's look differs from another's.
  QString attributes(int offset, int* start, int* end) const override {
    const bool inside = offset >= 0 && offset < characterCount();
    *start = inside ? 0 : -1;
    *end = inside ? characterCount() : -1;
    return {};
  }

 private:
  MessageText* edit() const { return static_cast<MessageText*>(widget()); }
  QPointF scrolled() const {
    return {qreal(edit()->horizontalScrollBar()->value()), qreal(edit()->verticalScrollBar()->value())};
  }
};

// The box is an alert to assistive tools, as the toolkit's message box is:
// named by its title, its value the message.
class MessageBoxAccessible : public QAccessibleWidget {
 public:
  explicit MessageBoxAccessible(MessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

  QString text(QAccessible::Text t) const override {
    const QString message = static_cast<MessageBox*>(widget())->text();
    switch (t) {
      case QAccessible::Name: {
        const QString name = QAccessibleWidget::text(t);
        return name.isEmpty() ? message : name;
      }
      case QAccessible::Value:
        return message;
      case QAccessible::Help:
        return {};  // the toolkit's box gives its informative text here; this one has none
      default:
        return QAccessibleWidget::text(t);
    }
  }
};

QAccessibleInterface* AccessibleFor(const QString& className, QObject* object) {
  if (className == QLatin1String(MessageBox::staticMetaObject.className()))
    return new MessageBoxAccessible(static_cast<MessageBox*>(object));
  if (className == QLatin1String(MessageText::staticMetaObject.className()))
    return new MessageTextAccessible(static_cast<MessageText*>(object));
  return nullptr;
}

}  // namespace

MessageBox::MessageBox(const QString& title, const QString& text, QWidget* parent) : QDialog(parent) {
  [[maybe_unused]] static const bool accessible = (QAccessible::installFactory(&AccessibleFor), true);
  setWindowTitle(title);
  setModal(true);
  // Its parts carry the names of the toolkit's message box's, for a style
  // sheet to address them by.
  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("qt_msgboxex_icon_label"));
  const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(
      style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(QSize(side, side), devicePixelRatio()));
  icon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  text_ = new MessageText(text);
  text_->setTextInteractionFlags(
      Qt::TextInteractionFlags(style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, this)));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  buttons->setObjectName(QStringLiteral("qt_msgbox_buttonbox"));
  buttons->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* grid = new QGridLayout(this);
  grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
  grid->addItem(new QSpacerItem(7, 1, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 1, 2, 1);
  grid->addWidget(text_, 0, 2, 1, 1);
  grid->addWidget(buttons, grid->rowCount(), 0, 1, grid->columnCount());
  grid->setSizeConstraint(QLayout::SetNoConstraint);
}

QString MessageBox::text() const { return text_->message(); }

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

#include "message_box.moc"
