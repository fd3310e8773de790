#pragma once
#include <QString>
#include <vector>

#include "calc/quendal_calc.h"
#include "shell/form.h"

namespace quendal {

// Form2 (reinforced walls and floor) and Form6 (plain walls and floor): the
// same input table, options and compute sequence; each road has its own data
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

// One section of a crack form: its heading, the subscript of its thickness
// symbol, the first of its four input boxes (thickness, moment, diameter,
// count) and the first of its three result boxes (steel stress, edge stress,
// crack width).
struct CrackSection {
  const char* heading;
  const char* subscript;
  int firstInput;
  int firstResult;
};

// The layout shared by Form4 and Form5: the input table, the compute button,
// the result table with the stress limit; each form adds its notes and its
// other buttons.
class CrackForm : public suite::FormBase {
  Q_OBJECT
 public:
  using suite::FormBase::FormBase;

 protected:
  void buildTables(const QString& inputTitle, const QString& resultTitle, const std::vector<CrackSection>& sections);
  void showRow(const CrackSection& s, const CrackRow& r);
};

// Form4: crack checks of the cover slab and the two wall sections.
class Form4 : public CrackForm {
  Q_OBJECT
 public:
  Form4();
  void load() override;

 private:
  void compute();
};

// Form5: crack checks of the two floor sections.
class Form5 : public CrackForm {
  Q_OBJECT
 public:
  Form5();
  void load() override;

 private:
  void compute();
};

// Form7: the plain road's cover slab, its design and its crack check.
class Form7 : public suite::FormBase {
  Q_OBJECT
 public:
  Form7();
  void load() override;

 private:
  void compute();
};

// The bars typed in two boxes of a crack form, named for the messages.
Bars BarsFrom(const suite::FormBase& form, const QString& diameterBox, const QString& countBox,
              const QString& section);

}  // namespace quendal
