#pragma once
// Least thickness of a plain-concrete strip in bending, and the thickness
// text shown for it.
#include <string>

namespace suite {

// Least thickness h (cm) of a plain-concrete strip b = 100 cm wide with
// K*|M| <= gm*ft*b*h^2/6: M in kN.m per metre, ft in N/cm2 (ft x 100 of the
// grade row). The first value assumes the capped plasticity coefficient
// 1.705; while h stays above 75 cm (where the coefficient falls below its
// cap) it is evaluated again with 1.55*(0.7 + 30/h), at most three times and
// without a convergence test. No lower bound: a small moment gives a small
// h. `reevaluations`, when given, receives how many re-evaluations ran.
float PlainConcreteThickness(float K, float M, float ft, int* reevaluations = nullptr);

// The text of a required thickness: below 20 cm the drawings take 20 cm, so
// the box shows "20"; otherwise the value to 2 decimals.
std::string PlainThicknessText(float h);

}  // namespace suite
