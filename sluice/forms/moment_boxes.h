#pragma once
// The boxes of the moment tables (ostrelform8), indices in its control array
// Text1: the tables' one description, read by the form and by the tests of
// what it shows (hence no Qt here).
#include "calc/ostrelmain.h"

namespace ostrel {

// A section's column of one table: the box of its characteristic moment
// (the row 标准值) and of its design moment (the row 设计值).
struct MomentCell {
  int standard, design;
};

// By case (the table), then section 0 to 5.
inline constexpr MomentCell kMomentBoxes[kSlabCases][kSections] = {
    {{.standard = 0, .design = 1},
     {.standard = 2, .design = 3},
     {.standard = 4, .design = 5},
     {.standard = 6, .design = 7},
     {.standard = 8, .design = 9},
     {.standard = 10, .design = 11}},
    {{.standard = 12, .design = 13},
     {.standard = 14, .design = 15},
     {.standard = 16, .design = 17},
     {.standard = 18, .design = 19},
     {.standard = 20, .design = 21},
     {.standard = 22, .design = 23}},
    {{.standard = 24, .design = 25},
     {.standard = 26, .design = 27},
     {.standard = 28, .design = 29},
     {.standard = 30, .design = 31},
     {.standard = 32, .design = 33},
     {.standard = 34, .design = 35}},
};

}  // namespace ostrel
