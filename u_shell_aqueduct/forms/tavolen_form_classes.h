#pragma once
#include "calc/tavolen_calc.h"
#include "shell/box_table.h"
#include "shell/form.h"

namespace tavolen {

// The project data file ProjectName & "tavolen.dat".
inline constexpr const char* kDataStem = "tavolen.dat";

// The 22 boxes of Form2 in the order of conversion, each with its place in
// the record UShellData (fields 18 and 19 are L and L0, whose boxes are
// Text20 and Text19).
const suite::BoxTable<Module1>& BasicDataInputs();

// Form2: basic data, grade options, the compute button that opens Form5.
class BasicDataForm : public suite::FormBase {
  Q_OBJECT
 public:
  BasicDataForm();
  void load() override;
};

// Form5: the longitudinal results of both water depths; its button runs the
// transverse analysis and the cross-bar design and opens Form3.
class LongitudinalResultsForm : public suite::FormBase {
  Q_OBJECT
 public:
  LongitudinalResultsForm();
  void load() override;

 private:
  void transverse();
};

// Form3, Form6, Form7, Form8: the transverse forces of water depth k
// (kCheckDepth or kDesignDepth) at one load level (Form3, the check water
// depth's characteristic forces, with the cross-bar results); each leads on
// to the next.
class ForceForm : public suite::FormBase {
  Q_OBJECT
 public:
  ForceForm(int k, Level level);
  // Shows what the analysis left, where it is current; computes nothing.
  void load() override;

 private:
  int k_;
  Level level_;
};
// Form9 (k = kCheckDepth, which leads on to Form10) and Form10 (k =
// kDesignDepth, which ends the calculation): the shell's control sections of
// water depth k, designed and checked when the form loads.
class SectionDesignForm : public suite::FormBase {
  Q_OBJECT
 public:
  explicit SectionDesignForm(int k);
  // The four sections are designed and checked as the page opens; a fault
  // keeps none of it and the page is not shown.
  void load() override;

 private:
  int k_;
};

}  // namespace tavolen
