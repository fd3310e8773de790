#include "core/shown_text.h"

#include <gtest/gtest.h>

#include "core/record.h"

using namespace suite;

TEST(ShownText, InvisibleCharactersShowAsEscapes) {
  struct Case {
    std::string text, shown;
  };
  for (const Case& c : std::vector<Case>{
           {"1\u200B", "1\\u200B"},          // zero-width space
           {"1\u00A0", "1\\u00A0"},          // no-break space
           {"1\x7F", "1\\u007F"},            // DEL
           {std::string("a\0b", 3), "a\\u0000b"},
           {"\t2\r\n", "\\u0009" "2\\u000D\\u000A"},
           {"\uFEFF3", "\\uFEFF3"},          // byte-order mark, zero-width no-break space
           {"4\u3000", "4\\u3000"},          // ideographic space
           {"5\u2060\u202E", "5\\u2060\\u202E"},  // word joiner, right-to-left override
           {"6\xF3\xA0\x80\x81", "6\\uE0001"},    // tag character
           {"\xFF" "7\xC3", "\\xFF7\\xC3"},  // bytes that are not UTF-8
           {"\xED\xA0\x80", "\\xED\\xA0\\x80"},   // an encoded surrogate
       })
    EXPECT_EQ(ShownText(c.text), c.shown) << c.shown;
}

TEST(ShownText, VisibleTextStaysAsItIs) {
  for (const char* t : {"", " ", " 1.5 ", "abc", "1,5", "墙身净高 h0", "φ 30", "a\\b", "“引号”", "😀"})
    EXPECT_EQ(ShownText(t), t);
}

TEST(ShownText, LongTextIsShortenedInTheMiddle) {
  const std::string full = "x" + std::string(32765, '9') + "y";
  EXPECT_EQ(ShownText(full), "x" + std::string(27, '9') + "…" + std::string(11, '9') + "y（共 32767 个字符）");
  // Counted in characters, not bytes; exactly the limit is kept whole.
  std::string han;
  for (size_t i = 0; i < kShownTextChars; ++i) han += "墙";
  EXPECT_EQ(ShownText(han), han);
  // A long file name keeps its stem; an escape stays whole.
  const std::string shown = ShownText(std::string(200, 'P') + "\u200Bdrelmar.dat");
  EXPECT_EQ(shown.substr(shown.find("…")), "…\\u200Bdrelmar.dat（共 212 个字符）");
  // A system's reason has a limit of its own, cut as a quoted text is.
  const std::string reason(kShownReasonChars, 'r');
  EXPECT_EQ(ShownText(reason, kShownReasonChars), reason);
  EXPECT_EQ(ShownText("a" + reason, kShownReasonChars),
            "a" + std::string(279, 'r') + "…" + std::string(120, 'r') + "（共 401 个字符）");
}

TEST(ShownText, ProjectNameWithNulKeepsItsReason) {
  // what() is a C string: a NUL quoted raw would cut the reason off.
  try {
    DataFileName(std::string("P\0x", 3), "drelmar.dat");
    FAIL();
  } catch (const RecordError& e) {
    EXPECT_EQ(std::string(e.what()), "项目名“P\\u0000x”不能用作文件名（不得含有 / 或 \\，也不得为 . 或 ..）");
  }
}
