#pragma once
// Rectangular strips under an axial force with a moment (SL 191-2008): the
// steel of eccentrically compressed and eccentrically tensioned sections,
// the minimum-steel rule of such designs, and their crack checks with two
// layers of steel.
//
// The programs that design such sections (box culvert, transverse aqueduct
// floors, U-shell, tunnel lining) run the same equations but differ in units,
// start values, roundings and in which steel counts where; each difference is
// a field of the Params structs below, whose defaults are those of the box
// culvert.
//
// Arithmetic: with float32 set (the default) every stored value is a 4-byte
// float and the products of 4-byte inputs (K*N*e, K*N*e', K*N, fc*b, the
// concrete moment and force, the numerator of As') are rounded to 4 bytes
// before they enter the 8-byte sums, comparisons and quotients; the trial
// values (x lowered, As grown) drift off the decimal grid as 4-byte values do.
// Values are returned widened into doubles.
//
// Divisions by zero that a search would run on (N = 0, fc = 0) throw
// CalcFault(DivisionByZero) before it starts, and so does a section no thicker
// than its cover (h0, or h0 - a' where a formula divides by it, not
// positive) before any of its numbers is formed; other divisions by zero (no
// bars, Ec = 0) raise the floating-point flags that RunChecked reports; a
// search that stops advancing or runs past maxSteps throws CalcFault.
#include <optional>

#include "cracking.h"
#include "flexural.h"

namespace suite {

// What a design left behind, in the units of its routine (see each routine).
struct EccentricSteel {
  double h0 = 0;      // effective depth h - a
  double e0 = 0;      // eccentricity of N from the section centre, mm
  double e = 0;       // distance of N from the tension steel, mm
  double eComp = 0;   // e', distance of N from the compression steel, mm
  double x = 0;       // depth of the compression zone
  double As = 0;      // tension steel, mm2
  double AsComp = 0;  // compression steel As', mm2
  double rho = 0;     // As/(b*h0), %
  double rhoComp = 0; // As'/(b*h0), %

  // The road the design took, for the engineer who checks a result by hand.
  long passes = 0;                 // trial steps of x (compression) or As (tension)
  bool largeEccentricity = false;  // compression: e0 > 0.3*h0; tension: N outside the layers
  bool compSteelAtMinimum = false; // compression: As' was not above the minimum
  bool depthLimit = false;         // tension: the search ended on the depth limit
  bool smallZone = false;          // x < 2a' rule applied
  bool raisedToMinimum = false;    // As raised to the minimum area
};

// ---- Minimum steel, eccentric form ----------------------------------------

// When the ratios are formed: after the minimum rule from the rounded areas
// (box culvert, aqueduct floors without cross-bars), or before the rule from
// the unrounded areas (aqueduct floors with cross-bars).
enum class RatioTiming { AfterMinimum, BeforeMinimum };

struct EccentricMinimumParams {
  SectionUnit unit = SectionUnit::Centimetre;  // unit of b and h0
  double minSteelRatio = 0.15;                 // %, of b*h0
  RatioTiming ratioTiming = RatioTiming::AfterMinimum;
  int ratioDigits = 2;  // decimals of the ratios; < 0 keeps them unrounded
  bool float32 = true;  // areas and ratios held as 4-byte values
};

// Eccentric form of the minimum rule, the last part of both designs: As
// below the minimum area (minSteelRatio % of b*h0, read in mm2) is raised to
// it; As, As' and x are rounded to 0.01; the ratios of As and As' follow
// params.ratioTiming. `s` holds As, As' and x as the design left them and h0;
// b and s.h0 are in params.unit.
void ApplyMinimumSteel(EccentricSteel& s, double b, const EccentricMinimumParams& params);

// ---- Eccentric compression -------------------------------------------------

// Lengths of the section (h, h0, b, a, a', x) in cm, eccentricities in mm,
// forces in N, moments in N.mm, areas in mm2.
struct EccentricCompressionParams {
  double b = 100.0;      // strip width, cm
  double a = 4.0;        // tension steel centroid to its face, cm
  double aComp = 4.0;    // a', compression steel centroid to its face, cm
  double xStep = 0.05;   // x lowered per pass, cm
  bool roundE0 = true;   // e0 = RoundN(M/N, 2)
  bool float32 = true;
  double minSteelRatio = 0.15;  // %
  int ratioDigits = 2;
  long maxSteps = 10'000'000;   // past this the input is absurd: CalcFault
};

// M (N.mm) and N (N, compression, > 0) as the caller passes them (magnitudes
// in every program so far), h section depth (cm), K safety factor. x starts
// at XiB*h0; compression steel from equilibrium; when that is not above the
// minimum, As' is the minimum and x is lowered in steps until the resisting
// moment falls below K*N*e. Ends with the eccentric minimum rule.
EccentricSteel DesignEccentricCompressionSteel(double M, double N, double h, double K,
                                               const FlexuralMaterial& mat,
                                               const EccentricCompressionParams& params = {});

// ---- Eccentric tension -----------------------------------------------------

// Where N is taken: between the layers when e0 <= h/2 - a (small
// eccentricity) and outside otherwise, or always outside (the U-shell).
enum class ForcePosition { ByEccentricity, AlwaysOutside };

// Lengths of the trial in mm (b, a, a', x, e), forces in N, moments in N.mm,
// areas in mm2; h and h0 in `unit` (cm in the box culvert and the aqueduct,
// mm in the U-shell).
struct EccentricTensionParams {
  SectionUnit unit = SectionUnit::Centimetre;  // unit of h and h0
  double b = 1000.0;    // strip width, mm
  double a = 40.0;      // mm
  double aComp = 40.0;  // a', mm
  double startCoeff = 0.05;  // start area = startCoeff * h0 (h0 in `unit`), mm2
  double step = 0.05;        // growth of the trial area, mm2
  bool roundE0 = true;       // e0 = RoundN(M/N, 2); else M/N as computed
  ForcePosition position = ForcePosition::ByEccentricity;
  bool floatHalfDepth = false;  // h/2 - a of the position test held as a 4-byte value
  bool float32 = true;
  double minSteelRatio = 0.15;  // %
  RatioTiming ratioTiming = RatioTiming::AfterMinimum;
  int ratioDigits = 2;
  long maxSteps = 10'000'000;
};

// M (N.mm) and N (N, tension) as the caller passes them (magnitudes in the
// box culvert, signed in the U-shell), h section depth (params.unit), K
// safety factor, asCompEntry the compression steel the section already holds
// (0 in the box culvert and the aqueduct; the U-shell keeps its slot's). A
// trial tension area grows until the section carries K*N*e or x passes
// 0.85*XiB*h0; then the compression-steel and x < 2a' branches and the
// eccentric minimum rule. x is returned in mm.
EccentricSteel DesignEccentricTensionSteel(double M, double N, double h, double K,
                                           const FlexuralMaterial& mat,
                                           const EccentricTensionParams& params = {},
                                           double asCompEntry = 0);

// ---- Crack checks ----------------------------------------------------------

// Steel counted in the centroid and the inertia of the transformed section:
// both layers, or the tension steel alone (As' then enters A0 only).
enum class SteelLayers { Both, TensionOnly };

// Uncracked rectangle b x h with tension steel As at h0 and compression steel
// As' at aComp from the compression face, transformed by alphaE; depths from
// the compression face, W0 of the tension face. Any consistent length unit.
// floatStores: y0, I0 and W0 held as 4-byte values.
TransformedSection TransformedSectionProperties(double b, double h, double h0, double aComp,
                                                double As, double AsComp, double alphaE,
                                                SteelLayers layers = SteelLayers::Both,
                                                bool floatStores = false);

// Area of n bars of diameter d cm, in mm2: 100*(3.14159*d^2*n/4).
double BarAreaMm2(double d, double n);

// One row of a check, in mm, kN.m, kN and MPa.
struct EccentricCrackRow {
  double h = 0;       // section height, mm
  double Mk = 0;      // characteristic moment, kN.m
  double Nk = 0;      // characteristic axial force, kN
  double As = 0;      // tension steel of the chosen bars, mm2
  double AsComp = 0;  // compression steel of the section's design, mm2
  double d = 0;       // bar diameter, cm (crack width and cover)
  // Distance from the section centre to the tension steel in the unit of
  // the eccentricities, as the caller forms it; h/2 - a (in m or mm) when
  // not given.
  std::optional<double> arm = {};
};

// Unit in which a crack check holds e0 and e.
enum class EccentricityUnit { Metre, Millimetre };

struct EccentricCrackParams {
  double b = 1000.0;    // strip width, mm
  double a = 40.0;      // mm
  double aComp = 40.0;  // mm
  SteelLayers layers = SteelLayers::Both;
  std::optional<double> alpha;  // default: 2.1 in compression, 2.4 in tension
  double gammaM0 = 1.55;
  double gammaMCap = 1.705;
  double minRhoTe = 0.03;
  // The forces enter by magnitude (box culvert); a program that takes them
  // as they come clears these.
  bool absMoment = true;
  bool absAxial = true;
  // Tension check: e taken by its magnitude (the trough's mid-span floor).
  bool absTensionEccentricity = false;
  // e0 and e held in m (box culvert, tunnel) or in mm (the trough's floors,
  // e0 = |Mk|/Nk*1000): the unit in which they are stored and returned.
  EccentricityUnit eccentricityUnit = EccentricityUnit::Metre;
  // As, alphaE, e0, e and the results sigmaCt, sigmaSk, w held as 4-byte
  // values; the section properties, gammaM and z in 8 bytes.
  bool floatStores = true;
};

struct EccentricCracking {
  double As = 0;      // mm2
  double alphaE = 0;  // Es/Ec
  double h0 = 0;      // mm
  TransformedSection section;  // mm2, mm, mm4, mm3
  double gammaM = 0;
  double e0 = 0;       // m or mm (params.eccentricityUnit)
  double e = 0;        // distance of N from the tension steel, m or mm
  double limit = 0;    // [sigma], MPa
  double rhoTe = 0;
  double c = 0;        // cover to the bar surface, cm
  double sigmaCt = 0;  // edge tensile stress, MPa
  double z = 0;        // lever arm of the cracked section, mm (compression)
  double sigmaSk = 0;  // steel stress, MPa
  double w = 0;        // maximum crack width, mm
};

// Under a characteristic compression: sigmaCt = (N*e0/W0 - N/A0)/gammaM,
// z = (0.87 - 0.12*(h0/e)^2)*h0, sigmaSk = N*(e/z - 1)/As, w with alpha 2.1.
EccentricCracking CheckEccentricCompressionCracking(const EccentricCrackRow& row,
                                                    const CrackMaterial& mat,
                                                    const EccentricCrackParams& params = {});

// Under a characteristic tension: sigmaCt = N/A0 + N*e0/(gammaM*W0),
// e = e0 - (h/2 - a), sigmaSk = N*(1 + 1.1*e/h0)/As, w with alpha 2.4.
EccentricCracking CheckEccentricTensionCracking(const EccentricCrackRow& row,
                                                const CrackMaterial& mat,
                                                const EccentricCrackParams& params = {});

}  // namespace suite
