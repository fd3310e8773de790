#pragma once
#include "calc/morrick_calc.h"
#include "shell/box_table.h"
#include "shell/form.h"

namespace morrick {

// Form2: the basic data, the compute, and the table of the 26 section forces.
class BasicDataForm : public suite::FormBase {
  Q_OBJECT
 public:
  BasicDataForm();
  void load() override;

 private:
  void buildForceTables();
};

// The boxes of Form2 in conversion order, with their places in the data file.
const suite::BoxTable<Module1>& BasicDataInputs();
inline constexpr const char* kDataStem = "morrick.dat";
// Form2's result boxes: the characteristic and design section forces.
std::vector<QString> ForceBoxes();

// Form3, Form4, Form5: the design of the top slab, the bottom slab and the
// side wall, and the crack checks of their two sections.
suite::FormBase* MakeResultsForm(ResultsForm form);

}  // namespace morrick
