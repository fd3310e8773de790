// The basic data's own rules: its two text fields at their use, the
// opening-count rule, and what its counts must hold.
#include <cmath>

#include "calc/fault.h"
#include "calc/messages.h"
#include "calc/numtext.h"
#include "ostrel_calc.h"

namespace ostrel {

double GroundwaterDepth(const ostrelmain& m) { return suite::TextFieldNumber(m.ho, kBoxHo); }
double FrictionAngle(const ostrelmain& m) { return suite::TextFieldNumber(m.phi, kBoxPhi); }

OpeningCountTexts OpeningCountRule(std::string_view text4) {
  OpeningCountTexts t;
  const std::optional<double> v = suite::StrictToDouble(text4);
  if (!v) return t;
  if (*v == 1) {
    // A string, not the literal: GCC 12 warns falsely (-Wrestrict) on a
    // literal assigned through the optional in this file.
    t.Text5 = t.Text6 = t.Text34 = std::string("0");
  } else if (*v == 2 || *v == 3 || *v == 4 || *v == 5) {
    t.Text5 = suite::NumToText(*v - 1);
  }
  return t;
}

// ---- Counts of the basic data ----------------------------------------------------

namespace {
// What a count must hold where it is not a whole number from `least` to `most`.
std::optional<std::string> CountMust(float count, int least, int most) {
  if (count == std::floor(count) && count >= static_cast<float>(least) && count <= static_cast<float>(most))
    return std::nullopt;
  return suite::msg::WholeNumberFrom(least, most);
}
}  // namespace

std::optional<std::string> OpeningCountMust(const ostrelmain& m) { return CountMust(m.n, 1, kSections - 1); }

std::optional<std::string> BlockCountMust(const ostrelmain& m, ElementKind kind) {
  const bool none = kind == kPier && m.ElementCount[kPier] == 0;
  return CountMust(m.BlockCount[kind], none ? 0 : 1, kMaxBlocks);
}

}  // namespace ostrel
