#include "lustrane_calc.h"

#include <cmath>

#include "calc/cracking.h"
#include "calc/eccentric.h"
#include "calc/flexural.h"
#include "calc/grades.h"
#include "core/fault.h"
#include "core/numtext.h"

namespace lustrane {

using suite::Narrow;

// ---- Compute guard ------------------------------------------------------

namespace {

// K of a design case: the text of the road's `k` as a 4-byte value.
template <class Road>
float CaseK(const Road& r, suite::TextField Road::*k) { return Narrow(suite::TextFieldNumber(r.*k, k)); }

// Each K is compared as the 4-byte value its design uses (CaseK): one that
// is 0 there ("1e-300") is no K yet. One beyond the 4-byte range is left
// to the design, which reports it.
template <class Road>
bool RoadReadyToCompute(const Module1& m, const Road& road) {
  const auto zero = [&road](suite::TextField Road::*k) {
    return static_cast<float>(suite::TextFieldNumber(road.*k, k)) == 0;
  };
  const bool basicZero = zero(&Road::KBasic);
  const bool accidentalZero = zero(&Road::KAccidental);
  return !(m.ConcreteGrade == 0 || basicZero || accidentalZero);
}

}  // namespace

bool ReadyToCompute(const Module1& m, const NoBarRoad& road) { return RoadReadyToCompute(m, road); }
bool ReadyToCompute(const Module1& m, const BarRoad& road) { return RoadReadyToCompute(m, road); }

namespace {

double Cube(double v) { return std::pow(v, 3.0); }
double Square(double v) { return std::pow(v, 2.0); }

}  // namespace

// ---- Frame forces -------------------------------------------------------

void OpenTroughFrameForces(NoBarRoad& r) {
  const double H = r.NetHeight, t1 = r.WallBottomThickness, t2 = r.FloorThickness;
  const double a = r.CantileverLength, t4 = r.CantileverThickness, q = r.CrowdLoad;

  // Walkway slab cantilevered from the wall top.
  r.CantileverLoadK = Narrow(25 * t4 + q);
  const double qd = 1.05 * 25 * t4 + 1.1 * q;
  r.CantileverMomentK = Narrow(a * a * (0.5 * r.CantileverLoadK));
  const double Mck = r.CantileverMomentK;
  const double Mcd = 0.5 * qd * a * a;

  // Wall bottom, full flume and design depth.
  for (int i : {1, 2}) {
    const float hw = i == 1 ? r.NetHeight : r.DesignDepth;
    r.WaterDepth[i] = hw;
    r.MomentK[i] = Narrow(10 * Cube(hw) / 6 + Mck);
    r.MomentD[i] = Narrow(11 * Cube(hw) / 6 + Mcd);
  }

  // Water up to half the width, but never above the wall top.
  const float halfWidth = Narrow(2 * H) < r.NetWidth ? r.NetHeight : Narrow(r.NetWidth / 2.0);
  r.WaterDepth[3] = halfWidth;

  // Floor tension: the water thrust on one wall.
  for (int i : {5, 6, 7}) {
    const float hw = i == 5 ? r.NetHeight : i == 6 ? r.DesignDepth : halfWidth;
    r.WaterDepth[i] = hw;
    r.AxialK[i] = Narrow(10 * Square(hw) / 2);
    r.AxialD[i] = Narrow(11 * Square(hw) / 2);
  }

  r.FrameSpan = Narrow(t1 + r.NetWidth);
  const double L = r.FrameSpan;

  // Floor end at the inner wall face, t1/2 from the span end: the wall
  // moment and the thrust at half the floor thickness, less the simple-beam
  // moment of the floor load there (the floor weight taken favourable).
  for (int i : {3, 4}) {
    const double hw = r.WaterDepth[i - 2];
    const double arm = (t1 / 2) * (L - t1 / 2) / 2;
    r.MomentK[i] = Narrow((t2 * r.AxialK[i + 2] / 2 + r.MomentK[i - 2]) - (10 * hw + 25 * t2) * arm);
    r.MomentD[i] = Narrow((t2 * r.AxialD[i + 2] / 2 + r.MomentD[i - 2]) - (11 * hw + 23.75 * t2) * arm);
  }

  // Floor mid-span; the half-width case takes the wall moment of its own depth.
  const double Mw7k = 10 * Cube(halfWidth) / 6 + Mck;
  const double Mw7d = 11 * Cube(halfWidth) / 6 + Mcd;
  for (int i : {5, 6, 7}) {
    const double hw = r.WaterDepth[i];
    const double wallK = i == 7 ? Mw7k : r.MomentK[i - 4];
    const double wallD = i == 7 ? Mw7d : r.MomentD[i - 4];
    double thrustK = t2 * r.AxialK[i] / 2;
    double thrustD = t2 * r.AxialD[i] / 2;
    if (i == 7) {
      thrustK = Narrow(thrustK);
      thrustD = Narrow(thrustD);
    }
    r.MomentK[i] = Narrow((wallK + thrustK) - Square(L) * (10 * hw + 25 * t2) / 8);
    r.MomentD[i] = Narrow((wallD + thrustD) - Square(L) * (11 * hw + 26.25 * t2) / 8);
  }
}

void BracedTroughFrameForces(BarRoad& r) {
  const double H = r.NetHeight, t1 = r.WallBottomThickness, t = r.WallMeanThickness, t2 = r.FloorThickness;
  const double S = r.BarSpacing;

  r.FrameSpan = Narrow(t1 + r.NetWidth);
  const double L = r.FrameSpan;
  const double Iw = Cube(t) / 12;
  const double If = Cube(t2) / 12;
  // A wall without height, a frame without span, or wall and floor both
  // without thickness leave the distribution nothing to divide by; found here,
  // before the designs would search on the infinities.
  if (H == 0 || L == 0 || 3 * Iw / H + 2 * If / L == 0)
    throw suite::CalcFault(suite::FaultKind::DivisionByZero);
  const double mu = (3 * Iw / H) / (3 * Iw / H + 2 * If / L);

  for (int i : {1, 2, 3}) {
    float hwStored = r.NetHeight;
    if (i == 2) hwStored = r.DesignDepth;
    if (i == 3) {
      hwStored = Narrow(0.75 * r.NetWidth);
      if (Narrow(H / 0.75) < r.NetWidth) hwStored = r.NetHeight;
    }
    r.WaterDepth[i] = hwStored;
    const double hw = hwStored;

    r.FloorLoadK[i] = Narrow(hw * 10 + t2 * 25);
    r.FloorLoadD[i] = Narrow(hw * 11 + t2 * 26.25);
    const double shape = Square(hw / H) * 3 / 5 + (4 - hw * 3 / H);
    r.FixedEndMomentK[i] = Narrow((Cube(hw) * 10 * shape) / 24);
    r.FixedEndMomentD[i] = Narrow((Cube(hw) * 11 * shape) / 24);
    const double FK = r.FixedEndMomentK[i], FD = r.FixedEndMomentD[i];
    r.MomentK[i] = Narrow(FK - (FK - Square(L) * r.FloorLoadK[i] / 12) * mu);
    r.MomentD[i] = Narrow(FD - (FD - Square(L) * r.FloorLoadD[i] / 12) * mu);
  }

  for (int i : {1, 2}) {
    const double hw = r.WaterDepth[i];
    // The water above the half-height section (negative below half the
    // wall: the term keeps its sign) and the bar reaction over H/2.
    r.HalfMomentK[i] = Narrow((Cube(H / 2 + hw - H) * 10) / 6 + (r.MomentK[i] / H - ((Cube(hw) * 10) / 6) / H) * (H / 2));
    r.HalfMomentD[i] = Narrow((Cube(H / 2 + hw - H) * 11) / 6 + (r.MomentD[i] / H - ((Cube(hw) * 11) / 6) / H) * (H / 2));
    const double face = L * t1 / 2 - Square(t1 / 2);
    r.EndMomentK[i] = Narrow(r.MomentK[i] - (face * r.FloorLoadK[i]) / 2);
    r.EndMomentD[i] = Narrow(r.MomentD[i] - (face * r.FloorLoadD[i]) / 2);
  }

  for (int i : {1, 2, 3}) {
    const double hw = r.WaterDepth[i];
    r.MidMomentK[i] = Narrow(r.MomentK[i] - Square(L) * r.FloorLoadK[i] / 8);
    r.MidMomentD[i] = Narrow(r.MomentD[i] - Square(L) * r.FloorLoadD[i] / 8);
    r.AxialK[i] = Narrow(Square(hw) * 10 / 2 - (Cube(hw) * 10 / 6) / H + r.MomentK[i] / H);
    r.AxialD[i] = Narrow(Square(hw) * 11 / 2 - (Cube(hw) * 11 / 6) / H + r.MomentD[i] / H);
    r.BarForce[i] = Narrow(((Cube(hw) * 10 / 6) / H - r.MomentK[i] / H) * S);
    r.BarForceD[i] = Narrow(((Cube(hw) * 11 / 6) / H - r.MomentD[i] / H) * S);
  }
}

// ---- Wall design ------------------------------------------------------------

namespace {

// fc of the chosen grade, HRB335 steel, XiB the 8-byte 0.55.
suite::FlexuralMaterial Material(const Module1& m) {
  return {.fc = m.fc, .fy = suite::fy, .fyc = suite::fyc, .XiB = suite::XiBDouble};
}

// A wall strip of 100 cm in bending: the trial area, x and the steel are
// 4-byte values, each trial's products in 8 bytes; x is not rounded after
// the search, and the ratio shown is the one before the minimum rule.
suite::FlexuralParams WallParams(double startRatio) {
  suite::FlexuralParams p;
  p.b = 100.0;
  p.a = CoverA;
  p.aComp = CoverA;
  p.startRatio = startRatio;
  p.step = 0.01;
  p.floatArea = true;
  p.floatDepth = true;
  p.floatCompSteel = true;
  p.roundDepth = false;
  p.smallZoneArm = suite::SmallZoneArm::TensionCover;
  p.minSteelRatio = MinSteelRatio;
  return p;
}

// The design of one section as the road keeps it: As, As' and x in the
// section's units (cm2 and cm on the walls, mm2 and mm on the floors), the
// ratios in %.
struct SectionSteel {
  float As = 0, AsC = 0, x = 0, rho = 0, rhoC = 0;
  DesignBranch branch;
};

// One wall section of h0 = 100*t1 - 5 cm under the design moment M (kN.m, as
// the caller passes it) with the case's K.
SectionSteel DesignWall(const Module1& m, double M, float K, float t1, double startRatio) {
  const suite::FlexuralParams p = WallParams(startRatio);
  const float h0 = Narrow(suite::EffectiveDepth(t1, CoverA));
  const suite::FlexuralMaterial mat = Material(m);
  const suite::FlexuralSteel steel = suite::DesignFlexuralSteel(M, K, h0, 0.0, mat, p);
  const suite::MinimumSteel min = suite::ApplyMinimumSteel(steel.As, h0, p);
  SectionSteel w;
  w.As = Narrow(min.As);
  w.AsC = Narrow(steel.AsComp);
  w.x = Narrow(steel.x);
  w.rho = Narrow(min.ratio);
  w.rhoC = Narrow(suite::RoundN(100.0 * w.AsC / (p.b * h0), 2));
  w.branch.depthLimit = w.AsC != 0;
  w.branch.smallZone = w.AsC > 0 && w.x == static_cast<float>(2 * p.aComp);
  w.branch.raisedToMinimum = min.raised;
  return w;
}

// Case 1 (water up to the wall top) is designed with the accidental K, the
// others with the basic K.
template <class Road>
float SetCaseK(Road& r, bool accidental) {
  r.SafetyFactorK = accidental ? CaseK(r, &Road::KAccidental) : CaseK(r, &Road::KBasic);
  return r.SafetyFactorK;
}

// The steel arrays of one section of the braced trough and its branches.
struct BarSection {
  BracedArray BarRoad::*As;
  BracedArray BarRoad::*AsC;
  BracedArray BarRoad::*rho;
  BracedArray BarRoad::*rhoC;
  std::array<DesignBranch, 3> BarBranches::*branch;
};

constexpr BarSection kBottom{&BarRoad::BottomSteelAs, &BarRoad::BottomSteelAsc, &BarRoad::BottomSteelRatio,
                             &BarRoad::BottomSteelRatioC, &BarBranches::bottom};
constexpr BarSection kHalf{&BarRoad::HalfSteelAs, &BarRoad::HalfSteelAsc, &BarRoad::HalfSteelRatio,
                           &BarRoad::HalfSteelRatioC, &BarBranches::half};
constexpr BarSection kEnd{&BarRoad::EndSteelAs, &BarRoad::EndSteelAsc, &BarRoad::EndSteelRatio,
                          &BarRoad::EndSteelRatioC, &BarBranches::end};
constexpr BarSection kMid{&BarRoad::MidSteelAs, &BarRoad::MidSteelAsc, &BarRoad::MidSteelRatio,
                          &BarRoad::MidSteelRatioC, &BarBranches::mid};

void StoreSteel(BarRoad& r, const BarSection& section, int i, const SectionSteel& s, BarBranches* branches) {
  (r.*section.As)[i] = s.As;
  (r.*section.AsC)[i] = s.AsC;
  (r.*section.rho)[i] = s.rho;
  (r.*section.rhoC)[i] = s.rhoC;
  r.CompZoneX[i] = s.x;
  if (branches) (branches->*section.branch)[i] = s.branch;
}

// The no-bar road keeps one set of arrays by case; the ratio goes to the
// wall's or the floor's array.
void StoreSteel(NoBarRoad& r, CaseArray NoBarRoad::*ratio, int i, const SectionSteel& s, NoBarBranches* branches) {
  r.SteelAs[i] = s.As;
  r.SteelAsc[i] = s.AsC;
  r.CompZoneX[i] = s.x;
  (r.*ratio)[i] = s.rho;
  r.SteelRatioC[i] = s.rhoC;
  if (branches) (*branches)[i] = s.branch;
}

}  // namespace

void DesignNoBarWalls(Module1& m, NoBarBranches* branches) {
  NoBarRoad& r = m.NoBar;
  for (int i : {1, 2}) {
    const float K = SetCaseK(r, i == 1);
    StoreSteel(r, &NoBarRoad::WallSteelRatio, i, DesignWall(m, r.MomentD[i], K, r.WallBottomThickness, 0.05),
               branches);
  }
}

void DesignBarWalls(Module1& m, BarBranches* branches) {
  BarRoad& r = m.Bar;
  // Wall bottom with the joint moment as it comes (a negative one is carried
  // by the start area and takes the minimum steel); the half-height section
  // with the magnitude of its moment, on the bottom thickness.
  for (int i : {1, 2}) {
    const float K = SetCaseK(r, i == 1);
    StoreSteel(r, kBottom, i, DesignWall(m, r.MomentD[i], K, r.WallBottomThickness, 0.05), branches);
  }
  for (int i : {1, 2}) {
    const float K = SetCaseK(r, i == 1);
    StoreSteel(r, kHalf, i, DesignWall(m, std::fabs(r.HalfMomentD[i]), K, r.WallBottomThickness, 0.02), branches);
  }
}

// ---- Floor design -----------------------------------------------------------

namespace {

constexpr double kFloorStrip = 1000.0;  // mm
constexpr double kFloorCover = 10 * CoverA;  // mm

suite::EccentricTensionParams FloorParams(double startCoeff, suite::RatioTiming timing) {
  suite::EccentricTensionParams p;
  p.unit = suite::SectionUnit::Centimetre;
  p.b = kFloorStrip;
  p.a = kFloorCover;
  p.aComp = kFloorCover;
  p.startCoeff = startCoeff;
  p.step = 0.05;
  p.roundE0 = false;
  p.floatHalfDepth = true;
  p.minSteelRatio = MinSteelRatio;
  p.ratioTiming = timing;
  return p;
}

// One floor section of 100*t2 cm under the design moment M (kN.m, taken by
// its magnitude) and the tension N (kN); the working values e0, e, e' and h0
// go to the road at case i.
template <class Road>
SectionSteel DesignFloor(const Module1& m, Road& r, int i, float M, float N,
                         const suite::EccentricTensionParams& p) {
  const float K = SetCaseK(r, i == 1 || i == 3 || i == 5);
  const suite::FlexuralMaterial mat = Material(m);
  const double h = suite::SectionDepth(r.FloorThickness);
  const suite::EccentricSteel s =
      suite::DesignEccentricTensionSteel(1e6 * std::fabs(static_cast<double>(M)), 1000.0 * N, h, K, mat, p);
  const float h0 = Narrow(h - CoverA);
  r.FloorH0[i] = h0;
  r.FloorH0Prime[i] = h0;
  r.Ecc0[i] = Narrow(s.e0);
  r.EccS[i] = Narrow(s.e);
  r.EccS2[i] = Narrow(s.eComp);
  return SectionSteel{Narrow(s.As), Narrow(s.AsComp), Narrow(s.x), Narrow(s.rho), Narrow(s.rhoComp),
                      {s.depthLimit, s.smallZone, s.largeEccentricity, s.raisedToMinimum}};
}

}  // namespace

void DesignNoBarFloors(Module1& m, NoBarBranches* branches) {
  NoBarRoad& r = m.NoBar;
  const auto p = FloorParams(0.05, suite::RatioTiming::AfterMinimum);
  for (int i : {3, 4, 5, 6, 7}) {
    // The floor end carries the tension of the mid-span case of its depth.
    const float N = i <= 4 ? r.AxialD[i + 2] : r.AxialD[i];
    StoreSteel(r, &NoBarRoad::FloorSteelRatio, i, DesignFloor(m, r, i, r.MomentD[i], N, p), branches);
  }
}

void DesignBarFloors(Module1& m, BarBranches* branches) {
  BarRoad& r = m.Bar;
  const auto p = FloorParams(0.02, suite::RatioTiming::BeforeMinimum);
  for (int i : {1, 2}) StoreSteel(r, kEnd, i, DesignFloor(m, r, i, r.EndMomentD[i], r.AxialD[i], p), branches);
  for (int i : {1, 2}) StoreSteel(r, kMid, i, DesignFloor(m, r, i, r.MidMomentD[i], r.AxialD[i], p), branches);
}

NoBarBranches ComputeNoBar(Module1& m) {
  NoBarBranches branches{};
  OpenTroughFrameForces(m.NoBar);
  m.Es = suite::Es;
  DesignNoBarWalls(m, &branches);
  DesignNoBarFloors(m, &branches);
  return branches;
}

BarBranches ComputeBar(Module1& m) {
  BarBranches branches{};
  BracedTroughFrameForces(m.Bar);
  m.Es = suite::Es;
  DesignBarWalls(m, &branches);
  DesignBarFloors(m, &branches);
  return branches;
}

// ---- Wall results forms -------------------------------------------------

WallDesignRow WallDesign(const Module1& m, WallMember member, int i) {
  if (member == WallMember::NoBarBottom) {
    const NoBarRoad& r = m.NoBar;
    return {r.MomentD[i], r.SteelAs[i], r.WallSteelRatio[i], r.SteelAsc[i], r.SteelRatioC[i]};
  }
  const BarRoad& r = m.Bar;
  const bool half = member == WallMember::BarHalf;
  const BarSection& s = half ? kHalf : kBottom;
  return {half ? r.HalfMomentD[i] : r.MomentD[i], (r.*s.As)[i], (r.*s.rho)[i], (r.*s.AsC)[i], (r.*s.rhoC)[i]};
}

std::vector<CrackRow> CheckWallCracking(Module1& m, WallMember member, const std::vector<CaseBars>& rows) {
  const bool barRoad = member != WallMember::NoBarBottom;
  CheckArrays& out = barRoad ? static_cast<CheckArrays&>(m.Bar) : static_cast<CheckArrays&>(m.NoBar);
  const float t1 = barRoad ? m.Bar.WallBottomThickness : m.NoBar.WallBottomThickness;

  suite::CrackParams p;
  p.b = 100.0;
  p.a = CoverA;
  p.alpha = 2.1;
  p.floatAlphaE = true;
  p.floatBarArea = true;
  p.floatSteelStress = true;
  const suite::CrackMaterial mat{m.Es, m.Ec, m.ftk};
  const double D = suite::SectionDepth(t1);

  std::vector<CrackRow> table;
  for (const auto& [i, b] : rows) {
    out.BarDiameter[i] = Narrow(b.d);
    out.BarCount[i] = Narrow(b.n);
    float Mk = 0;
    switch (member) {
      case WallMember::NoBarBottom: Mk = m.NoBar.MomentK[i]; break;
      case WallMember::BarBottom: Mk = m.Bar.MomentK[i]; break;
      case WallMember::BarHalf: Mk = m.Bar.HalfMomentK[i]; break;
    }
    // The half-height moment is usually negative (outer face in tension):
    // that check takes its magnitude; the table shows the sign on all three.
    const double checked = member == WallMember::BarHalf ? std::fabs(Mk) : Mk;
    const suite::FlexureCracking c = suite::CheckFlexureCracking(D, checked, b.d, b.n, mat, p);
    out.SteelAs[i] = Narrow(c.As);
    out.EdgeStress[i] = Narrow(c.sigmaCt);
    out.SteelStress[i] = Narrow(c.sigmaSk);
    out.CrackWidth[i] = Narrow(c.w);
    table.push_back(CrackRow{out.SteelStress[i], out.EdgeStress[i], out.CrackWidth[i], c.limit, Mk});
  }
  return table;
}

// ---- Floor results forms ------------------------------------------------

namespace {

float ToCm2(float mm2) { return Narrow(mm2 / 100.0); }

// The forces of a floor row: characteristic and design moment and tension,
// and the designed compression steel (mm2).
struct FloorForces {
  float Mk = 0, Md = 0, Nk = 0, Nd = 0, AsC = 0;
};

FloorForces FloorForcesOf(const Module1& m, FloorMember member, int i) {
  const NoBarRoad& n = m.NoBar;
  const BarRoad& b = m.Bar;
  switch (member) {
    case FloorMember::NoBarEnd: return {n.MomentK[i], n.MomentD[i], n.AxialK[i + 2], n.AxialD[i + 2], n.SteelAsc[i]};
    case FloorMember::NoBarMid: return {n.MomentK[i], n.MomentD[i], n.AxialK[i], n.AxialD[i], n.SteelAsc[i]};
    case FloorMember::BarEnd: return {b.EndMomentK[i], b.EndMomentD[i], b.AxialK[i], b.AxialD[i], b.EndSteelAsc[i]};
    case FloorMember::BarMid: return {b.MidMomentK[i], b.MidMomentD[i], b.AxialK[i], b.AxialD[i], b.MidSteelAsc[i]};
  }
  return {};
}

}  // namespace

FloorDesignRow FloorDesign(const Module1& m, FloorMember member, int i) {
  const FloorForces f = FloorForcesOf(m, member, i);
  FloorDesignRow d;
  d.M = f.Md;
  d.N = f.Nd;
  d.AsC = ToCm2(f.AsC);
  if (member == FloorMember::NoBarEnd || member == FloorMember::NoBarMid) {
    d.As = m.NoBar.SteelAs[i] / 100.0;
    d.rho = m.NoBar.FloorSteelRatio[i];
    d.rhoC = m.NoBar.SteelRatioC[i];
  } else {
    const BarSection& s = member == FloorMember::BarEnd ? kEnd : kMid;
    d.As = (m.Bar.*s.As)[i] / 100.0;
    d.rho = (m.Bar.*s.rho)[i];
    d.rhoC = (m.Bar.*s.rhoC)[i];
  }
  return d;
}

std::vector<CrackRow> CheckFloorCracking(Module1& m, FloorMember member, const std::vector<CaseBars>& rows) {
  const bool barRoad = member == FloorMember::BarEnd || member == FloorMember::BarMid;
  CheckArrays& out = barRoad ? static_cast<CheckArrays&>(m.Bar) : static_cast<CheckArrays&>(m.NoBar);
  const float t2 = barRoad ? m.Bar.FloorThickness : m.NoBar.FloorThickness;

  suite::EccentricCrackParams p;
  p.b = kFloorStrip;
  p.a = kFloorCover;
  p.aComp = kFloorCover;
  p.layers = suite::SteelLayers::TensionOnly;
  p.absMoment = true;
  p.absAxial = false;
  p.absTensionEccentricity = member == FloorMember::NoBarMid;
  const suite::CrackMaterial mat{m.Es, m.Ec, m.ftk};

  std::vector<CrackRow> table;
  for (const auto& [i, b] : rows) {
    out.BarDiameter[i] = Narrow(b.d);
    out.BarCount[i] = Narrow(b.n);
    const FloorForces f = FloorForcesOf(m, member, i);
    suite::EccentricCrackRow row;
    row.h = suite::SectionDepth(t2, suite::SectionUnit::Millimetre);
    row.Mk = f.Mk;
    row.Nk = f.Nk;
    row.As = Narrow(suite::BarAreaMm2(b.d, b.n));
    row.AsComp = f.AsC;
    row.d = b.d;
    const suite::EccentricCracking c = suite::CheckEccentricTensionCracking(row, mat, p);
    out.SteelAs[i] = Narrow(c.As);
    out.Ecc0[i] = Narrow(1000 * c.e0);
    out.EccS[i] = Narrow(1000 * c.e);
    out.EdgeStress[i] = Narrow(c.sigmaCt);
    out.SteelStress[i] = Narrow(c.sigmaSk);
    out.CrackWidth[i] = Narrow(c.w);
    table.push_back(CrackRow{out.SteelStress[i], out.EdgeStress[i], out.CrackWidth[i], c.limit, f.Mk, f.Nk});
  }
  return table;
}

}  // namespace lustrane
