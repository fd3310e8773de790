#include "quendal_calc.h"

#include <cmath>

#include "calc/cracking.h"
#include "calc/earth.h"
#include "calc/flexural.h"
#include "calc/grades.h"
#include "calc/plain_concrete.h"
#include "calc/vehicle.h"
#include "core/fault.h"
#include "core/numtext.h"

namespace quendal {

using suite::Narrow;

double SafetyFactorK(const Module1& m) { return suite::TextFieldNumber(m.K, &Module1::K); }
double FrictionAngle(const Module1& m) { return suite::TextFieldNumber(m.phi, &Module1::phi); }

bool ReadyToCompute(const Module1& m) {
  const bool kZero = SafetyFactorK(m) == 0;
  return !(kZero || m.VehicleFlag == 0 || m.ft == 0);
}

namespace {

// Sum and product of two 4-byte values stored as a 4-byte value.
float Add4(float a, float b) { return Narrow(static_cast<double>(a) + b); }
float Mul4(float a, float b) { return Narrow(static_cast<double>(a) * b); }

// Depth below the top of the wall's clear height where the shear of a load
// rising from e1 to e2 over H vanishes, for a wall held at the top and fixed
// at the bottom. H = 0 (e1 = e2) and Ka = 0 (e1 = e2 = 0) would give 0/0,
// which is no division-by-zero flag; they are reported as the division by
// zero they are.
double ZeroShear(double H, double e1, double e2) {
  if (e2 == 0) throw suite::CalcFault(suite::FaultKind::DivisionByZero);
  const double r = e1 / e2;
  if (1 - r == 0) throw suite::CalcFault(suite::FaultKind::DivisionByZero);
  return H * (std::sqrt((9 * r * r + 7 * r + 4) / 20) - r) / (1 - r);
}

}  // namespace

// The loads are the box culvert's without an internal head
// (morrick::BoxCulvertLoads), written apart because the two programs hold
// other values in 4 bytes and multiply in another order: here the vehicle
// load and the depths of the earth pressures are 4-byte (and the
// characteristic depths times gamma), the design loads and every earth
// pressure 8-byte, the top load adds the vehicle to the fill and self weight
// unstored, and the floor load divides 50*d3*H by 2*d3 + B; there the
// vehicle load is 8-byte and every load and earth pressure an 8-byte sum
// stored in 4 bytes.
CulvertForces CoverSlabCulvertForces(const ForceInputs& in) {
  CulvertForces f;
  const double B = in.B, H = in.H, d2 = in.d2, d3 = in.d3, Hd = in.Hd, g = in.gamma, Ks = in.Ks;

  f.qtk = Narrow(Ks * g * Hd + 25 * d2 + in.qvk);
  f.qt = 1.2 * Ks * g * Hd + 26.25 * d2 + in.qv;

  // The text of the program's phi, handed on as typed.
  const double phi = suite::TextFieldNumber(in.phi, &Module1::phi);
  f.Ka = suite::RankineActiveCoefficient(phi);

  // Depths from the fill surface with the vehicle as extra fill height.
  const float topK = Add4(Add4(in.hvk, in.Hd), in.d2);
  const float top = Add4(Add4(in.hv, in.Hd), in.d2);
  const float bottomK = Add4(Add4(Add4(in.H, in.hvk), in.Hd), in.d2);
  const float bottom = Add4(Add4(Add4(in.H, in.hv), in.Hd), in.d2);
  f.e1k = f.Ka * Mul4(topK, in.gamma);
  f.e1 = f.Ka * top * 1.2 * g;
  f.e2k = f.Ka * Mul4(bottomK, in.gamma);
  f.e2 = f.Ka * bottom * 1.2 * g;

  f.qbk = Narrow(50 * d3 * H / (2 * d3 + B) + f.qtk);
  f.qb = 52.5 * d3 * H / (2 * d3 + B) + f.qt;

  f.SlabMomentK = Narrow((d2 + B) * (d2 + B) * f.qtk / 8);
  f.SlabMomentD = Narrow((d2 + B) * (d2 + B) * f.qt / 8);

  f.WallBottomMomentK = Narrow(-(7 * f.e1k + 8 * f.e2k) * H * H / 120);
  f.WallTopReactionK = Narrow((11 * f.e1k + 4 * f.e2k) * H / 40);
  f.ZeroShearDepth = Narrow(ZeroShear(H, f.e1k, f.e2k));
  const double x0 = f.ZeroShearDepth;
  f.WallSpanMomentK = Narrow(static_cast<double>(Narrow(f.WallTopReactionK * x0)) - f.e1k * x0 * x0 / 2 -
                             (f.e2k - f.e1k) * x0 * x0 * x0 / (6 * H));

  f.WallBottomMomentD = Narrow(-(7 * f.e1 + 8 * f.e2) * H * H / 120);
  f.WallTopReactionD = Narrow((11 * f.e1 + 4 * f.e2) * H / 40);
  f.x0d = ZeroShear(H, f.e1, f.e2);
  const double xd = f.x0d;
  f.WallSpanMomentD = Narrow(f.WallTopReactionD * xd - f.e1 * xd * xd / 2 - (f.e2 - f.e1) * xd * xd * xd / (6 * H));

  f.FloorEndMomentK = f.WallBottomMomentK;
  f.FloorEndMomentD = f.WallBottomMomentD;
  f.FloorMidMomentK = Narrow((d3 + B) * (d3 + B) * f.qbk / 8 + f.FloorEndMomentK);
  f.FloorMidMomentD = (d3 + B) * (d3 + B) * f.qb / 8 + f.FloorEndMomentD;
  return f;
}

CulvertForces ComputeLoadsAndForces(Module1& m) {
  const auto v = suite::VehicleFillPressure<float>(m.Hd, m.gamma, m.VehicleFlag);
  m.VehiclePressureK = v.qvk;
  m.VehiclePressureD = v.qv;
  const ForceInputs in{.B = m.B,
                       .H = m.H,
                       .d2 = m.d2,
                       .d3 = m.d3,
                       .Hd = m.Hd,
                       .gamma = m.gamma,
                       .Ks = m.Ks,
                       .phi = m.phi,
                       .qvk = v.qvk,
                       .qv = v.qv,
                       .hvk = v.hvk,
                       .hv = v.hv};
  const CulvertForces f = CoverSlabCulvertForces(in);
  m.SlabMomentK = f.SlabMomentK;
  m.SlabMomentD = f.SlabMomentD;
  m.WallBottomMomentK = f.WallBottomMomentK;
  m.WallBottomMomentD = f.WallBottomMomentD;
  m.WallTopReactionK = f.WallTopReactionK;
  m.WallTopReactionD = f.WallTopReactionD;
  m.ZeroShearDepth = f.ZeroShearDepth;
  m.WallSpanMomentK = f.WallSpanMomentK;
  m.WallSpanMomentD = f.WallSpanMomentD;
  m.FloorEndMomentK = f.FloorEndMomentK;
  m.FloorEndMomentD = f.FloorEndMomentD;
  m.FloorMidMomentK = f.FloorMidMomentK;
  return f;
}

// ---- Section design --------------------------------------------------------

namespace {

// The design of one section: x and the resisting moment of the search are
// 4-byte values, K*M*1e5 an 8-byte value; the trial area is 4-byte for the
// cover slab and 8-byte for the wall and floor sections. a = a' = 4 cm.
// The ratio is Int(As/(100*h0)*10000 + 0.5)/100 and the minimum area
// Int(0.5 + 100*0.15*h0)/100, as this program writes them.
suite::FlexuralParams DesignParams(bool fourByteArea) {
  suite::FlexuralParams p;
  p.a = CoverA;
  p.aComp = CoverA;
  p.floatArea = fourByteArea;
  p.floatDepth = true;
  p.floatResisting = true;
  p.floatCompSteel = true;
  p.smallZoneArm = suite::SmallZoneArm::CompressionCover;
  p.minSteelRatio = MinSteelRatio;
  p.ratioForm = suite::RatioForm::TenThousandths;
  p.minimumArea = suite::MinimumAreaForm::Hundredths;
  return p;
}

constexpr float kCover = 4.0f;  // cm

// h0 = 100*t - 4, stored in place of the thickness t (m).
void ToEffectiveDepth(float& t) { t = Narrow(suite::EffectiveDepth(t, kCover)); }
// The thickness in cm, h0 + 4, stored in place of h0.
void ToThicknessCm(float& h0) { h0 = Narrow(static_cast<double>(h0) + kCover); }

SectionDesign DesignSection(const Module1& m, double M, double shownM, float h0, bool fourByteArea) {
  const suite::FlexuralParams p = DesignParams(fourByteArea);
  const suite::FlexuralMaterial mat{.fc = m.fc, .fy = suite::fy, .fyc = suite::fyc, .XiB = suite::XiBDouble};
  const suite::FlexuralSteel steel = suite::DesignFlexuralSteel(M, SafetyFactorK(m), h0, 0.0, mat, p);
  const suite::MinimumSteel min = suite::ApplyMinimumSteel(steel.As, h0, p);
  return SectionDesign{shownM, min.As, min.ratio};
}

// Cover slab, the same on both roads: d2 becomes h0 for the design and the
// thickness in cm after it.
SectionDesign DesignCoverSlab(Module1& m) {
  ToEffectiveDepth(m.d2);
  SectionDesign s = DesignSection(m, m.SlabMomentD, m.SlabMomentD, m.d2, true);
  m.SlabSteelArea = Narrow(s.As);
  m.SlabSteelRatio = Narrow(s.rho);
  ToThicknessCm(m.d2);
  return s;
}

}  // namespace

ReinforcedTable ComputeReinforced(Module1& m) {
  const CulvertForces f = ComputeLoadsAndForces(m);
  ReinforcedTable t{.qt = f.qt, .e1 = f.e1, .e2 = f.e2, .qb = f.qb};
  m.Es = suite::Es;
  t.slab = DesignCoverSlab(m);
  ToEffectiveDepth(m.d3);
  t.wallBottom = DesignSection(m, std::fabs(m.WallBottomMomentD), m.WallBottomMomentD, m.d3, false);
  t.wallSpan = DesignSection(m, std::fabs(m.WallSpanMomentD), m.WallSpanMomentD, m.d3, false);
  ToThicknessCm(m.d3);
  ToEffectiveDepth(m.d1);
  t.floorEnd = DesignSection(m, std::fabs(m.FloorEndMomentD), m.FloorEndMomentD, m.d1, false);
  t.floorMid = DesignSection(m, std::fabs(f.FloorMidMomentD), f.FloorMidMomentD, m.d1, false);
  ToThicknessCm(m.d1);
  return t;
}

PlainTable ComputePlain(Module1& m) {
  const CulvertForces f = ComputeLoadsAndForces(m);
  m.Es = suite::Es;
  DesignCoverSlab(m);
  PlainTable t;
  t.wallBottomM = m.WallBottomMomentD;
  t.wallBottomK = suite::PlainConcreteSafetyFactor(m.d3, m.WallBottomMomentD, m.ft);
  t.wallSpanM = m.WallSpanMomentD;
  t.wallSpanK = suite::PlainConcreteSafetyFactor(m.d3, m.WallSpanMomentD, m.ft);
  t.floorEndM = m.FloorEndMomentD;
  t.floorEndK = suite::PlainConcreteSafetyFactor(m.d1, m.FloorEndMomentD, m.ft);
  t.floorMidM = f.FloorMidMomentD;
  t.floorMidK = suite::PlainConcreteSafetyFactor(m.d1, f.FloorMidMomentD, m.ft);
  return t;
}

// ---- Crack checks -----------------------------------------------------------

namespace {

// Section constants of a crack check from the current grade: alphaE = Es/Ec,
// the effective tension area 2*a*b = 800 cm2 and [sigma].
void SetSectionConstants(Module1& m) {
  m.alphaE = Narrow(static_cast<double>(m.Es) / m.Ec);
  m.TensionArea = 2 * kCover * 100;
  m.StressLimit = Narrow(suite::ConcreteTensileStressLimit(m.ftk));
}

// One row: thickness t (cm), characteristic moment Mk (kN.m, the caller
// decides on its sign), the bars converted at their use, their area in
// 8 bytes.
CrackRow CheckRow(const Module1& m, float t, double Mk, const Bars& typed) {
  const Bars bars = suite::ConvertedBars(typed);
  const double d = bars.d, n = bars.n;
  suite::CrackParams p;
  p.a = kCover;
  p.Ate = m.TensionArea;
  p.floatEffectiveDepth = true;
  p.floatAlphaE = true;
  suite::CrackMaterial mat{m.Es, m.Ec, m.ftk};
  const suite::FlexureCracking r = suite::CheckFlexureCracking(t, Mk, d, n, mat, p);
  return CrackRow{.sigmaSk = r.sigmaSk, .sigmaCt = r.sigmaCt, .w = r.w, .limit = m.StressLimit};
}

}  // namespace

SlabAndWallCracks CheckSlabAndWalls(Module1& m, const Bars& slab, const Bars& wallBottom, const Bars& wallSpan) {
  SetSectionConstants(m);
  SlabAndWallCracks r;
  r.slab = CheckRow(m, m.d2, m.SlabMomentK, slab);
  r.wallBottom = CheckRow(m, m.d3, std::fabs(m.WallBottomMomentK), wallBottom);
  r.wallSpan = CheckRow(m, m.d3, std::fabs(m.WallSpanMomentK), wallSpan);
  r.limit = m.StressLimit;
  return r;
}

FloorCracks CheckFloor(Module1& m, const Bars& floorEnd, const Bars& floorMid) {
  SetSectionConstants(m);
  FloorCracks r;
  r.floorEnd = CheckRow(m, m.d1, std::fabs(m.FloorEndMomentK), floorEnd);
  r.floorMid = CheckRow(m, m.d1, std::fabs(m.FloorMidMomentK), floorMid);
  r.limit = m.StressLimit;
  return r;
}

CrackRow CheckPlainRoadSlab(Module1& m, const Bars& slab) {
  SetSectionConstants(m);
  CrackRow row = CheckRow(m, m.d2, m.SlabMomentK, slab);
  row.moment = m.SlabMomentK;
  return row;
}

}  // namespace quendal
