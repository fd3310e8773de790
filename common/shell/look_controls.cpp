#include "look_controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "look_faces.h"
#include "look_internal.h"

namespace suite {

QLineEdit* MakeBox(QWidget* parent, const QString& name, const QString& initial) {
  auto* b = new QLineEdit(initial, parent);
  b->setObjectName(name);
  b->setAlignment(Qt::AlignCenter);
  b->setMinimumWidth(70);
  b->setMaximumWidth(110);
  return b;
}

namespace {

// A command button that keeps half an ideograph of its face clear on either
// side of its caption beyond the style's own margins, so that a button laid
// out at its own width reads as a button, not as a framed caption.
class CommandButton : public QPushButton {
 public:
  using QPushButton::QPushButton;
  QSize sizeHint() const override { return roomy(QPushButton::sizeHint()); }
  QSize minimumSizeHint() const override { return sizeHint(); }

 private:
  QSize roomy(QSize s) const { return {s.width() + fontMetrics().horizontalAdvance(QChar(0x4E00)), s.height()}; }
};

}  // namespace

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const std::optional<QFont>& face) {
  QPushButton* b = new CommandButton(caption, parent);
  b->setObjectName(name);
  b->setFont(face.value_or(Face(face::Song, 10, true)));
  b->setAutoDefault(false);
  return b;
}

QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& caption) {
  auto* o = new QRadioButton(caption, parent);
  o->setObjectName(name);
  return o;
}

QWidget* MakeOptionRow(QWidget* parent, const QString& label, const std::vector<OptionItem>& options) {
  auto* w = new QWidget(parent);
  auto* lay = new QHBoxLayout(w);
  lay->setContentsMargins(0, 0, 0, 0);
  if (!label.isEmpty()) lay->addWidget(MakeLabel(w, label));
  for (const auto& o : options) lay->addWidget(MakeOption(w, o.name, o.caption));
  lay->addStretch();
  return w;
}

QGroupBox* MakeOptionFrame(QWidget* parent, const QString& frameName, const QString& hint,
                           const std::vector<OptionItem>& options) {
  auto* g = new QGroupBox(parent);
  g->setObjectName(frameName);
  auto* lay = new QVBoxLayout(g);
  if (!hint.isEmpty()) lay->addWidget(MakeLabel(g, hint, LabelStyle::Hint));
  auto* row = new QHBoxLayout;
  for (const auto& o : options) row->addWidget(MakeOption(g, o.name, o.caption));
  row->addStretch();
  lay->addLayout(row);
  return g;
}

QWidget* MakeNotes(QWidget* parent, const std::vector<QString>& lines, const NotesLook& look) {
  // One block on the ground of its lines, margins included, so that it
  // spans the width it is given, as a band or a table beside it does.
  auto* w = new QWidget(parent);
  SetGround(w, GroundOf(look.style));
  auto* lay = new QVBoxLayout(w);
  lay->setContentsMargins(8, 6, 8, 6);
  lay->setSpacing(0);
  if (!look.heading.isEmpty()) {
    QLabel* h = MakeLabel(w, look.heading, look.style, look.headingName);
    h->setFont(look.headingFace.value_or(Face(face::Hei, 11, true)));
    lay->addWidget(h);
  }
  auto made = [&](const QString& text, const QString& name) {
    QLabel* l = MakeLabel(w, text, look.style, name);
    if (look.face) {
      l->setFont(*look.face);
      l->setContentsMargins(4, 0, 4, 0);
      detail::IndentAsWritten(l);
    }
    return l;
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    // "text{#Label10}more": an empty label named Label10 between the two
    // texts, which the form fills later.
    const qsizetype at = line.indexOf(QStringLiteral("{#"));
    const qsizetype close = at < 0 ? -1 : line.indexOf(QLatin1Char('}'), at);
    if (close < 0) {
      lay->addWidget(made(line, i < look.names.size() ? look.names[i] : QString()));
      continue;
    }
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(made(line.left(at), {}));
    row->addWidget(made(QString(), line.mid(at + 2, close - at - 2)));
    row->addWidget(made(line.mid(close + 1), {}));
    row->addStretch();
    lay->addLayout(row);
  }
  return w;
}

QWidget* MakeButtonRow(QWidget* parent, const std::vector<ButtonItem>& buttons, const std::optional<QFont>& face,
                       int perRow) {
  auto* w = new QWidget(parent);
  auto* grid = new QGridLayout(w);
  grid->setContentsMargins(0, 0, 0, 0);
  for (size_t i = 0; i < buttons.size(); ++i)
    grid->addWidget(MakeButton(w, buttons[i].name, buttons[i].caption, face), static_cast<int>(i) / perRow,
                    static_cast<int>(i) % perRow);
  return w;
}

}  // namespace suite
