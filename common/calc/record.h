#pragma once
// Project data files: one record a file, comma-separated fields ended by CR LF,
// numbers as plain decimal text with ".", text fields between double quotes.
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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
// number box; throws ConversionFault naming `box` when it is not a number
// ("" and " " included).
double TextFieldNumber(const TextField& f, std::string_view box);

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

// Replaces the file atomically: a temporary file in the same folder is written
// and renamed over the old one, so a failed write leaves the old file whole.
// Throws RecordError naming the file on failure.
void WriteRecordFile(const std::string& path, const std::vector<Field>& fields);

// The same replacement for a file whose lines the program composes itself.
void WriteTextFile(const std::string& path, const std::string& content);

// A field as read: raw text (quotes removed) and whether it was quoted.
struct RawField {
  std::string text;
  bool quoted = false;
};

// Splits file content into fields at commas and line ends; blanks around an
// unquoted field are dropped. A quoted field runs to the next double quote on
// the same line; a quote left open ends the record before that field, so a
// reader needing it fails as on a short file.
std::vector<RawField> SplitFields(const std::string& content);

// Reads the first `count` fields; throws RecordError naming the file when it
// is missing, unreadable or ends early. Extra fields are ignored.
std::vector<RawField> ReadRecordFile(const std::string& path, size_t count);

// A number field: empty or not a number reads as 0.
float FieldToFloat(const RawField& f);
double FieldToDouble(const RawField& f);

// A text field as read: the characters between the quotes; a field written
// without quotes (a file edited by hand) gives its text without the blanks
// around it.
TextField FieldToText(const RawField& f);

}  // namespace suite
