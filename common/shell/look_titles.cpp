#include "look_titles.h"

#include <QHBoxLayout>
#include <QLabel>

#include "look_faces.h"

namespace suite {

namespace {

// The middle dot of kN·m, as kMomentUnit writes it.
const QChar kMomentDot(0x00B7);

// kN·m as MakeMomentUnit makes it; `flush`: its labels keep no room above
// or below their text (a title's unit, MakeTitleWithUnit).
QWidget* MomentUnit(QWidget* parent, const QString& dot, const QString& before, const QString& after, bool flush) {
  const int side = 4, over = flush ? 0 : 2;
  auto* w = new QWidget(parent);
  auto* lay = new QHBoxLayout(w);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  lay->addStretch();
  // Three labels that read as one text: no margin between them, and the
  // dot's label as wide as the dot whether it shows yet or not.
  QLabel* kN = MakeLabel(w, before + QStringLiteral("kN"));
  kN->setContentsMargins(side, over, 0, over);
  lay->addWidget(kN);
  QLabel* middle = MakeLabel(w, QString(), LabelStyle::Plain, dot);
  middle->setAlignment(Qt::AlignCenter);
  middle->setContentsMargins(0, over, 0, over);
  middle->setText(kMomentDot);
  middle->setFixedWidth(middle->sizeHint().width());
  middle->clear();
  lay->addWidget(middle);
  QLabel* m = MakeLabel(w, QStringLiteral("m") + after);
  m->setContentsMargins(0, over, side, over);
  lay->addWidget(m);
  lay->addStretch();
  return w;
}

}  // namespace

QWidget* MakeMomentUnit(QWidget* parent, const QString& dot, const QString& before, const QString& after) {
  return MomentUnit(parent, dot, before, after, false);
}

void ShowMomentDot(QWidget* form, const QString& dot) {
  if (auto* l = form->findChild<QLabel*>(dot)) l->setText(kMomentDot);
}

QWidget* MakeTitleWithUnit(QWidget* parent, QLabel* title, const TitleUnit& unit) {
  QWidget* shown = nullptr;
  if (unit.momentDot.isEmpty()) {
    QLabel* l = MakeLabel(parent, unit.text);
    l->setContentsMargins(0, 0, 0, 0);
    shown = l;
  } else {
    shown = MomentUnit(parent, unit.momentDot, unit.text, {}, true);
  }
  auto* w = new QWidget(parent);
  auto* lay = new QHBoxLayout(w);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->addStretch();
  lay->addWidget(title);
  lay->addStretch();
  shown->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  lay->addWidget(shown, 0, Qt::AlignBottom);
  return w;
}

}  // namespace suite
