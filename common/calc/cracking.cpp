#include "cracking.h"

#include "numtext.h"

namespace suite {

double PlasticityCoefficient(double D, double gammaM0, double cap) {
  double g = gammaM0 * (0.7 + 30.0 / D);
  return g > cap ? cap : g;
}

TransformedSection TransformedSectionProperties(double b, double D, double As, double h0,
                                                double alphaE) {
  TransformedSection s;
  s.A0 = b * D + alphaE * As;
  s.y0 = (b * D * D / 2.0 + alphaE * As * h0) / s.A0;
  double dy = s.y0 - D / 2.0;
  double ds = h0 - s.y0;
  s.I0 = b * D * D * D / 12.0 + b * D * dy * dy + alphaE * As * ds * ds;
  s.W0 = s.I0 / (D - s.y0);
  return s;
}

double ConcreteTensileStressLimit(double ftk) { return RoundN(0.85 * ftk, 3); }

double MaxCrackWidth(double alpha, double sigmaSk, double c, double d, double rhoTe, double Es) {
  return alpha * sigmaSk * (30.0 + 10.0 * c + 0.7 * d / rhoTe) / Es;
}

FlexureCracking CheckFlexureCracking(double D, double Mk, double d, double n,
                                     const CrackMaterial& mat, const CrackParams& p) {
  FlexureCracking r;
  r.h0 = D - p.a;
  double alphaE = mat.Es / mat.Ec;
  r.As = p.pi * d * d * n / 4.0;
  r.section = TransformedSectionProperties(p.b, D, r.As, r.h0, alphaE);
  r.gammaM = PlasticityCoefficient(D, p.gammaM0, p.gammaMCap);
  r.sigmaCt = Mk * 100000.0 / r.gammaM / r.section.W0 / 100.0;
  r.limit = ConcreteTensileStressLimit(mat.ftk);
  r.c = p.a - d / 2.0;
  double ate = p.Ate > 0 ? p.Ate : 2.0 * p.a * p.b;
  r.rhoTe = r.As / ate;
  if (r.rhoTe < p.minRhoTe) r.rhoTe = p.minRhoTe;
  r.sigmaSk = (Mk / 0.87) / r.h0 / r.As * 100000.0 / 100.0;
  r.w = MaxCrackWidth(p.alpha, r.sigmaSk, r.c, d, r.rhoTe, mat.Es);
  return r;
}

}  // namespace suite
