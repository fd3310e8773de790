// The basic data's own rules: its two text fields at their use, the
// opening-count rule, and what its counts must hold.
#include <cmath>

#include "core/fault.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "ostrel_calc.h"

namespace ostrel {

double GroundwaterDepth(const ostrelmain& m) { return suite::TextFieldNumber(m.ho, &ostrelmain::ho); }
double FrictionAngle(const ostrelmain& m) { return suite::TextFieldNumber(m.phi, &ostrelmain::phi); }

PierValues OpeningCountRule(double openings) {
  PierValues p;
  if (openings == 1) {
    p.piers = p.pierThickness = p.pierBlocks = 0.0;
  } else if (openings == 2 || openings == 3 || openings == 4 || openings == 5) {
    p.piers = openings - 1;
  }
  return p;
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
  return CountMust(m.BlockCount[kind], 0, kMaxBlocks);
}

}  // namespace ostrel
