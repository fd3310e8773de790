#pragma once
#include "shell/form.h"
#include "shell/notes_form.h"

namespace pravik {

// Notes form with the two route check boxes and the road button that opens
// the basic-data form of the chosen route.
class Form1 : public suite::NotesForm {
  Q_OBJECT
 public:
  Form1();
};

// Plain-concrete route: required wall-bottom and floor thicknesses.
class Form2 : public suite::FormBase {
  Q_OBJECT
 public:
  Form2();
  void load() override;

 private:
  void compute();
};

// Reinforced route: tension steel of the wall bottom and the floor.
class Form3 : public suite::FormBase {
  Q_OBJECT
 public:
  Form3();
  void load() override;

 private:
  void compute();
};

// Crack checks of the reinforced route.
class Form4 : public suite::FormBase {
  Q_OBJECT
 public:
  Form4();
  void load() override;

 private:
  void compute();
};

}  // namespace pravik
