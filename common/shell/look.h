#pragma once
// The look shared by every form: colours, the four Chinese typefaces, and
// the small widgets the forms are built from (labels, centred boxes, tables
// drawn with lines, option groups, notes, button rows), one header per
// concern.
#include "box_over.h"
#include "lined_table.h"
#include "look_controls.h"
#include "look_faces.h"
#include "look_titles.h"
#include "marks.h"
