#include "earth.h"

#include <cmath>

namespace suite {

double RankineActiveCoefficient(double phi) {
  double t = std::tan((45.0 - phi / 2.0) * 3.14159 / 180.0);
  return t * t;
}

double SlidingSafetyFactor(double f, double sumV, double sumH) { return sumV * f / sumH; }

BasePressure BasePressures(double sumV, double sumM, double B) {
  BasePressure p;
  double bending = 6.0 * sumM / (B * B);
  p.Pmax = bending + sumV / B;
  p.Pmin = sumV / B - bending;
  return p;
}

}  // namespace suite
