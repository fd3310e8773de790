/*
 * Designs the steel of a rectangular section under eccentric compression or tension by stepwise
 * trials, then rounds and raises it to a minimum through ApplyMinimumSteel. Compression fixes the
 * zone at XiB·h0 and derives the compression steel. If that steel is not above the minimum, it
 * lowers x until K·N·e is no longer reached. Tension grows As by steps until the zone is too deep
 * or the moment is met. Both switch to moments about the compression steel when the zone is
 * shallower than 2a'. Crack checks of either kind share one routine built on the two-layer
 * transformed section. Store narrows to a 4-byte value where its flag is set.
 */
#include "eccentric.h"

#include <cmath>

#include "core/fault.h"
#include "core/numtext.h"

namespace suite {
namespace {

// The minimum area and the ratios in the unit of the caller's section: with
// b and h0 in cm an area in mm2 divided by b*h0 reads directly in %.
double MinimumArea(double ratio, double b, double h0, SectionUnit unit) {
  // Example: a ratio of 0.2 gives 0.2 × 100 cm × 45 cm = 900 in centimetres, and 0.2/100 × 1000 mm
  // × 450 mm = 900 in millimetres.
  return unit == SectionUnit::Centimetre ? ratio * b * h0 : ratio / 100.0 * b * h0;
}
double Ratio(double area, double b, double h0, SectionUnit unit) {
  // This is the inverse of MinimumArea, so both units give the ratio in %.
  return unit == SectionUnit::Centimetre ? area / b / h0 : 100.0 * area / (b * h0);
}
// A negative digit count leaves the ratio unrounded.
double RoundRatio(double v, int digits) { return digits < 0 ? v : RoundN(v, digits); }

void CountPass(long& passes, long maxSteps) {
  // maxSteps passes are allowed, and the one after them throws TooManyTrials.
  if (++passes > maxSteps) throw CalcFault(FaultKind::TooManyTrials);
}

}  // namespace

void ApplyMinimumSteel(EccentricSteel& s, double b, const EccentricMinimumParams& p) {
  RequirePositiveDepth(s.h0);
  const bool f = p.float32;
  auto ratios = [&] {
    s.rho = Store(RoundRatio(Ratio(s.As, b, s.h0, p.unit), p.ratioDigits), f);
    s.rhoComp = Store(RoundRatio(Ratio(s.AsComp, b, s.h0, p.unit), p.ratioDigits), f);
  };
  // With BeforeMinimum, the ratios show the area before any raise. With AfterMinimum, they are
  // taken from the raised, rounded values.
  if (p.ratioTiming == RatioTiming::BeforeMinimum) ratios();
  const double minArea = MinimumArea(p.minSteelRatio, b, s.h0, p.unit);
  if (s.As < minArea) {
    s.As = Store(minArea, f);
    s.raisedToMinimum = true;
  }
  // Rounding comes after the raise, so a raised area also shows two decimals.
  s.As = Store(RoundN(s.As, 2), f);
  s.AsComp = Store(RoundN(s.AsComp, 2), f);
  s.x = Store(RoundN(s.x, 2), f);
  if (p.ratioTiming == RatioTiming::AfterMinimum) ratios();
}

EccentricSteel DesignEccentricCompressionSteel(double M, double N, double h, double K,
                                               const FlexuralMaterial& mat,
                                               const EccentricCompressionParams& p) {
  const bool f = p.float32;
  // Products of 4-byte values enter the sums as 4-byte values.
  auto product = [f](double v) { return Store(v, f); };
  const double b = p.b, fc = mat.fc;
  // e0 = M/N: a section without axial force is a division by zero, found
  // here rather than by a search running on its infinities.
  if (N == 0) throw CalcFault(FaultKind::DivisionByZero);

  EccentricSteel s;
  // h0 is in cm, while e, e0 and the limits are in mm through the factor 10.
  s.h0 = Store(h - p.a, f);
  const double h0 = s.h0;
  // Step 6 divides by h0 - a' whatever the section needs.
  RequirePositiveDepth(h0);
  RequirePositiveDepth(h0 - p.aComp);
  const double e0 = M / N;
  s.e0 = Store(p.roundE0 ? RoundN(e0, 2) : e0, f);
  // e is the distance from the force to the tension steel. For example, h = 50, a = 5 and e0 = 300
  // give e = 300 + 10 × 20 = 500.
  s.e = Store(RoundN(s.e0 + 10.0 * (h / 2.0 - p.a), 2), f);
  const double smallLimit = Store(0.3 * h0 * 10.0, f);
  // The negated comparison makes a NaN e0 count as large eccentricity. For example, h0 = 45 gives
  // a limit of 135 mm.
  s.largeEccentricity = !(smallLimit >= s.e0);
  s.eComp = Store(s.largeEccentricity ? s.e - 10.0 * (h0 - p.aComp)
                                      : 10.0 * (h / 2.0 - p.aComp) - s.e0,
                  f);

  const double kne = product(K * N * s.e);
  const double kn = product(K * N);
  auto concreteMoment = [&](double x) { return product(1000.0 * fc * b * x * (h0 - x / 2.0)); };
  auto concreteForce = [&](double x) { return product(100.0 * fc * b * x); };
  const double minArea = MinimumArea(p.minSteelRatio, b, h0, SectionUnit::Centimetre);

  // The trial starts at the balanced zone depth, and compression steel covers whatever K·N·e the
  // concrete cannot.
  s.x = Store(mat.XiB * h0, f);
  s.AsComp = Store(product(kne - concreteMoment(s.x)) / mat.fyc / (10.0 * (h0 - p.aComp)), f);

  // The negation also catches an area equal to the minimum and a NaN area.
  if (!(s.AsComp > minArea)) {
    // No compression steel needed beyond the minimum: take the minimum and
    // find the zone it balances, lowering x until the section no longer
    // reaches K*N*e.
    s.compSteelAtMinimum = true;
    if (s.AsComp < minArea) s.AsComp = Store(minArea, f);
    const double steelMoment = 10.0 * mat.fyc * s.AsComp * (h0 - p.aComp);
    // Each pass must change x (RequireProgress) and is counted, so a step too small for the stored
    // precision faults instead of looping.
    while (!(kne > concreteMoment(s.x) + steelMoment)) {
      const double before = s.x;
      s.x = Store(s.x - p.xStep, f);
      RequireProgress(before, s.x, "受压区高度");
      CountPass(s.passes, p.maxSteps);
    }
    s.smallZone = s.x < 2.0 * p.aComp;
  }
  if (s.smallZone) {
    // Compression steel below its strength: moments about it.
    s.x = Store(2.0 * p.aComp, f);
    s.As = Store(product(K * N * s.eComp) / mat.fy / (10.0 * (h0 - p.aComp)), f);
  } else {
    // As comes from the balance of forces: concrete plus compression steel less K·N.
    s.As = Store((concreteForce(s.x) + mat.fyc * s.AsComp - kn) / mat.fy, f);
  }

  ApplyMinimumSteel(s, b, {SectionUnit::Centimetre, p.minSteelRatio, RatioTiming::AfterMinimum,
                           p.ratioDigits, f});
  return s;
}

EccentricSteel DesignEccentricTensionSteel(double M, double N, double h, double K,
                                           const FlexuralMaterial& mat,
                                           const EccentricTensionParams& p, double asCompEntry) {
  const bool f = p.float32;
  auto product = [f](double v) { return Store(v, f); };
  const double b = p.b, fc = mat.fc;
  // Depths in cm are scaled to mm, while a, aComp and the eccentricities are already in mm. For
  // example, h = 50 cm and a = 40 mm give h0 = 46 cm and h0m = 460.
  const double toMm = p.unit == SectionUnit::Centimetre ? 10.0 : 1.0;
  // e0 = M/N, and each trial's zone depth divides by fc*b: zero divisors are
  // found here rather than by a search running on their infinities.
  if (N == 0 || fc * b == 0) throw CalcFault(FaultKind::DivisionByZero);

  EccentricSteel s;
  s.h0 = Store(h - p.a / toMm, f);
  const double hm = toMm * h;
  const double h0m = toMm * s.h0;
  RequirePositiveDepth(h0m);
  const double e0 = M / N;
  s.e0 = Store(p.roundE0 ? RoundN(e0, 2) : e0, f);

  // Only this half-depth has its own narrowing flag, independent of float32.
  const double half = Store(hm / 2.0 - p.a, p.floatHalfDepth);
  // A NaN e0 also counts as large, through the negation.
  s.largeEccentricity = p.position == ForcePosition::AlwaysOutside || !(s.e0 <= half);
  if (s.largeEccentricity) {
    s.e = Store(s.e0 - half, f);
    s.eComp = Store(s.e0 + (hm / 2.0 - p.aComp), f);
  } else {
    s.e = Store(half - s.e0, f);
    s.eComp = Store(half + s.e0, f);
  }

  const double kn = product(K * N);
  const double kne = product(K * N * s.e);
  const double fcb = product(fc * b);
  auto concreteMoment = [&](double x) { return product(fcb * x * (h0m - x / 2.0)); };
  auto concreteForce = [&](double x) { return product(fcb * x); };
  // The trial stops once the zone passes 0.85·XiB·h0.
  const double depthLimit = 0.85 * mat.XiB * h0m;

  s.AsComp = Store(asCompEntry, f);
  // As starts at startCoeff·h0 and grows by step each pass, with x from the balance of forces each
  // time.
  s.As = Store(p.startCoeff * s.h0, f);
  for (;;) {
    s.x = Store((mat.fy * s.As - mat.fyc * s.AsComp - kn) / fcb, f);
    if (s.x > depthLimit) break;
    // The trial stops once the concrete and compression steel reach K·N·e.
    if (kne < concreteMoment(s.x) + mat.fyc * s.AsComp * (h0m - p.aComp)) break;
    const double before = s.As;
    s.As = Store(s.As + p.step, f);
    RequireProgress(before, s.As, "受拉钢筋试算面积");
    CountPass(s.passes, p.maxSteps);
  }

  // Here x is clamped and compression steel is added to carry the remaining moment, then As is
  // rebalanced.
  if (s.x > depthLimit) {
    // The zone would be too deep: fix it at the limit and add compression steel.
    s.depthLimit = true;
    s.x = Store(depthLimit, f);
    RequirePositiveDepth(h0m - p.aComp);
    s.AsComp = Store(product(kne - concreteMoment(s.x)) / (mat.fyc * (h0m - p.aComp)), f);
    s.As = Store((kn + mat.fyc * s.AsComp + concreteForce(s.x)) / mat.fy, f);
  }
  // With compression steel present, a zone shallower than 2a' is raised to 2a' and As is
  // rebalanced.
  if (s.x < 2.0 * p.aComp && s.AsComp > 0) {
    s.x = Store(2.0 * p.aComp, f);
    s.As = Store((kn + mat.fyc * s.AsComp + concreteForce(s.x)) / mat.fy, f);
  }
  if (s.x < 2.0 * p.aComp) {
    // Without compression steel a shallow zone is not relied on: moments
    // about the compression steel's line.
    s.smallZone = true;
    RequirePositiveDepth(h0m - p.aComp);
    s.As = Store(product(K * N * s.eComp) / (mat.fy * (h0m - p.aComp)), f);
  }

  // The ratios and the minimum area are taken on b and h0 in mm.
  EccentricSteel mm = s;
  // The minimum and the ratios are taken with h0 in mm on the copy, and h0 is then restored so
  // that the caller gets it in its own unit.
  mm.h0 = h0m;
  ApplyMinimumSteel(mm, b, {SectionUnit::Millimetre, p.minSteelRatio, p.ratioTiming,
                            p.ratioDigits, f});
  mm.h0 = s.h0;
  return mm;
}

TransformedSection TransformedSectionProperties(double b, double h, double h0, double aComp,
                                                double As, double AsComp, double alphaE,
                                                SteelLayers layers, bool floatStores) {
  // A0 always counts AsComp, but the neutral axis and I0 count it only when both layers are
  // included.
  const double compInAxis = layers == SteelLayers::Both ? AsComp : 0.0;
  TransformedSection s;
  s.A0 = b * h + alphaE * As + alphaE * AsComp;
  const double axisArea = b * h + alphaE * As + alphaE * compInAxis;
  // y0 is the first moment about the compression face over the area the axis counts, with the
  // tension steel at h0 and the compression steel at aComp.
  s.y0 = Store((b * h * h / 2.0 + alphaE * As * h0 + alphaE * compInAxis * aComp) / axisArea,
               floatStores);
  const double dy = s.y0 - h / 2.0;
  const double ds = h0 - s.y0;
  const double dc = s.y0 - aComp;
  s.I0 = Store(b * h * h * h / 12.0 + b * h * dy * dy + alphaE * As * ds * ds +
                   alphaE * compInAxis * dc * dc,
               floatStores);
  // W0 is taken at the tension edge, h - y0 from the axis.
  s.W0 = Store(s.I0 / (h - s.y0), floatStores);
  return s;
}

// d is in cm. For example, d = 2 and n = 5 give 15.708 cm², shown as 1570.8 mm².
double BarAreaMm2(double d, double n) { return 100.0 * (3.14159 * d * d * n / 4.0); }

namespace {

enum class AxialKind { Compression, Tension };

EccentricCracking CheckEccentricCracking(AxialKind kind, const EccentricCrackRow& row,
                                         const CrackMaterial& mat, const EccentricCrackParams& p) {
  const bool f = p.floatStores;
  EccentricCracking r;
  r.As = Store(row.As, f);
  r.alphaE = Store(mat.Es / mat.Ec, f);
  // h0 is left unnarrowed, unlike As and alphaE.
  r.h0 = row.h - p.a;
  RequirePositiveDepth(r.h0);
  r.section = TransformedSectionProperties(p.b, row.h, r.h0, p.aComp, r.As, row.AsComp, r.alphaE,
                                           p.layers);
  // h is in mm, and the coefficient takes it in cm.
  r.gammaM = PlasticityCoefficient(row.h / 10.0, p.gammaM0, p.gammaMCap);

  const double Mk = p.absMoment ? std::fabs(row.Mk) : row.Mk;
  const double Nk = p.absAxial ? std::fabs(row.Nk) : row.Nk;
  const bool inMm = p.eccentricityUnit == EccentricityUnit::Millimetre;
  // e0 is in mm when inMm, otherwise in m, and toMm scales it to mm for the stresses.
  r.e0 = Store(inMm ? Mk / Nk * 1000.0 : Mk / Nk, f);
  // row.arm overrides the default h/2 - a, which is in mm or converted to m to match e0.
  const double arm = row.arm.value_or(inMm ? row.h / 2.0 - p.a : (row.h / 2.0 - p.a) / 1000.0);
  const double toMm = inMm ? 1.0 : 1000.0;
  r.limit = ConcreteTensileStressLimit(mat.ftk);
  // rhoTe uses 2a·b as the effective tension area, and it is never below minRhoTe.
  r.rhoTe = r.As / (2.0 * p.a * p.b);
  if (r.rhoTe < p.minRhoTe) r.rhoTe = p.minRhoTe;

  const double A0 = r.section.A0, W0 = r.section.W0, gm = r.gammaM;
  const double e0m = toMm * r.e0;
  double alpha = 0;
  if (kind == AxialKind::Compression) {
    r.e = Store(r.e0 + arm, f);
    const double em = toMm * r.e;
    r.sigmaCt = Store(1000.0 * Nk * (A0 * e0m - W0) / (gm * A0 * W0), f);
    // z = (0.87 - 0.12(h0/e)²)·h0 gives the internal lever arm for the steel stress.
    const double ratio = r.h0 / em;
    r.z = (0.87 - 0.12 * ratio * ratio) * r.h0;
    r.sigmaSk = 1000.0 * Nk * (em / r.z - 1.0) / r.As;
    alpha = p.alpha.value_or(kAlphaCompression);
  } else {
    double e = r.e0 - arm;
    // With absTensionEccentricity, a force inside the steel lines still gives a positive e.
    if (p.absTensionEccentricity) e = std::fabs(e);
    r.e = Store(e, f);
    const double em = toMm * r.e;
    r.sigmaCt = Store(1000.0 * Nk * (W0 * gm + A0 * e0m) / (gm * A0 * W0), f);
    r.sigmaSk = 1000.0 * Nk * (1.0 + 1.1 * em / r.h0) / r.As;
    alpha = p.alpha.value_or(kAlphaTension);
  }
  // a is in mm and d in cm, so c is in cm. For example, a = 50 and d = 2 give c = 4.
  r.c = p.a / 10.0 - row.d / 2.0;
  // The width is formed from the steel stress before that is stored.
  r.w = Store(MaxCrackWidth(alpha, r.sigmaSk, r.c, row.d, r.rhoTe, mat.Es), f);
  r.sigmaSk = Store(r.sigmaSk, f);
  return r;
}

}  // namespace

EccentricCracking CheckEccentricCompressionCracking(const EccentricCrackRow& row,
                                                    const CrackMaterial& mat,
                                                    const EccentricCrackParams& params) {
  return CheckEccentricCracking(AxialKind::Compression, row, mat, params);
}

EccentricCracking CheckEccentricTensionCracking(const EccentricCrackRow& row,
                                                const CrackMaterial& mat,
                                                const EccentricCrackParams& params) {
  return CheckEccentricCracking(AxialKind::Tension, row, mat, params);
}

}  // namespace suite
