#pragma once
// The one order every compute button follows, and the result rows that put
// each result's text (ResultText, core/result_text.h) into its box:
//
//   1. convert every input box (the first bad one: a message, nothing stored)
//   2. write the data file (a basic-data form's record, or the text of a
//      file of several records, as the sluice's block loads)
//   3. commit the inputs: the boxes as saved are in force
//   4. the guard: a required choice missing returns silently
//   5. the computation, checked, on a copy of the program-wide values
//   6. commit the results and show them
//
// A computation that faults keeps none of its results: the program-wide
// values are those of before the press (the data file keeps the typed
// inputs) and the pressing form's result boxes are emptied, so that no form
// shows or uses a value that belongs neither to the boxes nor to the last
// good press. A text field that is not a number where the computation uses
// it is a bad box: a message, and then as a guard stop does, since the data
// file already holds it: the typed inputs are in force, the form's result
// boxes are emptied and the results computed from the inputs before end
// (Shell::inputsReplaced).
#include <QLineEdit>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "box_table.h"
#include "core/result_text.h"
#include "form.h"
#include "shell.h"

namespace suite {

// A result box: its box and the text of the computed value, normally
// ResultText(value, digits).
template <class R>
struct ResultBox {
  QString box;
  std::function<std::string(const R&)> text;

  // The value by its digits and rule; a value that may be missing (a
  // section that was not designed) leaves its box empty.
  ResultBox(QString b, std::function<std::optional<double>(const R&)> value, int digits,
            Rounding how = Rounding::HalvesUp)
      : box(std::move(b)), text([value = std::move(value), digits, how](const R& r) {
          const std::optional<double> v = value(r);
          return v ? ResultText(*v, digits, how) : std::string();
        }) {}
  // A text by a rule of its own (a row that may be left empty).
  ResultBox(QString b, std::function<std::string(const R&)> t) : box(std::move(b)), text(std::move(t)) {}
};

template <class R>
void EmptyResults(FormBase* form, const std::vector<ResultBox<R>>& boxes) {
  for (const ResultBox<R>& b : boxes)
    if (QLineEdit* e = form->box(b.box)) e->clear();
}

// Shows results already kept and current (a load step that only shows them).
// Their texts are formed in a checked run, as a press forms its own: a value
// too large to round is a fault (a message, the boxes left empty, the
// form's results ended, and in a load step the form not shown), never an
// "inf" in a box. False on a fault, so that the load goes no further.
template <class R>
bool ShowResults(FormBase* form, const std::vector<ResultBox<R>>& boxes, const R& r) {
  std::vector<std::string> texts;
  const auto formTexts = [&] {
    for (const ResultBox<R>& b : boxes) texts.push_back(b.text(r));
  };
  if (form->shell().run(formTexts, form) != Shell::Outcome::Done) {
    EmptyResults(form, boxes);
    return false;
  }
  for (size_t i = 0; i < boxes.size(); ++i)
    if (QLineEdit* e = form->box(boxes[i].box)) e->setText(QString::fromStdString(texts[i]));
  return true;
}

// Steps 3 to 6 for inputs already converted (and saved): `values` are the
// program-wide values. A form that computes from the results of another
// (its source) computes only while those are current
// (Shell::resultsCurrent): else the compute-first message, and nothing
// changes.
enum class InputsSaved : bool { No, Yes };
template <class M, class R>
struct Computation {
  // The converted inputs; null: the program-wide values as they are (a
  // button or load step without inputs).
  const M* inputs = nullptr;
  // A required choice; empty: none. It runs checked, since it may convert a
  // text field.
  std::function<bool(const M&)> guard = {};
  // Works on a copy and returns what the result boxes show, whose texts are
  // formed in the same checked run.
  std::function<R(M&)> compute = {};
  std::vector<ResultBox<R>> results = {};
  // After a good computation has been kept and shown, given the form that
  // computed: the form that shows the results, where another form does;
  // then the pages left open that read the results before show the new ones
  // (Shell::refreshPagesOf). A page it loads whose load step computes from
  // these results computes as a part of this computation: a fault there
  // keeps nothing of either (Shell::showKept). Empty: nothing.
  std::function<void(FormBase*)> then = {};
  // A file of the computed values (a results file), written once the
  // computation has run without fault and before anything is kept: a file
  // that cannot be written (RecordError) is reported and keeps nothing, as a
  // fault does. Empty: none.
  std::function<void(const M&)> writeResults = {};
  // Whether a press saved the inputs (its data file) before the
  // computation: a text field of them that is not a number then ends the
  // results as a guard stop does; else it changes nothing.
  InputsSaved saved = InputsSaved::No;
  // What it needs of the results its form reads (Shell::requireResults).
  Shell::Needs needs = Shell::Needs::Current;
  // The results file whose values alone it works on (a page's load that
  // shows the file it has just read): a fault comes of what the file holds
  // and is reported as that file's (Shell::run). Empty: none.
  std::string fromFile = {};
};

namespace detail {
// ComputeAndShow once the results its form reads were found as the
// computation needs them (Computation::needs).
template <class M, class R>
bool ComputeOnResults(FormBase* form, M& values, const Computation<M, R>& c) {
  const M before = values;
  if (c.inputs) values = *c.inputs;
  M work = values;
  std::optional<R> r;
  std::vector<std::string> texts;
  Shell::Outcome outcome = form->shell().run(
      [&] {
        if (c.guard && !c.guard(work)) return;
        r = c.compute(work);
        // The texts too are formed inside the checked run: a value too large
        // to round is a fault, never an "inf" in a box.
        for (const ResultBox<R>& b : c.results) texts.push_back(b.text(*r));
      },
      form, c.fromFile);
  // Written only from values that passed the check: a computation that
  // faults leaves the earlier file as it was.
  if (outcome == Shell::Outcome::Done && r && c.writeResults)
    outcome = form->shell().run([&] { c.writeResults(work); }, form);
  switch (outcome) {
    case Shell::Outcome::Done:
      break;
    case Shell::Outcome::BadBox:
      if (c.saved == InputsSaved::No) {
        values = before;
        return false;
      }
      // The data file holds the typed inputs and they are in force: what
      // the form showed, and the pages computed from it, belong to the
      // inputs before.
      EmptyResults(form, c.results);
      form->shell().inputsReplaced(form);
      return false;
    case Shell::Outcome::Fault:
      values = before;
      EmptyResults(form, c.results);
      return false;
  }
  if (!r) {
    // A required choice is missing: silently. The typed inputs are in force
    // now, so results computed from the ones before are no longer theirs.
    form->shell().inputsReplaced(form);
    return false;
  }
  values = work;
  // `then` may close the form (a page that gives way to the next).
  Shell& shell = form->shell();
  const QString step = form->objectName();
  shell.keepResults(step);
  for (size_t i = 0; i < c.results.size(); ++i)
    if (QLineEdit* e = form->box(c.results[i].box)) e->setText(QString::fromStdString(texts[i]));
  // A page `then` shows may compute from these results as it loads, as a
  // part of this computation: where that does not finish, nothing of it is
  // kept either.
  if (c.then && !shell.showKept(step, [&] { c.then(form); })) {
    values = before;
    EmptyResults(form, c.results);
    return false;
  }
  // No page left open shows what the results before gave.
  shell.refreshPagesOf(step);
  return true;
}
}  // namespace detail

// True when the results were kept and shown: false where the results its
// form reads were not there to compute from, a required choice is missing,
// or the computation did not finish.
template <class M, class R>
bool ComputeAndShow(FormBase* form, M& values, const Computation<M, R>& c) {
  if (!form->shell().requireResults(form, c.needs)) return false;
  return detail::ComputeOnResults(form, values, c);
}

// A basic-data form's compute button: every step. The boxes fill the
// program-wide values `M`, or, where a program keeps each road's inputs
// apart, one part `P` of them that `part` picks out.
template <class M, class R, class P = M>
struct ComputePress {
  const BoxTable<P>* inputs = nullptr;
  std::string stem = {};                     // the data file; empty: none
  std::function<bool(const M&)> guard = {};  // empty: none
  std::function<R(M&)> compute = {};
  std::vector<ResultBox<R>> results = {};  // empty: the form that shows them is another (`then`)
  std::function<P&(M&)> part = {};  // empty: the boxes fill M itself
  std::function<void(FormBase*)> then = {};  // after a good computation, given the form; empty: nothing
  // Values set from the saved inputs whatever the guard decides; empty: none.
  std::function<void(M&)> stored = {};
  // A file of the results, written from the computed values before they are
  // kept (ComputeAndShow); empty: none.
  std::function<void(const M&)> writeResults = {};
  // The data file's text where it is not the table's one record (the
  // sluice's block loads, a line per block); empty: the record.
  std::function<std::string(const P&)> fileText = {};
};

// The part of the values a press's boxes fill.
template <class M, class R, class P>
P& PressPart(const ComputePress<M, R, P>& p, M& m) {
  if constexpr (std::is_same_v<P, M>) {
    if (!p.part) return m;
  }
  return p.part(m);
}

template <class M, class R, class P>
void Press(FormBase* form, M& values, const ComputePress<M, R, P>& p) {
  // A page that computes from another's results converts and writes
  // nothing while those are not current.
  if (!form->shell().requireResults(form)) return;
  M m = values;
  P& inputs = PressPart(p, m);
  if (!ConvertBoxes(form, *p.inputs, inputs)) return;
  const auto fileText = [&] { return p.fileText ? p.fileText(inputs) : FormatRecord(Record(*p.inputs, inputs)); };
  if (!p.stem.empty()) {
    if (!form->shell().writeDataFile(p.stem, fileText, form)) return;
    // Its boxes are that project's now.
    form->shell().belongsToProject(form);
  }
  if (p.stored) p.stored(m);
  // Converting and saving the boxes leaves the results it reads as they
  // were: the check above holds for the computation too.
  detail::ComputeOnResults(form, values,
                           Computation<M, R>{.inputs = &m,
                                             .guard = p.guard,
                                             .compute = p.compute,
                                             .results = p.results,
                                             .then = p.then,
                                             .writeResults = p.writeResults,
                                             .saved = p.stem.empty() ? InputsSaved::No : InputsSaved::Yes});
}

// A basic-data form's load step: unless a new project was chosen, the data
// file into the values and the boxes. A missing or short file is reported
// and the boxes keep their starting text. Either way the results of the
// form's step end (Shell::inputsReplaced) and the pages that showed them
// close, and the form belongs to the project chosen now
// (Shell::belongsToProject): every open form of another project closes.
template <class M>
void LoadRecord(FormBase* form, M& values, const BoxTable<M>& table, const std::string& stem) {
  // The form shows other inputs than those the results were computed from
  // (the file read in again, another project's, or a new project's boxes).
  form->shell().inputsReplaced(form);
  form->shell().belongsToProject(form);
  if (form->shell().projectChosen == ProjectChoice::New) return;
  auto fields = form->shell().readRecord(stem, RecordFieldCount(table), form);
  if (!fields) return;
  ReadRecord(table, values, *fields);
  FillBoxes(form, table, values);
}

}  // namespace suite
