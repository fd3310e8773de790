#pragma once
// Which results of the current calculation are current, step by step. A
// step is the computation of a form (its compute press, its own button or
// its load step), named by the form. A form that shows or computes from the
// results of another names that form as its source. Results are current
// from the computation that kept them until a computation of that step
// faults; a fault ends the results of every step computed from it too
// (through the sources), so that no page shows, and no button computes
// from, results that an earlier run left behind. Nothing is current before
// the first compute. Keeping them anew ends the results computed from the
// earlier ones (those of other inputs), as a fault does.
//
// The bookkeeping only: the shell shows, loads and closes the forms.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace suite {

class ResultsTracking {
 public:
  // `form` shows or computes from the results of `source`.
  void setSource(const std::string& form, const std::string& source);
  // Empty for a form without a source.
  std::string sourceOf(const std::string& form) const;
  // Whether a form reads the results of `step`: it names the step as its
  // source, or a form that does, and so on.
  bool readsResultsOf(const std::string& form, const std::string& step) const;

  // Steps that compute into the same program-wide values (two roads of one
  // program): a good compute of one replaces the results of the others.
  void shareValues(const std::vector<std::string>& steps) { sharing_.push_back(steps); }
  // Pages of a chain, each shown in place of the one before and carrying on
  // the values it left: a computation of one that faults refuses its show,
  // and a page of a chain is never loaded again in place.
  void chainPages(const std::vector<std::string>& pages) { chained_.insert(pages.begin(), pages.end()); }
  bool chained(const std::string& page) const { return chained_.count(page) != 0; }

  // A computation of `step` was kept: it and those sharing its values end
  // what they and every step computed from them kept before.
  void keepResults(const std::string& step);
  // The program-wide inputs of `step` were replaced without a computation
  // kept: the results of it, of the steps sharing its values and of every
  // step computed from them belong to other inputs now, and end.
  void inputsReplaced(const std::string& step);
  // A computation of `step` faulted: its results and those of every step
  // computed from them are current no longer.
  void endResults(const std::string& step);
  // Whether the results a form reads, those of its source and of the
  // sources before it, are current; a form without a source: always.
  bool resultsCurrent(const std::string& form) const;
  // Whether every step a form reads has kept results at some time, current
  // or not; a form without a source: always.
  bool resultsComputed(const std::string& form) const;

  // A page ran its load step (and so shows what was current then).
  void loaded(const std::string& page);

  // The pages that read the results of `step` (or of a step sharing its
  // values), of the open pages `open`: a page before those that read its
  // results, else in the order of `open`.
  std::vector<std::string> pagesReading(const std::string& step, const std::vector<std::string>& open) const;
  // What becomes of a page of pagesReading(step) after `step` kept its
  // results: Keep, since it loaded after them (a page before it showed it
  // afresh); Close, since its results are not current or it is a page of a
  // chain; else Reload.
  enum class Refresh { Keep, Reload, Close };
  Refresh refreshOf(const std::string& page, const std::string& step) const;
  // The forms of `forms` that read the results of `step`, in their order:
  // those a computation starting a fresh series of pages closes.
  std::vector<std::string> pagesOf(const std::string& step, const std::vector<std::string>& forms) const;

 private:
  void endSharedResults(const std::string& step);
  // The steps sharing values with `step`, without it.
  std::vector<std::string> sharingWith(const std::string& step) const;
  int depth(const std::string& form) const;

  std::map<std::string, std::string> sources_;
  std::set<std::string> current_;  // the steps whose results are current
  std::vector<std::vector<std::string>> sharing_;
  std::set<std::string> chained_;  // pages of a chain
  // When each page last loaded and each step last kept its results, on one
  // count.
  unsigned long clock_ = 0;
  std::map<std::string, unsigned long> loadedAt_, keptAt_;
};

}  // namespace suite
