#include "morrick_calc.h"

#include <cmath>

#include "calc/earth.h"
#include "calc/grades.h"
#include "calc/vehicle.h"
#include "core/fault.h"
#include "core/messages.h"

namespace morrick {

using suite::Narrow;

bool ReadyToCompute(const Module1& m) { return !(m.ft == 0 || m.VehicleFlag == 0 || m.K == 0); }

// ---- Loads ----------------------------------------------------------------

// Without an internal head these are the cover-slab culvert's loads
// (quendal::CoverSlabCulvertForces), written apart because the two programs
// hold other values in 4 bytes and multiply in another order: here the
// vehicle load is 8-byte, the fill and self weight G is stored in 4 bytes
// before the vehicle is added, every load and earth pressure is an 8-byte
// sum stored in 4 bytes, and the floor load multiplies the walls' share
// d3*H/(2*d3 + B) by 50; there the vehicle load and the depths of the earth
// pressures are 4-byte, the design loads and every earth pressure 8-byte.
LoadResults BoxCulvertLoads(const LoadInputs& in) {
  const double B = in.B, H = in.H, d2 = in.d2, d3 = in.d3, Hd = in.Hd, g = in.gamma, Ks = in.Ks;
  const double H0 = in.H0;
  LoadResults r;
  const auto v = suite::VehicleFillPressure<double>(in.Hd, in.gamma, in.VehicleFlag);
  r.pk = v.qvk;
  r.pd = v.qv;
  r.hk = v.hvk;
  r.hd = v.hv;
  r.G = Narrow(Ks * g * Hd + 25.0 * d2);
  auto Ka = [&] { return r.Ka = suite::RankineActiveCoefficient(in.phi); };
  // Weight of both walls spread over the full width, per unit weight 25 kN/m3.
  suite::RequireDivisor(2.0 * d3 + B);
  const double walls = d3 * H / (2.0 * d3 + B);

  BoxLoads& k = r.k;
  BoxLoads& d = r.d;
  if (H0 <= 0) {
    k.qt = Narrow(r.pk + r.G);
    d.qt = Narrow(r.pd + (1.2 * Ks * g * Hd + 26.25 * d2));
    k.e1 = Narrow(Ka() * (r.hk + Hd + d2) * g);
    d.e1 = Narrow(Ka() * (r.hd + Hd + d2) * (1.2 * g));
    k.e2 = Narrow(Ka() * (H + r.hk + Hd + d2) * g);
    d.e2 = Narrow(Ka() * (H + r.hd + Hd + d2) * (1.2 * g));
    k.qb = Narrow(50.0 * walls + k.qt);
    d.qb = Narrow(52.5 * walls + d.qt);
  } else {
    // The internal water (factor 1.1) acts outward; earth and self weight
    // then act favourably (0.95).
    k.qt = Narrow(-10.0 * H0 + r.pk + r.G);
    d.qt = Narrow(-11.0 * H0 + r.pd + (0.95 * Ks * g * Hd + 23.75 * d2));
    k.e1 = Narrow(-10.0 * H0 + Ka() * (r.hk + Hd + d2) * g);
    d.e1 = Narrow(-11.0 * H0 + Ka() * (r.hd + Hd + d2) * (0.95 * g));
    k.e2 = Narrow(-10.0 * (H0 + H) + Ka() * (H + r.hk + Hd + d2) * g);
    d.e2 = Narrow(-11.0 * (H0 + H) + Ka() * (H + r.hd + Hd + d2) * (0.95 * g));
    k.qb = Narrow(-10.0 * (H0 + H) + 50.0 * walls + r.G + r.pk);
    d.qb = Narrow(-11.0 * (H0 + H) + 47.5 * walls + (0.95 * Ks * g * Hd + 23.75 * d2) + r.pd);
  }
  return r;
}

// ---- Frame ----------------------------------------------------------------

FrameMoments BoxFrameMomentDistribution(double a, double h, double d1, double d2, double d3,
                                        const BoxLoads& loads) {
  const double qt = loads.qt, qb = loads.qb, e1 = loads.e1, e2 = loads.e2;
  // A member without thickness has no stiffness to distribute by; the
  // distribution would go on with it and design the section to nothing. A
  // member without length (a = 0, h = 0) divides its stiffness by zero, and
  // its 0/0 shares would leave the wall without a zero-shear point.
  if (a == 0 || h == 0 || d1 == 0 || d2 == 0 || d3 == 0) throw suite::CalcFault(suite::FaultKind::DivisionByZero);
  FrameMoments f;
  // The slabs are half members from the joint to the axis (stiffness EI/a,
  // carry-over -1); the wall a full member A-B (4EI/h, carry-over 1/2).
  f.i1 = d1 * d1 * d1 / 12.0 / a;
  f.i2 = d2 * d2 * d2 / 12.0 / a;
  f.iw = 4.0 * d3 * d3 * d3 / 12.0 / h;
  f.mu1 = f.i1 / (f.i1 + f.iw);
  f.muwB = f.iw / (f.i1 + f.iw);
  f.mu2 = f.i2 / (f.i2 + f.iw);
  f.muwA = f.iw / (f.i2 + f.iw);

  const double a2 = a * a, h2 = h * h;
  f.FB = qb * a2 / 3.0;
  f.FD = qb * a2 / 6.0;
  f.FA = -qt * a2 / 3.0;
  f.FC = -qt * a2 / 6.0;
  f.FwB = -(e1 * h2 / 12.0 + (e2 - e1) * h2 / 20.0);
  f.FwA = e1 * h2 / 12.0 + (e2 - e1) * h2 / 30.0;

  f.MA = f.FA;
  f.MwA = f.FwA;
  f.MB = f.FB;
  f.MwB = f.FwB;
  f.Mo1 = f.FD;
  f.Mo2 = f.FC;
  double carriedToA = 0, carriedToB = 0;
  for (int i = 0; i < 7; ++i) {
    Balancing& s = f.balancings[i];
    const bool atA = i % 2 == 0;
    s.joint = atA ? 'A' : 'B';
    if (i == 0)
      s.U = f.FA + f.FwA;
    else if (i == 1)
      s.U = f.FB + f.FwB + carriedToB;
    else
      s.U = atA ? carriedToA : carriedToB;
    const double muSlab = atA ? f.mu2 : f.mu1, muWall = atA ? f.muwA : f.muwB;
    s.slabShare = muSlab * -s.U;
    s.wallShare = muWall * -s.U;
    (atA ? f.MA : f.MB) += s.slabShare;
    (atA ? f.MwA : f.MwB) += s.wallShare;
    if (i == 6) break;  // the last balancing is carried nowhere
    const double toOtherJoint = s.wallShare / 2.0;
    (atA ? f.Mo2 : f.Mo1) += -s.slabShare;
    (atA ? f.MwB : f.MwA) += toOtherJoint;
    (atA ? carriedToB : carriedToA) = toOtherJoint;
  }
  return f;
}

ZeroShear ZeroShearHeight(double h, double e1, double e2, double NBD, bool internalHead) {
  const double de = e2 - e1;
  if (de == 0) throw suite::CalcFault(suite::FaultKind::DivisionByZero);
  const double disc = e2 * e2 - 2.0 * NBD * de / h;
  if (!(disc >= 0)) throw suite::CalcFault(suite::msg::NoZero("墙内", "剪力"));
  const double root = std::sqrt(disc);
  const double minus = h * (e2 - root) / de, plus = h * (e2 + root) / de;
  auto inWall = [h](double y) { return y >= 0 && y <= h; };
  const double own = internalHead ? plus : minus, other = internalHead ? minus : plus;
  if (inWall(own)) return {own, ZeroShearRoot::Own};
  if (inWall(other)) return {other, ZeroShearRoot::Other};
  return own < 0 ? ZeroShear{0.0, ZeroShearRoot::Bottom} : ZeroShear{h, ZeroShearRoot::Top};
}

FrameForces BoxSectionForces(double a, double h, double d1, double d2, double d3, double c,
                             const BoxLoads& loads, bool internalHead) {
  FrameForces r;
  r.moments = BoxFrameMomentDistribution(a, h, d1, d2, d3, loads);
  const FrameMoments& m = r.moments;
  const double qt = loads.qt, qb = loads.qb, e1 = loads.e1, e2 = loads.e2;
  SectionForces& f = r.forces;
  f.MB = Narrow(m.MB);
  f.Mo1 = Narrow(m.Mo1);
  f.MA = Narrow(m.MA);
  f.Mo2 = Narrow(m.Mo2);

  f.NBA = Narrow(-qb * a);
  f.NBD = Narrow(e2 * h / 2.0 - (e2 - e1) * h / 6.0 - (m.MwB + m.MwA) / h);
  f.NAC = Narrow((e2 - e1) * h / 3.0 - e2 * h / 2.0 - (m.MwB + m.MwA) / h);
  f.NAB = Narrow(qt * a);

  const double s = d3 / 2.0 + c;
  f.M1 = Narrow(-static_cast<double>(f.MB) - s * f.NBA - qb * s * s / 2.0);
  f.M2 = Narrow(static_cast<double>(f.MA) + s * f.NAB - qt * s * s / 2.0);

  // Wall moment at height y above B.
  const double NBD = f.NBD;
  auto wall = [&](double y) {
    return m.MwB + NBD * y - e2 * y * y / 2.0 + (e2 - e1) * y * y * y / (6.0 * h);
  };
  f.M3 = Narrow(wall(h - d2 / 2.0 - c));
  f.M4 = Narrow(wall(d1 / 2.0 + c));
  r.zeroShear = ZeroShearHeight(h, e1, e2, NBD, internalHead);
  f.Mo3 = Narrow(wall(r.zeroShear.y0));
  return r;
}

Analysis ComputeLoadsAndForces(Module1& m) {
  Analysis r;
  r.loads = BoxCulvertLoads({.B = m.B,
                              .H = m.H,
                              .d2 = m.d2,
                              .d3 = m.d3,
                              .Hd = m.Hd,
                              .gamma = m.gamma,
                              .Ks = m.Ks,
                              .phi = m.phi,
                              .H0 = m.H0,
                              .VehicleFlag = m.VehicleFlag});
  m.loadsK = r.loads.k;
  m.loadsD = r.loads.d;
  r.a = Narrow((static_cast<double>(m.d3) + m.B) / 2.0);
  r.h = Narrow(m.d1 / 2.0 + m.H + m.d2 / 2.0);
  const bool head = m.H0 > 0;
  r.k = BoxSectionForces(r.a, r.h, m.d1, m.d2, m.d3, m.c, r.loads.k, head);
  m.forcesK = r.k.forces;
  r.d = BoxSectionForces(r.a, r.h, m.d1, m.d2, m.d3, m.c, r.loads.d, head);
  m.forcesD = r.d.forces;
  return r;
}

// ---- Section design -------------------------------------------------------

bool CompressionBranch(const BoxLoads& k) {
  return k.qb >= 0 && k.qt >= 0 && k.e1 >= 0 && k.e2 >= 0;
}

std::array<suite::EccentricSteel, kSections + 1> DesignSections(Module1& m) {
  m.B = 100;
  m.Es = suite::Es;
  const SectionForces& f = m.forcesD;
  struct Section {
    float M, N, t;
  };
  const double wallN = (std::fabs(static_cast<double>(f.NAB)) + std::fabs(f.NBA)) / 2.0;
  const Section sections[kSections + 1] = {
      {},
      {f.Mo2, f.NAC, m.d2},
      {f.M2, f.NAC, m.d2},
      {f.Mo1, f.NBD, m.d1},
      {f.M1, f.NBD, m.d1},
      {f.Mo3, 0, m.d3},  // N is the mean of the wall's two
      {f.M3, f.NAB, m.d3},
      {f.M4, f.NBA, m.d3},
  };
  const suite::FlexuralMaterial mat{.fc = m.fc, .fy = suite::fy, .fyc = suite::fyc, .XiB = suite::XiBFloat};
  const bool compression = CompressionBranch(m.loadsK);
  suite::EccentricCompressionParams cp;
  cp.a = cp.aComp = CoverA;
  cp.minSteelRatio = MinSteelRatio;
  suite::EccentricTensionParams tp;
  tp.a = tp.aComp = 10.0 * CoverA;
  tp.minSteelRatio = MinSteelRatio;

  std::array<suite::EccentricSteel, kSections + 1> designs{};
  for (int i = 1; i <= kSections; ++i) {
    const Section& s = sections[i];
    m.SectionMoment[i] = Narrow(1e6 * std::fabs(static_cast<double>(s.M)));
    m.SectionAxial[i] = Narrow(1000.0 * (i == 5 ? wallN : std::fabs(static_cast<double>(s.N))));
    m.SectionDepth[i] = suite::SectionDepth(s.t);
    const double M = m.SectionMoment[i], N = m.SectionAxial[i], h = m.SectionDepth[i];
    suite::EccentricSteel r = compression
                                  ? suite::DesignEccentricCompressionSteel(M, N, h, m.K, mat, cp)
                                  : suite::DesignEccentricTensionSteel(M, N, h, m.K, mat, tp);
    m.EffectiveDepth[i] = Narrow(r.h0);
    m.Ecc0[i] = Narrow(r.e0);
    m.EccS[i] = Narrow(r.e);
    m.EccS2[i] = Narrow(r.eComp);
    m.CompZoneX[i] = Narrow(r.x);
    m.SteelAs[i] = Narrow(r.As);
    m.SteelAsc[i] = Narrow(r.AsComp);
    m.SteelRatio[i] = Narrow(r.rho);
    m.SteelRatioC[i] = Narrow(r.rhoComp);
    designs[i] = r;
  }
  return designs;
}

void Compute(Module1& m) {
  ComputeLoadsAndForces(m);
  DesignSections(m);
}

double TableAxial(const Module1& m, double N) { return m.H0 > 0 ? -std::fabs(N) : std::fabs(N); }

// ---- Results forms --------------------------------------------------------

int GoverningHaunchSection(const Module1& m) {
  return std::fabs(m.forcesK.M4) > std::fabs(m.forcesK.M3) ? 7 : 6;
}

namespace {

// The two sections of a results form, their thickness and forces.
struct FormRows {
  int span, haunch;
  float t;
};

FormRows RowsOf(const Module1& m, ResultsForm form) {
  switch (form) {
    case ResultsForm::TopSlab:
      return {1, 2, m.d2};
    case ResultsForm::BottomSlab:
      return {3, 4, m.d1};
    case ResultsForm::SideWall:
      break;
  }
  return {5, GoverningHaunchSection(m), m.d3};
}

// Moment and axial force of a section from one set of section forces, with
// the signs they carry (the wall's span axial force is the mean magnitude).
struct RowForces {
  double M, N;
};
RowForces ForcesOf(const SectionForces& f, int section) {
  switch (section) {
    case 1: return {f.Mo2, f.NAC};
    case 2: return {f.M2, f.NAC};
    case 3: return {f.Mo1, f.NBD};
    case 4: return {f.M1, f.NBD};
    case 5: return {f.Mo3, (std::fabs(static_cast<double>(f.NAB)) + std::fabs(f.NBA)) / 2.0};
    case 6: return {f.M3, f.NAB};
    default: return {f.M4, f.NBA};
  }
}

}  // namespace

DesignTable DesignOf(const Module1& m, ResultsForm form) {
  const FormRows rows = RowsOf(m, form);
  auto column = [&](int i) {
    const RowForces f = ForcesOf(m.forcesD, i);
    SectionDesign c;
    c.M = f.M;
    c.N = TableAxial(m, f.N);
    c.As = m.SteelAs[i] / 100.0;
    c.AsComp = Narrow(m.SteelAsc[i] / 100.0);
    c.rho = m.SteelRatio[i];
    c.rhoComp = m.SteelRatioC[i];
    return c;
  };
  return {column(rows.span), column(rows.haunch)};
}

CrackCheck CheckCracks(Module1& m, ResultsForm form, const suite::TypedBars& bars1, const suite::TypedBars& bars2) {
  const FormRows rows = RowsOf(m, form);
  const suite::CrackMaterial mat{m.Es, m.Ec, m.ftk};
  const bool compression = CompressionBranch(m.loadsK);
  // The side wall's haunch row is kept at index 6 whichever haunch governs.
  const int store[2] = {rows.span, form == ResultsForm::SideWall ? 6 : rows.haunch};

  CrackCheck r;
  auto check = [&](int row, const suite::TypedBars& bars) {
    const int i = row == 0 ? rows.span : rows.haunch;
    const RowForces f = ForcesOf(m.forcesK, i);
    const int k = store[row];
    m.BarArea[k] = Narrow(suite::BarAreaMm2(bars.d, bars.n));
    suite::EccentricCrackRow in;
    in.h = 1000.0 * rows.t;
    in.Mk = f.M;
    in.Nk = f.N;
    in.As = m.BarArea[k];
    in.AsComp = m.SteelAsc[i];
    in.d = bars.d;
    in.arm = (m.SectionDepth[i] / 2.0 - CoverA) / 100.0;
    const suite::EccentricCracking c = compression
                                           ? suite::CheckEccentricCompressionCracking(in, mat)
                                           : suite::CheckEccentricTensionCracking(in, mat);
    m.Ecc0[k] = Narrow(c.e0);
    m.EccS[k] = Narrow(c.e);
    m.EdgeStress[k] = Narrow(c.sigmaCt);
    m.SteelStress[k] = Narrow(c.sigmaSk);
    m.CrackWidth[k] = Narrow(c.w);
    (row == 0 ? r.row1 : r.row2) = c;
    r.rows.push_back({.sigmaSk = m.SteelStress[k],
                      .sigmaCt = m.EdgeStress[k],
                      .w = m.CrackWidth[k],
                      .limit = c.limit,
                      .moment = f.M,
                      .axial = TableAxial(m, f.N)});
  };
  check(0, bars1);
  check(1, bars2);
  return r;
}

}  // namespace morrick
