#pragma once
// The cross-bar in eccentric tension with its crack check (Form5's transverse
// button, check water depth only) and the four control sections of the shell
// (the load steps of Form9 and Form10).
#include "calc/eccentric.h"
#include "tavolen_calc.h"

namespace tavolen {

struct CrossBarTrace {
  suite::EccentricSteel design;    // e0, e, e' (mm), the search and its branch
  suite::EccentricCracking crack;  // characteristic level
};

// What Form5's transverse button computes, as one computation: the force
// method for both depths, then the cross-bar's design and crack check.
struct TransverseButtonTrace {
  TransverseTrace analysis;
  CrossBarTrace bar;
};
TransverseButtonTrace ComputeTransverse(Module1& m);

// Design and crack check of the cross-bar from the bar's end moments and
// axial forces (already computed with the analysis). Starts from the As' the
// bar kept from its last design.
CrossBarTrace CrossBarDesign(Module1& m);

struct ShellSlotTrace {
  double h = 0, h0 = 0;  // mm
  suite::EccentricSteel design;
  suite::EccentricCracking crack;
};

// Form9 (k = kCheckDepth, K = KCheck) or Form10 (k = kDesignDepth, K =
// KDesignCopy): the tension steel of the four control sections from the
// design grids, each starting from the As' its slot holds, then their edge
// tensile stresses under the characteristic grids.
std::array<ShellSlotTrace, 5> ShellSectionDesign(Module1& m, int k);

}  // namespace tavolen
