#pragma once
// The frame every program runs in: which forms exist, showing and closing
// them, messages to the engineer, printing, ending, and the project choice
// made on the notes form. One Shell per process.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/record.h"
#include "core/results_tracking.h"

class QPagedPaintDevice;
class QPainter;

namespace suite {

class FormBase;
using FormFactory = std::function<FormBase*()>;

// The project choice on the notes form: nothing chosen yet, a new project
// (its basic-data forms start from their starting boxes), or an existing one
// (they read its data files).
enum class ProjectChoice { None, New, Existing };

class Shell : public QObject {
  Q_OBJECT
 public:
  // Interactive: real windows, modal messages, the default printer.
  // Scripted: the form-script driver; messages are recorded, printing writes
  // FORM-print-N.pdf into the working folder, ending does not exit.
  enum class Mode { Interactive, Scripted };

  explicit Shell(Mode mode);
  ~Shell() override;
  static Shell& instance();

  Mode mode() const { return mode_; }

  void registerForm(const QString& name, FormFactory factory);
  // A page of results: `source` names the form whose computation gives the
  // results this one shows or computes from.
  void registerForm(const QString& name, const QString& source, FormFactory factory);
  // Creates the form and runs its load step, then shows it, unless it is
  // open; an open form is only brought to the front. A load step that
  // refuses the show (see refuseShow and chainPages) leaves no form after
  // its message, never one shown empty, and nothing is returned.
  // A form that holds the data of a project (LoadRecord read them, or its
  // press wrote them) is continued to with the project chosen now: one
  // open for another project (the notes form's project name changed) is
  // loaded afresh, as if it had been closed, and every form of another
  // project closes, on every road (see belongsToProject). No form's boxes
  // stand beside a project they do not belong to, so that no press writes
  // them into the other project's file.
  FormBase* show(const QString& name);
  // Shows the form that shows the results a computation has just kept: one
  // already open runs its load step again, so that it never shows the
  // results of the computation before (for a form whose load step only
  // fills its boxes); one whose load step then faults is closed.
  FormBase* showResults(const QString& name);
  FormBase* openForm(const QString& name) const;
  // Closes an open form at once: it counts as open no longer, so showing it
  // again creates it afresh and runs its load step. Nothing when it is not
  // open.
  void close(const QString& name);
  // Closes every open form that shows or computes from the results of
  // `step` (see readsResultsOf): a computation whose pages compute as they
  // load starts a fresh series of them.
  void closePagesOf(const QString& step);
  // A page that gives way to the next: `current` closes and `next` is shown
  // (created and loaded unless open). The program goes on even when
  // `current` was the last open window, since `next` takes its place. A
  // load step of `next` that refuses the show leaves `current` open as it
  // was; nothing is returned then.
  FormBase* showInstead(QWidget* current, const QString& next);
  // Called by a load step that cannot show its form after its own message
  // (a file it reads that cannot be read): the form is not shown.
  void refuseShow(const QWidget* form);
  // Pages of a chain, each shown in place of the one before and carrying on
  // the values it left (the tunnel's pages, which count their cases on): a
  // computation of a load step that faults, whatever the cause, refuses its
  // show. Nothing of that load is kept, so the page before stays open as it
  // was, with its results current; its button gives the message again. A
  // page outside a chain opens with what its load step could show.
  void chainPages(const std::vector<QString>& pages);
  // Two-way dispatch on a two-choice value: `first` for exactly 1.0,
  // `second` for exactly 2.0, nothing (and no message) otherwise.
  void showChoice(float choice, const QString& first, const QString& second);
  bool hasForm(const QString& name) const { return factories_.count(name) != 0; }
  QString sourceOf(const QString& name) const;
  // Whether a form reads the results of `step`: it names the step as its
  // source, or a form that does, and so on.
  bool readsResultsOf(const QString& form, const QString& step) const;
  // The names of the registered forms, in name order.
  std::vector<QString> formNames() const {
    std::vector<QString> names;
    for (const auto& [name, factory] : factories_) names.push_back(name);
    return names;
  }

  // A message to the engineer. The program always goes on after it.
  void message(const QString& text, QWidget* parent = nullptr);
  // The messages shown since the last call, in order (the driver's check).
  std::vector<QString> takeMessages();
  // The text of the last message shown, so that a check can see what it names.
  const QString& lastMessage() const { return lastMessage_; }

  void print(QWidget* form);
  // Ends a print begun on `painter` over `device` (a QPrinter or a
  // QPdfWriter) writing `file` and reports a print that did not come out:
  // the printer failed, `file` was not written whole (a full disk), or, on
  // paper, the print queue `queue` did not take `file` as a job (empty: a
  // print to the file only). True when it came out.
  bool endPrint(QPainter& painter, QPagedPaintDevice& device, const QString& file, QWidget* form,
                const QString& queue = {});
  void end();
  bool ended() const { return ended_; }

  // The project chosen on the notes form.
  ProjectChoice projectChosen = ProjectChoice::None;
  std::string projectName;

  // Data files of the current project. Each reports its own failure in a
  // message naming the file and returns nothing / false.
  std::optional<std::vector<RawField>> readRecord(const std::string& stem, size_t count, QWidget* parent);
  // A data file of the text `content` forms (one record, or several, each a
  // line), replaced atomically.
  bool writeDataFile(const std::string& stem, const std::function<std::string()>& content, QWidget* parent);
  // Runs `read`, a read of a file of a program's own layout (a results
  // file): a file it cannot read (RecordError) is reported as readRecord
  // reports one; false then.
  bool readFile(const std::function<void()>& read, QWidget* parent);

  // Runs a computation with arithmetic-fault detection. A fault, or a text
  // held from a box that is not a number where the computation converts it
  // (ConversionFault, naming the box that `parent` says the value came
  // from, FormBase::valueLabel), is reported; the outcome
  // tells which, so that the caller (the compute press) keeps none of its
  // results. A file that the computation writes and cannot (RecordError, a
  // results file written after the press saved its data file) is reported
  // as a fault. A fault also ends the results of the form `parent`. Any of
  // these in the load step of a page of a chain refuses its show. A
  // computation over the values of one results file alone (`fromFile`, read
  // by the page that shows it) faults only by what the file holds: its
  // arithmetic fault is reported as that file's (msg::FileValuesFault).
  enum class Outcome { Done, BadBox, Fault };
  Outcome run(const std::function<void()>& work, QWidget* parent, const std::string& fromFile = {});

  // The results of the current calculation, step by step, each a form's:
  // ResultsTracking tells which are current, and the shell shows, loads and
  // closes the forms it names.
  void keepResults(const QString& step);
  // After a computation of `step` kept its results and showed them (and
  // opened the form that shows them): every open page that reads the
  // results of `step`, or of a step sharing its values, and was loaded
  // before them shows the new ones. Each, a page before those that read its
  // results, runs its load step again where its results are current; one
  // whose results are not (the other road's, or a page whose own source has
  // not computed anew), that is a page of a chain (a counted series) or
  // whose load refuses is closed. A page that keeps what it shows
  // (FormBase::keepsWhatItShows) stays as it is.
  void refreshPagesOf(const QString& step);
  // Runs `then`, what a computation of `step` does once its results are
  // kept: it shows the form that shows them. A page it loads whose load
  // step computes from those results (the sluice's stability page computes
  // the strip and the slab design) computes as a part of that press, so a
  // computation of that load that does not finish (a fault, a text that is
  // not a number) is the press's: the page is not shown and the results of
  // `step` end, as a fault of the press itself ends them, and every open
  // page that showed them is closed (closePagesEnded). False then: the
  // press keeps nothing.
  bool showKept(const QString& step, const std::function<void()>& then);
  // The program-wide inputs of the step that `form` computes were replaced
  // without a computation kept: a press its guard stopped after committing
  // the typed inputs, or a basic-data form loaded afresh (its data file read
  // in, or a new project's starting boxes). The results of that step, of the
  // steps sharing its values and of every step computed from them belong to
  // other inputs now, and end.
  // Every open page that showed those results is closed (see
  // closePagesEnded).
  void inputsReplaced(const QWidget* form);
  // A form's boxes belong to the project chosen now: it read that project's
  // data file, or would have (a new project's starting boxes, a file that
  // could not be read), or its press wrote them into it. Said by its load
  // step, it continues with that project: every open form of another
  // project closes, on every road (its basic-data forms, and the pages
  // showing results computed from them, the side-by-side crack checks
  // too). A page holds the project of the results it shows, as its source's
  // data form held it when the page loaded; the notes forms and the
  // sketches hold none. A project name typed without continuing closes
  // nothing.
  void belongsToProject(const QWidget* form);
  // Whether a form loads a project's data file (it has once).
  bool loadsProjectData(const QString& form) const { return loadedFor_.count(form) != 0; }
  // Steps that compute into the same program-wide values (two roads of one
  // program): a good compute of one replaces the results of the others.
  void shareValues(const std::vector<QString>& steps);
  // Whether the results a form reads, those of its source and of the
  // sources before it, are current; a form without a source: always.
  bool resultsCurrent(const QWidget* form) const;
  bool resultsCurrent(const QString& form) const;
  // The same; where they are not, the compute-first message.
  bool requireResults(QWidget* form);
  // Whether every step a form reads has kept results once, so that the
  // constants its computation sets (a grade's, the steel's) are in the
  // program-wide values, whether or not those results are still current.
  bool resultsComputed(const QWidget* form) const;
  // What a computation on a page needs of the results it reads: that they
  // are current, or, for a check that takes what it computes from its own
  // boxes (a side-by-side crack check), only that they were computed once
  // (resultsComputed). Where they are not: the compute-first message.
  enum class Needs { Current, ComputedOnce };
  bool requireResults(QWidget* form, Needs needs);

 private:
  void formGone(const QString& name, QObject* form);
  // A computation of `step` faulted: its results and those of every step
  // computed from them are current no longer.
  // Every open page that showed them is closed (closePagesEnded).
  void endResults(const QString& step);
  // Runs `end`, which ends results without keeping new ones, then closes
  // every open page that showed them: a page whose results were current
  // before and are not now. A page that keeps what it shows
  // (FormBase::keepsWhatItShows) stays, its boxes as they were.
  void closePagesEnded(const std::function<void()>& end);
  // The project of the results a page shows: that of the data form its
  // sources start from, as it last loaded or pressed (the project chosen
  // where it has not).
  std::string projectOfResults(const QString& page) const;
  // Closes every open form that holds another project than the one chosen.
  void closeOtherProjects();
  // Runs the load step of `form`, noting when; false when it refused the
  // show.
  bool runLoad(const QString& name, FormBase* form);
  // A computation of `form` did not finish: in the load step of a page of a
  // chain, the show is refused; in the load step of a page that a press
  // shows its results on (showKept), the press fails with it.
  void computationFailed(const QWidget* form);

  Mode mode_;
  std::map<QString, FormFactory> factories_;
  ResultsTracking tracking_;
  const QObject* loading_ = nullptr;  // the form whose load step runs
  bool loadRefused_ = false;          // and whether it refused its show
  // The steps whose kept results are being shown (showKept), the innermost
  // last, each with whether a page loaded for it failed.
  struct KeptShown {
    QString step;
    bool failed = false;
  };
  std::vector<KeptShown> keptShown_;
  // Held as QObject: a form's destroyed() comes from ~QWidget, when it is no
  // longer a FormBase, and a pointer to it may then only be compared as one.
  std::map<QString, QPointer<QObject>> open_;
  std::map<QString, int> printCount_;
  std::map<QString, std::string> loadedFor_;  // the project whose data each data form last held
  std::map<QString, std::string> heldFor_;    // the project each open form holds, where it holds one
  std::vector<QString> messagesSince_;
  QString lastMessage_;
  bool ended_ = false;
};

}  // namespace suite
