/*
 * Keeps which steps hold current results: sources_ links each form to the form it reads, current_
 * holds the steps whose results are current, and keptAt_ and loadedAt_ stamp keeps and page loads
 * on the one clock_. keepResults and inputsReplaced end the results of the steps sharing values
 * first, then of the step itself. endResults also drops every step whose source chain reaches the
 * ended one. The queries walk a form's source chain upward, and pagesReading and refreshOf decide
 * what the shell does with each open page.
 */
#include "results_tracking.h"

#include <algorithm>

namespace suite {

void ResultsTracking::setSource(const std::string& form, const std::string& source) { sources_[form] = source; }

std::string ResultsTracking::sourceOf(const std::string& form) const {
  auto it = sources_.find(form);
  return it == sources_.end() ? std::string() : it->second;
}

// The sources of a program form chains without a loop.
bool ResultsTracking::readsResultsOf(const std::string& form, const std::string& step) const {
  // The walk ends only at a form without a source (sourceOf gives an empty string), so it relies
  // on the chains having no loop.
  for (std::string s = sourceOf(form); !s.empty(); s = sourceOf(s))
    if (s == step) return true;
  return false;
}

std::vector<std::string> ResultsTracking::sharingWith(const std::string& step) const {
  std::vector<std::string> others;
  for (const std::vector<std::string>& steps : sharing_)
    if (std::find(steps.begin(), steps.end(), step) != steps.end())
      for (const std::string& other : steps)
        if (other != step) others.push_back(other);
  return others;
}

void ResultsTracking::endSharedResults(const std::string& step) {
  for (const std::string& other : sharingWith(step)) endResults(other);
}

void ResultsTracking::keepResults(const std::string& step) {
  endSharedResults(step);
  endResults(step);
  // Inserted only after endResults(step), which would otherwise erase the step just marked
  // current.
  current_.insert(step);
  // Shares clock_ with loaded, so a page loaded after this keep has the larger stamp.
  keptAt_[step] = ++clock_;
}

void ResultsTracking::inputsReplaced(const std::string& step) {
  endSharedResults(step);
  endResults(step);
}

void ResultsTracking::endResults(const std::string& step) {
  for (auto it = current_.begin(); it != current_.end();)
    it = *it == step || readsResultsOf(*it, step) ? current_.erase(it) : std::next(it);
}

bool ResultsTracking::resultsCurrent(const std::string& form) const {
  // Every step up the chain must be current, not only the direct source; with no source the loop
  // never runs and the answer is true.
  for (std::string s = sourceOf(form); !s.empty(); s = sourceOf(s))
    if (current_.count(s) == 0) return false;
  return true;
}

bool ResultsTracking::resultsComputed(const std::string& form) const {
  for (std::string s = sourceOf(form); !s.empty(); s = sourceOf(s))
    if (keptAt_.count(s) == 0) return false;
  return true;
}

void ResultsTracking::loaded(const std::string& page) { loadedAt_[page] = ++clock_; }

int ResultsTracking::depth(const std::string& form) const {
  int n = 0;
  for (std::string s = sourceOf(form); !s.empty(); s = sourceOf(s)) ++n;
  return n;
}

std::vector<std::string> ResultsTracking::pagesReading(const std::string& step,
                                                       const std::vector<std::string>& open) const {
  // The step itself and every step sharing its values: a page reading any of them counts.
  std::vector<std::string> steps{step};
  for (const std::string& other : sharingWith(step)) steps.push_back(other);
  const auto reads = [&](const std::string& form) {
    return std::any_of(steps.begin(), steps.end(), [&](const std::string& s) { return readsResultsOf(form, s); });
  };
  std::vector<std::string> pages;
  for (const std::string& name : open)
    if (reads(name)) pages.push_back(name);
  // A stable sort by chain length puts a source's page before the pages reading it, and keeps the
  // order of `open` among equal depths.
  std::stable_sort(pages.begin(), pages.end(),
                   [&](const std::string& a, const std::string& b) { return depth(a) < depth(b); });
  return pages;
}

ResultsTracking::Refresh ResultsTracking::refreshOf(const std::string& page, const std::string& step) const {
  const auto at = [](const std::map<std::string, unsigned long>& m, const std::string& key) {
    auto it = m.find(key);
    // A missing key reads as 0, while every stamp is at least 1, so a page never loaded is never
    // counted as loaded after a keep.
    return it == m.end() ? 0ul : it->second;
  };
  if (at(loadedAt_, page) > at(keptAt_, step)) return Refresh::Keep;
  if (chained(page) || !resultsCurrent(page)) return Refresh::Close;
  return Refresh::Reload;
}

std::vector<std::string> ResultsTracking::pagesOf(const std::string& step,
                                                  const std::vector<std::string>& forms) const {
  std::vector<std::string> pages;
  for (const std::string& name : forms)
    if (readsResultsOf(name, step)) pages.push_back(name);
  return pages;
}

}  // namespace suite
