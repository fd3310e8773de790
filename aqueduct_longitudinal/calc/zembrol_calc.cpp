#include "zembrol_calc.h"

#include <algorithm>

#include "calc/cracking.h"
#include "calc/flexural.h"
#include "calc/grades.h"
#include "core/fault.h"

namespace zembrol {
namespace {

constexpr double kConcreteWeight = 25;  // kN/m3
constexpr double kWaterWeight = 10;     // kN/m3
constexpr double kPi = 3.14159;

void Moments(Module1& m) {
  const double H = m.H, B = m.B, t1 = m.t1, t2 = m.t2, t3 = m.t3, c = m.c;
  const double Lc = m.Lc, t4 = m.t4, L = m.L;
  // Floor over the full width, both walls, both walkway slabs, both haunches.
  const double g = kConcreteWeight * ((2 * t1 + B) * t2 + (t3 + t1) * H + 2 * Lc * t4 + c * c);
  // Crowd on both walkways, each t3 + Lc wide.
  const double p = 2 * (t3 + Lc) * m.q;
  // The cross-bars of one span spread over the span; divides by L even when
  // there are none.
  suite::RequireDivisor(L);
  const double r = kConcreteWeight * m.nb * m.bb * m.hb * B / L;
  const double depth[2] = {H, static_cast<double>(m.h)};
  for (int i : {kFullTrough, kDesignDepth}) {
    // Water 10 kN/m3, with the partial factor 1.1 in the design load.
    m.qk[i] = suite::Narrow(g + kWaterWeight * depth[i] * B + p + r);
    m.qd[i] = suite::Narrow(1.05 * g + 11 * depth[i] * B + 1.1 * p + 1.05 * r);
    m.Mk[i] = suite::Narrow(static_cast<double>(m.qk[i]) * L * L / 8);
    m.M[i] = suite::Narrow(static_cast<double>(m.qd[i]) * L * L / 8);
  }
}

void Design(Module1& m) {
  m.fy = suite::fy;
  m.fyc = suite::fyc;
  m.XiB = suite::XiBFloat;
  m.Es = suite::Es;
  // The whole trough as one rectangle: the two walls wide, wall plus floor
  // high, whatever shape the crack checks take.
  suite::FlexuralParams p;
  p.b = 100 * (static_cast<double>(m.t3) + m.t1);
  p.a = m.a;
  p.aComp = CoverA;
  p.startDepth = suite::StartDepth::FullHeight;
  p.roundDepth = false;
  p.smallZoneArm = suite::SmallZoneArm::CompressionCover;
  p.minSteelRatio = MinSteelRatio;
  p.minimumArea = suite::MinimumAreaForm::Unrounded;
  const suite::FlexuralMaterial mat{.fc = m.fc, .fy = m.fy, .fyc = m.fyc, .XiB = m.XiB};
  const double h0 = suite::EffectiveDepth(static_cast<double>(m.t2) + m.H, m.a);
  for (int i : {kFullTrough, kDesignDepth}) {
    const double K = i == kFullTrough ? m.Kacc : m.Kbas;
    const suite::FlexuralSteel steel = suite::DesignFlexuralSteel(m.M[i], K, h0, 0, mat, p);
    const suite::MinimumSteel least = suite::ApplyMinimumSteel(steel.As, h0, p);
    m.AsC[i] = suite::Narrow(steel.AsComp);
    m.x[i] = suite::Narrow(steel.x);
    m.As[i] = suite::Narrow(least.As);
    m.ratio[i] = suite::Narrow(least.ratio);
  }
}

}  // namespace

bool ReadyToCompute(const Module1& m) {
  return m.ConcreteGrade != 0 && m.Kbas != 0 && m.Kacc != 0 && m.SectionKind != 0;
}

void SimpleSpanTroughMoments(Module1& m) { Moments(m); }

void ComputeSpan(Module1& m) {
  Moments(m);
  Design(m);
}

suite::BeamSection TroughBeamSection(const Module1& m) {
  const double H = m.H, B = m.B, t1 = m.t1, t2 = m.t2, t3 = m.t3;
  suite::BeamSection s;
  s.h = 100 * (t2 + H);
  s.h0 = s.h - m.a;
  s.b = 100 * (t3 + t1);
  s.bf = 100 * (2 * t1 + B);
  s.hf = 100 * t2;
  return s;
}

void CheckBeamCracking(Module1& r, suite::BeamShape shape, int i) {
  const double d = r.d[i], n = r.n[i], a = r.a, Mk = r.Mk[i];
  const double alphaE = static_cast<double>(r.Es) / r.Ec;
  r.Asb[i] = suite::Narrow(kPi * d * d * n / 4);
  const double Asb = r.Asb[i];

  const suite::BeamSection s = TroughBeamSection(r);
  const auto props = suite::TransformedSectionProperties(shape, s, alphaE * Asb);
  // The height the program holds is a 4-byte value; the cap above 300 cm
  // is tested on it.
  const float h = suite::SectionDepth(static_cast<double>(r.t2) + r.H);
  const double gammaM = suite::PlasticityCoefficient(shape, h);
  r.sigmaCt[i] = suite::Narrow(Mk * 100000 / gammaM / props.W0 / 100);
  r.sigmaLimit = suite::ConcreteTensileStressLimit(r.ftk);

  // The outermost bars lie 5 cm above the bottom face whatever a is.
  r.cb = suite::Narrow(5 - d / 2);
  const double Ate = 2 * a * (shape == suite::BeamShape::InvertedT ? s.bf : s.b);
  const double rhoTe = std::max(Asb / Ate, 0.03);
  // Lever arm 0.87*h0 with h0 in mm.
  const double h0mm = suite::EffectiveDepth(static_cast<double>(r.t2) + r.H, a, suite::SectionUnit::Millimetre);
  suite::RequirePositiveDepth(h0mm);
  r.sigmaSk[i] = suite::Narrow(Mk / 0.87 / h0mm / Asb * 10000);
  const double sigmaSk = r.sigmaSk[i], cb = r.cb;
  r.w[i] = suite::Narrow(suite::MaxCrackWidth(2.1, sigmaSk, cb, d, rhoTe, r.Es));
}

std::vector<suite::CrackRow> CheckMidSpanCracking(Module1& m, suite::BeamShape shape,
                                                  const std::vector<suite::TypedBars>& bars) {
  for (int i : {kFullTrough, kDesignDepth}) {
    m.d[i] = static_cast<float>(bars.at(i).d);
    m.n[i] = static_cast<float>(bars.at(i).n);
  }
  for (int i : {kFullTrough, kDesignDepth}) CheckBeamCracking(m, shape, i);
  std::vector<suite::CrackRow> rows;
  for (int i : {kFullTrough, kDesignDepth}) rows.push_back({m.sigmaSk[i], m.sigmaCt[i], m.w[i], m.sigmaLimit, m.Mk[i]});
  return rows;
}

}  // namespace zembrol
