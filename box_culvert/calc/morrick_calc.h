#pragma once
// Computations of the box culvert: the compute guard, the loads,
// the moment distribution of the closed frame, the section forces, the design
// of the seven sections and the crack checks of the three results forms.
// Pure functions over Module1; the forms read the boxes, call these inside
// suite::RunChecked and show the numbers returned.
#include <array>
#include <vector>

#include "calc/cracking.h"
#include "calc/eccentric.h"
#include "morrick_model.h"

namespace morrick {

// The compute guard after the file was written: false (return silently)
// when no grade or no vehicle option was chosen, or K is 0.
bool ReadyToCompute(const Module1& m);

// ---- Loads ----------------------------------------------------------------

struct LoadInputs {
  float B = 0, H = 0, d2 = 0, d3 = 0, Hd = 0, gamma = 0, Ks = 0, phi = 0, H0 = 0;
  float VehicleFlag = 0;
};

struct LoadResults {
  double pk = 0, pd = 0, hk = 0, hd = 0;  // vehicle pressures (kN/m2), fill heights (m)
  double Ka = 0;
  float G = 0;  // fill and self weight on the top slab, kN/m2
  BoxLoads k, d;
};

// Loads per metre of culvert: without an internal head (H0 <= 0) with the
// unfavourable factors, with one (H0 > 0) with the internal water and the
// favourable factor 0.95 on earth and self weight.
LoadResults BoxCulvertLoads(const LoadInputs& in);

// ---- Frame ----------------------------------------------------------------

// One balancing of a joint: the unbalanced moment U and the shares of the
// slab end and the wall end, mu*(-U) each.
struct Balancing {
  char joint = 'A';
  double U = 0, slabShare = 0, wallShare = 0;
};

struct FrameMoments {
  double i1 = 0, i2 = 0, iw = 0;                  // stiffnesses of a 1 m strip (E cancels)
  double mu1 = 0, muwB = 0, mu2 = 0, muwA = 0;    // distribution factors at B and A
  double FA = 0, FwA = 0, FB = 0, FwB = 0, FC = 0, FD = 0;  // fixed-end moments
  std::array<Balancing, 7> balancings{};
  double MB = 0, Mo1 = 0, MA = 0, Mo2 = 0, MwA = 0, MwB = 0;  // end moments
};

// Moment distribution of the symmetric half of the closed frame (a half span,
// h frame height, d1 bottom slab, d2 top slab, d3 wall, m): exactly seven
// balancings A B A B A B A; the seventh is added at A and carried nowhere.
// The result is therefore not the converged frame (more balancings move the
// moments in the second decimal). A member of thickness 0 is a fault.
FrameMoments BoxFrameMomentDistribution(double a, double h, double d1, double d2, double d3,
                                        const BoxLoads& loads);

// Which height the wall's largest span moment is taken at.
enum class ZeroShearRoot {
  Own,     // the root of the culvert's kind, in the wall
  Other,   // the other root, in the wall where the own one is not
  Bottom,  // neither in the wall, the own root below it: the wall end at B (y = 0)
  Top,     // neither in the wall, the own root above it: the wall end at A (y = h)
};

struct ZeroShear {
  double y0 = 0;  // height above B, m, in [0, h]
  ZeroShearRoot root = ZeroShearRoot::Own;
};

// Height above B of the wall's largest moment between the haunches: where
// its shear N_BD - e2*y + (e2 - e1)*y^2/(2h) vanishes. The culvert without
// internal head takes the root with the minus sign, the one with a head the
// other, as the wall's load then points the other way. Where that root lies
// outside the wall [0, h] the other root is taken if it lies in the wall;
// where neither does (a wide, low culvert), the shear keeps one sign over
// the wall, the moment is largest at an end, and the own root is brought to
// the nearer end. Throws CalcFault (msg::NoZero, the wall's shear) when the
// shear has no real zero; e1 = e2 divides by zero.
ZeroShear ZeroShearHeight(double h, double e1, double e2, double NBD, bool internalHead);

struct FrameForces {
  FrameMoments moments;
  SectionForces forces;
  ZeroShear zeroShear;  // where M_o3 is taken
};

// Section forces of one load set from its distribution; s = d3/2 + c is the
// distance of the haunch starts from the joints along the slabs.
FrameForces BoxSectionForces(double a, double h, double d1, double d2, double d3, double c,
                             const BoxLoads& loads, bool internalHead);

struct Analysis {
  LoadResults loads;
  float a = 0, h = 0;  // half span and frame height, m
  FrameForces k, d;    // characteristic and design
};

// Step 4 of the compute: loads, frame geometry, both distributions and both
// sets of section forces, stored into m (loadsK, loadsD, forcesK, forcesD).
Analysis ComputeLoadsAndForces(Module1& m);

// ---- Section design -------------------------------------------------------

// The branch of all seven sections, chosen from the characteristic loads:
// compression when none is negative, tension otherwise.
bool CompressionBranch(const BoxLoads& k);

// Step 5: B := 100, Es := 200000, the seven designs into the section arrays.
// Returns each design (index 1 to 7) for a check by hand.
std::array<suite::EccentricSteel, kSections + 1> DesignSections(Module1& m);

// The whole compute after the guard: steps 4 and 5.
void Compute(Module1& m);

// An axial force as the tables show it, compression positive: its
// magnitude, negative (tension) with an internal head.
double TableAxial(const Module1& m, double N);

// ---- Results forms --------------------------------------------------------

enum class ResultsForm { TopSlab, BottomSlab, SideWall };  // Form3, Form4, Form5

// The side wall's haunch row: the lower haunch start (section 7) when its
// characteristic moment is larger in magnitude than the upper's, else the
// upper (section 6).
int GoverningHaunchSection(const Module1& m);

// The design of one section as a results form's upper table shows it.
struct SectionDesign {
  double M = 0;                // design moment, kN.m, signed as computed
  double N = 0;                // design axial force, kN (TableAxial)
  double As = 0;               // tension steel, cm2
  float AsComp = 0;            // compression steel, cm2, as a 4-byte value
  float rho = 0, rhoComp = 0;  // %, as stored
};
struct DesignTable {
  SectionDesign span, haunch;
};
// The load step of Form3, Form4 or Form5.
DesignTable DesignOf(const Module1& m, ResultsForm form);

struct CrackCheck {
  suite::EccentricCracking row1, row2;  // the checks as computed
  // The lower table's rows: the characteristic moment signed as computed,
  // the axial force as the tables show it (TableAxial).
  std::vector<suite::CrackRow> rows;
};

// Command2 of Form3, Form4 or Form5 with the bars typed on its two rows (read
// as 4-byte values): both rows checked (compression or tension as the
// design branch), results into the crack arrays, e0 and e (m) into Ecc0 and
// EccS of the rows' sections.
CrackCheck CheckCracks(Module1& m, ResultsForm form, const suite::TypedBars& row1, const suite::TypedBars& row2);

}  // namespace morrick
