#pragma once
// Every text the programs show the engineer when something goes wrong, one
// wording per kind. Calculations and records raise faults that carry their
// kind; the shell turns them into these texts. Pure C++ (UTF-8), so that a
// calculation can name its fault without the forms.
#include <cstddef>
#include <string>

namespace suite {

// What went wrong in a computation.
enum class FaultKind {
  DivisionByZero,
  Overflow,          // also a value beyond the 4-byte range on store
  InvalidOperation,  // 0/0, the root of a negative, ...
  NoProgress,        // a trial search that no longer advances or never ends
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

// Details of a BeyondTable fault, which name the program's quantity:
// results asked for that the calculation holds none of ("第 5 种情况", of
// "第 1 至 4 种情况"), and a value that may not be negative, with what to
// give instead.
std::string NoResultsOf(const std::string& asked, const std::string& held);
std::string NotNegative(const std::string& quantity, const std::string& instead);

// A box (or a text held from one) that is not a number; `box` is what the
// form calls it, `text` what it holds (invisible characters shown escaped,
// a very long text shortened).
std::string BadBox(const std::string& box, const std::string& text);

// A text field that could not be written as typed (a double quote or a
// line break in it).
std::string TextFieldUnwritable(const std::string& box);

// A data file that cannot be read (missing, short, ...): the reason names
// the file.
std::string BadFile(const std::string& reason);

// A data file that cannot be written: the press goes no further.
std::string UnwritableFile(const std::string& reason);

// A field of a data file that must hold a number and holds another text:
// the file, the field's place (counted from 1) and its text, quoted as every
// message quotes a text (invisible characters escaped, a long text
// shortened).
std::string FieldNotNumber(const std::string& path, size_t field, const std::string& text);

// A button that computes from the results of a calculation, pressed while
// there are none: none was made yet, or the last one, or a step after it,
// faulted.
std::string ComputeFirst();

// Printing.
std::string NoPrinter();
std::string PrintFailed();
// A print that began but did not come out whole (printer error, full disk).
std::string PrintNotFinished();

}  // namespace msg
}  // namespace suite
