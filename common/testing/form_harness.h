#pragma once
// In-process form tests: a program started offscreen in a scratch working
// folder, driven by filling boxes and clicking buttons as the engineer does.
// The harness also holds the checks every program's forms must pass: each
// input box refuses text that is not a number with a message and changes
// nothing, and no box ever shows inf or nan.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/messages.h"
#include "shell/box_table.h"
#include "shell/crack_form.h"
#include "shell/form.h"
#include "shell/program.h"
#include "shell/shell.h"

// Box texts in failure messages as text, not as bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace suite::testing {

// Texts that no input box may take for a number.
inline const std::vector<std::string> kBadTexts = {"", " ", "abc", "1e39", "nan", "1,5", "inf", "0x10"};
// The same for a box read as an 8-byte value, where 1e39 is a number.
inline const std::vector<std::string> kBadTextsFor8ByteBoxes = {"", " ", "abc", "nan", "1,5", "inf", "0x10"};
// Numbers that no bar diameter or number of bars may be.
inline const std::vector<std::string> kNotBarSizes = {"0", "-0", "-1", "-6", "-1e-9"};
// Texts that a text field cannot be written with (a data file would not
// read them back as typed).
inline const std::vector<std::string> kUnwritableTexts = {"1.2\"", "\"", "1.2\n", "\n1.2", "1.2\r", "3\r\n0"};

// The bad texts for a box of a table, by the value it fills.
template <class M>
const std::vector<std::string>& BadTextsFor(const BoxEntry<M>& b) {
  return std::visit(
      [](auto member) -> const std::vector<std::string>& {
        using T = std::decay_t<decltype(ValueOf(std::declval<M&>(), member))>;
        if constexpr (std::is_same_v<T, float>)
          return kBadTexts;
        else if constexpr (std::is_same_v<T, double>)
          return kBadTextsFor8ByteBoxes;
        else
          return kUnwritableTexts;
      },
      b.target);
}

// A test's own list of the numbered boxes "TextN" it expects, written out
// box by box.
std::vector<QString> Boxes(std::initializer_list<int> numbers);

// A box and the text to type into it.
using Entry = std::pair<QString, QString>;
// A form and one of its buttons.
using FormButton = std::pair<QString, QString>;

// A case that must end in an arithmetic fault: what it is, and the boxes
// typed for it.
struct FaultCase {
  std::string what;
  std::vector<Entry> boxes;
};

// The fixture: each test runs one program, started as a new project
// (ProjectChoice::New) in a fresh scratch folder that is also the working
// folder, with a Scripted shell so that messages are recorded instead of
// shown. Derived fixtures call SetUp first and then open their forms.
class FormTest : public ::testing::Test {
 protected:
  // `resetGlobals` returns the program-wide values to their starting zeros,
  // as a fresh process would have them.
  FormTest(const ProgramDef& program, std::function<void()> resetGlobals);

  void SetUp() override;
  void TearDown() override;

  FormBase* Show(const QString& form);
  FormBase* Open(const QString& form) const;
  // Closes an open form as the engineer does; shown again, it loads afresh.
  void Close(const QString& form);
  void Click(FormBase* f, const QString& button);
  void Type(FormBase* f, const QString& box, const QString& text);
  void Fill(FormBase* f, const std::vector<Entry>& entries);
  QString Text(FormBase* f, const QString& box) const;
  std::vector<QString> Texts(FormBase* f, const std::vector<QString>& boxes) const;
  // Whether a message was shown since the last call.
  bool TakeMessage();
  // The text of the last message shown.
  QString LastMessage() const;
  // The contents of a file in the working folder; empty when there is none.
  QByteArray ReadFile(const QString& name) const;
  bool FileExists(const QString& name) const;
  void RemoveFile(const QString& name);
  // Writes a file of the working folder byte for byte (a saved project, a
  // damaged file), replacing any of that name.
  void WriteFile(const QString& name, const QByteArray& content);

  // The text of every label of the form, small figures left out.
  std::vector<QString> LabelTexts(FormBase* f) const;
  // Each small figure (subscript, exponent) laid over a label: the label's
  // text and the figure. Every figure must lie across its label's width.
  std::vector<std::pair<QString, QString>> Marks(FormBase* f) const;

  // No line edit of the form shows inf or nan.
  void ExpectNoInfNan(FormBase* f);

  // Types each bad text into each box in turn and presses `button`: every
  // press must give a message and pass `unchanged`, which receives a text
  // naming the box and the bad text for its failure messages. Each box gets
  // its own text back before the next one is tried, and the form must show
  // no inf or nan afterwards.
  void ExpectBoxesRefuse(FormBase* f, const QString& button, const std::vector<QString>& boxes,
                         const std::vector<std::string>& bad,
                         const std::function<void(const std::string& where)>& unchanged);

  // For each case: fills `base`, then the case's boxes, and presses
  // `button`. Every press must give a message (naming `fault` when one is
  // given), leave every `results` box empty (no result of an earlier press
  // beside the new inputs), show no inf or nan, and pass `unchanged`, which
  // receives the case's name.
  void ExpectFaultsKeepNoResults(FormBase* f, const QString& button, const std::vector<Entry>& base,
                                 const std::vector<FaultCase>& cases, const std::vector<QString>& results,
                                 const std::function<void(const std::string& what)>& unchanged,
                                 std::optional<FaultKind> fault = std::nullopt);

  // The invariants of a form's compute press over its box table: each box
  // in turn, with each bad text for the value it fills, gives a message
  // naming the box (what the form calls it and its TextN), writes no data
  // file (`dataFile` is removed first and must stay absent; empty: the form
  // writes none), leaves the `results` boxes as they were and passes
  // `unchanged`; the form shows no inf or nan.
  template <class M>
  void ExpectTableRefuses(FormBase* f, const QString& button, const BoxTable<M>& table, const QString& dataFile,
                          const std::vector<QString>& results,
                          const std::function<void(const std::string& where)>& unchanged) {
    ASSERT_NE(f, nullptr);
    if (!dataFile.isEmpty()) RemoveFile(dataFile);
    const std::vector<QString> shown = Texts(f, results);
    for (const BoxEntry<M>& b : table) {
      ExpectBoxesRefuse(f, button, {b.box}, BadTextsFor(b), [&](const std::string& where) {
        EXPECT_TRUE(LastMessage().contains(b.box) && LastMessage().contains(b.name()))
            << where << ": " << LastMessage().toStdString();
        if (!dataFile.isEmpty()) {
          EXPECT_FALSE(FileExists(dataFile)) << where;
        }
        EXPECT_EQ(Texts(f, results), shown) << where;
        unchanged(where);
      });
    }
  }

  // The pages that read the results of `step` (a form named as the source
  // of a page, or of a page before it; empty: every page that reads any
  // results), each closed, shown afresh and closed again: what they show
  // once those results are current no longer (the step faulted, or another
  // road computed into its values), and before the program's first
  // compute. No box of such a page shows a number; the only message its
  // load step may give is the compute-first one; and its buttons that
  // compute from those results (a crack form's check, with every box it
  // reads typed, and `buttons`, {form, button}, where a page has another)
  // give the compute-first message and show nothing; a side-by-side crack
  // check, which reads its thicknesses and moments from its boxes, checks
  // them once its source has computed at all.
  void ExpectPagesWithoutResults(const QString& step, const std::vector<FormButton>& buttons = {});

  // The same for a crack-check form over its own table: every thickness,
  // moment and bar box refuses the bad texts for the value it is read as,
  // and every bar box a diameter or number of bars of 0 or less, or 0 as
  // the check holds it (1e-300 in 4 bytes), and every diameter box one
  // whose bars have no area or none finite (1e-300, 1e200 in 8 bytes), or
  // whose 2 bars have none though one has (1.9e19 in 4 bytes, 6e153 in 8),
  // with a message naming it; the result boxes stay as they were and no file is
  // written (none of `files` appears or changes). Then a fractional number
  // of bars (6.7 per metre) in each number box checks without a message;
  // the form ends with its bars as they were, checked.
  void ExpectCrackFormRefuses(FormBase* f, const std::vector<QString>& files,
                              const std::function<void(const std::string& where)>& unchanged);

  std::unique_ptr<Shell> shell;

 private:
  const ProgramDef& program_;
  std::function<void()> resetGlobals_;
  std::unique_ptr<QTemporaryDir> work_;
};

// The sketches a program builds in, checked in a test binary that links only
// that program: every picture of every one of its forms loads, and
// ":/pictures" holds no sketch but its own (NAME.svg, NAME_*.svg).
void ExpectOwnSketches(const ProgramDef& program);

}  // namespace suite::testing
