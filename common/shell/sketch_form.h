#pragma once
// A sketch form: one fixed picture of the structure with the dimension
// symbols used as input labels; no buttons.
#include "form.h"
#include "shell.h"

namespace suite {

class SketchForm : public FormBase {
  Q_OBJECT
 public:
  // `resource` is a built-in SVG (":/pictures/drelmar.svg"), shown at the
  // given size in pixels.
  SketchForm(const QString& caption, const QString& resource, QSize size);
};

// The factory of a sketch form, for Shell::registerForm.
inline FormFactory Sketch(const QString& caption, const QString& resource, QSize size) {
  return [=] { return new SketchForm(caption, resource, size); };
}

}  // namespace suite
