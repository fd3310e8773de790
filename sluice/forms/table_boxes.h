#pragma once
// The boxes of the results tables whose rows repeat, by their indices in the
// forms' control arrays: the tables' one description, read by the forms and
// by the tests of what they show (hence no Qt here).
#include "calc/ostrelmain.h"

namespace ostrel {

// The moment tables (ostrelform8), in its control array Text1.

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

// The stability table of ostrelform6, one row per case, the case without
// water over the case with water: the vertical force G, the horizontal force
// H, the moment M, the base pressure at the downstream and the upstream end,
// the sliding safety factor K, indices in its control array Text1.
struct StabilityCells {
  int vertical, horizontal, moment, downstream, upstream, sliding;
};

inline constexpr StabilityCells kStabilityBoxes[2] = {
    {.vertical = 1, .horizontal = 2, .moment = 3, .downstream = 4, .upstream = 5, .sliding = 6},
    {.vertical = 8, .horizontal = 9, .moment = 10, .downstream = 11, .upstream = 12, .sliding = 13},
};

// The load table of ostrelform6, one row per case of the slab: the unbalanced
// shear Q, the uniform load q, the pier's and the wall's point loads, indices
// in its control array Text2, and the moment the wall passes on, in Text3.
struct StripCells {
  int shear, load, pierLoad, wallLoad, wallMoment;
};

inline constexpr StripCells kStripBoxes[kSlabCases] = {
    {.shear = 1, .load = 2, .pierLoad = 3, .wallLoad = 4, .wallMoment = 0},
    {.shear = 7, .load = 8, .pierLoad = 9, .wallLoad = 10, .wallMoment = 1},
    {.shear = 13, .load = 14, .pierLoad = 15, .wallLoad = 16, .wallMoment = 2},
};

}  // namespace ostrel
