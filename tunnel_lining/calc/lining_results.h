#pragma once
// The results file ProjectName & "pemdrak.dat2": the only way the moment,
// axial-force and edge-stress tables reach the results pages. 885 lines of
// 982 comma-separated fields, each line ended by CR LF: line 1 MinSteelRatio
// and AllowCompStress, then for each design case its redundants line and the
// moments pass and the axial pass, a section at a time (the nine load rows
// one a line, then the two edge stresses). An entry that holds nothing is an
// empty field.
#include <string>

#include "pemdrak_model.h"

namespace pemdrak {

inline constexpr size_t kResultsLines = 885;
inline constexpr size_t kResultsFields = 982;

// The file's text. 8-byte values are written with 15 significant digits; the
// two values of line 1 and the wall axial forces of load row 1 (sections 7 to
// 10), which the calculation holds as 4-byte values, with 7.
std::string FormatLiningResults(const LiningTables& t);

// Writes the text atomically (a failed write leaves the earlier file whole);
// throws suite::RecordError naming the file.
void WriteLiningResults(const std::string& path, const LiningTables& t);

// Reads the text back field by field (a comma or a line end ends a field; an
// empty line is one empty field), so the line layout does not matter and
// whatever follows field 982 is not read. An empty field gives an entry that
// holds nothing. Throws suite::RecordError naming `source` when the text has
// fewer than 982 fields or a field that is neither empty nor a number, in
// the words of every data file (the field's text quoted as every message
// quotes one): a damaged file is refused as a whole, not shown in part.
LiningTables ParseLiningResults(const std::string& text, const std::string& source);

// ParseLiningResults of the file; a missing or unreadable file throws
// suite::RecordError naming it.
LiningTables ReadLiningResults(const std::string& path);

}  // namespace pemdrak
