#pragma once
// The reinforced-concrete road: tension steel of the wall bottom and the
// floor for the typed thicknesses, then crack checks for the typed bars.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/cracking.h"
#include "calc/grades.h"
#include "pravik_model.h"

namespace pravik {

// A grade option of the reinforced form: fc, ftk, Ec and ft in MPa.
void ChooseReinforcedGrade(Module1& m, const suite::Grade& g);

// What the reinforced form shows of one compute: the design moments (signed)
// and the steel of both sections.
struct ReinforcedDesign {
  float Mw = 0, Me = 0, Mm = 0;
  float AsWall = 0, ratioWall = 0, AsFloor = 0, ratioFloor = 0;
};

// The guard: a grade was chosen on the reinforced form.
bool ReinforcedReadyToCompute(const Module1& m);

// Computes after the inputs were read and the record written. Returns
// nothing, touching nothing, while no grade was chosen on the reinforced
// form. Designs with the design moments, then leaves the characteristic
// moments in the program-wide values for the crack checks. Run it inside
// suite::RunChecked.
std::optional<ReinforcedDesign> ComputeReinforcedRoad(Module1& m);

// The crack-check form's two rows, wall then floor, for the bars typed on
// them (read as 4-byte values), with D1, Mw, D2 and Mf as the form stored
// them: the wall checked with |Mw|, the floor with Mf as typed, each row's
// stresses and width beside the one limit. Run it inside suite::RunChecked
// (no grade or no reinforced compute yet, or no bars, divide by zero).
std::vector<suite::CrackRow> CheckSections(Module1& m, const std::vector<suite::TypedBars>& bars);

}  // namespace pravik
