#include <string>

#include "calc/earth.h"
#include "calc/grades.h"
#include "core/fault.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "ostrel_calc.h"
#include "ostrel_detail.h"

namespace ostrel {

using suite::Narrow;

namespace detail {

float SillPressure(const ostrelmain& m, float downstream, float upstream) {
  return Narrow((static_cast<double>(downstream) - upstream) * m.L1 / m.SlabLength + upstream);
}

PressureRow EndPressures(const ostrelmain& m, float G, float M, double across) {
  const suite::BasePressure p = suite::BasePressures(G, M, m.SlabLength, across);
  PressureRow r{};
  r[kDownstream] = Narrow(p.Pmax);
  r[kUpstream] = Narrow(p.Pmin);
  r[kSill] = SillPressure(m, r[kDownstream], r[kUpstream]);
  return r;
}

LayerDesign DesignLayer(const ostrelmain& m, float M, float h0, Member member) {
  suite::FlexuralParams p;
  p.a = p.aComp = CoverA;
  p.floatArea = true;  // the trial area is held in a 4-byte value
  p.minimumArea = suite::MinimumAreaForm::Hundredths;
  if (member == Member::Wall) {
    // Int(10000*As/100/h0 + 0.5)/100; Int(0.15*100*h0 + 0.5)/100.
    p.ratioForm = suite::RatioForm::TenThousandAs;
    p.minSteelRatio = MinSteelRatio;
  } else {
    // Int(As/100/h0*10000 + 0.5)/100; Int(MinSteelRatio*100*h0 + 0.5)/100.
    p.roundOnlyAfterCompressionSteel = true;
    p.ratioForm = suite::RatioForm::StripThenDepth;
    p.floatRatio = true;
    p.minSteelRatio = m.MinSteelRatio;
  }
  const suite::FlexuralMaterial mat{.fc = m.fc, .fy = suite::fy, .fyc = suite::fyc, .XiB = suite::XiBDouble};
  LayerDesign d;
  d.h0 = h0;
  d.steel = suite::DesignFlexuralSteel(M, m.K, h0, 0.0, mat, p);
  d.minimum = suite::ApplyMinimumSteel(d.steel.As, h0, p);
  return d;
}

}  // namespace detail

void AfterBasicDataStored(ostrelmain& m) {
  m.ElementCount[kWall] = 2;
  m.WallWidth = m.B2;
}

bool ReadyToCompute(const ostrelmain& m) { return m.ConcreteGrade != 0; }

WallMoments SluiceWallMoments(const ostrelmain& m) {
  WallMoments w;
  const double ho = GroundwaterDepth(m);
  w.Ka = suite::RankineActiveCoefficient(FrictionAngle(m));
  const double Ka = w.Ka, g = m.gamma, dry = static_cast<double>(m.H) - ho;
  const double ho2 = ho * ho, ho3 = ho * ho * ho;
  // Moist fill above the groundwater (a triangle), its pressure carried
  // down over the submerged height (a rectangle), the submerged fill and the
  // groundwater, both at 10 kN/m3; design: 1.2 on the fill, 12 on the water.
  w.Mk1 = Narrow(Ka * (g / 2) * (dry * dry) * (ho + dry / 3));
  w.Mk2 = Narrow(Ka * g * dry * ho2 / 2);
  w.Mk3 = Narrow(Ka * 10 * ho3 / 6);
  w.Mk4 = Narrow(10 * ho3 / 6);
  w.WallMomentK = Narrow(static_cast<double>(w.Mk2) + w.Mk1 + w.Mk3 + w.Mk4);
  w.Md1 = Narrow(Ka * (1.2 * g / 2) * (dry * dry) * (ho + dry / 3));
  w.Md2 = Narrow(Ka * (1.2 * g) * dry * ho2 / 2);
  w.Md3 = Narrow(Ka * 12 * ho3 / 6);
  w.Md4 = Narrow(12 * ho3 / 6);
  w.WallMomentD = Narrow(static_cast<double>(w.Md2) + w.Md1 + w.Md3 + w.Md4);
  return w;
}

namespace {

// Water, seepage and uplift on the whole sluice with the gate closed, water
// of depth h1 upstream and none downstream; the gate thrust that one pier
// and one side wall carry.
void StabilityLoads(ostrelmain& m) {
  const double B = m.B, B1 = m.B1, B2 = m.B2, Bo = m.Bo, D = m.D, h1 = m.h1, h2 = m.h2;
  const double L1 = m.L1, L2 = m.L2, W1 = m.W1, W2 = m.W2, N1 = m.ElementCount[kPier];
  m.SlabLength = Narrow(L1 + L2);
  const double L = m.SlabLength;

  // Upstream water on the slab width less half a wall at each side.
  m.WaterThrust = Narrow(10 * (h2 * h2) * (B - B2) / 2);
  m.WaterThrustMoment = Narrow(m.WaterThrust * (h2 / 3 + D + h1 - h2));
  // A pier carries its thickness and half an opening at each side, a side
  // wall half its thickness and half an opening.
  m.GateThrust[kPier] = Narrow(10 * (h1 * h1) * (B1 + Bo) / 2);
  m.GateThrustMoment[kPier] = Narrow(m.GateThrust[kPier] * h1 / 3);
  m.GateThrust[kWall] = Narrow(10 * (h1 * h1) * (B2 / 2 + Bo / 2) / 2);
  m.GateThrustMoment[kWall] = Narrow(m.GateThrust[kWall] * h1 / 3);
  // Horizontal seepage below the upstream waterstop and at the downstream end.
  const double below = h1 + D - h2;
  m.SeepageThrustUp = Narrow(below * (W2 + W1) * B);
  m.SeepageThrustUpMoment = Narrow(below * m.SeepageThrustUp / 2);
  m.SeepageThrustDown = Narrow(below * W2 * B);
  m.SeepageThrustDownMoment = Narrow(below * m.SeepageThrustDown / 2);
  // Water on the clear width of the slab upstream of the sill.
  m.WaterWeight = Narrow((B - N1 * B1 - 2 * B2) * 10 * h1 * L1);
  m.WaterWeightMoment = Narrow((L / 2 - L1 / 2) * m.WaterWeight);
  m.UpliftTriangle = Narrow(L * W1 * B / 2);
  m.UpliftTriangleMoment = Narrow(L * m.UpliftTriangle / 6);
  m.UpliftRectangle = Narrow(B * L * W2);
  suite::RequireDivisor(L);  // no slab: with L2 = 0 too, 0/0
  m.SillUplift = Narrow(W1 * L2 / L + W2);
  if (m.ElementCount[kPier] == 0) m.GateThrustMoment[kPier] = 0;
}

}  // namespace

WallAndLoads SluiceWallAndLoads(ostrelmain& m) {
  WallAndLoads r;
  r.moments = SluiceWallMoments(m);
  m.WallMomentK = r.moments.WallMomentK;
  m.WallMomentD = r.moments.WallMomentD;

  m.Es = suite::Es;
  m.MinSteelRatio = Narrow(MinSteelRatio);
  // The effective depth takes the thickness' place during the design.
  m.WallThickness = Narrow(suite::EffectiveDepth(m.B2, CoverA));
  r.wall = detail::DesignLayer(m, m.WallMomentD, m.WallThickness, detail::Member::Wall);
  m.WallSteelAs = Narrow(r.wall.minimum.As);
  m.WallSteelRatio = Narrow(r.wall.minimum.ratio);
  m.WallThickness = Narrow(static_cast<double>(m.WallThickness) + CoverA);

  StabilityLoads(m);
  return r;
}

double HorizontalForceW(const ostrelmain& m) {
  return static_cast<double>(m.SeepageThrustUp) + m.WaterThrust - m.SeepageThrustDown;
}

// ---- Block loads --------------------------------------------------------------

const char* KindName(ElementKind kind) {
  switch (kind) {
    case kPier: return "闸墩";
    case kWall: return "闸墙";
    default: return "底板";
  }
}

int BlockRows(const ostrelmain& m, ElementKind kind) {
  const float count = m.BlockCount[kind];
  if (!(count > 0)) return 0;
  if (count >= kMaxBlocks + 1)
    throw suite::CalcFault(suite::FaultKind::BeyondTable,
                           suite::msg::CountBeyondTable(std::string(KindName(kind)) + "的分块数",
                                                        suite::NumToText(count), "分块荷载表", kMaxBlocks, "块"));
  return static_cast<int>(count);  // the whole part of the count
}

std::string FormatNumberText(float x) {
  std::string s = suite::NumToText(x);
  // No zero before the point of a value below 1 in magnitude.
  const size_t digit = s[0] == '-' ? 1 : 0;
  if (s.compare(digit, 2, "0.") == 0) s.erase(digit, 1);
  return s;
}

std::string BlockLoadFileText(const ostrelmain& m) {
  std::string text;
  for (ElementKind kind : kBlockKinds) {
    const int rows = BlockRows(m, kind);
    for (int i = 1; i <= rows; ++i)
      text += FormatNumberText(m.BlockForce[kind][i]) + "," + FormatNumberText(m.BlockArm[kind][i]) + "\r\n";
  }
  return text;
}

namespace {

// Each kind's counted blocks summed, in 4-byte partial sums, and the base
// pressures of one element without water.
void SumBlockLoads(ostrelmain& m) {
  for (ElementKind kind : kBlockKinds) {
    const int rows = BlockRows(m, kind);
    float G = 0, M = 0;
    for (int i = 1; i <= rows; ++i) {
      const float P = m.BlockForce[kind][i], S = m.BlockArm[kind][i];
      G = Narrow(static_cast<double>(G) + P);
      M = Narrow(M + static_cast<double>(P) * S);
    }
    m.KindForce[kind] = G;
    m.KindMoment[kind] = M;
    m.BasePressure[kind] = rows > 0 ? detail::EndPressures(m, G, M) : PressureRow{};
  }
}

}  // namespace

void SluiceStability(ostrelmain& m) {
  SumBlockLoads(m);
  const double L = m.SlabLength, L2 = L * L;
  // One pier and one side wall lean on the closed gate; the slab carries no
  // gate thrust.
  for (ElementKind kind : {kPier, kWall}) {
    const double rise = 6 * static_cast<double>(m.GateThrustMoment[kind]) / L2;
    PressureRow& w = m.BasePressureW[kind];
    w[kDownstream] = Narrow(m.BasePressure[kind][kDownstream] + rise);
    w[kUpstream] = Narrow(m.BasePressure[kind][kUpstream] - rise);
    w[kSill] = detail::SillPressure(m, w[kDownstream], w[kUpstream]);
  }
  PressureRow& slab = m.BasePressureW[kSlab];
  slab[kDownstream] = m.BasePressure[kSlab][kDownstream];
  slab[kUpstream] = m.BasePressure[kSlab][kUpstream];
  slab[kSill] = detail::SillPressure(m, slab[kDownstream], slab[kUpstream]);

  const double N1 = m.ElementCount[kPier], walls = m.ElementCount[kWall];
  m.TotalForce = Narrow(m.KindForce[kPier] * N1 + m.KindForce[kWall] * walls + m.KindForce[kSlab]);
  m.TotalMoment = Narrow(m.KindMoment[kPier] * N1 + m.KindMoment[kWall] * walls + m.KindMoment[kSlab]);

  m.BasePressure[kWhole] = detail::EndPressures(m, m.TotalForce, m.TotalMoment, m.B);

  m.TotalForceW = Narrow(static_cast<double>(m.WaterWeight) + m.TotalForce - m.UpliftTriangle - m.UpliftRectangle);
  // The water on the slab lies upstream of the centre: its moment counts against.
  m.TotalMomentW = Narrow(static_cast<double>(m.WaterThrustMoment) + m.TotalMoment + m.SeepageThrustUpMoment -
                          m.SeepageThrustDownMoment - m.WaterWeightMoment + m.UpliftTriangleMoment);
  m.BasePressureW[kWhole] = detail::EndPressures(m, m.TotalForceW, m.TotalMomentW, m.B);

  m.SlidingFactor = Narrow(suite::SlidingSafetyFactor(m.f, m.TotalForceW, HorizontalForceW(m)));
}

}  // namespace ostrel
