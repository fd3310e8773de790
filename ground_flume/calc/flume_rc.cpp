#include "flume_rc.h"

#include <cmath>

#include "calc/cracking.h"
#include "calc/flexural.h"
#include "core/fault.h"
#include "flume_moments.h"

namespace pravik {

using suite::Narrow;

namespace {


// The section search of this program keeps its trial area, x, As' and both
// sides of both exit tests in 4 bytes; the minimum rule takes the program's
// 4-byte minimum ratio and tests the ratio as the 4-byte result it is.
suite::FlexuralParams DesignParams(const Module1& m) {
  suite::FlexuralParams p;
  p.b = 100;
  p.a = p.aComp = CoverA;
  p.startRatio = 0.05;
  p.step = 0.01;
  p.floatArea = p.floatDepth = p.floatCompSteel = true;
  p.floatResisting = p.floatDemand = p.floatDepthLimit = true;
  p.smallZoneArm = suite::SmallZoneArm::TensionCover;
  p.minSteelRatio = m.MinSteelRatio;
  p.floatRatio = true;
  return p;
}

struct SectionSteel {
  float As, ratio;
};

// Designs one section whose thickness D (cm) stands for its effective depth
// during the design and is set back to the thickness after it.
SectionSteel DesignSection(Module1& m, float& D, float M) {
  const suite::FlexuralParams params = DesignParams(m);
  const suite::FlexuralMaterial mat{.fc = m.fc, .fy = m.fy, .fyc = m.fyc, .XiB = m.XiB};
  m.AsPrime = 0;
  D = Narrow(static_cast<double>(D) - m.a);
  const float h0 = D;
  suite::FlexuralSteel s = suite::DesignFlexuralSteel(M, m.K, h0, m.AsPrime, mat, params);
  m.x = Narrow(s.x);
  m.AsPrime = Narrow(s.AsComp);
  suite::MinimumSteel min = suite::ApplyMinimumSteel(s.As, h0, params);
  D = Narrow(static_cast<double>(h0) + m.a);
  return {Narrow(min.As), Narrow(min.ratio)};
}

}  // namespace

void ChooseReinforcedGrade(Module1& m, const suite::Grade& g) {
  m.fc = g.fc;
  m.ftk = g.ftk;
  m.Ec = g.Ec;
  m.ft = g.ft;
}

bool ReinforcedReadyToCompute(const Module1& m) { return m.ft != 0; }

std::optional<ReinforcedDesign> ComputeReinforcedRoad(Module1& m) {
  if (!ReinforcedReadyToCompute(m)) return std::nullopt;
  OnGroundFlumeMoments(m, ReinforcedDesignFactors);
  m.XiB = suite::XiBFloat;
  m.fy = suite::fy;
  m.fyc = suite::fyc;
  m.Es = suite::Es;
  m.aPrime = m.a = Narrow(CoverA);
  m.MinSteelRatio = Narrow(MinSteelRatio);

  ReinforcedDesign d;
  d.Mw = m.Mw;
  d.Me = m.Me;
  d.Mm = m.Mm;
  SectionSteel wall = DesignSection(m, m.D1, m.absMw);
  m.AsWall = d.AsWall = wall.As;
  m.ratioWall = d.ratioWall = wall.ratio;
  // The floor search starts again from As' = 0 whatever the wall needed.
  SectionSteel floor = DesignSection(m, m.D2, m.Mf);
  m.AsFloor = d.AsFloor = floor.As;
  m.ratioFloor = d.ratioFloor = floor.ratio;

  // The crack checks work with characteristic moments.
  OnGroundFlumeMoments(m, CharacteristicFactors);
  return d;
}

namespace {

CheckedSection CheckRow(const Module1& m, float D, float Mk, float d, float n, bool floatSteelStress) {
  suite::CrackMaterial mat;
  mat.Es = m.Es;
  mat.Ec = m.Ec;
  mat.ftk = m.ftk;
  suite::CrackParams p;
  p.a = CoverA;
  p.floatSection = true;
  p.floatSteelStress = floatSteelStress;
  suite::FlexureCracking r = suite::CheckFlexureCracking(D, Mk, d, n, mat, p);
  CheckedSection row;
  row.h0 = Narrow(r.h0);
  row.As = Narrow(r.As);
  row.y0 = Narrow(r.section.y0);
  row.I0 = Narrow(r.section.I0);
  row.W0 = Narrow(r.section.W0);
  row.gm = Narrow(r.gammaM);
  row.sct = Narrow(r.sigmaCt);
  row.c = Narrow(r.c);
  row.rhote = Narrow(r.rhoTe);
  row.ssk = r.sigmaSk;
  row.w = r.w;
  return row;
}

}  // namespace

std::vector<suite::CrackRow> CheckSections(Module1& m, const std::vector<suite::TypedBars>& bars) {
  const suite::TypedBars& wall = bars.at(0);
  const suite::TypedBars& floor = bars.at(1);
  // The wall's moment may be negative (water inside dominating); its
  // magnitude is checked. The floor's typed value is taken as it stands.
  m.wall = CheckRow(m, m.D1, std::fabs(m.Mw), static_cast<float>(wall.d), static_cast<float>(wall.n), true);
  m.floor = CheckRow(m, m.D2, m.Mf, static_cast<float>(floor.d), static_cast<float>(floor.n), false);
  m.sigmaLimit = Narrow(suite::ConcreteTensileStressLimit(m.ftk));
  return {{m.wall.ssk, m.wall.sct, m.wall.w, m.sigmaLimit}, {m.floor.ssk, m.floor.sct, m.floor.w, m.sigmaLimit}};
}

}  // namespace pravik
