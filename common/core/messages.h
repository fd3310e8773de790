#pragma once
// Every text the programs show the engineer when something goes wrong, one
// wording per kind. Calculations and records raise faults that carry their
// kind; the shell turns them into these texts. Pure C++ (UTF-8), so that a
// calculation can name its fault without the forms.
#include <cstddef>
#include <string>
#include <string_view>

namespace suite {

// What went wrong in a computation.
enum class FaultKind {
  DivisionByZero,
  Overflow,          // also a value beyond the 4-byte range on store
  InvalidOperation,  // 0/0, the root of a negative, ...
  NoProgress,        // a trial search that no longer advances
  TooManyTrials,     // a trial search that runs past its step limit
  BeyondTable,       // a count or number beyond what the program's tables hold
  Other,             // a fault with a text of its own
};

namespace msg {

// The short name of a fault ("除数为零"), with its detail where it has one
// ("试算不收敛：" + detail).
std::string Fault(FaultKind kind, const std::string& detail = {});

// A computation that faulted: none of its results is kept.
std::string ArithmeticFault(const std::string& fault);

// Input beyond what the program's tables hold (a count of blocks, a number
// of openings): none of the results is kept.
std::string BeyondTable(const std::string& what);

// The detail of such a fault where a count is more than a table holds: the
// program names the quantity, its value as shown, the table and what it
// counts ("闸孔数 6 超出底板弯矩表（最多 5 孔）").
std::string CountBeyondTable(const std::string& quantity, const std::string& value, const std::string& table, int most,
                             const std::string& unit);

// Details of a BeyondTable fault, which name the program's quantity:
// results asked for that the calculation holds none of ("第 5 种情况", of
// "第 1 至 4 种情况"), and a value that may not be negative, with what to
// give instead.
std::string NoResultsOf(const std::string& asked, const std::string& held);
std::string NotNegative(const std::string& quantity, const std::string& instead);

// A quantity whose zero the computation seeks and that has none where it
// is sought: `where` and `quantity` name them ("墙内", "剪力": the wall's
// shear, whose zero gives the wall's largest span moment).
std::string NoZero(const std::string& where, const std::string& quantity);

// A page whose results are not those of the current calculation (the
// computation they come from faulted, or has not run yet): a button that
// would compute from them.
std::string ComputeFirst();

// What a message calls a box: its quantity and symbol `what` with the
// control's name ("墙底宽 D1 (m)（Text3）"), or the name alone where the box
// was not described.
std::string BoxCalled(const std::string& what, const std::string& control);

// A box (or a text held from one) that is not a number; `box` is what the
// form calls it, `text` what it holds (invisible characters shown escaped,
// a very long text shortened). Where the text is a number the box may not
// hold, `must` says what it must hold (WholeNumberFrom, AboveZero).
std::string BadBox(const std::string& box, const std::string& text, const std::string& must = {});

// What a box must hold: a whole number from `least` to `most` (a count that
// a program's table holds, "1 至 5 的整数"); a number above 0 (a size, a
// number of bars: "大于 0 的数"); a bar size whose bars have an area, above 0
// and finite as the check holds it (a diameter of 1e-300 has none).
std::string WholeNumberFrom(int least, int most);
std::string AboveZero();
std::string WithBarArea();

// A text field that could not be written as typed (a double quote or a
// line break in it).
std::string TextFieldUnwritable(const std::string& box);

// A data file that cannot be read (missing, short, ...): the reason names
// the file.
std::string BadFile(const std::string& reason);

// A data file that cannot be written: the press goes no further.
std::string UnwritableFile(const std::string& reason);

// Which file a message about a file names: a project's data file (the
// inputs, "数据文件") or a results file that a computation writes for its
// pages to read ("成果文件").
enum class FileRole { Data, Results };

// A field of a data file that must hold a number and holds another text:
// the file, the field's place (counted from 1) and its text, quoted as every
// message quotes a text (invisible characters escaped, a long text
// shortened).
std::string FieldNotNumber(const std::string& path, size_t field, const std::string& text,
                           FileRole role = FileRole::Data);

// A file whose values a computation works on alone and cannot (a results
// file read by a page, holding a number too large to show): the file, the
// fault its values gave (msg::Fault, "数值溢出") and which file it is.
std::string FileValuesFault(const std::string& path, const std::string& fault, FileRole role);

// A file that the computation itself writes (a results file) and cannot,
// after the press saved its data file: the inputs are kept, the results
// are not.
std::string ResultsFileUnwritable(const std::string& reason);

// ---- Why a file failed ---------------------------------------------------
// Each reason names its file, as a data file or a results file by its
// role. A file name or a text is quoted through Quoted, so that what
// cannot be seen shows and a long one stays short.

// `text` between quotes as a message shows it (ShownText).
std::string Quoted(std::string_view text);
// Added to a quoted text shortened in the middle: its full length in
// characters ("（共 32767 个字符）").
std::string ShortenedLength(size_t chars);

// The system's reason for a failed file operation (an errno value): the
// common ones in Chinese, the system's own text for the rest.
std::string SystemError(int err);

// What a file is when it is not a regular file.
enum class FileType { Folder, Pipe, Socket, Device, Other };

// A project name that would take the file out of the working folder.
std::string UnsafeProjectName(const std::string& name);
// A text that a data file cannot hold as typed.
std::string UnwritableText(const std::string& text);
// Reading: the file is not there; cannot be read for the system's reason
// `err`; is no regular file; is larger than `maxBytes`; ends early.
std::string FileMissing(const std::string& path, FileRole role = FileRole::Data);
std::string FileUnreadable(const std::string& path, int err, FileRole role = FileRole::Data);
std::string NotADataFile(const std::string& path, FileType type, FileRole role = FileRole::Data);
std::string FileTooLarge(const std::string& path, size_t maxBytes, FileRole role = FileRole::Data);
std::string FileShort(const std::string& path, size_t want, size_t got, FileRole role = FileRole::Data);
// Writing: the file may not be written; is a link to nothing; a step
// failed for the system's reason `err`.
std::string WriteProtected(const std::string& path, FileRole role = FileRole::Data);
std::string DanglingLink(const std::string& path, FileRole role = FileRole::Data);
enum class WriteStep { Open, Write, Replace };
std::string WriteFailed(const std::string& path, WriteStep step, int err, FileRole role = FileRole::Data);
// Reading or writing: the way to the file passes `link`, a link that
// another user made in a folder everyone may write to (such as /tmp); it is
// not followed. `link` is `path` itself when the file is that link.
std::string ForeignLink(const std::string& path, const std::string& link, FileRole role = FileRole::Data);

// Printing.
std::string NoPrinter();
std::string PrintFailed();
// A print that began but did not come out whole (printer error, full disk).
std::string PrintNotFinished();
// A print on paper whose job the system's print queue `queue` did not take
// (a queue that does not accept jobs, a queue or print server gone), for
// the system's `reason`, shown whole up to kShownReasonChars characters.
std::string PrintRefused(const std::string& queue, const std::string& reason);

}  // namespace msg
}  // namespace suite
