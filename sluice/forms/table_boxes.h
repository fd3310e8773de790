#pragma once
// The results tables whose rows repeat: each row with its case, the names
// of its labels and its boxes by their indices in the forms' control arrays.
// The tables' one description, read by the forms and by the tests of what
// they show (hence no Qt here).
#include "calc/ostrelmain.h"

namespace ostrel {

// The moment tables (ostrelform8), one per case, in its control array Text1.

// A section's column of one table: its section, the name of its header
// label, and the box of its characteristic moment (the row 标准值) and of its
// design moment (the row 设计值).
struct MomentCell {
  int section;
  const char* header;
  int standard, design;
};
// A table: its case, its title's label and text, the labels of its two
// rows' captions and units, and its sections 0 to 5.
struct MomentTable {
  int slabCase;
  const char *title, *titleText;
  const char *standard, *standardUnit, *design, *designUnit;
  MomentCell cells[kSections];
};

inline constexpr MomentTable kMomentTables[] = {
    {.slabCase = 0,
     .title = "Label3",
     .titleText = "无水底板弯矩计算成果表",
     .standard = "Label8",
     .standardUnit = "Label10",
     .design = "Label9",
     .designUnit = "Label11",
     .cells = {{.section = 0, .header = "Label7", .standard = 0, .design = 1},
               {.section = 1, .header = "Label1", .standard = 2, .design = 3},
               {.section = 2, .header = "Label2", .standard = 4, .design = 5},
               {.section = 3, .header = "Label4", .standard = 6, .design = 7},
               {.section = 4, .header = "Label5", .standard = 8, .design = 9},
               {.section = 5, .header = "Label6", .standard = 10, .design = 11}}},
    {.slabCase = 1,
     .title = "Label12",
     .titleText = "有水底板门槛上截面弯矩计算成果表",
     .standard = "Label19",
     .standardUnit = "Label21",
     .design = "Label20",
     .designUnit = "Label22",
     .cells = {{.section = 0, .header = "Label18", .standard = 12, .design = 13},
               {.section = 1, .header = "Label13", .standard = 14, .design = 15},
               {.section = 2, .header = "Label14", .standard = 16, .design = 17},
               {.section = 3, .header = "Label15", .standard = 18, .design = 19},
               {.section = 4, .header = "Label16", .standard = 20, .design = 21},
               {.section = 5, .header = "Label17", .standard = 22, .design = 23}}},
    {.slabCase = 2,
     .title = "Label23",
     .titleText = "有水底板门槛下截面弯矩计算成果表",
     .standard = "Label30",
     .standardUnit = "Label32",
     .design = "Label31",
     .designUnit = "Label33",
     .cells = {{.section = 0, .header = "Label29", .standard = 24, .design = 25},
               {.section = 1, .header = "Label24", .standard = 26, .design = 27},
               {.section = 2, .header = "Label25", .standard = 28, .design = 29},
               {.section = 3, .header = "Label26", .standard = 30, .design = 31},
               {.section = 4, .header = "Label27", .standard = 32, .design = 33},
               {.section = 5, .header = "Label28", .standard = 34, .design = 35}}},
};

// A row of the stability table of ostrelform6: its caption's label and
// text, and the boxes of the vertical force G, the horizontal force H, the
// moment M, the base pressure at the downstream and the upstream end, the
// sliding safety factor K, indices in its control array Text1.
struct StabilityCells {
  const char *captionLabel, *caption;
  int vertical, horizontal, moment, downstream, upstream, sliding;
};

// The case without water (whose H and K stay hidden) over the case with
// water.
inline constexpr StabilityCells kDryStability{.captionLabel = "Label8",
                                              .caption = "无水工况",
                                              .vertical = 1,
                                              .horizontal = 2,
                                              .moment = 3,
                                              .downstream = 4,
                                              .upstream = 5,
                                              .sliding = 6};
inline constexpr StabilityCells kWetStability{.captionLabel = "Label10",
                                              .caption = "有水工况",
                                              .vertical = 8,
                                              .horizontal = 9,
                                              .moment = 10,
                                              .downstream = 11,
                                              .upstream = 12,
                                              .sliding = 13};

// The load table of ostrelform6, one row per case of the slab: its case,
// its caption's label and text, the boxes of the unbalanced shear Q, the
// uniform load q, the pier's and the wall's point loads, indices in its
// control array Text2, and of the moment the wall passes on, in Text3.
struct StripCells {
  int slabCase;
  const char *captionLabel, *caption;
  int shear, load, pierLoad, wallLoad, wallMoment;
};

inline constexpr StripCells kStripBoxes[] = {
    {.slabCase = 0,
     .captionLabel = "Label4",
     .caption = "无水工况",
     .shear = 1,
     .load = 2,
     .pierLoad = 3,
     .wallLoad = 4,
     .wallMoment = 0},
    {.slabCase = 1,
     .captionLabel = "Label2",
     .caption = "有水门槛上游截面",
     .shear = 7,
     .load = 8,
     .pierLoad = 9,
     .wallLoad = 10,
     .wallMoment = 1},
    {.slabCase = 2,
     .captionLabel = "Label11",
     .caption = "有水门槛下游截面",
     .shear = 13,
     .load = 14,
     .pierLoad = 15,
     .wallLoad = 16,
     .wallMoment = 2},
};

}  // namespace ostrel
