/*
 * Computes an uncracked beam's properties: first the gross concrete section of a rectangle or
 * inverted T, then the section with its single tension layer transformed into concrete, measured
 * from the top face. It also gives the beam's plasticity coefficient through the general cracking
 * formula.
 */
#include "beam_sections.h"

#include <limits>

#include "cracking.h"

namespace suite {

BeamSectionProperties TransformedSectionProperties(BeamShape shape, const BeamSection& s,
                                                   double alphaEAs) {
  BeamSectionProperties p;
  if (shape == BeamShape::InvertedT) {
    p.A = s.bf * s.hf + s.b * (s.h - s.hf);
    // yc is the first moment about the bottom face over A: the flange overhang (bf - b)·hf²/2 plus
    // the web's b·h²/2.
    p.yc = (s.hf * s.hf * (s.bf - s.b) + s.h * s.h * s.b) / 2 / p.A;
    const double top = s.h - p.yc, flangeTop = p.yc - s.hf;
    // This is still right when the centroid falls inside the flange: flangeTop is then negative,
    // and subtracting its cube adds back the overhang above the centroid.
    p.Ic = (s.b * top * top * top + s.bf * p.yc * p.yc * p.yc -
            (s.bf - s.b) * flangeTop * flangeTop * flangeTop) /
           3;
  } else {
    p.A = s.b * s.h;
    p.yc = s.h / 2;
    p.Ic = s.b * s.h * s.h * s.h / 12;
  }
  // Depths from the top face: the gross centroid lies h - yc below it.
  const double ycTop = s.h - p.yc;
  // The steel's alphaEAs sits at depth h0. For example, A = 2000 with ycTop = 50, alphaEAs = 40
  // and h0 = 95 gives y0 = (100000 + 3800)/2040 ≈ 50.88.
  p.y0 = (p.A * ycTop + alphaEAs * s.h0) / (p.A + alphaEAs);
  const double shift = p.y0 - ycTop, arm = s.h0 - p.y0;
  p.I0 = p.Ic + p.A * shift * shift + alphaEAs * arm * arm;
  p.W0 = p.I0 / (s.h - p.y0);
  return p;
}

double PlasticityCoefficient(BeamShape shape, float h) {
  const double gammaM0 = shape == BeamShape::InvertedT ? 1.4 : 1.55;
  // Heights above 300 cm are taken as 300, and the test is made on the float as passed.
  const double hc = h > 300.0f ? 300.0 : static_cast<double>(h);
  // An infinite cap means the general formula never clips the result.
  return PlasticityCoefficient(hc, gammaM0, std::numeric_limits<double>::infinity());
}

}  // namespace suite
