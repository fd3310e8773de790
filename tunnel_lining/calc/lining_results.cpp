#include "lining_results.h"

#include "core/messages.h"
#include "core/numtext.h"
#include "core/record.h"

namespace pemdrak {
namespace {

// The wall axial forces of load row 1 (q*R) are 4-byte values.
bool HeldAsFloat(bool axial, int t, int j) { return axial && t == 1 && j >= kFirstWallSection; }

// Visits the fields in file order: single(x) for a 4-byte value of line 1,
// entry(e, asFloat) for a table entry, line() at every line end. Tables is
// LiningTables or const LiningTables.
template <class Tables, class Single, class EntryFn, class Line>
void VisitFields(Tables& t, Single&& single, EntryFn&& entry, Line&& line) {
  single(t.MinSteelRatio);
  single(t.AllowCompStress);
  line();
  for (int c = 1; c <= kCases; ++c) {
    entry(t.X1[c], false);
    entry(t.X2[c], false);
    entry(t.ResistanceIntensity[c], false);
    line();
    for (bool axial : {false, true}) {
      auto& table = axial ? t.AxialTable : t.MomentTable;
      for (int j = 0; j < kSections; ++j) {
        for (int row = 0; row < kLoadRows; ++row) {
          entry(table[c][row][j], HeldAsFloat(axial, row, j));
          line();
        }
        // The axial pass repeats the pair; a reader keeps this later copy.
        entry(t.EdgeStress1[c][j], false);
        entry(t.EdgeStress2[c][j], false);
        line();
      }
    }
  }
}

}  // namespace

std::string FormatLiningResults(const LiningTables& tables) {
  std::string out;
  bool first = true;
  auto sep = [&] {
    if (!first) out += ',';
    first = false;
  };
  VisitFields(
      tables,
      [&](float x) {
        sep();
        out += suite::NumToText(x);
      },
      [&](const Entry& e, bool asFloat) {
        sep();
        if (e) out += asFloat ? suite::NumToText(static_cast<float>(*e)) : suite::NumToText(*e);
      },
      [&] {
        out += "\r\n";
        first = true;
      });
  return out;
}

void WriteLiningResults(const std::string& path, const LiningTables& t) {
  suite::WriteFileAtomically(path, FormatLiningResults(t), suite::msg::FileRole::Results);
}

namespace {

// The fields as ParseRecord gives them: at least kResultsFields.
LiningTables TablesFromFields(const std::vector<suite::RawField>& fields, const std::string& source) {
  LiningTables t;
  size_t i = 0;
  auto next = [&]() -> const suite::RawField& { return fields.at(i++); };
  auto refuse = [&](const suite::RawField& f) {
    throw suite::RecordError(suite::msg::FieldNotNumber(source, i, f.text, suite::msg::FileRole::Results));
  };
  VisitFields(
      t,
      [&](float& x) {
        const suite::RawField& f = next();
        auto value = f.quoted ? std::nullopt : suite::StrictToFloat(f.text);
        if (!value) refuse(f);
        x = *value;
      },
      [&](Entry& e, bool) {
        const suite::RawField& f = next();
        // An empty field holds nothing, also where it replaces a value read
        // before (the axial pass's edge stresses those of the moments pass).
        if (!f.quoted && f.text.empty()) {
          e.reset();
          return;
        }
        auto value = f.quoted ? std::nullopt : suite::StrictToDouble(f.text);
        if (!value) refuse(f);
        e = *value;
      },
      [] {});
  return t;
}

}  // namespace

LiningTables ParseLiningResults(const std::string& text, const std::string& source) {
  return TablesFromFields(
      suite::ParseRecord(text, kResultsFields, source, suite::EmptyLines::AreFields, suite::msg::FileRole::Results),
      source);
}

LiningTables ReadLiningResults(const std::string& path) {
  return TablesFromFields(
      suite::ReadRecordFile(path, kResultsFields, suite::EmptyLines::AreFields, suite::msg::FileRole::Results), path);
}

}  // namespace pemdrak
