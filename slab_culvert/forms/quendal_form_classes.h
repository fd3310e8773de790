#pragma once
#include <QString>

#include "calc/quendal_calc.h"
#include "shell/box_table.h"
#include "shell/form.h"

namespace quendal {

// Form2 (reinforced walls and floor) and Form6 (plain walls and floor): the
// same input table, options and compute press; each road has its own data
// file, result table and follow-on form.
class BasicDataForm : public suite::FormBase {
  Q_OBJECT
 public:
  enum class Road { Reinforced, Plain };
  explicit BasicDataForm(Road road);
  void load() override;

 private:
  void buildReinforcedTable();
  void buildPlainTable();
  void compute();
  const char* stem() const;

  Road road_;
};

// Form4: crack checks of the cover slab and the two wall sections; Form5:
// of the two floor sections.
suite::FormBase* MakeSlabAndWallsCrackForm();
suite::FormBase* MakeFloorCrackForm();

// Form7: the plain road's cover slab, its design and its crack check.
suite::FormBase* MakeCoverSlabResultsForm();

// The boxes of both basic-data forms and their record SlabCulvertData (B, H,
// d1, d2, d3, Hd, gamma, Ks, then K and phi as texts), in the data files of
// the two roads.
const suite::BoxTable<Module1>& BasicDataInputs();
inline constexpr const char* kDataStem = "quendal.dat";
inline constexpr const char* kPlainDataStem = "quendal2.dat";

}  // namespace quendal
