/*
 * Shows one of two forms by a choice value: 1 the first, 2 the second, anything else neither.
 */
#include "dispatch.h"

#include "shell.h"

namespace suite {

void ShowByChoice(Shell& shell, float choice, const QString& first, const QString& second) {
  // Exact float comparisons, so 0 or 1.5 matches neither test and shows nothing.
  if (choice == 1.0f) shell.show(first);
  if (choice == 2.0f) shell.show(second);
}

}  // namespace suite
