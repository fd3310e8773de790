/*
 * Supplies the basic data's rules and the block-load file text. ho and phi are converted from
 * their text at each use, and the opening count decides what it sets of the pier values. CountMust
 * gives the message for a count that is not a whole number in its range. BlockRows gives the
 * number of rows a kind contributes to the file, and it also refuses a count its table cannot
 * hold.
 */
#include <cmath>

#include "calc/fault.h"
#include "calc/messages.h"
#include "calc/numtext.h"
#include "ostrel_calc.h"

namespace ostrel {

double GroundwaterDepth(const ostrelmain& m) { return suite::TextFieldNumber(m.ho, &ostrelmain::ho); }
double FrictionAngle(const ostrelmain& m) { return suite::TextFieldNumber(m.phi, &ostrelmain::phi); }

PierValues OpeningCountRule(double openings) {
  PierValues p;
  if (openings == 1) {
    p.piers = p.pierThickness = p.pierBlocks = 0.0;
  } else if (openings == 2 || openings == 3 || openings == 4 || openings == 5) {
    // Only piers is set, so 3 openings gives 2 piers while the thickness and the blocks keep their
    // own values.
    p.piers = openings - 1;
  }
  return p;
}

// ---- Counts of the basic data ----------------------------------------------------

namespace {
// What a count must hold where it is not a whole number from `least` to `most`.
std::optional<std::string> CountMust(float count, int least, int most) {
  // A count such as 2.5 fails the floor test, and NaN fails every comparison, so both get the
  // message.
  if (count == std::floor(count) && count >= static_cast<float>(least) && count <= static_cast<float>(most))
    return std::nullopt;
  return suite::msg::WholeNumberFrom(least, most);
}
}  // namespace

std::optional<std::string> OpeningCountMust(const ostrelmain& m) { return CountMust(m.n, 1, kSections - 1); }

std::optional<std::string> BlockCountMust(const ostrelmain& m, ElementKind kind) {
  // Piers may have 0 blocks only when there are no piers; side walls and slab need at least 1.
  const bool none = kind == kPier && m.ElementCount[kPier] == 0;
  return CountMust(m.BlockCount[kind], none ? 0 : 1, kMaxBlocks);
}

// ---- Block loads --------------------------------------------------------------

const char* KindName(ElementKind kind) {
  switch (kind) {
    case kPier: return "闸墩";
    case kWall: return "闸墙";
    default: return "底板";
  }
}

int BlockRows(const ostrelmain& m, ElementKind kind) {
  const float count = m.BlockCount[kind];
  // A NaN or non-positive count gives 0 rows.
  if (!(count > 0)) return 0;
  if (count >= kMaxBlocks + 1)
    throw suite::CalcFault(suite::FaultKind::BeyondTable,
                           suite::msg::CountBeyondTable(std::string(KindName(kind)) + "的分块数",
                                                        suite::NumToText(count), "分块荷载表", kMaxBlocks, "块"));
  // A count of 6.9 gives 6 rows.
  return static_cast<int>(count);  // the whole part of the count
}

std::string FormatNumberText(float x) {
  std::string s = suite::NumToText(x);
  // No zero before the point of a value below 1 in magnitude.
  const size_t digit = s[0] == '-' ? 1 : 0;
  // "0.5" becomes ".5" and "-0.25" becomes "-.25"; "10.5" stays as it is.
  if (s.compare(digit, 2, "0.") == 0) s.erase(digit, 1);
  return s;
}

std::string BlockLoadFileText(const ostrelmain& m) {
  std::string text;
  for (ElementKind kind : kBlockKinds) {
    const int rows = BlockRows(m, kind);
    // Blocks are numbered from 1, so slot 0 of BlockForce and BlockArm never reaches the file.
    for (int i = 1; i <= rows; ++i)
      text += FormatNumberText(m.BlockForce[kind][i]) + "," + FormatNumberText(m.BlockArm[kind][i]) + "\r\n";
  }
  return text;
}

std::optional<int> MomentTableLastSection(float n) {
  // An n of 3 gives 3, while 2.5 or 0 gives nothing.
  for (int j = 1; j < kSections; ++j)
    if (n == static_cast<float>(j)) return j;
  return std::nullopt;
}

}  // namespace ostrel
