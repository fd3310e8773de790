#include "tavolen_calc.h"

#include <cmath>

#include "calc/cracking.h"
#include "core/fault.h"
#include "core/numtext.h"

namespace tavolen {
namespace {

using suite::Narrow;
using suite::RoundN;

constexpr double kPi = 3.14159;

// Int(v + 0.5)/1000: a stress in kN/m2 rounded half up to a whole number,
// then in MPa.
double WholeKiloPascalsInMPa(double v) { return std::floor(v + 0.5) / 1000; }

double Pow(double x, int n) { return std::pow(x, n); }

// One area part of the U section: area, depth of its centroid below the top,
// own moment of inertia.
struct Part {
  double A, y, I;
};

// Unit weights and crowd load of one load level.
struct LevelLoads {
  double gamma;     // concrete, kN/m3
  double gammaTop;  // concrete in the top-beam terms of M0
  double p;         // crowd, kN/m2
  double gammaW;    // water, kN/m3
};
constexpr LevelLoads kCharacteristic{.gamma = 25, .gammaTop = 25, .p = 3, .gammaW = 10};
constexpr LevelLoads kDesignLoads{.gamma = 26.25, .gammaTop = 1.05 * 25, .p = 3.3, .gammaW = 11};

// The per-metre loads of one level, by water depth case.
struct LoadArrays {
  PerCase Module1::*shell;
  PerCase Module1::*bar;
  PerCase Module1::*walkway;
  PerCase Module1::*crowd;
  PerCase Module1::*water;
  PerCase Module1::*total;
};
constexpr LoadArrays kCharacteristicLoads{.shell = &Module1::ShellLoadK,
                                          .bar = &Module1::BarLoadK,
                                          .walkway = &Module1::WalkwayLoadK,
                                          .crowd = &Module1::CrowdLoadK,
                                          .water = &Module1::WaterLoadK,
                                          .total = &Module1::TotalLoadK};
constexpr LoadArrays kDesignLoadArrays{.shell = &Module1::ShellLoadD,
                                       .bar = &Module1::BarLoadD,
                                       .walkway = &Module1::WalkwayLoadD,
                                       .crowd = &Module1::CrowdLoadD,
                                       .water = &Module1::WaterLoadD,
                                       .total = &Module1::TotalLoadD};

// Shell, cross-bars spread over their spacing (a bar of length 2*R0 every L1
// m), both walkway slabs, crowd on both sides, water in the trough; and
// their sum.
void StoreLoads(Module1& m, int k, const LevelLoads& u, const LoadArrays& to, double sumA, double Hr) {
  const double R0 = m.R0, t = m.t, a = m.a, L1 = m.L1;
  const double hb = m.BarHeight, bb = m.BarWidth, bw = m.WalkwayWidth, tw = m.WalkwayThickness;
  float& shell = (m.*to.shell)[k];
  float& bar = (m.*to.bar)[k];
  float& walkway = (m.*to.walkway)[k];
  float& crowd = (m.*to.crowd)[k];
  float& water = (m.*to.water)[k];
  shell = Narrow(u.gamma * sumA);
  suite::RequireDivisor(L1);  // bars at no spacing: 0/0 for a bar of no section
  bar = Narrow(u.gamma * hb * bb * 2 * R0 / L1);
  walkway = Narrow(u.gamma * bw * tw * 2);
  crowd = Narrow(u.p * (bw + t + a) * 2);
  water = Narrow(u.gammaW * (kPi * R0 * R0 / 2 + 2 * Hr * R0));
  (m.*to.total)[k] = Narrow(static_cast<double>(shell) + bar + walkway + crowd + water);
}

void SetMeanRadius(Module1& m) { m.Rm = Narrow(static_cast<double>(m.R0) + static_cast<double>(m.t) / 2); }

LongitudinalTrace Longitudinal(Module1& m) {
  LongitudinalTrace tr;
  // The inner radius is half the span of the cross-bars, which every bar
  // moment after this step divides by (2 bw / 2 R0). A shell without one is
  // that zero divisor, named before the section's centroid, which would then
  // lie beyond the mean radius, fails a square root first.
  suite::RequireDivisor(m.R0);
  SetMeanRadius(m);
  m.fy = suite::fy;
  m.fyc = suite::fyc;
  m.XiB = suite::XiBFloat;
  m.Es = suite::Es;
  m.MinSteelRatio = static_cast<float>(MinSteelRatio);

  const double R0 = m.R0, t = m.t, f = m.f, t0 = m.t0, d0 = m.d0, S0 = m.S0;
  const double a = m.a, b = m.b, c = m.c;
  const double R = R0 + t;
  // The shell between the springing and the bottom is the outer half disc
  // less the inner one.
  const Part parts[7] = {
      {2 * a * b, b / 2, a * Pow(b, 3) / 6},                            // two top beams
      {a * c, b + c / 3, a * Pow(c, 3) / 18},                           // two chamfers
      {2 * t * f, f / 2, t * Pow(f, 3) / 6},                            // two straight walls
      {kPi * R * R / 2, f + 0.424 * R, 0.00687 * Pow(2 * R, 4)},        // outer half disc
      {-kPi * R0 * R0 / 2, f + 0.424 * R0, -0.00687 * Pow(2 * R0, 4)},  // inner half disc
      {d0 * t0, f + R + t0 / 2, d0 * Pow(t0, 3) / 12},                  // bottom thickening
      {S0 * t0, f + R, S0 * Pow(t0, 3) / 18},                           // its sloping ends
  };
  double sumA = 0, sumAy = 0;
  for (const Part& p : parts) {
    sumA += p.A;
    sumAy += p.A * p.y;
  }
  tr.sumA = sumA;
  suite::RequireDivisor(sumA);  // a section without area: its first moment is 0 too
  m.CentroidDepth = Narrow(sumAy / sumA);
  const double y1 = m.CentroidDepth;
  const double H = f + R0 + t + t0;
  tr.y2 = H - y1;
  m.CentreToCentroid = Narrow(y1 - f);

  double inertia = 0;
  for (const Part& p : parts) inertia += p.I;
  for (const Part& p : parts) inertia += p.A * (y1 - p.y) * (y1 - p.y);
  tr.inertia = inertia;
  m.SectionInertia = Narrow(RoundN(inertia, 3));

  m.CentroidSine = Narrow(static_cast<double>(m.CentreToCentroid) / m.Rm);
  const double s = m.CentroidSine, Rm = m.Rm;
  tr.phi0 = 1.5708 - std::atan(s / std::sqrt(1 - s * s));
  const double phi0 = tr.phi0, y2 = tr.y2;
  m.SectionFirstMoment =
      Narrow(2 * t * Rm * Rm * (std::sin(phi0) - phi0 * s) + d0 * t0 * (y2 - t0 / 2) + S0 * t0 * (y2 - t0));

  const double L0 = m.L0, Ln = m.Ln;
  const double I = m.SectionInertia, S = m.SectionFirstMoment;
  for (int k : {kCheckDepth, kDesignDepth}) {
    m.WaterDepthCase = static_cast<float>(k);
    const double Hk = k == kCheckDepth ? m.CheckDepth : m.DesignDepth;
    m.DepthAboveCentre = Narrow(Hk - R0);
    const double Hr = m.DepthAboveCentre;

    StoreLoads(m, k, kCharacteristic, kCharacteristicLoads, sumA, Hr);
    const double qk = m.TotalLoadK[k];
    m.MomentK[k] = Narrow(RoundN(qk * L0 * L0 / 8, 2));
    m.BottomStress[k] = Narrow(WholeKiloPascalsInMPa(m.MomentK[k] * y2 / I / 1.35));

    StoreLoads(m, k, kDesignLoads, kDesignLoadArrays, sumA, Hr);
    const double qd = m.TotalLoadD[k];
    m.MomentD[k] = Narrow(RoundN(qd * L0 * L0 / 8, 2));

    // The support shear qk*Ln/2 over the two walls (0/0 for walls without
    // thickness over no span).
    suite::RequireDivisor(4 * t * I);
    m.PrincipalTension[k] = Narrow(WholeKiloPascalsInMPa(Ln * qk * S / (4 * t * I)));
    // The tension below the centroid axis is cut to a whole newton.
    m.TensionForce[k] = Narrow(std::floor(S * m.MomentD[k] / I * 1000));
    const double K = k == kCheckDepth ? m.KCheck : m.KDesign;
    m.TensionSteel[k] = Narrow(RoundN(K * m.TensionForce[k] / m.fy, 1));
  }
  m.TensileLimit = Narrow(suite::ConcreteTensileStressLimit(m.ftk));
  m.WaterDepthCase = 3;
  return tr;
}

// Walkway strip load per bar and cross-bar weight per metre of bar.
struct BarLoads {
  double pw, gb;
};
BarLoads CrossBarLoads(const Module1& m, Level level) {
  const double tw = m.WalkwayThickness, L1 = m.L1, bb = m.BarWidth, hb = m.BarHeight;
  if (level == Level::Characteristic) return {(tw * 25 + 3) * L1, bb * hb * 25};
  return {(tw * 26.25 + 3.3) * L1, bb * hb * 1.05 * 25};
}

// Fixed-end moment of a cross-bar of span 2*R0 under its own weight and the
// walkway strip load on a length bw at each end.
double BarFixedEndMoment(const Module1& m, const BarLoads& l) {
  const double bw = m.WalkwayWidth, R0 = m.R0;
  return bw * bw * l.pw * (3 - 2 * bw / (2 * R0)) / 6 + (2 * R0) * (2 * R0) * l.gb / 12;
}

// Top-beam shears of one level under the total load q per metre.
void TopBeamShears(const Module1& m, double e, double q, LevelTrace& lt) {
  const double t = m.t, f = m.f, a = m.a;
  const double y1 = m.CentroidDepth, I = m.SectionInertia;
  lt.Q1 = (e * e * y1 / 2 - Pow(e, 3) / 6) * q * (a + t) / I;
  lt.Q2 = ((e * y1 - e * e / 2) * (a + t) * (f - e) + (f * f / 2 - e * f + e * e / 2) * t * y1 -
           (Pow(e, 3) / 3 + Pow(f, 3) / 6 - e * e * f / 2) * t) *
          q / I;
  lt.Q = lt.Q2 + lt.Q1;
}

// P: the shears of both levels and the force on each wall top, half the
// walkway, cross-bar and crowd loads with the top beam's weight.
void WallTopForces(Module1& m, int k, CaseTrace& ct) {
  const double a = m.a, b = m.b, c = m.c;
  TopBeamShears(m, ct.e, m.TotalLoadK[k], ct.K);
  m.WallTopForceK[k] = Narrow((static_cast<double>(m.WalkwayLoadK[k]) + m.BarLoadK[k] + m.CrowdLoadK[k]) / 2 +
                              (a * c / 2 + a * b) * 25);
  TopBeamShears(m, ct.e, m.TotalLoadD[k], ct.D);
  m.WallTopForceD[k] = Narrow((static_cast<double>(m.WalkwayLoadD[k]) + m.BarLoadD[k] + m.CrowdLoadD[k]) / 2 +
                              (a * c / 2 + a * b) * 26.25);
}

// Top moment: the top beam's chamfer and straight part with the crowd on
// it, and the cross-bar's end moment and end shear spread over the bar
// spacing.
float TopMoment(const Module1& m, const LevelLoads& u, const BarLoads& l, LevelTrace& lt) {
  const double R0 = m.R0, t = m.t, a = m.a, b = m.b, c = m.c;
  const double L1 = m.L1, bw = m.WalkwayWidth;
  lt.MT = -((a / 3 + t / 2) * (a * c) / 2 + (a + t) * (a * b) / 2) * u.gammaTop - (a + t) * (a * u.p) / 2;
  lt.MB = bw * bw * l.pw * (3 - 2 * bw / (2 * R0)) / L1 / 6 + (2 * R0) * (2 * R0) * l.gb / L1 / 12 +
          (l.gb * R0 + bw * l.pw) * t / L1 / 2;
  return Narrow(RoundN(lt.MT + lt.MB, 3));
}

// M0 of both levels, and the cross-bar's characteristic end moment.
void TopMoments(Module1& m, int k, CaseTrace& ct) {
  const BarLoads barK = CrossBarLoads(m, Level::Characteristic);
  m.TopMomentK[k] = TopMoment(m, kCharacteristic, barK, ct.K);
  m.BarEndMomentK = Narrow(RoundN(BarFixedEndMoment(m, barK), 3));
  m.TopMomentD[k] = TopMoment(m, kDesignLoads, CrossBarLoads(m, Level::Design), ct.D);
}

// The redundant X of one level from its load terms D1..D5 over delta11.
double Redundant(const Module1& m, const CaseTrace& ct, const LevelLoads& u, double P, double M0, double q,
                 LevelTrace& lt) {
  const double t = m.t, a = m.a;
  const double Rm = m.Rm, I = m.SectionInertia, s = m.CentroidSine;
  const double psi = ct.psi;
  lt.D[1] = -Pow(Rm, 3) * P * (0.571 * psi + 0.5);
  lt.D[2] = Rm * Rm * M0 * (0.5 * psi * psi + 1.57 * psi + 1);
  lt.D[3] = -u.gamma * t * Pow(Rm, 4) * (0.571 * psi * psi + 0.929 * psi + 0.393);
  lt.D[4] = -u.gammaW * (ct.w1 + ct.w2);
  lt.D[5] = Pow(Rm, 6) * t * q * (0.214 * psi - 0.294 * psi * s + 0.197 - 0.265 * s) / I +
            Pow(Rm, 3) * lt.Q * (0.571 * psi + 0.5) + Rm * Rm * a * lt.Q1 * (0.5 * psi * psi + 1.57 * psi + 1) / 2;
  lt.Delta1P = lt.D[1] + lt.D[2] + lt.D[3] + lt.D[4] + lt.D[5];
  return RoundN(-lt.Delta1P / ct.delta11, 3);
}

// X of both levels: delta11, the water terms w1 and w2, then the redundant.
void CrossBarForces(Module1& m, int k, CaseTrace& ct) {
  const double R0 = m.R0, h = m.h, Rm = m.Rm, Hr = m.DepthAboveCentre;
  const double psi = ct.psi;
  ct.delta11 = Pow(Rm, 3) * (0.333 * Pow(psi, 3) + 1.571 * psi * psi + 2 * psi + 0.785);
  ct.w1 = 0.033 * Pow(h, 5) - 0.125 * Pow(h, 4) * (h - Hr) + 0.167 * Pow(h, 3) * Pow(h - Hr, 2) -
          0.083 * h * h * Pow(h - Hr, 3);
  ct.w2 = Rm * Rm * (R0 * R0 * (0.197 * Rm + 0.215 * h) + (0.57 * h + 0.5 * Rm) * Hr * R0) +
          Rm * (Pow(Hr, 3) * (0.262 * h + 0.167 * Rm) + Hr * Hr * Rm * (0.393 * Rm + 0.5 * h));
  m.CrossBarForceK[k] =
      Narrow(Redundant(m, ct, kCharacteristic, m.WallTopForceK[k], m.TopMomentK[k], m.TotalLoadK[k], ct.K));
  m.CrossBarForceD[k] = Redundant(m, ct, kDesignLoads, m.WallTopForceD[k], m.TopMomentD[k], m.TotalLoadD[k], ct.D);
}

// One level's forces at the wall top and its redundant, and the grids its
// section forces go to.
struct LevelForces {
  const LevelLoads& u;
  double P;
  float M0;
  double X;
  double q;
  const LevelTrace& lt;
  ForceGrid& moments;
  ForceGrid& axial;
};

// The moment and axial-force rows of one level at grid section j: a row per
// load, then their sum as stored.
void SectionForces(const Module1& m, int k, int j, double psi, const LevelForces& l) {
  const double R0 = m.R0, t = m.t, h = m.h, a = m.a;
  const double Rm = m.Rm, I = m.SectionInertia, s = m.CentroidSine, Hr = m.DepthAboveCentre;
  const double phi = j * 47.12385 / 180;
  const double sn = std::sin(phi), cs = std::cos(phi);
  const double P = l.P, X = l.X, q = l.q, Q = l.lt.Q, Q1 = l.lt.Q1, gamma = l.u.gamma, gw = l.u.gammaW;
  auto store = [](double v) { return Narrow(RoundN(v, 3)); };

  auto row = [&](int i) -> float& { return l.moments.at(k, i, j); };
  row(1) = store(-P * Rm * (1 - cs));
  row(2) = l.M0;
  row(3) = store(-gamma * t * Rm * Rm * (psi * (1 - cs) + sn - phi * cs));
  row(4) = store(-gw * ((Hr * Hr * Rm / 2 + R0 * R0 * Rm / 2) * sn - (R0 * R0 * Rm / 2) * phi * cs -
                        Rm * R0 * Hr * cs + 0.167 * Pow(Hr, 3) + Rm * R0 * Hr));
  row(5) = store(Rm * Q * (1 - cs) + a * Q1 / 2 +
                 Pow(Rm, 4) * t * q * (sn - phi * cs + s * (phi * phi - 3.14159 * phi + 2 * cs + 3.14159 * sn - 2)) /
                     (2 * I));
  row(6) = store((Rm * sn + h) * X);
  // The sum of the rows as stored, already rounded.
  row(7) = store(static_cast<double>(row(2)) + row(1) + row(3) + row(4) + row(5) + row(6));

  auto arow = [&](int i) -> float& { return l.axial.at(k, i, j); };
  arow(1) = store(P * cs);
  arow(2) = store(gamma * t * Rm * (psi + phi) * cs);
  arow(3) = store(gw * (R0 * R0 * phi * cs / 2 - (R0 * R0 + Hr * Hr) * sn / 2 - Hr * R0 * (1 - cs)));
  arow(4) = store(-q * t * Pow(Rm, 3) * (phi * cs + (1 - 3.14159 * s) * sn - 2 * s * (cs - 1)) / (2 * I) - Q * cs);
  arow(5) = store(X * sn);
  arow(6) = store(static_cast<double>(arow(2)) + arow(1) + arow(3) + arow(4) + arow(5));
}

// The four grids of case k, section by section, characteristic then design.
void SectionGrids(Module1& m, int k, const CaseTrace& ct) {
  const LevelForces characteristic{.u = kCharacteristic,
                                   .P = m.WallTopForceK[k],
                                   .M0 = m.TopMomentK[k],
                                   .X = m.CrossBarForceK[k],
                                   .q = m.TotalLoadK[k],
                                   .lt = ct.K,
                                   .moments = m.MomentGridK,
                                   .axial = m.AxialGridK};
  const LevelForces design{.u = kDesignLoads,
                           .P = m.WallTopForceD[k],
                           .M0 = m.TopMomentD[k],
                           .X = m.CrossBarForceD[k],
                           .q = m.TotalLoadD[k],
                           .lt = ct.D,
                           .moments = m.MomentGridD,
                           .axial = m.AxialGridD};
  for (int j = 0; j < kSections; ++j) {
    SectionForces(m, k, j, ct.psi, characteristic);
    SectionForces(m, k, j, ct.psi, design);
  }
}

// The cross-bar's design end moment and its axial forces at the check depth.
void BarForces(Module1& m) {
  const double L1 = m.L1;
  m.BarEndMomentD = Narrow(RoundN(BarFixedEndMoment(m, CrossBarLoads(m, Level::Design)), 3));
  m.BarAxialForceD = Narrow(RoundN(L1 * m.CrossBarForceD[kCheckDepth], 3));
  m.BarAxialForceK = Narrow(RoundN(L1 * m.CrossBarForceK[kCheckDepth], 3));
}

void Transverse(Module1& m, TransverseTrace& tr) {
  for (int k : {kCheckDepth, kDesignDepth}) {
    CaseTrace& ct = tr.cases[k];
    m.WaterDepthCase = static_cast<float>(k);
    const double H = k == kCheckDepth ? m.CheckDepth : m.DesignDepth;
    m.DepthAboveCentre = Narrow(H - static_cast<double>(m.R0));
    ct.psi = static_cast<double>(m.h) / m.Rm;
    ct.e = 0.5 * m.c + m.b;
    WallTopForces(m, k, ct);
    TopMoments(m, k, ct);
    CrossBarForces(m, k, ct);
    SectionGrids(m, k, ct);
  }
  m.WaterDepthCase = 3;
  BarForces(m);
}

}  // namespace

void PrepareCompute(Module1& m) {
  suite::RunCheckedOn(m, [](Module1& r) {
    r.KDesignCopy = r.KDesign;
    SetMeanRadius(r);
  });
}

bool ReadyToCompute(const Module1& m) { return m.ConcreteGrade != 0; }

LongitudinalTrace UShellLongitudinalBeam(Module1& m) { return suite::RunCheckedOn(m, Longitudinal); }

TransverseTrace UShellTransverseForceMethod(Module1& m) {
  return suite::RunCheckedOn(m, [](Module1& r) {
    TransverseTrace tr;
    Transverse(r, tr);
    return tr;
  });
}

}  // namespace tavolen
