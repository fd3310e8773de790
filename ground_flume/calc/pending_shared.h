#pragma once
// Stand-in for the shared earth-pressure routine until it lands in common/.
#include <cmath>

namespace suite {
inline double RankineActiveCoefficient(double phi) {
  double t = std::tan((45 - phi / 2) * 3.14159 / 180);
  return t * t;
}
}  // namespace suite
