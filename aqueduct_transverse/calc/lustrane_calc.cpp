#include "lustrane_calc.h"

#include <cmath>

#include "calc/cracking.h"
#include "calc/fault.h"
#include "calc/flexural.h"
#include "calc/grades.h"
#include "calc/numtext.h"

namespace lustrane {

using suite::Narrow;

// ---- Records ----------------------------------------------------------------

std::vector<suite::Field> TroughNoBarData(const NoBarRoad& r) {
  return {r.NetHeight,      r.NetWidth,           r.DesignDepth,      r.WallBottomThickness,
          r.FloorThickness, r.CantileverThickness, r.CantileverLength, r.CrowdLoad,
          r.KBasic,         r.KAccidental};
}

namespace {

void StoreNumbers(const std::vector<suite::RawField>& f, std::initializer_list<float*> numbers) {
  size_t i = 0;
  for (float* v : numbers) *v = suite::FieldToFloat(f.at(i++));
}

}  // namespace

void StoreTroughNoBarData(NoBarRoad& r, const std::vector<suite::RawField>& f) {
  StoreNumbers(f, {&r.NetHeight, &r.NetWidth, &r.DesignDepth, &r.WallBottomThickness, &r.FloorThickness,
                   &r.CantileverThickness, &r.CantileverLength, &r.CrowdLoad});
  r.KBasic = suite::FieldToText(f.at(8));
  r.KAccidental = suite::FieldToText(f.at(9));
}

std::vector<suite::Field> TroughBarData(const BarRoad& r) {
  return {r.NetHeight,      r.NetWidth,   r.DesignDepth,  r.WallBottomThickness, r.WallMeanThickness,
          r.FloorThickness, r.BarSpacing, r.BarThickness, r.KBasic,              r.KAccidental};
}

void StoreTroughBarData(BarRoad& r, const std::vector<suite::RawField>& f) {
  StoreNumbers(f, {&r.NetHeight, &r.NetWidth, &r.DesignDepth, &r.WallBottomThickness, &r.WallMeanThickness,
                   &r.FloorThickness, &r.BarSpacing, &r.BarThickness});
  r.KBasic = suite::FieldToText(f.at(8));
  r.KAccidental = suite::FieldToText(f.at(9));
}

// ---- Compute guard ------------------------------------------------------

bool GuardPasses(const Module1& m, const suite::TextField& kBasic, const suite::TextField& kAccidental) {
  const bool basicZero = suite::TextFieldNumber(kBasic, kBoxKBasic) == 0;
  const bool accidentalZero = suite::TextFieldNumber(kAccidental, kBoxKAccidental) == 0;
  return !(m.ConcreteGrade == 0 || basicZero || accidentalZero);
}

namespace {

// K of a design case: the text of its box as a 4-byte value.
float CaseK(const suite::TextField& k, const char* box) { return Narrow(suite::TextFieldNumber(k, box)); }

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

struct WallSteel {
  float As = 0, AsC = 0, x = 0, rho = 0, rhoC = 0;
};

// One wall section of h0 = 100*t1 - 5 cm under the design moment M (kN.m, as
// the caller passes it) with the case's K.
WallSteel DesignWall(const Module1& m, double M, float K, float t1, double startRatio) {
  const suite::FlexuralParams p = WallParams(startRatio);
  const float h0 = Narrow(100 * static_cast<double>(t1) - CoverA);
  suite::FlexuralMaterial mat;
  mat.fc = m.fc;
  mat.fy = suite::fy;
  mat.fyc = suite::fyc;
  const suite::FlexuralSteel steel = suite::DesignFlexuralSteel(M, K, h0, 0.0, mat, p);
  const suite::MinimumSteel min = suite::ApplyMinimumSteel(steel.As, h0, p);
  WallSteel w;
  w.As = Narrow(min.As);
  w.AsC = Narrow(steel.AsComp);
  w.x = Narrow(steel.x);
  w.rho = Narrow(min.ratio);
  w.rhoC = Narrow(suite::RoundN(100.0 * w.AsC / (p.b * h0), 2));
  return w;
}

// Case 1 (water up to the wall top) is designed with the accidental K, the
// others with the basic K.
template <class Road>
float SetCaseK(Road& r, bool accidental) {
  r.SafetyFactorK = accidental ? CaseK(r.KAccidental, kBoxKAccidental) : CaseK(r.KBasic, kBoxKBasic);
  return r.SafetyFactorK;
}

}  // namespace

void DesignNoBarWalls(Module1& m) {
  NoBarRoad& r = m.NoBar;
  for (int i : {1, 2}) {
    const float K = SetCaseK(r, i == 1);
    const WallSteel w = DesignWall(m, r.MomentD[i], K, r.WallBottomThickness, 0.05);
    r.SteelAs[i] = w.As;
    r.SteelAsc[i] = w.AsC;
    r.CompZoneX[i] = w.x;
    r.WallSteelRatio[i] = w.rho;
    r.SteelRatioC[i] = w.rhoC;
  }
}

void DesignBarWalls(Module1& m) {
  BarRoad& r = m.Bar;
  // Wall bottom with the joint moment as it comes (a negative one is carried
  // by the start area and takes the minimum steel); the half-height section
  // with the magnitude of its moment, on the bottom thickness.
  for (int i : {1, 2}) {
    const float K = SetCaseK(r, i == 1);
    const WallSteel w = DesignWall(m, r.MomentD[i], K, r.WallBottomThickness, 0.05);
    r.BottomSteelAs[i] = w.As;
    r.BottomSteelAsc[i] = w.AsC;
    r.BottomSteelRatio[i] = w.rho;
    r.BottomSteelRatioC[i] = w.rhoC;
    r.CompZoneX[i] = w.x;
  }
  for (int i : {1, 2}) {
    const float K = SetCaseK(r, i == 1);
    const WallSteel w = DesignWall(m, std::fabs(r.HalfMomentD[i]), K, r.WallBottomThickness, 0.02);
    r.HalfSteelAs[i] = w.As;
    r.HalfSteelAsc[i] = w.AsC;
    r.HalfSteelRatio[i] = w.rho;
    r.HalfSteelRatioC[i] = w.rhoC;
    r.CompZoneX[i] = w.x;
  }
}

// ---- Wall results forms -------------------------------------------------

WallDesignRow WallDesign(const Module1& m, WallMember member, int i) {
  switch (member) {
    case WallMember::NoBarBottom: {
      const NoBarRoad& r = m.NoBar;
      return {r.MomentD[i], r.SteelAs[i], r.WallSteelRatio[i], r.SteelAsc[i], r.SteelRatioC[i]};
    }
    case WallMember::BarBottom: {
      const BarRoad& r = m.Bar;
      return {r.MomentD[i], r.BottomSteelAs[i], r.BottomSteelRatio[i], r.BottomSteelAsc[i], r.BottomSteelRatioC[i]};
    }
    case WallMember::BarHalf: {
      const BarRoad& r = m.Bar;
      return {r.HalfMomentD[i], r.HalfSteelAs[i], r.HalfSteelRatio[i], r.HalfSteelAsc[i], r.HalfSteelRatioC[i]};
    }
  }
  return {};
}

std::array<CrackRow, 2> CheckWallCracking(Module1& m, WallMember member, const std::array<Bars, 2>& bars) {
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
  const double D = 100 * static_cast<double>(t1);

  std::array<CrackRow, 2> rows;
  for (int i : {1, 2}) {
    const Bars& b = bars[i - 1];
    out.BarDiameter[i] = b.d;
    out.BarCount[i] = b.n;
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
    rows[i - 1] = CrackRow{Mk, 0, out.SteelStress[i], out.EdgeStress[i], c.limit, out.CrackWidth[i]};
  }
  return rows;
}

}  // namespace lustrane
