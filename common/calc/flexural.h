#pragma once
// Tension steel of a rectangular section in bending (SL 191-2008), in N and
// cm: a trial area grows on a fixed grid until the section carries K times the
// design moment or the compression zone gets too deep, then compression steel
// and the small-compression-zone rule; and the minimum-steel rule in bending.
//
// The programs of the suite all use this search but differ in small ways
// (start area, which values are rounded, which are held as 4-byte floats,
// the lever arm of the small-zone rule, the minimum); each difference is a
// field of FlexuralParams, and the defaults are those of the retaining wall.

namespace suite {

// Unit of a section's lengths as the caller holds them.
enum class SectionUnit { Centimetre, Millimetre };

// The depth of a section t m thick as the programs hold it, 100*t cm or
// 1000*t mm: the product is a 4-byte value, as the thickness is, so that a
// section as thick as its cover has an effective depth of exactly 0 (formed
// in 8 bytes from the widened 0.05 m, 100*t - 5 would leave 7.45e-8 cm).
float SectionDepth(double metres, SectionUnit unit = SectionUnit::Centimetre);

// Effective depth h0 of a section t m thick whose tension steel lies `cover`
// cm from its face, in the section's unit: SectionDepth(t, unit) less the
// cover in that unit (cover cm, or 10*cover mm).
double EffectiveDepth(double metres, double cover, SectionUnit unit = SectionUnit::Centimetre);

// Where the start area is measured: 0.05 % of b*h0 in most programs, of b*h
// (h = h0 + a) in the longitudinal aqueduct.
enum class StartDepth { EffectiveDepth, FullHeight };

// Lever arm of the x < 2a' rule: h0 - a or h0 - a'.
enum class SmallZoneArm { TensionCover, CompressionCover };

// How a program writes out the ratio in % (to 0.01 %) and the minimum area
// (cm2) of the minimum-steel rule. The forms agree in value, but each rounds
// its last bit its own way, so a ratio or an area on an exact half of its
// last digit comes out 0.01 apart between them; each program keeps its own.
enum class RatioForm {
  Percent,           // RoundN(100*As/(b*h0), 2)
  TenThousandths,    // Int(As/(b*h0)*10000 + 0.5)/100
  TenThousandAs,     // Int(10000*As/b/h0 + 0.5)/100
  StripThenDepth,    // Int(As/b/h0*10000 + 0.5)/100
};
enum class MinimumAreaForm {
  Rounded,     // RoundN(ratio/100*b*h0, 2)
  Unrounded,   // ratio/100*b*h0
  Hundredths,  // Int(ratio*b*h0 + 0.5)/100
};

struct FlexuralParams {
  double b = 100.0;     // strip width, cm
  double a = 5.0;       // tension steel centroid to the near face, cm
  double aComp = 5.0;   // a', compression steel centroid to its face, cm
  double startRatio = 0.05;  // start area in % of b times the start depth
  StartDepth startDepth = StartDepth::EffectiveDepth;
  double step = 0.01;   // growth of the trial area, cm2

  // 4-byte stores inside the search (all false: everything in 8 bytes).
  bool floatArea = false;       // the trial area is kept as float(As + step)
  bool floatDepth = false;      // x is stored as a 4-byte value
  bool floatCompSteel = false;  // As' is stored as a 4-byte value
  bool floatResisting = false;  // the resisting moment is a 4-byte value
  bool floatDemand = false;     // K*M*1e5 is a 4-byte value
  bool floatDepthLimit = false; // 0.85*XiB*h0 is a 4-byte value

  // Rounding to 0.01 after the search.
  bool roundCompSteel = true;  // As' of the compression-steel branch
  bool roundDepth = true;      // x (when false the x < 2a' test sees the raw x)
  bool roundArea = true;       // As
  // When true, x and As are rounded (as the two flags above say) only after
  // the compression-steel branch; a search that ended on the capacity test
  // keeps its trial area and depth as they stand (the sluice's floor slab).
  bool roundOnlyAfterCompressionSteel = false;

  SmallZoneArm smallZoneArm = SmallZoneArm::TensionCover;

  // ApplyMinimumSteel (bending form). minSteelRatio is the widened 4-byte
  // value where the program holds it so.
  double minSteelRatio = 0.15;  // %, of b*h0
  bool roundRatio = true;       // ratio rounded to 0.01 % (by ratioForm) before the test
  RatioForm ratioForm = RatioForm::Percent;
  bool floatRatio = false;      // the ratio is held, and so tested, as a 4-byte value
  MinimumAreaForm minimumArea = MinimumAreaForm::Rounded;

  // A search longer than this is absurd input (a thickness typed in the
  // wrong unit, say); it is reported as a fault instead of running on.
  long maxSteps = 2'000'000;
};

// Material constants of the design, MPa (fc, fy, fyc) and the balanced
// relative depth, which every design names (suite::XiBFloat, suite::XiBDouble
// or its Module1's): it has no default, so a designated initializer that
// leaves it out is a warning.
struct FlexuralMaterial {
  double fc = 0;
  double fy = 300;
  double fyc = 300;
  double XiB;
};

struct FlexuralSteel {
  double As = 0;      // tension steel, cm2
  double x = 0;       // depth of the compression zone, cm
  double AsComp = 0;  // compression steel As', cm2
  long steps = 0;     // trial areas tried after the start area
};

// M design moment (kN.m; the caller passes |M| where it takes the magnitude),
// K safety factor, h0 effective depth (cm), asCompEntry the compression steel
// already assumed (cm2). Throws CalcFault when fc = 0 (before the search),
// when the search stops advancing or runs past params.maxSteps, and the
// division-by-zero fault when h0, or the lever arm h0 - a' (h0 - a) of a
// branch that divides by it, is not positive; other arithmetic faults raise
// the floating-point flags that RunChecked reports.
FlexuralSteel DesignFlexuralSteel(double M, double K, double h0, double asCompEntry,
                                  const FlexuralMaterial& mat, const FlexuralParams& params);

struct MinimumSteel {
  double As = 0;     // possibly raised tension steel, cm2
  double ratio = 0;  // ratio in %, as computed before the rule (the one shown)
  bool raised = false;
};

// Bending form: the ratio (rounded to 0.01 % when params.roundRatio, written
// out as params.ratioForm) is kept for display; when it is below the minimum,
// As becomes the minimum area (params.minimumArea). An h0 that is not
// positive is the division-by-zero fault.
MinimumSteel ApplyMinimumSteel(double As, double h0, const FlexuralParams& params);

}  // namespace suite
