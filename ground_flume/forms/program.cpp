#include "pravik_form_classes.h"
#include "pravik_forms.h"
#include "shell/shell.h"
#include "shell/sketch_form.h"

namespace pravik {

namespace {

void RegisterForms(suite::Shell& shell) {
  shell.registerForm("Form2", [] { return new Form2(); });
  shell.registerForm("Form3", [] { return new Form3(); });
  shell.registerForm("Form4", "Form3", MakeForm4);
  // Both routes compute into the one set of values.
  shell.shareValues({"Form2", "Form3"});
  shell.registerForm("Form5", suite::Sketch(QStringLiteral("结构尺寸符号示意图"),
                                                QStringLiteral(":/pictures/pravik.svg"), QSize(952, 533)));
}

}  // namespace

const suite::ProgramDef kProgram{"pravik", Notes, RegisterForms};

}  // namespace pravik
