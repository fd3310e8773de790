#pragma once
// Texts quoted in messages to the engineer: a box's text, a project name, a
// file name. What makes such a text wrong is often what cannot be seen (a
// zero-width space, a no-break space, a control character, a NUL), so those
// are shown as escapes; a very long text is shortened.
#include <cstddef>
#include <string>
#include <string_view>

namespace suite {

// The most characters of a quoted text a message shows; of a longer text,
// the first kShownTextHead and the last ones, with "…" between.
inline constexpr size_t kShownTextChars = 40;
inline constexpr size_t kShownTextHead = 28;
// The most characters of the system's reason for a failure (a print queue's
// answer) a message shows: a sentence or two, which is shown whole; only a
// runaway one is shortened, as a quoted text is.
inline constexpr size_t kShownReasonChars = 400;

// `text` (UTF-8) as a message quotes it: every control character, DEL,
// blank other than the plain space, zero-width or formatting character
// written as \uXXXX (U+200B as "\u200B"), every byte that is not UTF-8 as
// \xNN; a text longer than `most` characters is cut in the middle, seven
// tenths of them kept before the cut (kShownTextHead of kShownTextChars),
// and its full length added ("1234…789（共 32767 个字符）").
std::string ShownText(std::string_view text, size_t most = kShownTextChars);

}  // namespace suite
