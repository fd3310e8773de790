#include <iterator>

#include "calc/fault.h"
#include "calc/messages.h"
#include "calc/numtext.h"
#include "ostrel_calc.h"
#include "ostrel_detail.h"

namespace ostrel {

std::vector<suite::Field> SluiceData(const ostrelmain& m) {
  return {m.n,  m.Bo, m.B,  m.D,  m.ElementCount[kPier], m.B1, m.gamma, m.B2, m.H, m.ho, m.f,
          m.L1, m.L2, m.h1, m.h2, m.W1, m.W2, m.BlockCount[kWall], m.BlockCount[kPier],
          m.BlockCount[kSlab], m.K, m.phi};
}

void StoreSluiceData(ostrelmain& m, const std::vector<suite::RawField>& f) {
  float* numbers[] = {&m.n,  &m.Bo, &m.B,  &m.D,  &m.ElementCount[kPier], &m.B1, &m.gamma, &m.B2,
                      &m.H,  nullptr, &m.f, &m.L1, &m.L2, &m.h1, &m.h2, &m.W1, &m.W2,
                      &m.BlockCount[kWall], &m.BlockCount[kPier], &m.BlockCount[kSlab], &m.K, nullptr};
  static_assert(std::size(numbers) == kSluiceDataFields);
  for (size_t i = 0; i < kSluiceDataFields; ++i)
    if (numbers[i]) *numbers[i] = suite::FieldToFloat(f.at(i));
  m.ho = suite::FieldToText(f.at(9));
  m.phi = suite::FieldToText(f.at(21));
}

double GroundwaterDepth(const ostrelmain& m) { return suite::TextFieldNumber(m.ho, kBoxHo); }
double FrictionAngle(const ostrelmain& m) { return suite::TextFieldNumber(m.phi, kBoxPhi); }

OpeningCountTexts OpeningCountRule(std::string_view text4) {
  OpeningCountTexts t;
  const std::optional<double> v = suite::StrictToDouble(text4);
  if (!v) return t;
  if (*v == 1) {
    t.Text5 = t.Text6 = t.Text34 = "0";
  } else if (*v == 2 || *v == 3 || *v == 4 || *v == 5) {
    t.Text5 = suite::NumToText(*v - 1);
  }
  return t;
}

// ---- Block loads --------------------------------------------------------------

namespace {

const char* KindName(ElementKind kind) {
  switch (kind) {
    case kPier: return "闸墩";
    case kWall: return "闸墙";
    default: return "底板";
  }
}

constexpr ElementKind kBlockKinds[] = {kPier, kWall, kSlab};

const BlockTexts& TextsOf(const BlockBoxes& b, ElementKind kind) {
  return kind == kPier ? b.pier : kind == kWall ? b.wall : b.slab;
}

}  // namespace

int BlockRows(const ostrelmain& m, ElementKind kind) {
  const float count = m.BlockCount[kind];
  if (!(count > 0)) return 0;
  if (count >= kMaxBlocks + 1)
    throw suite::CalcFault(suite::FaultKind::BeyondTable,
                           suite::msg::CountBeyondTable(std::string(KindName(kind)) + "的分块数",
                                                        suite::NumToText(count), "分块荷载表", kMaxBlocks, "块"));
  return static_cast<int>(count);  // the whole part of the count
}

std::string FormatNumberText(float x) {
  std::string s = suite::NumToText(x);
  // No zero before the point of a value below 1 in magnitude.
  const size_t digit = s[0] == '-' ? 1 : 0;
  if (s.compare(digit, 2, "0.") == 0) s.erase(digit, 1);
  return s;
}

std::string BlockLoadFileText(const ostrelmain& m) {
  std::string text;
  for (ElementKind kind : kBlockKinds) {
    const int rows = BlockRows(m, kind);
    for (int i = 1; i <= rows; ++i)
      text += FormatNumberText(m.BlockForce[kind][i]) + "," + FormatNumberText(m.BlockArm[kind][i]) + "\r\n";
  }
  return text;
}

void WriteBlockLoadFile(const std::string& path, const ostrelmain& m) {
  suite::WriteFileAtomically(path, BlockLoadFileText(m));
}

void ReadBlockLoadFile(const std::string& path, ostrelmain& m) {
  int rows[kKinds] = {};
  size_t numbers = 0;
  for (ElementKind kind : kBlockKinds) numbers += 2 * static_cast<size_t>(rows[kind] = BlockRows(m, kind));
  const std::vector<suite::RawField> f = suite::ReadRecordFile(path, numbers);
  size_t next = 0;
  for (ElementKind kind : kBlockKinds)
    for (int i = 1; i <= rows[kind]; ++i) {
      m.BlockForce[kind][i] = suite::FieldToFloat(f[next++]);
      m.BlockArm[kind][i] = suite::FieldToFloat(f[next++]);
    }
}

void StoreBlockLoads(ostrelmain& m, const BlockBoxes& boxes) {
  for (ElementKind kind : kBlockKinds) {
    const int rows = BlockRows(m, kind);
    const BlockTexts& t = TextsOf(boxes, kind);
    float G = 0, M = 0;
    for (int i = 1; i <= rows; ++i) {
      const std::string block = std::string(KindName(kind)) + "分块 " + std::to_string(i);
      const float P = m.BlockForce[kind][i] = suite::BoxToFloat(t.P.at(i - 1), block + " 的作用力 P");
      const float S = m.BlockArm[kind][i] = suite::BoxToFloat(t.S.at(i - 1), block + " 的力臂 S");
      G = suite::Narrow(static_cast<double>(G) + P);
      M = suite::Narrow(M + static_cast<double>(P) * S);
    }
    m.KindForce[kind] = G;
    m.KindMoment[kind] = M;
    m.BasePressure[kind] = rows > 0 ? detail::EndPressures(m, G, M) : PressureRow{};
  }
}

std::optional<int> MomentTableLastSection(float n) {
  for (int j = 1; j < kSections; ++j)
    if (n == static_cast<float>(j)) return j;
  return std::nullopt;
}

}  // namespace ostrel
