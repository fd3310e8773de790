#pragma once
#include "calc/pravik_model.h"
#include "shell/box_table.h"
#include "shell/compute_press.h"
#include "shell/form.h"

namespace pravik {

// Plain-concrete road: required wall-bottom and floor thicknesses.
class PlainBasicDataForm : public suite::FormBase {
  Q_OBJECT
 public:
  PlainBasicDataForm();
  void load() override;
};

// Reinforced road: tension steel of the wall bottom and the floor.
class ReinforcedBasicDataForm : public suite::FormBase {
  Q_OBJECT
 public:
  ReinforcedBasicDataForm();
  void load() override;
};

// Crack checks of the reinforced road.
suite::FormBase* MakeCrackCheckForm();

// The input boxes of the two basic-data forms, with their records:
// "pravik1.dat" (H, B, h0, h1, h2, phi, K) and "pravik2.dat" (the same
// seven, then D1 and D2 in cm).
const suite::BoxTable<Module1>& PlainInputs();
const suite::BoxTable<Module1>& ReinforcedInputs();
// The result boxes of the plain road's form.
const std::vector<suite::ResultBox<Module1>>& PlainResults();
inline constexpr const char* kDataStem = "pravik1.dat";
inline constexpr const char* kReinforcedDataStem = "pravik2.dat";

}  // namespace pravik
