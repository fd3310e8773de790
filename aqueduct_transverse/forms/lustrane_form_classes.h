#pragma once
#include <QString>

#include "calc/lustrane_calc.h"
#include "shell/box_table.h"
#include "shell/form.h"

namespace lustrane {

// Form2 (trough without cross-bars) and Form3 (with cross-bars): the same
// look, grade options, K boxes and buttons; each road has its own boxes,
// data file, result tables and results forms.
class BasicDataForm : public suite::FormBase {
  Q_OBJECT
 public:
  enum class Road { NoBar, Bar };
  explicit BasicDataForm(Road road);
  void load() override;

 private:
  void buildNoBarTables();
  void buildBarTables();
  void compute();

  Road road_;
};

// The boxes of each basic-data form, in conversion order, with their places
// in the road's record.
const suite::BoxTable<NoBarRoad>& NoBarInputs();
const suite::BoxTable<BarRoad>& BarInputs();
// Their data files (ProjectName followed directly by the stem).
inline constexpr const char* kDataStem = "lustrane.dat";
inline constexpr const char* kBarDataStem = "lustraneg.dat";

// The wall results forms (Form6, Form9, Form10) and the floor results forms
// (Form7, Form8, Form11, Form12): one family each.
suite::FormBase* MakeWallForm(WallMember member);
suite::FormBase* MakeFloorForm(FloorMember member);

}  // namespace lustrane
