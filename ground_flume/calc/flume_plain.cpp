/*
 * Runs the plain-concrete road in a fixed order. It does the wall step, takes the wall thickness
 * from absMw, runs the floor step with that thickness, then takes the floor thickness from Mf. A
 * nonzero ftPlain serves as the ready flag.
 */
#include "flume_plain.h"

#include "calc/plain_concrete.h"
#include "core/fault.h"
#include "core/numtext.h"
#include "flume_moments.h"

namespace pravik {

void ChoosePlainGrade(Module1& m, const suite::Grade& g) {
  m.ftPlain = suite::Narrow(g.ft * 100.0);
}

bool PlainReadyToCompute(const Module1& m) { return m.ftPlain != 0; }

bool ComputePlainRoad(Module1& m) {
  if (!PlainReadyToCompute(m)) return false;
  Store(m, FlumeWallMoments(m.h0, m.h1, m.h2, m.phi, PlainDesignFactors));
  m.D1 = suite::PlainConcreteThickness(m.K, m.absMw, m.ftPlain);
  // The floor loads take the computed wall thickness, also below 20 cm.
  Store(m, FlumeFloorMoments(m.H, m.B, m.h0, m.h2, m.D1, m.Mw, m.Mwi, PlainDesignFactors));
  // Mf is the value the floor step stored just above.
  m.D2 = suite::PlainConcreteThickness(m.K, m.Mf, m.ftPlain);
  return true;
}

}  // namespace pravik
