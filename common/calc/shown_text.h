#pragma once
// Texts quoted in messages to the engineer: a box's text, a project name, a
// file name. What makes such a text wrong is often what cannot be seen (a
// zero-width space, a no-break space, a control character, a NUL), so those
// are shown as escapes; a very long text is shortened.
#include <cstddef>
#include <string>
#include <string_view>

namespace suite {

// Characters shown in a message before a quoted text is cut short.
inline constexpr size_t kShownTextChars = 40;

// `text` (UTF-8) as a message quotes it: every control character, DEL,
// blank other than the plain space, zero-width or formatting character
// written as \uXXXX (U+200B as "\u200B"), every byte that is not UTF-8 as
// \xNN, and a text longer than kShownTextChars characters cut after them
// with "…" and its full length.
std::string ShownText(std::string_view text);

}  // namespace suite
