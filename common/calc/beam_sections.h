#pragma once
// Uncracked beam sections with one layer of tension steel at the bottom: the
// plain rectangle and the inverted T (a web standing on a bottom flange).
// A trough span checked along its length is such a beam: its two walls form
// the web, its floor the flange.

namespace suite {

enum class BeamShape { InvertedT, Rectangle };

// Dimensions in cm. The rectangle is b wide and h high; the inverted T has a
// web b wide over the full height h and a bottom flange bf wide and hf thick.
// The tension steel lies at depth h0 below the top face.
struct BeamSection {
  double h = 0, h0 = 0, b = 0, bf = 0, hf = 0;
};

struct BeamSectionProperties {
  // Gross concrete section: area (cm2), centroid height above the bottom
  // face (cm), moment of inertia about the centroid (cm4).
  double A = 0, yc = 0, Ic = 0;
  // Section with the steel transformed into concrete: neutral-axis depth
  // below the top face (cm), moment of inertia (cm4), section modulus of the
  // bottom (tension) face (cm3).
  double y0 = 0, I0 = 0, W0 = 0;
};

// alphaEAs is the steel area times Es/Ec (cm2). Pure arithmetic: a
// degenerate section divides by zero inside RunChecked.
BeamSectionProperties TransformedSectionProperties(BeamShape shape, const BeamSection& s,
                                                   double alphaEAs);

// Plasticity coefficient of a beam: gammaM0*(0.7 + 30/h), h in cm, with
// gammaM0 1.4 for the inverted T and 1.55 for the rectangle. A beam higher
// than 300 cm counts as 300 cm; there is no upper bound on the result. The
// height is the 4-byte value the program holds, so the test is made on it.
double PlasticityCoefficient(BeamShape shape, float h);

}  // namespace suite
