#pragma once
#include "calc/drelmar_model.h"
#include "shell/box_table.h"
#include "shell/form.h"

namespace drelmar {

// Basic data, stability and section design.
class BasicDataForm : public suite::FormBase {
  Q_OBJECT
 public:
  BasicDataForm();
  void load() override;
};

// Its input boxes and their record "drelmar.dat" (RetainingWallData).
const suite::BoxTable<Module1>& BasicDataInputs();
inline constexpr const char* kDataStem = "drelmar.dat";

// Crack checks of the three sections.
suite::FormBase* MakeCrackCheckForm();

}  // namespace drelmar
