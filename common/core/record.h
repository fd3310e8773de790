#pragma once
// Project data files: one record a file, comma-separated fields ended by CR LF,
// numbers as plain decimal text with ".", text fields between double quotes.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "messages.h"
#include "numtext.h"

namespace suite {

// A field as written or read: a number (written with NumToText of its 4-byte
// or 8-byte value) or the text of a box (written between quotes).
//
// A text field holds its box's text exactly as typed (blanks included) and is
// never stored as a number: every use converts it anew to an 8-byte value,
// so a safety factor typed "1.2" takes part as the double 1.2, not as the
// 4-byte value a number box would give.
struct TextField {
  std::string text;
};

// The 8-byte value of a text field at one use, by the strict conversion of a
// number box; throws ConversionFault naming `value`, the member that holds
// it, when it is not a number ("" and " " included).
double TextFieldNumber(const TextField& f, const ValueId& value);

// Fields are written between quotes without escaping, so a text holding a
// double quote or a line break would not read back as typed. Such a text is
// refused before anything is written.
bool CanWriteTextField(std::string_view text);
using Field = std::variant<float, double, TextField>;

class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A project name may be any text except one that would take the file out of
// the working folder: no "/", "\" or NUL, and not "." or "..".
bool IsSafeProjectName(const std::string& name);

// ProjectName followed directly by the stem; throws RecordError for an
// unsafe name.
std::string DataFileName(const std::string& projectName, const std::string& stem);

// The record's line, CR LF included. Throws RecordError for a text field that
// CanWriteTextField refuses.
std::string FormatRecord(const std::vector<Field>& fields);

// Replaces the file atomically: a temporary file with a short name in the
// same folder is written, synced and renamed over the old one, and the folder
// synced after, so a failed write leaves the old file whole and a finished
// one survives a power cut. The file keeps its mode. A file that is a
// symbolic link is written through to its target, in the target's folder, so
// the link stays; but in a sticky folder that everyone may write to (such as
// /tmp), a link of a user other than this one and the folder's owner is not
// followed, as the system's protected-links rule has it, since anyone may
// plant one there. Throws RecordError naming the file, and changes nothing,
// when the file is not a regular file, may not be written by this user, is a
// link to nothing or one not followed, or cannot be written.
void WriteRecordFile(const std::string& path, const std::vector<Field>& fields);
// The same for a file of any content (several records, a results file);
// a message names the file by its role.
void WriteFileAtomically(const std::string& path, const std::string& content,
                         msg::FileRole role = msg::FileRole::Data);

// The largest data file read. A record holds at most a few dozen numbers and
// two texts of at most 32,767 characters; a larger file is not a record.
inline constexpr size_t kMaxRecordFileBytes = size_t{1} << 20;

// A field as read: raw text (quotes removed) and whether it was quoted.
struct RawField {
  std::string text;
  bool quoted = false;
};

// How a line end counts: data files skip empty lines between records; in a
// file whose every field has its place (a results file), a line end ends a
// field like a comma, so an empty line is one empty field.
enum class EmptyLines { Skip, AreFields };

// Splits file content into fields at commas and line ends (CR LF, LF or CR); blanks around an
// unquoted field are dropped. A quoted field runs to the next double quote on
// the same line; a quote left open ends the record before that field, so a
// reader needing it fails as on a short file. Stops after `limit` fields.
std::vector<RawField> SplitFields(std::string_view content, EmptyLines emptyLines = EmptyLines::Skip,
                                  size_t limit = SIZE_MAX);

// The first `count` fields of a data file's content, a UTF-8 byte-order mark
// at its start skipped; throws RecordError naming `path` (by its role) when
// it ends early.
std::vector<RawField> ParseRecord(std::string_view content, size_t count, const std::string& path,
                                  EmptyLines emptyLines = EmptyLines::Skip, msg::FileRole role = msg::FileRole::Data);

// Reads the first `count` fields; throws RecordError naming the file when it
// is missing, unreadable (saying why: a link loop, a name too long, ...),
// behind a link not followed (as WriteFileAtomically), not a regular file (a
// folder, pipe, device or socket: reported at once, never waited on), larger
// than kMaxRecordFileBytes, or ends early (the file named by its role).
// Extra fields are ignored.
std::vector<RawField> ReadRecordFile(const std::string& path, size_t count, EmptyLines emptyLines = EmptyLines::Skip,
                                     msg::FileRole role = msg::FileRole::Data);

// A number field: empty or not a number reads as 0.
float FieldToFloat(const RawField& f);
double FieldToDouble(const RawField& f);

// A text field as read: the characters between the quotes; a field written
// without quotes (a file edited by hand) gives its text without the blanks
// around it.
TextField FieldToText(const RawField& f);

}  // namespace suite
