#include "cracking.h"

#include "fault.h"
#include "numtext.h"

namespace suite {
namespace {

// A value held in a 4-byte variable is narrowed on store; an 8-byte one not.
double Store(double v, bool asFloat) { return asFloat ? static_cast<double>(Narrow(v)) : v; }

}  // namespace

double PlasticityCoefficient(double D, double gammaM0, double cap) {
  double g = gammaM0 * (0.7 + 30.0 / D);
  return g > cap ? cap : g;
}

TransformedSection TransformedSectionProperties(double b, double D, double As, double h0,
                                                double alphaE, bool floatStores) {
  TransformedSection s;
  s.A0 = b * D + alphaE * As;
  s.y0 = Store((b * D * D / 2.0 + alphaE * As * h0) / s.A0, floatStores);
  double dy = s.y0 - D / 2.0;
  double ds = h0 - s.y0;
  s.I0 = Store(b * D * D * D / 12.0 + b * D * dy * dy + alphaE * As * ds * ds, floatStores);
  s.W0 = Store(s.I0 / (D - s.y0), floatStores);
  return s;
}

double ConcreteTensileStressLimit(double ftk) { return RoundN(0.85 * ftk, 3); }

double MaxCrackWidth(double alpha, double sigmaSk, double c, double d, double rhoTe, double Es) {
  return alpha * sigmaSk * (30.0 + 10.0 * c + 0.7 * d / rhoTe) / Es;
}

FlexureCracking CheckFlexureCracking(double D, double Mk, double d, double n,
                                     const CrackMaterial& mat, const CrackParams& p) {
  const bool fs = p.floatSection, fk = p.floatSteelStress;
  FlexureCracking r;
  r.h0 = Store(D - p.a, fs || p.floatEffectiveDepth);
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
