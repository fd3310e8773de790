#pragma once
// Crack resistance and crack width of a rectangular strip in bending with one
// layer of tension steel (SL 191-2008), in cm, N.cm and MPa. No verdict: the
// forms show the values beside their limits and the engineer compares.
//
// Divisions by zero (D = 0, no bars, Ec = 0, Es = 0) are left to raise the
// floating-point flags, which RunChecked reports; a section no thicker than
// its cover (h0 = D - a not positive) is the division-by-zero fault.

#include <string>

#include "core/record.h"

namespace suite {

// Plasticity coefficient of a rectangular section D cm high:
// gm0*(0.7 + 30/D) (300/h with h in mm), at most cap.
double PlasticityCoefficient(double D, double gammaM0 = 1.55, double cap = 1.705);

// Uncracked section with the steel transformed by alphaE = Es/Ec; depths from
// the compression face.
struct TransformedSection {
  double A0 = 0;  // cm2
  double y0 = 0;  // neutral axis depth, cm
  double I0 = 0;  // cm4
  double W0 = 0;  // section modulus of the tension edge, cm3
};
// floatStores: y0, I0 and W0 are held as 4-byte values, each narrowed before
// the next uses it.
TransformedSection TransformedSectionProperties(double b, double D, double As, double h0,
                                                double alphaE, bool floatStores = false);

// [sigma] = 0.85*ftk kept to 0.001 MPa.
double ConcreteTensileStressLimit(double ftk);

// Crack-width coefficients: 2.1 in bending and eccentric compression, 2.4 in
// eccentric tension.
inline constexpr double kAlphaCompression = 2.1;
inline constexpr double kAlphaTension = 2.4;

// w = alpha*sigmaSk/Es*(30 + c + 0.07*d/rhoTe) in mm, with the cover c and the
// bar diameter d given in cm (turned into mm here).
double MaxCrackWidth(double alpha, double sigmaSk, double c, double d, double rhoTe, double Es);

struct CrackParams {
  double b = 100.0;          // strip width, cm
  double a = 5.0;            // tension steel centroid to the tension face, cm
  double pi = 3.14159;       // as in the bar area
  double gammaM0 = 1.55;
  double gammaMCap = 1.705;
  double Ate = 0.0;          // effective tension area, cm2; 0 means 2*a*b
  double minRhoTe = 0.03;
  double alpha = kAlphaCompression;

  // 4-byte stores (both false: everything in 8 bytes). floatSection: h0,
  // alphaE, As, y0, I0, W0, gammaM, sigmaCt, the limit, c and rhoTe are each
  // narrowed on store; floatSteelStress: sigmaSk and w as well.
  bool floatSection = false;
  bool floatSteelStress = false;
  // Only h0 = D - a and alphaE = Es/Ec held as 4-byte values (the cover-slab
  // culvert); the rest of the check in 8 bytes.
  bool floatEffectiveDepth = false;
  bool floatAlphaE = false;
  // The bar area held as a 4-byte value before the section uses it (the
  // transverse aqueduct's walls).
  bool floatBarArea = false;
};

struct CrackMaterial {
  double Es = 0;   // MPa
  double Ec = 0;   // MPa
  double ftk = 0;  // MPa
};

struct FlexureCracking {
  double As = 0, h0 = 0;
  TransformedSection section;
  double gammaM = 0;
  double sigmaCt = 0;  // edge tensile stress, MPa
  double limit = 0;    // [sigma], MPa
  double c = 0;        // cover to the bar surface, cm
  double rhoTe = 0;
  double sigmaSk = 0;  // steel stress, MPa
  double w = 0;        // maximum crack width, mm
};

// What a crack-check form shows of one row: the steel stress and the edge
// tensile stress (MPa), the crack width (mm), the limit [sigma] (MPa) the
// edge stress is compared with and, where the form shows them, the
// characteristic moment (kN.m) and axial force (kN) the row checked.
struct CrackRow {
  double sigmaSk = 0;
  double sigmaCt = 0;
  double w = 0;
  double limit = 0;
  double moment = 0;
  double axial = 0;
  // False for a row the check leaves empty (a section that was not
  // designed): its result boxes show nothing.
  bool shown = true;
};

// The row of a flexural check that shows neither its moment nor an axial
// force.
inline CrackRow CrackRowOf(const FlexureCracking& c) { return {c.sigmaSk, c.sigmaCt, c.w, c.limit}; }

// The bars typed for one row of a crack-check form: diameter (cm) and
// number, as typed, and the row they were typed in (from 0). A form that
// reads them as numbers has already checked them (d and n hold the values, a
// 4-byte box's widened); a form that keeps them as texts leaves them to be
// converted where the check first uses them (BarDiameter, BarCount).
struct TypedBars {
  TextField diameter, count;
  size_t row = 0;
  double d = 0, n = 0;
};

// A bar diameter or a number of bars as typed (`value` names which), as a
// check takes it: a number (a 4-byte value, widened, where `asFloat`) above
// 0, since a bar has a size and a row has bars; a fraction of a bar per
// metre is a spacing and stands. Otherwise ConversionFault naming the value.
double BarValue(const TextField& typed, const ValueId& value, bool asFloat = false);
// The diameter and the number of a row's bars kept as texts, at their use.
inline double BarDiameter(const TypedBars& b) { return BarValue(b.diameter, {&TypedBars::diameter, b.row}); }
inline double BarCount(const TypedBars& b) { return BarValue(b.count, {&TypedBars::count, b.row}); }

// How a check holds the area of a row's bars, 3.14159·d²·n/4 in cm²: times
// `scale` (100: in mm²), and narrowed to a 4-byte value where `asFloat`.
struct BarAreaHeld {
  double scale = 1.0;
  bool asFloat = false;
};
// The bars of a row as numbers (d and n, each a size above 0) must also
// give an area as the check holds it: one that comes out 0 (a diameter of 1e-300) or not
// finite is no area a check can divide by, and is refused as the value of
// its box (ConversionFault, msg::WithBarArea): the diameter's where one bar
// of that diameter already has none; else the number's where the number
// carries the area further out than the diameter (n above d² where the
// area overflows, below it where it comes out 0), and the diameter's
// otherwise (1.9e19 cm with 2 bars in 4 bytes: the 2 is no fault).
void RequireBarArea(const TypedBars& b, BarAreaHeld held = {});
// A row's bars kept as texts, at their use: the diameter and the number
// converted (BarDiameter, BarCount) and their area required; d and n set.
TypedBars ConvertedBars(const TypedBars& b, BarAreaHeld held = {});

// One section row: thickness D (cm), characteristic moment Mk (kN.m, the
// caller passes |Mk| where it takes the magnitude), bar diameter d (cm) and
// number of bars n per strip width.
FlexureCracking CheckFlexureCracking(double D, double Mk, double d, double n,
                                     const CrackMaterial& mat, const CrackParams& params = {});

}  // namespace suite
