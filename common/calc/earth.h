#pragma once
// Rankine earth pressure, sliding and base pressures of a rigid base.
// Divisions by zero (sumH = 0, B = 0) are division-by-zero faults, also where
// the dividend is zero too.

namespace suite {

// Ka = tan^2((45 - phi/2)*pi/180), phi in degrees, pi taken as 3.14159.
double RankineActiveCoefficient(double phi);

// Kc = sumV*f/sumH: friction only, from characteristic loads.
double SlidingSafetyFactor(double f, double sumV, double sumH);

struct BasePressure {
  double Pmax = 0;  // at the end toward which sumM presses
  double Pmin = 0;  // at the other end (negative when the resultant leaves the middle third)
};

// Linear pressure over the whole width B (m): sumV/B +- 6*sumM/B^2, per
// metre of the other direction. With `across` (m), the loads of a base that
// wide are spread over it too: sumV/(across*B) +- 6*sumM/(B^2*across).
BasePressure BasePressures(double sumV, double sumM, double B, double across = 1.0);

}  // namespace suite
