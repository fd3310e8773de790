#include "sketch_form.h"

#include <QSvgWidget>

namespace suite {

SketchForm::SketchForm(const QString& caption, const QString& resource, QSize size) : FormBase(caption) {
  body()->setContentsMargins(0, 0, 0, 0);
  auto* picture = new QSvgWidget(resource, this);
  picture->setObjectName(QStringLiteral("Picture1"));
  picture->setFixedSize(size);
  body()->addWidget(picture);
}

}  // namespace suite
