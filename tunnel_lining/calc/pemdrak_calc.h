#pragma once
// The calculation of the tunnel lining: the force method of the arch on
// straight walls for the four design cases, the section forces and edge
// stresses of eleven sections, and the design of the crown and of the most
// negative section. Pure functions; the forms read the boxes, call these
// inside a checked run and show the results.
//
// pi is the literal 3.14159 throughout, as the closed forms were tabulated
// with it; every other literal is taken as printed in the method's tables.
#include "pemdrak_model.h"

namespace pemdrak {

// ---- Compute button -------------------------------------------------------

// The steps between writing the data file and the guard: EcKpa, e2 and kEff
// (500000 when k = 0, k when k > 0; a negative k leaves it as it was).
void PrepareInputs(Module1& m);

// The guard after the data file was written: false (return silently) when no
// grade or no lining material was chosen.
bool ReadyToCompute(const Module1& m);

// ---- Geometry and allowables ------------------------------------------------

struct LiningGeometry {
  float R = 0;          // mean arch radius r + d/2, m
  float n = 0;          // (d/2 + H)/R: height of the axis from crown to wall foot over R
  double lambda = 0;    // ys/R
  double ys = 0;        // depth of the elastic centre below the crown, m
  double yb = 0;        // height of the elastic centre above the wall foot, m
  double I = 0;         // d^3/12, m4 per metre
  double EI = 0;        // kN.m2
  double beta0 = 0;     // rotation of the arch seat under a unit moment, 1/(I*kEff)
  float hw = 0;         // straight wall below the springing, m
  float g = 0;          // self weight per unit length of axis, kN/m
  double d11 = 0, d22 = 0, a1 = 0, a2 = 0;  // shape constants
};

// Geometry and shape constants from H, r, d (m), UnitWeight, EcKpa and kEff.
LiningGeometry ComputeGeometry(const Module1& m);

struct Allowables {
  float AllowTensStress = 0;  // ft*1000/2.0, kN/m2
  float AllowCompStress = 0;  // fc*1000/1.3, kN/m2
};
Allowables ComputeAllowables(const Module1& m);

// ---- Force method -----------------------------------------------------------

// Redundants of one design case at the elastic centre, with the constants
// they came from.
struct CaseRedundants {
  double gw = 0;    // water unit weight of the case, kN/m3
  double beta = 0;  // arch-seat flexibility of the case
  double D = 0;     // d11*d22 + d11*beta*yb^2 + d22*beta
  double Mb = 0;    // foot moment of the loads, kN.m
  double Mbs = 0;   // foot moment of the unit rock resistance with friction (k != 0)
  // Summed load constants: every load when k = 0; q, g and water when k != 0.
  double D1 = 0, D2 = 0;
  // k != 0: redundants of the loads (p) and of the unit resistance (s).
  double X1p = 0, X2p = 0, X1s = 0, X2s = 0;
  double X1 = 0, X2 = 0;        // kN.m, kN
  std::optional<double> sigmaK;  // rock resistance intensity, kN/m2 (k != 0)
};

// Case c = 1..4: gw 0, 0, 10, 10; beta 0, beta0, 0, beta0.
CaseRedundants ArchLiningForceMethod(const Module1& m, const LiningGeometry& g, int c);

// ---- Section forces -----------------------------------------------------------

// The two edge stresses of a plain lining strip are suite::PlainLiningEdgeStresses.

// Rows 0 to 8 of the moments and axial forces of case c at its eleven
// sections, the edge stresses and the most negative total moment (NegM,
// NegN: 4-byte, kN.m and kN, 0 and 0 when no total is negative). Entries that
// the case does not assign stay empty.
struct CaseSectionForces {
  std::array<SectionEntries, kLoadRows> M{}, N{};
  SectionEntries S1{}, S2{};
  float NegM = 0, NegN = 0;
  int negSection = -1;  // the section of NegM, -1 when there is none
};
CaseSectionForces LiningSectionForces(const Module1& m, const LiningGeometry& g,
                                      const CaseRedundants& x);

// ---- Reinforcement design -----------------------------------------------------

// One eccentrically compressed section of the 1 m strip: design moment M
// (N.mm) and axial force N (N), thickness h (cm), with a = a' = CoverA,
// K = 1.2, MinSteelRatio and the grade's fc.
SectionSteel DesignLiningSection(float M, float N, float h, float fc);

// ---- The whole calculation ----------------------------------------------------

// Everything one press of the compute button computes after its guard.
struct LiningCalculation {
  LiningGeometry geometry;
  Allowables allowables;
  PerCase<CaseRedundants> redundants{};
  PerCase<CaseSectionForces> forces{};
  LiningTables tables;                         // the content of the results file
  PerCase<float> CrownM{}, CrownN{}, NegM{}, NegN{};  // design values, N.mm and N
  PerCase<SectionSteel> CrownSteel{}, NegSteel{};
  float dCm = 0, h0Cm = 0;  // thickness and effective depth, cm
};

// The design step of a calculation whose tables and section forces are
// known: the design forces, the thickness in cm (from d in m), and the crown
// and the most negative section of every case. A case without any negative
// total moment has no second section: it stays not designed.
void DesignLining(LiningCalculation& calc, float d, float fc);

// Runs the analysis, the edge stresses and the design of all four cases from
// the inputs. A negative k is refused (CalcFault) before anything is
// computed: it is no rock property, and the method has no case for it.
// A lining of no thickness (d = 0) is a division-by-zero fault before the
// force method; other divisions by zero are left to RunChecked.
LiningCalculation ComputeLining(const Module1& m);

// Makes a completed calculation program-wide: the tables, the design values,
// Es, MinSteelRatio, the allowables, and d and H in cm.
void StoreLiningCalculation(Module1& m, const LiningCalculation& calc);

}  // namespace pemdrak
