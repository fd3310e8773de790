// Bounded fuzz runs of the data-file reader and of the strict number
// conversion: random and mutated input with a fixed seed and a fixed count,
// so that every run (and CI) tries the same cases. Every outcome must be
// fields or a reported error, never a crash, a hang or a sanitizer report.
// SUITE_FUZZ_COUNT=N runs N cases of each kind instead, for a longer hunt.
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "core/numtext.h"
#include "core/record.h"

using namespace suite;

namespace {

constexpr std::mt19937_64::result_type kSeed = 20261214;

int Count(int fixed) {
  const char* env = std::getenv("SUITE_FUZZ_COUNT");
  return env ? std::atoi(env) : fixed;
}

class Fuzz {
 public:
  explicit Fuzz(std::mt19937_64::result_type seed) : rng_(seed) {}

  size_t Below(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }
  bool OneIn(size_t n) { return Below(n) == 0; }

  // A character a data file or a box might hold, weighted to those that
  // mean something to the reader.
  std::string Piece() {
    static const std::vector<std::string> pieces = {
        ",", ",", "\"", "\r\n", "\n", "\r", " ", "\t", "0", "1", "5", "9", ".", "e", "E", "-", "+",
        "\xEF\xBB\xBF", std::string(1, '\0'), "\xFF", "\xC3", "墙", "\u200B", "x", "nan", "inf", "0x"};
    if (OneIn(8)) return std::string(1, static_cast<char>(Below(256)));
    return pieces[Below(pieces.size())];
  }
  std::string Random(size_t maxPieces) {
    std::string s;
    for (size_t n = Below(maxPieces + 1); n > 0; --n) s += Piece();
    return s;
  }

  // A record as the programs write it: numbers of both widths, texts.
  std::vector<Field> Record() {
    std::vector<Field> fields;
    for (size_t n = 1 + Below(22); n > 0; --n) {
      switch (Below(4)) {
        case 0: fields.push_back(static_cast<float>(Value())); break;
        case 1: fields.push_back(Value()); break;
        case 2: fields.push_back(TextField{Text()}); break;
        default: fields.push_back(static_cast<float>(Below(100))); break;
      }
    }
    return fields;
  }

  // Up to four changes: a byte changed, a piece put in, a span cut out or
  // doubled, the end cut off.
  std::string Mutate(std::string s) {
    for (size_t n = 1 + Below(4); n > 0; --n) {
      size_t at = s.empty() ? 0 : Below(s.size() + 1);
      switch (Below(5)) {
        case 0: if (!s.empty()) s[Below(s.size())] = static_cast<char>(Below(256)); break;
        case 1: s.insert(at, Piece()); break;
        case 2: s.erase(at, Below(8)); break;
        case 3: s.insert(at, s.substr(at, Below(16))); break;
        default: s.resize(at); break;
      }
    }
    return s;
  }

  double Value() {
    switch (Below(4)) {
      case 0: return std::uniform_real_distribution<double>(-1e3, 1e3)(rng_);
      case 1: return std::ldexp(std::uniform_real_distribution<double>(-1, 1)(rng_), static_cast<int>(Below(200)) - 100);
      case 2: return static_cast<double>(Below(2001)) / 100 - 10;
      default: return 0.0;
    }
  }
  std::string Text() {
    std::string t;
    for (size_t n = Below(6); n > 0; --n) {
      std::string p = Piece();
      if (CanWriteTextField(p)) t += p;
    }
    return t;
  }

  std::mt19937_64& rng() { return rng_; }

 private:
  std::mt19937_64 rng_;
};

// What the reader may give for content: the fields asked for, or a
// RecordError; every number read from them is finite.
void ExpectFieldsOrError(const std::string& content, size_t count, const std::string& what) {
  std::vector<RawField> fields;
  try {
    fields = ParseRecord(content, count, "fuzz.dat");
  } catch (const RecordError&) {
    return;
  } catch (...) {
    ADD_FAILURE() << what << ": neither fields nor a reported error";
    return;
  }
  ASSERT_EQ(fields.size(), count) << what;
  for (const RawField& f : fields) {
    EXPECT_TRUE(std::isfinite(FieldToFloat(f))) << what;
    EXPECT_TRUE(std::isfinite(FieldToDouble(f))) << what;
    EXPECT_EQ(FieldToText(f).text, f.text) << what;
  }
}

std::string Escaped(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    }
  }
  return out;
}

}  // namespace

TEST(FuzzRecordReader, RandomContentGivesFieldsOrAnError) {
  Fuzz fuzz(kSeed);
  for (int i = Count(20000); i > 0; --i) {
    std::string content = fuzz.Random(60);
    ExpectFieldsOrError(content, 1 + fuzz.Below(25), Escaped(content));
    if (HasFailure()) return;
  }
}

TEST(FuzzRecordReader, MutatedRecordsGiveFieldsOrAnError) {
  Fuzz fuzz(kSeed + 1);
  for (int i = Count(20000); i > 0; --i) {
    const std::vector<Field> record = fuzz.Record();
    const std::string written = FormatRecord(record);
    // Unchanged, the record reads back field for field.
    std::vector<RawField> back = ParseRecord(written, record.size(), "fuzz.dat");
    for (size_t k = 0; k < record.size(); ++k) {
      if (auto* t = std::get_if<TextField>(&record[k])) {
        EXPECT_EQ(back[k].text, t->text) << Escaped(written);
      } else if (auto* d = std::get_if<double>(&record[k])) {
        // 15 digits always read back to the same text.
        EXPECT_EQ(NumToText(FieldToDouble(back[k])), NumToText(*d)) << Escaped(written);
      } else {
        EXPECT_TRUE(StrictToFloat(back[k].text).has_value()) << Escaped(written);
      }
    }
    const std::string mutated = fuzz.Mutate(written);
    ExpectFieldsOrError(mutated, 1 + fuzz.Below(25), Escaped(mutated));
    if (HasFailure()) return;
  }
}

namespace {
// An independent statement of the grammar: blanks, a sign, digits with an
// optional point (at least one digit), an optional exponent, blanks.
const std::regex kDecimal(R"([ \t]*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?[ \t]*)");

// What the C library reads, in the "C" locale.
double LibraryValue(const std::string& text, bool& overflow) {
  std::string t = text;
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
  errno = 0;
  double v = std::strtod(t.c_str(), nullptr);
  overflow = errno == ERANGE && std::isinf(v);
  return v;
}
}  // namespace

TEST(FuzzStrictNumbers, AcceptsExactlyTheDecimalsItCanHold) {
  ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);
  Fuzz fuzz(kSeed + 2);
  int accepted = 0;
  for (int i = Count(20000); i > 0; --i) {
    std::string text = fuzz.OneIn(2) ? fuzz.Random(12) : fuzz.Mutate(NumToText(fuzz.Value()));
    const std::optional<double> d = StrictToDouble(text);
    const std::optional<float> f = StrictToFloat(text);
    const bool grammar = text.find('\0') == std::string::npos && std::regex_match(text, kDecimal);
    bool overflow = false;
    const double library = grammar ? LibraryValue(text, overflow) : 0.0;
    EXPECT_EQ(d.has_value(), grammar && !overflow) << Escaped(text);
    if (d) {
      EXPECT_TRUE(std::isfinite(*d)) << Escaped(text);
      // Values the library reads to a subnormal or less are read as such
      // or as zero.
      if (std::fabs(library) >= std::numeric_limits<double>::min())
        EXPECT_EQ(*d, library) << Escaped(text);
      else
        EXPECT_TRUE(*d == 0.0 || *d == library) << Escaped(text);
    }
    if (f) {
      EXPECT_TRUE(d.has_value()) << Escaped(text);
      EXPECT_TRUE(std::isfinite(*f)) << Escaped(text);
    }
    // A 4-byte box refuses only what is too large for 4 bytes.
    if (d && !f) {
      EXPECT_GT(std::fabs(*d), static_cast<double>(std::numeric_limits<float>::max())) << Escaped(text);
    }
    accepted += d.has_value();
    if (HasFailure()) return;
  }
  // The cases reach both sides.
  EXPECT_GT(accepted, Count(20000) / 10);
  EXPECT_LT(accepted, Count(20000) * 9 / 10);
}

TEST(FuzzStrictNumbers, EveryWrittenValueReadsBack) {
  // A data file holds NumToText of each value; the reader must take every
  // such text for a number again, or a saved value would come back as 0.
  Fuzz fuzz(kSeed + 3);
  std::uniform_int_distribution<uint32_t> bits32;
  std::uniform_int_distribution<uint64_t> bits64;
  for (int i = Count(20000); i > 0; --i) {
    uint32_t b = bits32(fuzz.rng());
    float f;
    std::memcpy(&f, &b, sizeof f);
    uint64_t b64 = bits64(fuzz.rng());
    double d;
    std::memcpy(&d, &b64, sizeof d);
    if (std::isfinite(f)) {
      const std::optional<float> back = StrictToFloat(NumToText(f));
      ASSERT_TRUE(back.has_value()) << NumToText(f);
      EXPECT_LE(std::fabs(*back - f), 1e-6f * std::fabs(f) + std::numeric_limits<float>::denorm_min())
          << NumToText(f);
    }
    if (std::isfinite(d)) {
      const std::optional<double> back = StrictToDouble(NumToText(d));
      ASSERT_TRUE(back.has_value()) << NumToText(d);
      EXPECT_LE(std::fabs(*back - d), 1e-14 * std::fabs(d) + std::numeric_limits<double>::denorm_min())
          << NumToText(d);
    }
    if (HasFailure()) return;
  }
}
