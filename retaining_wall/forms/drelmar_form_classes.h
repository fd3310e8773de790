#pragma once
#include "shell/form.h"

namespace drelmar {

// Basic data, stability and section design.
class Form2 : public suite::FormBase {
  Q_OBJECT
 public:
  Form2();
  void load() override;

 private:
  void compute();
};

// Crack checks of the three sections.
class Form4 : public suite::FormBase {
  Q_OBJECT
 public:
  Form4();
  void load() override;

 private:
  void compute();
};

}  // namespace drelmar
