#include "plain_concrete.h"

#include <cmath>

#include "core/fault.h"
#include "cracking.h"

namespace suite {

float PlainConcreteThickness(float K, float M, float ft, int* reevaluations) {
  // 6*K*M*100000 N.cm over ft*b with b = 100 cm leaves the factor 1000.
  const double demand = 6.0 * K * std::fabs(static_cast<double>(M)) * 1000.0 / ft;
  float h = Narrow(std::sqrt(demand / 1.705));
  int runs = 0;
  for (; runs < 3 && h > 75.0f; ++runs) {
    const double gm = 1.55 * (0.7 + 30.0 / h);
    h = Narrow(std::sqrt(demand / gm));
  }
  if (reevaluations) *reevaluations = runs;
  return h;
}

double PlainConcreteSafetyFactor(float t, double M, float ft) {
  // The height enters in cm; the cap 1.705 holds up to t = 0.75 m.
  const double td = t;
  const double gm = PlasticityCoefficient(100 * td);
  return gm * (1000 * static_cast<double>(ft)) * td * td / 6 / std::fabs(M);
}

EdgeStresses PlainLiningEdgeStresses(double M, double N, double d) {
  const double bending = 1.2 * 6;
  const double axial = 1.2 * N / d;
  const double moment = bending * M / (d * d);
  return {(axial - moment) / 1.705, (axial + moment) / 1.705};
}

}  // namespace suite
