#include <cmath>

#include "calc/beam_sections.h"
#include "calc/grades.h"
#include "core/fault.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "ostrel_calc.h"
#include "ostrel_detail.h"

namespace ostrel {

using suite::Narrow;

StripAnalysis FloorStripMoments(ostrelmain& m) {
  if (m.n >= kSections)
    throw suite::CalcFault(
        suite::FaultKind::BeyondTable,
        suite::msg::CountBeyondTable("闸孔数", suite::NumToText(m.n), "底板弯矩表", kSections - 1, "孔"));
  StripAnalysis a;
  const double B = m.B, B1 = m.B1, B2 = m.WallWidth, Bo = m.Bo, D = m.D, H = m.H, h1 = m.h1;
  const double N1 = m.ElementCount[kPier], Ws = m.SillUplift;
  // Sill-section pressures: sigma without water, sigmaW with.
  auto s = [&](ElementKind k) { return static_cast<double>(m.BasePressure[k][kSill]); };
  auto sw = [&](ElementKind k) { return static_cast<double>(m.BasePressureW[k][kSill]); };

  // Unbalanced shear: the loads of the webs and the slab in the sill section
  // less the base reaction over the width B; water stands on the clear width.
  const double webs = 2 * s(kWall) + N1 * s(kPier) + s(kSlab) - B * s(kWhole);
  const double websW = 2 * sw(kWall) + N1 * sw(kPier) + sw(kSlab) - B * sw(kWhole);
  float* Q = m.UnbalancedShear.data();
  Q[0] = Narrow(webs);
  Q[1] = Narrow(websW + (B - B1 * N1 - 2 * B2) * 10 * h1 - Ws * B);
  Q[2] = Narrow(websW - Ws * B);

  // The strip's cross-section: the slab B x D as the bottom flange, the side
  // walls and piers together as a web H high above it.
  a.webWidth = 2 * B2 + N1 * B1;
  suite::BeamSection tee;
  tee.h = tee.h0 = H + D;
  tee.b = a.webWidth;
  tee.bf = B;
  tee.hf = D;
  const suite::BeamSectionProperties gross =
      suite::TransformedSectionProperties(suite::BeamShape::InvertedT, tee, 0.0);
  a.yc = gross.yc;
  a.I = gross.Ic;
  // The slab's share of the shear: the shear-flow integral over its depth.
  const double yc = a.yc, below = yc - D;
  a.beta = B * (2 * yc * yc * yc / 3 - yc * yc * below + below * below * below / 3) / a.I / 2;
  const double beta = a.beta, sumB = a.webWidth;
  // Webs without width carry nothing: the slab takes all the shear and the
  // webs' share, (1 - beta) over no width, is 0/0.
  suite::RequireDivisor(sumB);

  // Strip load q (upward) and the point loads Pa of a pier and a side wall
  // (downward); 25 kN/m3 concrete, 10 kN/m3 water.
  const double water = 10 * h1;
  a.q[0] = s(kWhole) - 25 * D + beta * Q[0] / B;
  a.Pa[kPier][0] = s(kPier) - (1 - beta) * Q[0] * B1 / sumB;
  a.Pa[kWall][0] = s(kWall) - (1 - beta) * Q[0] * B2 / sumB;
  a.q[1] = sw(kWhole) - 25 * D - water + Ws + beta * Q[1] / B;
  a.Pa[kPier][1] = sw(kPier) - water * B1 - (1 - beta) * Q[1] * B1 / sumB;
  a.Pa[kWall][1] = sw(kWall) - water * B2 - (1 - beta) * Q[1] * B2 / sumB;
  a.q[2] = sw(kWhole) - 25 * D + Ws + beta * Q[2] / B;
  a.Pa[kPier][2] = sw(kPier) - (1 - beta) * Q[2] * B1 / sumB;
  a.Pa[kWall][2] = sw(kWall) - (1 - beta) * Q[2] * B2 / sumB;
  for (int c = 0; c < kSlabCases; ++c) {
    m.StripLoad[c] = Narrow(suite::RoundN(a.q[c], 2));
    for (ElementKind k : {kPier, kWall}) m.StripPointLoad[k][c] = Narrow(suite::RoundN(a.Pa[k][c], 1));
  }

  // The side wall passes its bottom moment into the strip, less the moment
  // of the water standing inside against it in case 1 (a working value of
  // 8 bytes, like the loads).
  a.WallEndMoment = {m.WallMomentK, m.WallMomentK - 10 * h1 * h1 * h1 / 6, m.WallMomentK};

  // M(x) = q x^2/2 + Mw - Pw (x - B2/2) - Pp * sum(x - pier centre), x from
  // the outer face of the side wall.
  for (int c = 0; c < kSlabCases; ++c) {
    const double q = m.StripLoad[c], Mw = a.WallEndMoment[c];
    const double Pw = m.StripPointLoad[kWall][c], Pp = m.StripPointLoad[kPier][c];
    const double x1 = 2 * B2 + Bo, x2 = Bo + B2 + B1 / 2, x3 = 1.5 * Bo + B1 + B2;
    const double x4 = 2 * Bo + 1.5 * B1 + B2, x5 = 2.5 * Bo + 2 * B1 + B2;
    const double Mk[kSections] = {
        Mw,
        x1 * x1 * q / 8 + Mw - (Bo + B2) * Pw / 2,
        x2 * x2 * q / 2 + Mw - ((B1 + B2) / 2 + Bo) * Pw,
        x3 * x3 * q / 2 + Mw - (1.5 * Bo + B1 + B2 / 2) * Pw - (Bo + B1) * Pp / 2,
        x4 * x4 * q / 2 + Mw - (2 * Bo + 1.5 * B1 + B2 / 2) * Pw - (Bo + B1) * Pp,
        x5 * x5 * q / 2 + Mw - (2.5 * Bo + 2 * B1 + B2 / 2) * Pw - 2 * (Bo + B1) * Pp,
    };
    for (int j = 0; j < kSections; ++j) {
      m.SlabMomentK[c][j] = Narrow(Mk[j]);
      m.SlabMomentD[c][j] = Narrow(1.2 * m.SlabMomentK[c][j]);
    }
  }

  // Extremes over the sections 0 to n, from a start of 0.
  m.SlabMkMax = m.SlabMkMin = m.SlabMdMax = m.SlabMdMin = 0;
  for (int c = 0; c < kSlabCases; ++c)
    for (int j = 0; j <= m.n; ++j) {
      const float k = m.SlabMomentK[c][j], d = m.SlabMomentD[c][j];
      if (k > m.SlabMkMax) m.SlabMkMax = k;
      if (k < m.SlabMkMin) m.SlabMkMin = k;
      if (d > m.SlabMdMax) m.SlabMdMax = d;
      if (d < m.SlabMdMin) m.SlabMdMin = d;
    }
  return a;
}

SlabDesign FloorSlabDesign(ostrelmain& m) {
  SlabDesign r;
  m.Es = suite::Es;
  m.MinSteelRatio = Narrow(MinSteelRatio);
  const float h0 = Narrow(suite::EffectiveDepth(m.D, CoverA));
  // The top layer takes the largest hogging moment as a magnitude.
  m.SlabMdMin = std::fabs(m.SlabMdMin);
  r.top = detail::DesignLayer(m, m.SlabMdMin, h0, detail::Member::FloorSlab);
  m.SlabTopAs = Narrow(r.top.minimum.As);
  m.SlabTopRatio = Narrow(r.top.minimum.ratio);
  r.bottom = detail::DesignLayer(m, m.SlabMdMax, h0, detail::Member::FloorSlab);
  m.SlabBottomAs = Narrow(r.bottom.minimum.As);
  m.SlabBottomRatio = Narrow(r.bottom.minimum.ratio);
  return r;
}

namespace {

suite::FlexureCracking CheckSection(const ostrelmain& m, float h, float Mk, const suite::TypedBars& bars) {
  suite::CrackParams p;
  p.a = CoverA;
  p.floatAlphaE = true;  // Es/Ec is a 4-byte quotient; the rest in 8 bytes
  return suite::CheckFlexureCracking(h, Mk, bars.d, bars.n, {m.Es, m.Ec, m.ftk}, p);
}

}  // namespace

SlabCracks CheckFloorSlabCracks(const ostrelmain& m, const suite::TypedBars& top, const suite::TypedBars& bottom) {
  const float h = suite::SectionDepth(m.D);
  return {CheckSection(m, h, std::fabs(m.SlabMkMin), top), CheckSection(m, h, m.SlabMkMax, bottom)};
}

suite::FlexureCracking CheckWallCracks(const ostrelmain& m, const suite::TypedBars& bars) {
  return CheckSection(m, m.WallThickness, m.WallMomentK, bars);
}

// ---- Moment tables ---------------------------------------------------------------

std::optional<int> MomentTableLastSection(float n) {
  for (int j = 1; j < kSections; ++j)
    if (n == static_cast<float>(j)) return j;
  return std::nullopt;
}

}  // namespace ostrel
