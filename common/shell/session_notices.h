#pragma once
// What Qt notes of the session a tool runs in is no output of the tool: the
// platform plugin's notices of what it cannot do for a window (offscreen:
// "This plugin does not support propagateSizeHints()", for every form
// shown), the other notices of its category (qt.qpa), and the runtime folder
// a session as root leaves unset. The form-script driver and the benchmarks
// drop them, so that what they print is their findings and figures only.

namespace suite {

// Installs a message handler, before the application is made, that drops
// these notices and passes every other message, and any error, on to the
// handler installed before it (Qt's own printing, unless another was).
void DropSessionNotices();

}  // namespace suite
