#pragma once
// A sketch form: one fixed picture of the structure with the dimension
// symbols used as input labels; where the program has them, a label under
// the picture and a button that prints the form.
#include <QColor>

#include "form.h"
#include "look.h"
#include "shell.h"

namespace suite {

// What a sketch form shows under its picture; all empty: nothing.
struct SketchExtras {
  QString label = {};     // a caption under the picture
  ButtonItem print = {};  // a print button ("Command1", "打印…"); no name: none
  QColor ground = {};     // the form's colour where it is not the usual one
};

class SketchForm : public FormBase {
  Q_OBJECT
 public:
  // `resource` is a built-in SVG (":/pictures/drelmar.svg"), shown at the
  // given size in pixels.
  SketchForm(const QString& caption, const QString& resource, QSize size, const SketchExtras& extras = {});
};

// The factory of a sketch form, for Shell::registerForm.
inline FormFactory Sketch(const QString& caption, const QString& resource, QSize size,
                          const SketchExtras& extras = {}) {
  return [=] { return new SketchForm(caption, resource, size, extras); };
}

}  // namespace suite
