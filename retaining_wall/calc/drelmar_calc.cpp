#include "calc/drelmar_calc.h"

#include <cmath>

#include "calc/cracking.h"
#include "calc/earth.h"
#include "calc/flexural.h"
#include "calc/grades.h"
#include "core/fault.h"

namespace drelmar {
namespace {

using suite::Narrow;

// The partial factors of one load set. The characteristic set has 1 where the
// design set multiplies a unit weight, so both share the same expressions.
struct Factors {
  double concrete;  // unit weight of concrete, kN/m3
  double wedge;     // fill wedge on the batter: factor times 1/2
  double fill;      // fill over the heel
  double earth;     // earth pressure
  double water;     // unit weight of water times the factor, behind the wall and uplift
};
constexpr Factors kCharacteristic{.concrete = 25.0, .wedge = 0.5, .fill = 1.0, .earth = 1.0, .water = 10.0};
constexpr Factors kDesign{.concrete = 26.25, .wedge = 0.525, .fill = 1.2, .earth = 1.2, .water = 12.0};

bool Waterstop(const Module1& m) { return m.WaterstopKind == 2.0f; }

// Loads of one set with their moments about the base centre, sums and end
// pressures (h1 already dropped to 0 when below D2).
void BuildLoads(const Module1& m, const Factors& k, LoadSet& s) {
  const double h0 = m.h0, D0 = m.D0, D1 = m.D1, B1 = m.B1, D2 = m.D2, D3 = m.D3;
  const double B2 = m.B2, D4 = m.D4, B = m.B, h = m.h, h1 = m.h1;
  const double g = m.gamma, gs = m.gammaSat, gp = m.gammaSub;
  const double hd = m.hd, hw = m.hw;
  const double ka = suite::RankineActiveCoefficient(m.phi);
  const bool dry = m.h1 == 0.0f;

  s.G1 = Narrow(k.concrete * D0 * h0);
  s.G2 = Narrow(k.concrete / 2.0 * (D1 - D0) * h0);
  s.G3 = Narrow(k.concrete * D1 * D2);
  s.G4 = Narrow(k.concrete / 2.0 * (D2 - D3) * B1);
  s.G5 = Narrow(k.concrete * B1 * D3);
  s.G6 = Narrow(k.concrete * B2 * D4);
  suite::RequireDivisor(h0);  // a wall without a stem: with D1 = D0 or h = D2 too, 0/0
  s.W1 = Narrow(k.wedge * g * (h - D2) * (h - D2) * (D1 - D0) / h0);
  s.W2 = Narrow(k.fill * g * B1 * hd);
  s.W3 = Narrow(k.fill * gs * B1 * hw);
  s.W4 = Narrow(k.fill / 2.0 * gs * B1 * (D2 - D3));
  s.U1 = Narrow(k.water * B * D4);
  s.U2 = Narrow(k.water / 2.0 * B * (h1 - D4));
  s.E1 = Narrow(ka * k.earth / 2.0 * g * hd * hd);
  s.E2 = Narrow(ka * k.earth * g * hd * h1);
  s.E3 = Narrow(ka * k.earth / 2.0 * gp * h1 * h1);
  s.P1 = Narrow(k.water * h1 * h1 / 2.0);
  s.P2 = Narrow(k.water * D4 * D4 / 2.0);
  double armE1 = hd / 3.0 + h1;
  double armP2 = -D4 / 3.0;

  if (Waterstop(m)) {
    // The waterstop keeps the full head under the whole base and in front of
    // the toe down to 0.15 m above the underside.
    s.U1 = Narrow(k.water * B * h1);
    s.U2 = 0.0f;
    s.P2 = Narrow(k.water * h1 * (D4 - 0.15));
    armP2 = -(D4 - 0.15) / 2.0;
  }
  if (dry) {
    s.W2 = Narrow(k.fill * g * B1 * (h - D2));
    s.W4 = Narrow(k.fill / 2.0 * g * B1 * (D2 - D3));
    s.W3 = s.U1 = s.U2 = 0.0f;
    s.E1 = Narrow(ka * k.earth / 2.0 * g * h * h);
    armE1 = h / 3.0;
    s.E2 = s.E3 = s.P1 = s.P2 = 0.0f;
  }

  s.SumV = Narrow(double(s.G2) + s.G1 + s.G3 + s.G4 + s.G5 + s.G6 + s.W1 + s.W2 + s.W3 + s.W4 -
                  s.U1 - s.U2);
  s.SumH = Narrow(double(s.E2) + s.E1 + s.E3 + s.P1 - s.P2);

  // Arms as the method writes them, with 0.333 and 0.667 for the thirds.
  s.MG1 = Narrow(s.G1 * (B / 2.0 - B2 - D0 / 2.0));
  s.MG2 = Narrow(s.G2 * (B / 2.0 - B2 - D0 - 0.333 * (D1 - D0)));
  s.MG3 = Narrow(s.G3 * (B / 2.0 - B2 - D1 / 2.0));
  s.MG4 = Narrow(s.G4 * (B / 2.0 - B2 - D1 - 0.333 * B1));
  s.MG5 = Narrow(s.G5 * (B / 2.0 - B2 - D1 - B1 / 2.0));
  s.MG6 = Narrow(s.G6 * (B / 2.0 - B2 / 2.0));
  s.MW1 = Narrow(s.W1 * (B / 2.0 - B2 - D0 - 0.667 * (D1 - D0)));
  s.MW2 = Narrow(s.W2 * (B / 2.0 - B2 - D1 - B1 / 2.0));
  s.MW3 = Narrow(s.W3 * (B / 2.0 - B2 - D1 - B1 / 2.0));
  s.MW4 = Narrow(s.W4 * (B / 2.0 - B2 - D1 - 0.667 * B1));
  s.MU2 = Narrow(s.U2 * B / 6.0);
  s.ME1 = Narrow(s.E1 * armE1);
  s.ME2 = Narrow(s.E2 * h1 / 2.0);
  s.ME3 = Narrow(s.E3 * h1 / 3.0);
  s.MP1 = Narrow(s.P1 * h1 / 3.0);
  s.MP2 = Narrow(s.P2 * armP2);
  s.SumM = Narrow(double(s.MG1) + s.MG2 + s.MG3 + s.MG4 + s.MG5 + s.MG6 + s.MW1 + s.MW2 + s.MW3 +
                  s.MW4 + s.MU2 + s.ME1 + s.ME2 + s.ME3 + s.MP1 + s.MP2);

  suite::BasePressure p = suite::BasePressures(s.SumV, s.SumM, B);
  s.Pmax = Narrow(p.Pmax);
  s.Pmin = Narrow(p.Pmin);
}

// Moment at the stem bottom from the earth and water behind it.
double StemMoment(const Module1& m, const Factors& k) {
  const double ka = suite::RankineActiveCoefficient(m.phi);
  const double g = m.gamma, gp = m.gammaSub, hd = m.hd, hw = m.hw;
  if (m.h1 == 0.0f) {
    double hs = double(m.h) - m.D2;
    return ka * k.earth * g * hs * hs * hs / 6.0;
  }
  return ka * k.earth * g * hd * hd / 2.0 * (hd / 3.0 + hw) + ka * k.earth * g * hd * hw * hw / 2.0 +
         ka * k.earth * gp * hw * hw * hw / 6.0 + k.water * hw * hw * hw / 6.0;
}

// Uplift heads and the rises of uplift and base pressure (D1 still in m).
void UpliftAndRises(const Module1& m, const Factors& k, LoadSet& s) {
  const double B = m.B, B1 = m.B1, B2 = m.B2, D1 = m.D1;
  s.ut = Narrow(k.water * m.D4);
  s.uh = Narrow(k.water * m.h1);
  if (Waterstop(m)) s.ut = s.uh;
  suite::RequireDivisor(B);  // the rises over no width: 0/0 where the heads or pressures are even
  s.du = Narrow((double(s.uh) - s.ut) * (B2 + D1) / B);
  s.dv = Narrow((double(s.uh) - s.ut) * B2 / B);
  s.dp = Narrow((double(s.Pmax) - s.Pmin) * B1 / B);
  s.dq = Narrow((double(s.Pmax) - s.Pmin) * (B1 + D1) / B);
}

// Heel root: weights of the fill and the heel against the base pressure and
// the uplift from below.
double HeelMoment(const Module1& m, const LoadSet& s) {
  const double B1 = m.B1;
  const double B1sq = B1 * B1;
  double M = (double(s.W2) + s.G5 + s.W3) * B1 / 2.0 + s.G4 * B1 / 3.0 + 2.0 * s.W4 * B1 / 3.0 -
             s.Pmin * B1sq / 2.0 - s.dp * B1sq / 6.0;
  if (m.h1 != 0.0f)
    M = M - (double(s.ut) + s.du) * B1sq / 2.0 - (double(s.uh) - s.ut - s.du) * B1sq / 3.0;
  return M;
}

// Toe root: its own weight against the base pressure and the uplift.
double ToeMoment(const Module1& m, const LoadSet& s) {
  const double B2 = m.B2;
  const double B2sq = B2 * B2;
  double M = s.G6 * B2 / 2.0 - (double(s.Pmin) + s.dq) * B2sq / 2.0 -
             (double(s.Pmax) - s.Pmin - s.dq) * B2sq / 3.0;
  if (m.h1 != 0.0f) M = M - s.ut * B2sq / 2.0 - s.dv * B2sq / 6.0;
  return M;
}

// Steel of one section of thickness D (m on entry, cm on return).
SectionResult DesignSection(const Module1& m, float& D, double M) {
  suite::FlexuralParams p;  // the defaults are this program's: b = 100, a = a' = 5
  p.a = p.aComp = CoverA;
  p.minSteelRatio = MinSteelRatio;
  suite::FlexuralMaterial mat{.fc = m.fc, .fy = suite::fy, .fyc = suite::fyc, .XiB = m.XiB};

  SectionResult r;
  r.M = M;
  D = Narrow(suite::EffectiveDepth(D, p.a));  // the effective depth takes the thickness' place
  const double h0 = D;
  suite::FlexuralSteel s = suite::DesignFlexuralSteel(M, m.K, h0, 0.0, mat, p);
  suite::MinimumSteel ms = suite::ApplyMinimumSteel(s.As, h0, p);
  r.As = ms.As;
  r.ratio = ms.ratio;
  r.x = s.x;
  r.AsComp = s.AsComp;
  D = Narrow(h0 + p.a);
  return r;
}

}  // namespace

bool ReadyToCompute(const Module1& m) { return m.ft != 0.0f && m.WaterstopKind != 0.0f; }

void Compute(Module1& m, Results& r) {
  // Groundwater below the top of the heel counts as a dry fill for this press.
  if (m.h1 < m.D2) m.h1 = 0.0f;
  m.hd = Narrow(double(m.h) - m.h1);
  m.hw = Narrow(double(m.h1) - m.D2);

  BuildLoads(m, kCharacteristic, m.Characteristic);
  BuildLoads(m, kDesign, m.Design);
  m.Kc = Narrow(suite::SlidingSafetyFactor(m.f, m.Characteristic.SumV, m.Characteristic.SumH));

  m.Mk1 = Narrow(StemMoment(m, kCharacteristic));
  const double M1 = StemMoment(m, kDesign);
  UpliftAndRises(m, kCharacteristic, m.Characteristic);
  UpliftAndRises(m, kDesign, m.Design);
  m.Mk2 = Narrow(HeelMoment(m, m.Characteristic));
  const double M2 = HeelMoment(m, m.Design);
  m.Mk3 = Narrow(ToeMoment(m, m.Characteristic));
  const double M3 = ToeMoment(m, m.Design);

  m.XiB = suite::XiBFloat;
  m.Es = suite::Es;

  r.Kc = m.Kc;
  r.Pmax = m.Characteristic.Pmax;
  r.Pmin = m.Characteristic.Pmin;
  r.stem = DesignSection(m, m.D1, M1);
  r.heel = DesignSection(m, m.D2, M2);
  r.toe = DesignSection(m, m.D4, std::fabs(M3));
  r.toe.M = M3;  // shown with its sign
}

CrackRow CheckRow(const Module1& m, float D, float Mk, double d, double n) {
  suite::CrackParams p;
  p.a = CoverA;
  return suite::CrackRowOf(suite::CheckFlexureCracking(D, Mk, d, n, {m.Es, m.Ec, m.ftk}, p));
}

std::vector<CrackRow> CheckSections(const Module1& m, const std::vector<suite::TypedBars>& bars) {
  return {CheckRow(m, m.D1, m.Mk1, bars.at(0).d, bars.at(0).n),
          CheckRow(m, m.D2, m.Mk2, bars.at(1).d, bars.at(1).n),
          CheckRow(m, m.D4, std::fabs(m.Mk3), bars.at(2).d, bars.at(2).n)};
}

}  // namespace drelmar
