#pragma once
// The two-way dispatch of a button whose target depends on a two-choice
// value (calculation route, section shape): 1.0 shows the first form, 2.0
// the second, anything else (0 before any click) shows nothing and says
// nothing.
#include <QString>

namespace suite {

class Shell;

void ShowByChoice(Shell& shell, float choice, const QString& first, const QString& second);

}  // namespace suite
