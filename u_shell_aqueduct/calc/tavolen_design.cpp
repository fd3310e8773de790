#include "tavolen_design.h"

#include <cmath>

#include "core/fault.h"
#include "core/numtext.h"

namespace tavolen {
namespace {

using suite::Narrow;

// The bar's bars for its crack width: 12 mm, 24 mm clear cover (a = 30 mm).
constexpr double kBarDiameter = 1.2;  // cm

suite::FlexuralMaterial Material(const Module1& m) { return {.fc = m.fc, .fy = m.fy, .fyc = m.fyc, .XiB = m.XiB}; }

suite::CrackMaterial CrackMaterialOf(const Module1& m) { return {m.Es, m.Ec, m.ftk}; }

// The tension design of every section of this program: mm throughout, the
// force taken outside the two layers whatever e0, e0 as computed.
suite::EccentricTensionParams TensionParams(const Module1& m, double b) {
  suite::EccentricTensionParams p;
  p.unit = suite::SectionUnit::Millimetre;
  p.b = b;
  p.a = CoverA;
  p.aComp = CoverA;
  p.startCoeff = 0.05;
  p.step = 0.05;
  p.roundE0 = false;
  p.position = suite::ForcePosition::AlwaysOutside;
  p.minSteelRatio = m.MinSteelRatio;
  return p;
}

// The edge stress of the uncracked section, As' counted in its area only.
suite::EccentricCrackParams CrackParams(double b) {
  suite::EccentricCrackParams p;
  p.b = b;
  p.a = CoverA;
  p.aComp = CoverA;
  p.layers = suite::SteelLayers::TensionOnly;
  return p;
}

CrossBarTrace Bar(Module1& m) {
  CrossBarTrace tr;
  const double b = 1000 * static_cast<double>(m.BarWidth);
  const double h = 1000 * static_cast<double>(m.BarHeight);
  // Signed forces: a bar in compression is still designed for tension.
  const double N = 1000 * static_cast<double>(m.BarAxialForceD);
  const double M = 1e6 * static_cast<double>(m.BarEndMomentD);
  tr.design = suite::DesignEccentricTensionSteel(M, N, h, 1.0, Material(m), TensionParams(m, b), m.BarCompSteelArea);
  m.BarSteelArea = Narrow(tr.design.As);
  m.BarCompSteelArea = Narrow(tr.design.AsComp);
  m.BarCompressionDepth = Narrow(tr.design.x);

  suite::EccentricCrackParams p = CrackParams(b);
  p.alpha = 2.1;
  p.absMoment = false;
  p.absAxial = false;
  suite::EccentricCrackRow row;
  row.h = h;
  row.Mk = m.BarEndMomentK;
  row.Nk = m.BarAxialForceK;
  row.As = m.BarSteelArea;
  row.AsComp = m.BarCompSteelArea;
  row.d = kBarDiameter;
  tr.crack = suite::CheckEccentricTensionCracking(row, CrackMaterialOf(m), p);
  m.BarEdgeStress = Narrow(tr.crack.sigmaCt);
  m.BarCrackWidth = Narrow(tr.crack.w);
  return tr;
}

std::array<ShellSlotTrace, 5> Shell(Module1& m, int k) {
  std::array<ShellSlotTrace, 5> tr{};
  m.fy = suite::fy;
  m.fyc = suite::fyc;
  m.XiB = suite::XiBFloat;
  m.Es = suite::Es;
  m.MinSteelRatio = static_cast<float>(MinSteelRatio);
  const double K = k == kCheckDepth ? m.KCheck : m.KDesignCopy;
  constexpr double b = 1000;
  // The bottom thickening counts at the 90 degree section alone.
  auto thickness = [&](int slot) {
    return slot == 4 ? static_cast<double>(m.t) + static_cast<double>(m.t0) : static_cast<double>(m.t);
  };
  for (int slot = 1; slot <= 4; ++slot) {
    const int j = kControlSection[slot];
    ShellSlotTrace& s = tr[slot];
    s.h = 1000 * thickness(slot);
    s.h0 = s.h - CoverA;
    const double Md = m.MomentGridD.at(k, kMomentSum, j), Nd = m.AxialGridD.at(k, kAxialSum, j);
    s.design = suite::DesignEccentricTensionSteel(1e6 * std::fabs(Md), 1000 * std::fabs(Nd), s.h, K, Material(m),
                                                  TensionParams(m, b), m.SectionCompSteelArea[slot]);
    m.SectionSteelArea[slot] = Narrow(s.design.As);
    m.SectionCompSteelArea[slot] = Narrow(s.design.AsComp);
    m.SectionCompressionDepth[slot] = Narrow(s.design.x);
    // The ratio in % to 0.001, from the thickness in m: As/((ts - 0.03)*10000),
    // which rounds an exact half otherwise than As/(b*h0) on the 4-byte h0.
    m.SectionSteelRatio[slot] = Narrow(
        suite::RoundN(m.SectionSteelArea[slot] / ((thickness(slot) - CoverA / 1000.0) * 10000.0), 3));
  }
  for (int slot = 1; slot <= 4; ++slot) {
    const int j = kControlSection[slot];
    ShellSlotTrace& s = tr[slot];
    suite::EccentricCrackRow row;
    row.h = s.h;
    row.Mk = m.MomentGridK.at(k, kMomentSum, j);
    row.Nk = m.AxialGridK.at(k, kAxialSum, j);
    row.As = m.SectionSteelArea[slot];
    row.AsComp = m.SectionCompSteelArea[slot];
    s.crack = suite::CheckEccentricTensionCracking(row, CrackMaterialOf(m), CrackParams(b));
    m.SectionEdgeStress[slot] = Narrow(s.crack.sigmaCt);
  }
  m.TensileLimit = Narrow(suite::ConcreteTensileStressLimit(m.ftk));
  return tr;
}

}  // namespace

CrossBarTrace CrossBarDesign(Module1& m) { return suite::RunCheckedOn(m, Bar); }

TransverseButtonTrace ComputeTransverse(Module1& m) {
  return suite::RunCheckedOn(m, [](Module1& r) {
    TransverseButtonTrace tr;
    // The analysis runs first, so its own check sees every flag of this run.
    tr.analysis = UShellTransverseForceMethod(r);
    tr.bar = Bar(r);
    return tr;
  });
}

std::array<ShellSlotTrace, 5> ShellSectionDesign(Module1& m, int k) {
  return suite::RunCheckedOn(m, [k](Module1& r) { return Shell(r, k); });
}

}  // namespace tavolen
