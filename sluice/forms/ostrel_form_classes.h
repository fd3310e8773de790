#pragma once
#include <QString>
#include <array>

#include "calc/ostrel_calc.h"
#include "shell/box_table.h"
#include "shell/form.h"

namespace ostrel {

// The data files: the record of ostrelform4's boxes (its box table), and the
// block loads.
inline constexpr const char* kDataStem = "ostrel.dat";
inline constexpr const char* kBlockDataStem = "ostrel2.dat";

// ostrelform4: the basic data, the grade and the compute that runs the
// side-wall design and the stability loads, then shows the block loads.
class BasicDataForm : public suite::FormBase {
  Q_OBJECT
 public:
  BasicDataForm();
  void load() override;

 private:
  void compute();
};

// ostrelform5: the block loads of a pier, a side wall and the slab; its
// compute writes the block-load file, computes the stability, shows
// ostrelform6 and closes itself.
class BlockLoadForm : public suite::FormBase {
  Q_OBJECT
 public:
  BlockLoadForm();
  void load() override;

 private:
  void compute();
  // The blocks of each kind (by ElementKind) as the counts give them; a
  // count beyond the tables is reported: false.
  bool countRows(std::array<int, kKinds>& rows);
};

// ostrelform6: the stability results, then the floor-strip loads and
// moments and the floor-slab design, computed as it loads.
class StripForm : public suite::FormBase {
  Q_OBJECT
 public:
  StripForm();
  void load() override;
};

// ostrelform8: the moment tables of the three cases.
class MomentTablesForm : public suite::FormBase {
  Q_OBJECT
 public:
  MomentTablesForm();
  void load() override;
};

// Form2 (floor-slab results and crack checks) and Form1 (side-wall results
// and crack check).
suite::FormBase* MakeSlabResultsForm();
suite::FormBase* MakeWallResultsForm();

// The boxes of ostrelform4, whose record is the data file ostrel.dat.
const suite::BoxTable<ostrelmain>& BasicDataInputs();

// "Text1(3)": member 3 of the control array Text1.
inline QString Member(const char* array, int index) { return suite::ArrayMember(QString::fromUtf8(array), index); }

}  // namespace ostrel
