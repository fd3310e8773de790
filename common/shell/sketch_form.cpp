#include "sketch_form.h"

#include <QHBoxLayout>
#include <QSvgWidget>

namespace suite {

SketchForm::SketchForm(const QString& caption, const QString& resource, QSize size, const SketchExtras& extras)
    : FormBase(caption) {
  body()->setContentsMargins(0, 0, 0, 0);
  auto* picture = new QSvgWidget(resource, this);
  picture->setObjectName(QStringLiteral("Picture1"));
  picture->setFixedSize(size);
  body()->addWidget(picture);
  if (extras.ground.isValid()) SetGround(this, extras.ground);
  if (extras.label.isEmpty() && extras.print.name.isEmpty()) return;
  auto* row = new QHBoxLayout;
  row->setContentsMargins(8, 4, 8, 6);
  if (!extras.label.isEmpty()) {
    QLabel* label = MakeLabel(this, extras.label);
    if (extras.ground.isValid()) label->setPalette(palette());
    row->addWidget(label);
  }
  row->addStretch();
  if (!extras.print.name.isEmpty()) {
    row->addWidget(MakeButton(this, extras.print.name, extras.print.caption));
    onClick(extras.print.name, [this] { shell().print(this); });
  }
  body()->addLayout(row);
}

}  // namespace suite
