#include "earth.h"

#include <cmath>

#include "core/fault.h"

namespace suite {

double RankineActiveCoefficient(double phi) {
  double t = std::tan((45.0 - phi / 2.0) * 3.14159 / 180.0);
  return t * t;
}

double SlidingSafetyFactor(double f, double sumV, double sumH) {
  RequireDivisor(sumH);  // no horizontal load: with f = 0 too, a 0/0
  return sumV * f / sumH;
}

BasePressure BasePressures(double sumV, double sumM, double B, double across) {
  // across = 1 multiplies exactly: the single-width results are unchanged.
  BasePressure p;
  RequireDivisor(B * across);  // no width: with no loads, 0/0
  double bending = 6.0 * sumM / (B * B * across);
  double mean = sumV / (across * B);
  p.Pmax = bending + mean;
  p.Pmin = mean - bending;
  return p;
}

}  // namespace suite
