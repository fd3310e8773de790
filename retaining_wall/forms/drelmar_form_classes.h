#pragma once
#include "shell/form.h"

namespace drelmar {

// Basic data, stability and section design.
class Form2 : public suite::FormBase {
  Q_OBJECT
 public:
  Form2();
  void load() override;
};

// Crack checks of the three sections.
suite::FormBase* MakeForm4();

}  // namespace drelmar
