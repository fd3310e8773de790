#pragma once
// Plain-concrete strips in bending: the least thickness for a safety factor
// and the safety factor of a given thickness.

namespace suite {

// Least thickness h (cm) of a plain-concrete strip b = 100 cm wide with
// K*|M| <= gm*ft*b*h^2/6: M in kN.m per metre, ft in N/cm2 (ft x 100 of the
// grade row). The first value assumes the capped plasticity coefficient
// 1.705; while h stays above 75 cm (where the coefficient falls below its
// cap) it is evaluated again with 1.55*(0.7 + 30/h), at most three times and
// without a convergence test. No lower bound: a small moment gives a small
// h. `reevaluations`, when given, receives how many re-evaluations ran.
float PlainConcreteThickness(float K, float M, float ft, int* reevaluations = nullptr);

// K = gamma_m * ft * b * t^2 / 6 / |M| of a 1 m strip: t the thickness in m,
// M the design moment in kN.m per metre (its sign does not matter), ft the
// design tensile strength in MPa. gamma_m is the plasticity coefficient of
// the section height. M = 0 or t = 0 is a division by zero, left for
// RunChecked to report.
double PlainConcreteSafetyFactor(float t, double M, float ft);

// Edge stresses of a plain lining strip 1 m wide, kN/m2, compression
// positive: (1.2*N/d -+ 7.2*M/d^2)/1.705 under the characteristic total
// moment M (kN.m, inner face in tension positive) and axial force N (kN), d
// the thickness in m. 1.2 turns characteristic into design forces and 7.2 is
// that factor times the 6 of the section modulus d^2/6 (the 8-byte product
// 1.2*6, a hair below 7.2); 1.705 is the lining's fixed divisor. d = 0 is a
// division by zero, left for RunChecked to report.
struct EdgeStresses {
  double inner = 0;
  double outer = 0;
};
EdgeStresses PlainLiningEdgeStresses(double M, double N, double d);

}  // namespace suite
