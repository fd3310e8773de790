#pragma once
// The computation of the U-shell aqueduct program: the trough body as a
// simply supported beam of U section (longitudinal), the shell ring closed by
// the cross-bars by the force method at two water depths and two load levels
// (transverse), the cross-bar in eccentric tension, and the four control
// sections of the shell.
//
// Every computation runs checked on a copy of Module1: an arithmetic fault
// (a zero divisor, the root of a negative number, an overflow) throws
// suite::CalcFault and leaves the module as it was. Each returns the working
// values that the module does not keep.
#include <array>

#include "tavolen_model.h"

namespace tavolen {

// What the compute button of Form2 does after reading the boxes and before
// its guard: KDesignCopy := KDesign, Rm := R0 + t/2.
void PrepareCompute(Module1& m);

// The compute goes on past the file only when a grade was chosen.
bool ReadyToCompute(const Module1& m);

struct LongitudinalTrace {
  double sumA = 0;     // area of the U section (m2)
  double y2 = 0;       // centroid above the underside (m)
  double inertia = 0;  // I before it is kept to 0.001 (m4)
  double phi0 = 0;     // half angle of the shell arc below the centroid axis (rad)
};

// Section, loads, moments, stresses and steel of both water depths.
LongitudinalTrace UShellLongitudinalBeam(Module1& m);

enum class Level { Characteristic, Design };

struct LevelTrace {
  double Q1 = 0, Q2 = 0, Q = 0;  // top-beam shears
  double MT = 0, MB = 0;         // top moment from the top beam and from the cross-bars
  std::array<double, 6> D{};     // load-term parts D1..D5 (element 0 unused)
  double Delta1P = 0;
};

struct CaseTrace {
  double psi = 0, e = 0, delta11 = 0, w1 = 0, w2 = 0;
  LevelTrace K, D;  // characteristic, design
};

// Cross-bar end moments and axial forces come with the analysis; the bar's
// design and crack check follow it on the same button.
struct TransverseTrace {
  std::array<CaseTrace, 3> cases;  // by water depth case (element 0 unused)
};

// The force method for both water depths and levels: P, M0, X and the four
// grids, then the cross-bar end moments and axial forces.
TransverseTrace UShellTransverseForceMethod(Module1& m);

}  // namespace tavolen
