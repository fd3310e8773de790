/*
 * Designs steel for a bending strip in N and cm. DesignFlexuralSteel grows a trial tension area by
 * a fixed step until its moment capacity exceeds K*M or its compression zone passes 0.85*XiB*h0.
 * In the second case it takes x at the limit and sizes compression steel from the moment left
 * over. The bending-form ApplyMinimumSteel then raises As to the minimum area when the ratio is
 * below it. Each FlexuralParams flag only changes where values are rounded or narrowed to 4 bytes.
 */
#include "flexural.h"

#include <cmath>

#include "core/fault.h"
#include "core/numtext.h"

namespace suite {

float SectionDepth(double metres, SectionUnit unit) {
  return Narrow((unit == SectionUnit::Millimetre ? 1000.0 : 100.0) * metres);
}

double EffectiveDepth(double metres, double cover, SectionUnit unit) {
  // The cover is given in cm, so for a millimetre section it is scaled by 10: t = 0.4 m and a
  // cover of 5 give 400 - 50 = 350 mm.
  return static_cast<double>(SectionDepth(metres, unit)) - (unit == SectionUnit::Millimetre ? 10 * cover : cover);
}

FlexuralSteel DesignFlexuralSteel(double M, double K, double h0, double asCompEntry,
                                  const FlexuralMaterial& mat, const FlexuralParams& p) {
  RequirePositiveDepth(h0);
  const double b = p.b;
  // Each trial's zone depth divides by fc*b: without it the search would run
  // on infinities and end as a runaway search rather than the division it is.
  if (mat.fc * b == 0) throw CalcFault(FaultKind::DivisionByZero);
  // The 1e5 turns kN.m into N.cm, the unit of the resisting moment below.
  const double mu = Store(K * M * 100000.0, p.floatDemand);
  const double depthLimit = Store(0.85 * mat.XiB * h0, p.floatDepthLimit);
  // Start area example: b = 100, h0 = 35 gives 0.05*100/100*35 = 1.75 cm2.
  const double startDepth = p.startDepth == StartDepth::FullHeight ? h0 + p.a : h0;

  auto depth = [&](double as, double asComp) {
    // Zone depth from force equilibrium, fy*As = fc*b*x + fyc*As'.
    return Store((mat.fy * as - mat.fyc * asComp) / (mat.fc * b), p.floatDepth);
  };
  auto resisting = [&](double x, double asComp) {
    // fc (N/mm2) times cm2 needs 100 to give N, so this moment is in N.cm like mu.
    return Store(100.0 * (mat.fc * b * x * (h0 - x / 2.0) + mat.fyc * asComp * (h0 - p.aComp)),
                 p.floatResisting);
  };

  FlexuralSteel r;
  r.AsComp = Store(asCompEntry, p.floatCompSteel);
  r.As = Store(p.startRatio * b / 100.0 * startDepth, p.floatArea);
  for (;;) {
    r.x = depth(r.As, r.AsComp);
    if (r.x > depthLimit) break;
    if (mu < resisting(r.x, r.AsComp)) break;
    double before = r.As;
    r.As = Store(r.As + p.step, p.floatArea);
    // With floatArea, a large area plus a small step can round back to the same 4-byte value; this
    // catches the stalled search.
    RequireProgress(before, r.As, "受拉钢筋试算面积");
    if (++r.steps > p.maxSteps) throw CalcFault(FaultKind::TooManyTrials);
  }

  const bool compressionBranch = r.x > depthLimit;
  if (compressionBranch) {
    // The zone would be too deep: fix x at the limit and let compression
    // steel carry the rest.
    r.x = Store(depthLimit, p.floatDepth);
    RequirePositiveDepth(h0 - p.aComp);
    // As' carries the moment the concrete at the limiting depth cannot.
    double asComp = (mu - 100.0 * mat.fc * b * r.x * (h0 - r.x / 2.0)) / mat.fyc /
                    (h0 - p.aComp) / 100.0;
    if (p.roundCompSteel) asComp = RoundN(asComp, 2);
    r.AsComp = Store(asComp, p.floatCompSteel);
    r.As = Store((mat.fyc * r.AsComp + mat.fc * b * r.x) / mat.fy, p.floatArea);
  }

  const bool round = compressionBranch || !p.roundOnlyAfterCompressionSteel;
  if (round && p.roundDepth) r.x = Store(RoundN(r.x, 2), p.floatDepth);
  if (round && p.roundArea) r.As = Store(RoundN(r.As, 2), p.floatArea);

  if (r.x < 2.0 * p.aComp && r.AsComp > 0) {
    // Compression steel that does not reach its strength: take moments about
    // it instead.
    r.x = Store(2.0 * p.aComp, p.floatDepth);
    double arm = h0 - (p.smallZoneArm == SmallZoneArm::TensionCover ? p.a : p.aComp);
    RequirePositiveDepth(arm);
    // Moments are taken about the compression steel, so the concrete term drops out.
    r.As = Store(RoundN(mu / mat.fy / 100.0 / arm, 2), p.floatArea);
  }
  return r;
}

namespace {

double RatioPercent(double As, double b, double h0, const FlexuralParams& p) {
  if (!p.roundRatio) return 100.0 * As / (b * h0);
  switch (p.ratioForm) {
    case RatioForm::TenThousandths: return std::floor(As / (b * h0) * 10000.0 + 0.5) / 100.0;
    case RatioForm::TenThousandAs: return std::floor(10000.0 * As / b / h0 + 0.5) / 100.0;
    case RatioForm::StripThenDepth: return std::floor(As / b / h0 * 10000.0 + 0.5) / 100.0;
    case RatioForm::Percent: break;
  }
  return RoundN(100.0 * As / (b * h0), 2);
}

double MinimumAreaOf(double b, double h0, const FlexuralParams& p) {
  switch (p.minimumArea) {
    case MinimumAreaForm::Unrounded: return p.minSteelRatio / 100.0 * b * h0;
    case MinimumAreaForm::Hundredths: return std::floor(p.minSteelRatio * b * h0 + 0.5) / 100.0;
    case MinimumAreaForm::Rounded: break;
  }
  return RoundN(p.minSteelRatio / 100.0 * b * h0, 2);
}

}  // namespace

MinimumSteel ApplyMinimumSteel(double As, double h0, const FlexuralParams& p) {
  RequirePositiveDepth(h0);
  MinimumSteel r;
  r.As = As;
  r.ratio = Store(RatioPercent(As, p.b, h0, p), p.floatRatio);
  // The test uses the rounded ratio, so 0.149 % shown as 0.15 % is not raised.
  if (r.ratio < p.minSteelRatio) {
    r.As = MinimumAreaOf(p.b, h0, p);
    r.raised = true;
  }
  return r;
}

}  // namespace suite
