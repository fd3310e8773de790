#pragma once
#include "calc/beam_sections.h"
#include "calc/zembrol_model.h"
#include "shell/box_table.h"
#include "shell/form.h"

namespace zembrol {

// Basic data, loads and mid-span moments.
class BasicDataForm : public suite::FormBase {
  Q_OBJECT
 public:
  BasicDataForm();
  void load() override;
};

// Its input boxes and the record "zembrol.dat" (TroughSpanData).
const suite::BoxTable<Module1>& BasicDataInputs();
inline constexpr const char* kDataStem = "zembrol.dat";

// The results of the mid-span section: the designed steel of both water
// cases, and the crack checks for the bars typed here with the section taken
// as an inverted T (Form3) or a rectangle (Form5). The two forms look alike;
// the shape also gives the caption.
suite::FormBase* MakeSectionForm(suite::BeamShape shape);

}  // namespace zembrol
