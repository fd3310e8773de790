#include "shown_text.h"

#include <cstdint>
#include <cstdio>

#include "messages.h"

namespace suite {
namespace {

// Characters that show as nothing, as a plain blank, or not at all.
bool Invisible(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0xA0)) return true;  // controls, DEL, no-break space
  switch (c) {
    case 0xAD: case 0x34F: case 0x61C: case 0x115F: case 0x1160: case 0x17B4: case 0x17B5:
    case 0x3000: case 0x3164: case 0xFEFF: case 0xFFA0:
      return true;
    default:
      break;
  }
  return (c >= 0x180B && c <= 0x180F) || (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
         (c >= 0x205F && c <= 0x206F) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFFF0 && c <= 0xFFFB) ||
         (c >= 0x1D173 && c <= 0x1D17A) || (c >= 0xE0000 && c <= 0xE0FFF);
}

// Decodes one UTF-8 character at text[i]; returns its length, or 0 for a
// byte that does not start a well-formed character.
size_t Decode(std::string_view text, size_t i, char32_t& c) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char b = byte(i);
  size_t len;
  char32_t min;
  if (b < 0x80) {
    c = b;
    return 1;
  } else if (b >= 0xC2 && b <= 0xDF) {
    len = 2, c = b & 0x1F, min = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    len = 3, c = b & 0x0F, min = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    len = 4, c = b & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + len > text.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

std::string ShownText(std::string_view text, size_t most) {
  // Hands each character to `each`: where it starts, its length (0 for a
  // stray byte) and the character.
  auto walk = [&](auto each) {
    for (size_t i = 0; i < text.size();) {
      char32_t c = 0;
      const size_t len = Decode(text, i, c);
      each(i, len, c);
      i += len ? len : 1;
    }
  };
  auto show = [&](std::string& out, size_t at, size_t len, char32_t c) {
    char buf[16];
    if (len == 0) {
      std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned char>(text[at]));
      out += buf;
    } else if (Invisible(c)) {
      std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
      out += buf;
    } else {
      out.append(text, at, len);
    }
  };
  size_t chars = 0;
  walk([&](size_t, size_t, char32_t) { ++chars; });
  // Of a long text, the start and the end: a file name keeps its stem, a
  // box text the digits it begins with.
  const bool cut = chars > most;
  const size_t head = most * kShownTextHead / kShownTextChars;
  const size_t tail = cut ? chars - (most - head) : chars;
  std::string out;
  size_t k = 0;
  walk([&](size_t at, size_t len, char32_t c) {
    if (!cut || k < head || k >= tail) show(out, at, len, c);
    if (cut && k + 1 == head) out += "…";
    ++k;
  });
  return cut ? out + msg::ShortenedLength(chars) : out;
}

}  // namespace suite
