#include "cracking.h"

#include <cmath>

#include "core/fault.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "eccentric.h"

namespace suite {

double PlasticityCoefficient(double D, double gammaM0, double cap) {
  double g = gammaM0 * (0.7 + 30.0 / D);
  return g > cap ? cap : g;
}

TransformedSection TransformedSectionProperties(double b, double D, double As, double h0,
                                                double alphaE, bool floatStores) {
  // One layer is the two-layer section without compression steel.
  return TransformedSectionProperties(b, D, h0, 0.0, As, 0.0, alphaE, SteelLayers::Both,
                                      floatStores);
}

double ConcreteTensileStressLimit(double ftk) { return RoundN(0.85 * ftk, 3); }

double MaxCrackWidth(double alpha, double sigmaSk, double c, double d, double rhoTe, double Es) {
  return alpha * sigmaSk * (30.0 + 10.0 * c + 0.7 * d / rhoTe) / Es;
}

double BarValue(const TextField& typed, const ValueId& value, bool asFloat) {
  const double v = asFloat ? BoxToFloat(typed.text, value) : BoxToDouble(typed.text, value);
  if (!(v > 0)) throw ConversionFault(value, typed.text, msg::AboveZero());
  return v;
}

namespace {

// An area as the check holds it is one it can divide by.
bool HeldArea(double area, bool asFloat) {
  const double held = asFloat ? static_cast<double>(static_cast<float>(area)) : area;
  return held != 0 && std::isfinite(held);
}

}  // namespace

void RequireBarArea(const TypedBars& b, BarAreaHeld held) {
  const double d = b.d, n = b.n;
  // Formed as the checks form it, the product in this order.
  const double area = 3.14159 * d * d * n / 4.0 * held.scale;
  if (HeldArea(area, held.asFloat)) return;
  const ConversionFault diameter({&TypedBars::diameter, b.row}, b.diameter.text, msg::WithBarArea());
  if (!HeldArea(3.14159 * d * d / 4.0 * held.scale, held.asFloat)) throw diameter;
  // One bar has an area, so the number took it out of range, or the two
  // did together: a diameter of 1.9e19 cm has one bar of 2.8e38 cm², which
  // 2 bars take past the 4-byte range, and the 2 is not what is wrong. The
  // number is named only where it carries the area further than the
  // diameter, which enters it squared: more bars than d² where the area
  // overflows, fewer where it comes out 0. (Compared by their logarithms,
  // so that the comparison itself cannot overflow.)
  const double byCount = std::log(n), byDiameter = 2.0 * std::log(d);
  const bool overflows = !(std::fabs(area) < 1.0);
  if (overflows ? byCount > byDiameter : byCount < byDiameter)
    throw ConversionFault({&TypedBars::count, b.row}, b.count.text, msg::WithBarArea());
  throw diameter;
}

TypedBars ConvertedBars(const TypedBars& b, BarAreaHeld held) {
  TypedBars converted = b;
  converted.d = BarDiameter(b);
  converted.n = BarCount(b);
  RequireBarArea(converted, held);
  return converted;
}

FlexureCracking CheckFlexureCracking(double D, double Mk, double d, double n,
                                     const CrackMaterial& mat, const CrackParams& p) {
  const bool fs = p.floatSection, fk = p.floatSteelStress;
  FlexureCracking r;
  r.h0 = Store(D - p.a, fs || p.floatEffectiveDepth);
  RequirePositiveDepth(r.h0);
  double alphaE = Store(mat.Es / mat.Ec, fs || p.floatAlphaE);
  r.As = Store(p.pi * d * d * n / 4.0, fs || p.floatBarArea);
  r.section = TransformedSectionProperties(p.b, D, r.As, r.h0, alphaE, fs);
  r.gammaM = Store(PlasticityCoefficient(D, p.gammaM0, p.gammaMCap), fs);
  r.sigmaCt = Store(Mk * 100000.0 / r.gammaM / r.section.W0 / 100.0, fs);
  r.limit = Store(ConcreteTensileStressLimit(mat.ftk), fs);
  r.c = Store(p.a - d / 2.0, fs);
  double ate = p.Ate > 0 ? p.Ate : 2.0 * p.a * p.b;
  r.rhoTe = Store(r.As / ate, fs);
  if (r.rhoTe < p.minRhoTe) r.rhoTe = Store(p.minRhoTe, fs);
  r.sigmaSk = Store((Mk / 0.87) / r.h0 / r.As * 100000.0 / 100.0, fk);
  r.w = Store(MaxCrackWidth(p.alpha, r.sigmaSk, r.c, d, r.rhoTe, mat.Es), fk);
  return r;
}

}  // namespace suite
