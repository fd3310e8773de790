#pragma once
// The plain-concrete road: required wall-bottom and floor thicknesses.
#include <array>
#include <string>

#include "calc/grades.h"
#include "pravik_model.h"

namespace pravik {

// A grade option of the plain form: only ft, as ft x 100 in N/cm2.
void ChoosePlainGrade(Module1& m, const suite::Grade& g);

// The guard: a grade was chosen on the plain form.
bool PlainReadyToCompute(const Module1& m);

// Computes after the inputs were read and the record written. Returns false,
// touching nothing, while no grade was chosen on the plain form. Run it inside
// suite::RunChecked.
bool ComputePlainRoad(Module1& m);

}  // namespace pravik
