/*
 * Runs one lining calculation from the form's values to the stored design. PrepareInputs derives
 * EcKpa, e2 and kEff, and ReadyToCompute is the guard. ComputeLining then refuses a negative k and
 * builds the allowables and the geometry once. For each case 1 to 4 it runs the force method,
 * feeds its redundants to the section forces and edge stresses, and copies both into the results
 * tables. DesignLining reads those tables' totals and each case's most negative moment to size the
 * crown and negative sections, and StoreLiningCalculation copies everything into Module1,
 * overwriting d and H with centimetre values.
 */
#include "pemdrak_calc.h"

#include <cmath>
#include <tuple>

#include "calc/eccentric.h"
#include "calc/grades.h"
#include "calc/plain_concrete.h"
#include "core/fault.h"
#include "core/messages.h"

namespace pemdrak {
namespace {

// Every closed form and every section angle uses this value, and the shifted constants 0.14159 and
// 1.14159 in ComputeGeometry match it.
constexpr double kPi = 3.14159;

// Powers by repeated multiplication, in the order the closed forms are read.
double Sq(double x) { return x * x; }
double Cube(double x) { return x * x * x; }
double Pow4(double x) { return x * x * x * x; }
double Pow5(double x) { return x * x * x * x * x; }

double Sqrt2() { return std::sqrt(2.0); }

// Load constants of the released half-frame: crown rotation D1, crown
// horizontal displacement D2 and, for the loads taken with rock resistance,
// the horizontal displacement Dh of the springing.
struct LoadConstants {
  double D1 = 0, D2 = 0, Dh = 0;
};

}  // namespace

// ---- Compute button -------------------------------------------------------

void PrepareInputs(Module1& m) {
  // Ec in MPa times 1000 gives kPa, for example 28000 MPa becomes 2.8e7 kPa, narrowed to 4 bytes.
  m.EcKpa = suite::Narrow(static_cast<double>(m.Ec) * 1000);
  // The wall-foot pressure is set equal to e, so every (e2 - e) term of the force method and
  // section forces evaluates to 0.
  m.e2 = m.e;
  // With k = 0 the seat stiffness 500000 still gives a finite beta0 = 1/(I*kEff); a negative k
  // leaves kEff as it was, and ComputeLining refuses it later.
  if (m.k == 0) m.kEff = 500000;
  else if (m.k > 0) m.kEff = m.k;
}

bool ReadyToCompute(const Module1& m) { return m.ConcreteGrade != 0 && m.UnitWeight != 0; }

// ---- Geometry and allowables ------------------------------------------------

LiningGeometry ComputeGeometry(const Module1& m) {
  LiningGeometry g;
  const double d = m.d, H = m.H, r = m.r;
  // Example: r = 3, d = 0.5, H = 4 give R = 3.25, n = 4.25/3.25 = 1.3077, lambda = 1.8517/3.7570 =
  // 0.4929, ys = 1.602 and yb = 2.648.
  g.R = suite::Narrow(r + d / 2);
  const double R = g.R;
  g.n = suite::Narrow((d / 2 + H) / R);
  const double n = g.n;
  // 0.14159 and 1.14159 are pi - 3 and pi - 2.
  g.lambda = (0.14159 + Sq(n)) / (1.14159 + 2 * n);
  g.ys = g.lambda * R;
  // Built from the same narrowed d/2 + H as n, so yb + ys equals n*R as stored.
  g.yb = static_cast<double>(suite::Narrow(d / 2 + H)) - g.ys;
  g.I = Cube(d) / 12;
  // A lining without thickness has no stiffness: the flexibilities below
  // divide by it, and the designs would go on to search on their infinities.
  if (g.I == 0) throw suite::CalcFault(suite::FaultKind::DivisionByZero);
  g.EI = static_cast<double>(m.EcKpa) * g.I;
  g.beta0 = 1 / (g.I * static_cast<double>(m.kEff));
  // hw = d/2 + H - R, which is 1.0 m in the example above; it is 0 when the walls have no height.
  g.hw = suite::Narrow(R * (n - 1));
  // Self weight per metre of axis is unit weight times thickness, for example 24 * 0.5 = 12 kN/m.
  g.g = suite::Narrow(static_cast<double>(m.UnitWeight) * d);

  const double lambda = g.lambda, EI = g.EI;
  g.d11 = (kPi / 2 + n - 1) * R / EI;
  g.d22 = (Sq(1 - lambda) * kPi / 2 - 2 * (1 - lambda) + kPi / 4 + (Cube(n) - 1) / 3 -
           lambda * (Sq(n) - 1) + Sq(lambda) * (n - 1)) *
          Cube(R) / EI;
  g.a1 = Sq(n - 1) * Sq(R) / (2 * EI);
  g.a2 = ((Cube(n) - 1) / 3 - (1 + lambda) * (Sq(n) - 1) / 2 + lambda * (n - 1)) * Cube(R) / EI;
  return g;
}

Allowables ComputeAllowables(const Module1& m) {
  // Safety factors of plain concrete: 2.0 in tension, 1.3 in compression.
  return {suite::Narrow(static_cast<double>(m.ft) * 1000 / 2.0),
          suite::Narrow(static_cast<double>(m.fc) * 1000 / 1.3)};
}

// ---- Force method -----------------------------------------------------------

namespace {

// (X1, X2) of a set of summed load constants (D1, D2) with the foot moment M.
std::pair<double, double> Redundants(const LiningGeometry& g, double beta, double D, double D1,
                                     double D2, double M) {
  const double yb = g.yb, d11 = g.d11, d22 = g.d22;
  // Solves the two compatibility equations with seat rotation beta; with beta = 0 it reduces to X1
  // = -D1/d11 and X2 = -D2/d22, and M drops out.
  const double X1 = (D2 * beta * yb - D1 * d22 - M * beta * d22 - D1 * beta * Sq(yb)) / D;
  const double X2 = (D1 * beta * yb - D2 * d11 - M * beta * yb * d11 - D2 * beta) / D;
  return {X1, X2};
}

}  // namespace

CaseRedundants ArchLiningForceMethod(const Module1& m, const LiningGeometry& g, int c) {
  CaseRedundants x;
  // Cases 3 and 4 add the inner water, and the even cases 2 and 4 add the seat flexibility.
  x.gw = c >= 3 ? 10 : 0;
  x.beta = c % 2 == 0 ? g.beta0 : 0;

  const double R = g.R, n = g.n, lambda = g.lambda, EI = g.EI, hw = g.hw, gs = g.g;
  const double q = m.q, e = m.e, e2 = m.e2, k = m.k, mu = m.mu, gw = x.gw, beta = x.beta;
  const double yb = g.yb;

  // Determinant of the two-equation system; with beta = 0 it is d11*d22.
  x.D = g.d11 * g.d22 + g.d11 * beta * Sq(yb) + g.d22 * beta;

  x.Mb = -q * Sq(R) / 2 - 0.5708 * gs * Sq(R) - e * Sq(R + hw) / 2 - (e2 - e) * Sq(R + hw) / 6 +
         gw * (Cube(R) * (1 - kPi / 4) + Sq(R) * hw / 2 + R * Sq(hw) / 2 + Cube(hw) / 6);

  // All constants start at 0: lq, lg and lw are always filled, le and lt only without rock
  // resistance, so with k > 0 they stay 0 and unused.
  LoadConstants lq, lg, le, lt, lw;
  lq.D1 = -(kPi / 4 + n - 1) * q * Cube(R) / (2 * EI);
  lq.D2 = -((1 - lambda) * kPi / 4 - 1.0 / 3 + (Sq(n) - 1) / 2 - lambda * (n - 1)) * q * Pow4(R) /
          (2 * EI);
  lq.Dh = -Sq(n - 1) * q * Pow4(R) / (4 * EI);

  lg.D1 = -(-0.14159 + n * (kPi / 2 - 1)) * gs * Cube(R) / EI;
  lg.D2 = -(0.2511 + lambda * (kPi / 2 - 2) + (kPi / 2 - 1) * (n - 1) * ((n + 1) / 2 - lambda)) *
          gs * Pow4(R) / EI;
  lg.Dh = -(kPi / 2 - 1) * Sq(n - 1) * gs * Pow4(R) / (2 * EI);

  lw.D1 = (0.0708 + 0.04794 * (n - 1) + (Pow4(n) - 1) / 24) * Pow4(R) * gw / EI;
  lw.D2 = ((1 - lambda) * 0.0708 - 0.01825 + 0.04794 * (Sq(n) - 1) / 2 + (Pow5(n) - 1) / 30 -
           lambda * (0.04794 * (n - 1) + (Pow4(n) - 1) / 24)) *
          Pow5(R) * gw / EI;
  lw.Dh = (0.04794 * (Sq(n) - 1) / 2 + (Pow5(n) - 1) / 30 - 0.04794 * (n - 1) - (Pow4(n) - 1) / 24) *
          Pow5(R) * gw / EI;

  if (k <= 0) {
    // The triangular pressure's terms divide by n, the frame's height over
    // R: a frame of no height (d/2 + H = 0) is that zero divisor, whatever
    // their dividend (e2 - e, 0 as the compute sets it).
    suite::RequireDivisor(n);
    le.D1 = -(0.1781 + (Cube(n) - 1) / 6) * e * Cube(R) / EI;
    le.D2 = -(0.13016 + (Pow4(n) - 1) / 8 - lambda * (0.1781 + (Cube(n) - 1) / 6)) * e * Pow4(R) / EI;
    lt.D1 = -(0.04339 + (Pow4(n) - 1) / 24) * (e2 - e) * Cube(R) / (n * EI);
    lt.D2 = -(0.03426 + (Pow5(n) - 1) / 30 - lambda * (0.04339 + (Pow4(n) - 1) / 24)) * (e2 - e) *
            Pow4(R) / (n * EI);
  }

  // Without resistance all five loads are summed and solved once, and sigmaK, X1p and the other
  // split redundants stay 0 or empty.
  if (k == 0) {
    x.D1 = lq.D1 + lg.D1 + le.D1 + lt.D1 + lw.D1;
    x.D2 = lq.D2 + lg.D2 + le.D2 + lt.D2 + lw.D2;
    std::tie(x.X1, x.X2) = Redundants(g, beta, x.D, x.D1, x.D2, x.Mb);
    return x;
  }

  // Unit rock resistance (sigma_k = 1) over the lower arch and the wall, and
  // its friction.
  const double s = -(0.8284 * (n - 1) + Sqrt2() * Sq(n - 1) + 0.9 * Cube(n - 1)) / 6;
  const double T = (Sq(n) - 1) / 12 - 0.1762 * (Cube(n) - 1) + (Pow4(n) - 1) / 8 -
                   (5 * n + 1) * Cube(n - 1) / 360;
  LoadConstants ls, lm;
  ls.D1 = (-0.0286 + s) * Cube(R) / EI;
  ls.D2 = (-(0.02404 - 0.0286 * lambda) - (T + lambda * s)) * Pow4(R) / EI;
  ls.Dh = -(T + s) * Pow4(R) / EI;
  const double f0 = -0.00463;
  const double f1 = -(0.0286 * (n - 1) + 0.069 * Sq(n - 1));
  const double U = 0.0286 * (Sq(n) - 1) / 2 + 0.13807 * ((Cube(n) - 1) / 3 - (Sq(n) - 1) / 2);
  lm.D1 = (f0 + f1) * mu * Cube(R) / EI;
  lm.D2 = ((1 - lambda) * f0 + 0.00061 - (U + lambda * f1)) * mu * Pow4(R) / EI;
  lm.Dh = -(U + f1) * mu * Pow4(R) / EI;

  x.Mbs = -0.13807 * Sq(R) - Sqrt2() * R * hw / 3 - 5 * Sq(hw) / 12 - 0.0286 * mu * Sq(R) -
          0.13807 * mu * R * hw;

  x.D1 = lq.D1 + lg.D1 + lw.D1;
  x.D2 = lq.D2 + lg.D2 + lw.D2;
  std::tie(x.X1p, x.X2p) = Redundants(g, beta, x.D, x.D1, x.D2, x.Mb);
  std::tie(x.X1s, x.X2s) = Redundants(g, beta, x.D, ls.D1 + lm.D1, ls.D2 + lm.D2, x.Mbs);
  const double Dhp = lq.Dh + lg.Dh + lw.Dh;
  const double Dhs = ls.Dh + lm.Dh;
  // The springing's horizontal displacement must equal the resistance over k: sigma = k(dp +
  // sigma*ds), so sigma = k*dp/(1 - k*ds), where each displacement sums Dh, X1*a1, X2*a2 and the
  // seat-rotation terms in hw*beta.
  const double sigmaK =
      k * (Dhp + x.X1p * g.a1 + x.X2p * g.a2 + hw * x.Mb * beta + hw * x.X1p * beta + hw * x.X2p * yb * beta) /
      (1 - k * (Dhs + x.X1s * g.a1 + x.X2s * g.a2 + hw * x.Mbs * beta + hw * x.X1s * beta +
                hw * x.X2s * yb * beta));
  x.sigmaK = sigmaK;
  // Final redundants are the load part plus the unit-resistance part scaled by sigmaK.
  x.X1 = x.X1p + x.X1s * sigmaK;
  x.X2 = x.X2p + x.X2s * sigmaK;
  return x;
}

// ---- Section forces -----------------------------------------------------------

CaseSectionForces LiningSectionForces(const Module1& m, const LiningGeometry& g,
                                      const CaseRedundants& x) {
  CaseSectionForces f;
  const double R = g.R, n = g.n, ys = g.ys, hw = g.hw, gs = g.g;
  const double q = m.q, e = m.e, e2 = m.e2, mu = m.mu, gw = x.gw;
  // Rows 3 and 4 are assigned only when k <= 0; otherwise they stay empty and count 0 in the
  // totals.
  const bool withE = m.k <= 0;
  if (withE) suite::RequireDivisor(n);  // as in the force method
  // Empty in a calculation without rock resistance: the rows then count 0.
  const double sk = x.sigmaK.value_or(0.0);
  const double sqrt2 = Sqrt2();

  // Sections 0 to 6 lie on the arch at 15 degree steps (section 6 at 90 degrees), and sections 7
  // to 10 lie on the wall.
  for (int j = 0; j < kSections; ++j) {
    auto& M = f.M;
    auto& N = f.N;
    if (j < kFirstWallSection) {
      const double phi = 15 * j * kPi / 180;
      const double S = std::sin(phi), C = std::cos(phi);
      // y is the depth below the crown, for example at section 4 (60 degrees) y = R/2.
      const double y = R - R * C;
      M[0][j] = x.X1 + x.X2 * (y - ys);
      M[1][j] = -q * Sq(R) * Sq(S) / 2;
      M[2][j] = -gs * Sq(R) * (phi * S + C - 1);
      if (withE) {
        M[3][j] = -e * Sq(R) * Sq(1 - C) / 2;
        M[4][j] = -(e2 - e) * Sq(R) * Cube(1 - C) / (6 * n);
      }
      M[5][j] = gw * Cube(R) * (1 - C - phi * S / 2);
      const double A = 1 + sqrt2 * (S - C) / 3 - 2 * Sq(C) / 3 - 4 * Sq(S) / 3;
      // Rock resistance and its friction act on the arch only from section 4 (60 degrees) down, so
      // rows 6 and 7 stay empty above it.
      if (j >= 4) {
        M[6][j] = -sk * Sq(R) * A;
        M[7][j] = -mu * sk * Sq(R) * (0.5 - sqrt2 * (S + C) / 3 + S * C / 3);
      }
      N[0][j] = x.X2 * C;
      N[1][j] = q * R * Sq(S);
      N[2][j] = gs * R * phi * S;
      if (withE) {
        N[3][j] = -e * R * C * (1 - C);
        N[4][j] = -(e2 - e) * R * C * Sq(1 - C) / (2 * n);
      }
      N[5][j] = -gw * Sq(R) * (1 - C - phi * S / 2);
      if (j >= 4) {
        N[6][j] = sk * R * A;
        N[7][j] = -mu * sk * R * (sqrt2 * (S + C) / 3 - 4 * S * C / 3);
      }
    } else {
      // y steps a quarter of hw per section: section 7 is R + hw/4 and section 10 is R + hw, the
      // wall foot; w is the depth below the springing.
      const double y = R + ((n - 1) * R / 4) * (j - 6);
      const double w = y - R;
      // Walls of no height (H + d/2 = R): these terms are 0/0 with the limit 0.
      const double wallTerm6 = hw == 0 ? 0.0 : Pow4(w) / (12 * Sq(hw));
      const double wallTerm7 = n == 1 ? 0.0 : Cube(w) / (3 * Cube(R) * Sq(n - 1));
      M[0][j] = x.X1 + x.X2 * (y - ys);
      M[1][j] = -q * Sq(R) / 2;
      M[2][j] = -gs * Sq(R) * (kPi / 2 - 1);
      if (withE) {
        M[3][j] = -e * Sq(y) / 2;
        M[4][j] = -(e2 - e) * Cube(y) / (6 * n * R);
      }
      M[5][j] = gw * (Cube(R) * (1 - kPi / 4) + Sq(R) * w / 2 + R * Sq(w) / 2 + Cube(w) / 6);
      M[6][j] = -0.13807 * sk * Sq(R) - sqrt2 * sk * R * w / 3 - sk * (Sq(w) / 2 - wallTerm6);
      M[7][j] = -0.0286 * mu * sk * Sq(R) - 0.13807 * mu * sk * R * w;
      // Narrowed to 4 bytes, so this entry goes to the results file with 7 significant digits;
      // rows 0, 3 and 4 of N stay empty on the wall.
      N[1][j] = static_cast<double>(suite::Narrow(q * R));
      N[2][j] = kPi * gs * R / 2 + gs * w;
      N[5][j] = -0.2146 * Sq(R) * gw;
      N[6][j] = 0.13807 * sk * R;
      N[7][j] = -mu * sk * R * (sqrt2 / 3 + y / R - 1 - wallTerm7);
    }

    double Mt = 0, Nt = 0;
    // Totals sum rows 0 to 7 with empty entries as 0.
    for (int t = 0; t < kTotalRow; ++t) Mt += ValueOf(M[t][j]);
    for (int t = 0; t < kTotalRow; ++t) Nt += ValueOf(N[t][j]);
    M[kTotalRow][j] = Mt;
    N[kTotalRow][j] = Nt;

    const suite::EdgeStresses s = suite::PlainLiningEdgeStresses(Mt, Nt, m.d);
    f.S1[j] = s.inner;
    f.S2[j] = s.outer;

    // NegM starts at 0, so only negative totals register; the strict < keeps the first section of
    // a tie, and negSection stays -1 when none is negative.
    if (Mt < 0 && Mt < f.NegM) {
      f.NegM = suite::Narrow(Mt);
      f.NegN = suite::Narrow(Nt);
      f.negSection = j;
    }
  }
  return f;
}

// ---- Reinforcement design -----------------------------------------------------

SectionSteel DesignLiningSection(float M, float N, float h, float fc) {
  suite::EccentricCompressionParams p;
  // A 1 m strip width expressed in cm, matching h in cm.
  p.b = 100;
  p.a = p.aComp = CoverA;
  p.minSteelRatio = MinSteelRatio;
  const suite::FlexuralMaterial mat{.fc = fc, .fy = suite::fy, .fyc = suite::fyc, .XiB = suite::XiBFloat};
  // K = 1.2 of reinforced concrete, on forces already 1.2 times the
  // characteristic ones.
  const suite::EccentricSteel s = suite::DesignEccentricCompressionSteel(M, N, h, 1.2, mat, p);
  SectionSteel out;
  out.designed = true;
  out.e0 = suite::Narrow(s.e0);
  out.e = suite::Narrow(s.e);
  out.e2 = suite::Narrow(s.eComp);
  out.x = suite::Narrow(s.x);
  out.As = suite::Narrow(s.As);
  out.AsC = suite::Narrow(s.AsComp);
  out.rho = suite::Narrow(s.rho);
  out.rhoC = suite::Narrow(s.rhoComp);
  out.xSteps = s.passes;
  out.smallZone = s.smallZone;
  return out;
}

void DesignLining(LiningCalculation& calc, float d, float fc) {
  const LiningTables& t = calc.tables;
  // Design forces, N.mm and N: 1.2 times the characteristic totals, the crown
  // moment with its sign, the rest as magnitudes.
  for (int c = 1; c <= kCases; ++c) {
    const float crownM = suite::Narrow(ValueOf(t.MomentTable[c][kTotalRow][0]));
    const float crownN = suite::Narrow(ValueOf(t.AxialTable[c][kTotalRow][0]));
    // Multiplying kN.m by 1.2 and by 1e6 gives N.mm, for example 50 kN.m becomes 6.0e7 N.mm; the
    // value is narrowed to 4 bytes first, as stored.
    calc.CrownM[c] = suite::Narrow(static_cast<double>(crownM) * 1.2 * 1000000);
    calc.CrownN[c] = suite::Narrow(std::fabs(static_cast<double>(crownN)) * 1.2 * 1000);
  }
  for (int c = 1; c <= kCases; ++c) {
    calc.NegM[c] = suite::Narrow(std::fabs(static_cast<double>(calc.forces[c].NegM)) * 1.2 * 1000000);
    calc.NegN[c] = suite::Narrow(std::fabs(static_cast<double>(calc.forces[c].NegN)) * 1.2 * 1000);
  }

  calc.dCm = suite::SectionDepth(d);
  // Effective depth is the thickness less the cover, for example 50 - 4 = 46 cm.
  calc.h0Cm = suite::Narrow(static_cast<double>(calc.dCm) - CoverA);
  for (int c = 1; c <= kCases; ++c)
    calc.CrownSteel[c] = DesignLiningSection(calc.CrownM[c], calc.CrownN[c], calc.dCm, fc);
  // A case whose total moment is nowhere negative has no second section to
  // design (its e0 would be 0/0).
  for (int c = 1; c <= kCases; ++c)
    if (calc.forces[c].negSection >= 0)
      calc.NegSteel[c] = DesignLiningSection(calc.NegM[c], calc.NegN[c], calc.dCm, fc);
}

// ---- The whole calculation ----------------------------------------------------

LiningCalculation ComputeLining(const Module1& m) {
  // Checked before any geometry, so a kEff left unchanged by PrepareInputs for negative k never
  // reaches the force method.
  if (m.k < 0)
    throw suite::CalcFault(suite::FaultKind::BeyondTable,
                           suite::msg::NotNegative("围岩抗力系数 k", "不计围岩抗力时填 0"));

  LiningCalculation calc;
  calc.allowables = ComputeAllowables(m);
  calc.geometry = ComputeGeometry(m);

  LiningTables& t = calc.tables;
  t.MinSteelRatio = MinSteelRatio;
  t.AllowCompStress = calc.allowables.AllowCompStress;
  for (int c = 1; c <= kCases; ++c) {
    // Each case's section forces use that same case's stored redundants and the shared geometry.
    const CaseRedundants& x = calc.redundants[c] = ArchLiningForceMethod(m, calc.geometry, c);
    const CaseSectionForces& f = calc.forces[c] = LiningSectionForces(m, calc.geometry, x);
    t.X1[c] = x.X1;
    t.X2[c] = x.X2;
    t.ResistanceIntensity[c] = x.sigmaK;
    t.MomentTable[c] = f.M;
    t.AxialTable[c] = f.N;
    t.EdgeStress1[c] = f.S1;
    t.EdgeStress2[c] = f.S2;
  }

  // Runs after all four cases, since it reads each case's total row and NegM.
  DesignLining(calc, m.d, m.fc);
  return calc;
}

void StoreLiningCalculation(Module1& m, const LiningCalculation& calc) {
  m.Es = suite::Es;
  m.MinSteelRatio = MinSteelRatio;
  m.AllowTensStress = calc.allowables.AllowTensStress;
  m.AllowCompStress = calc.allowables.AllowCompStress;
  m.tables = calc.tables;
  m.CrownM = calc.CrownM;
  m.CrownN = calc.CrownN;
  m.NegM = calc.NegM;
  m.NegN = calc.NegN;
  m.CrownSteel = calc.CrownSteel;
  m.NegSteel = calc.NegSteel;
  // From here d and H hold the thickness and h0 in cm, not the metre inputs.
  m.d = calc.dCm;
  m.H = calc.h0Cm;
}

}  // namespace pemdrak
