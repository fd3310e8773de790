// Which results are current after each kind of event, and which open pages
// a computation shows afresh or closes, in what order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/results_tracking.h"

using suite::ResultsTracking;
using Refresh = ResultsTracking::Refresh;
using Names = std::vector<std::string>;

namespace {

// Two roads into one set of values, as the cover-slab culvert: Form2 (its
// pages Form3, then Form4 computed from Form3) and Form6 (its page Form7).
// Form5 is a basic-data form of its own, with its page Form8; Form9 has no
// source.
ResultsTracking TwoRoads() {
  ResultsTracking t;
  t.setSource("Form3", "Form2");
  t.setSource("Form4", "Form3");
  t.setSource("Form7", "Form6");
  t.setSource("Form8", "Form5");
  t.shareValues({"Form2", "Form6"});
  return t;
}

// The forms whose results (those they read) are current.
Names Current(const ResultsTracking& t) {
  Names current;
  for (const char* form : {"Form3", "Form4", "Form7", "Form8", "Form9"})
    if (t.resultsCurrent(form)) current.push_back(form);
  return current;
}

TEST(ResultsTracking, SourcesChainToEveryStepBefore) {
  const ResultsTracking t = TwoRoads();
  EXPECT_EQ(t.sourceOf("Form4"), "Form3");
  EXPECT_EQ(t.sourceOf("Form2"), "");
  EXPECT_TRUE(t.readsResultsOf("Form4", "Form2"));
  EXPECT_TRUE(t.readsResultsOf("Form4", "Form3"));
  EXPECT_FALSE(t.readsResultsOf("Form4", "Form4"));
  EXPECT_FALSE(t.readsResultsOf("Form4", "Form6"));  // sharing values is no source
  EXPECT_FALSE(t.readsResultsOf("Form2", "Form3"));
}

TEST(ResultsTracking, CurrentAfterEachEvent) {
  struct Case {
    const char* what;
    std::function<void(ResultsTracking&)> events;
    Names current;
  };
  const std::vector<Case> cases = {
      {"nothing computed: only a form without a source", [](ResultsTracking&) {}, {"Form9"}},
      {"a step kept: the page that reads it, not the one after it",
       [](ResultsTracking& t) { t.keepResults("Form2"); },
       {"Form3", "Form9"}},
      {"each step of a series kept",
       [](ResultsTracking& t) {
         t.keepResults("Form2");
         t.keepResults("Form3");
       },
       {"Form3", "Form4", "Form9"}},
      {"a source kept anew ends what was computed from the results before",
       [](ResultsTracking& t) {
         t.keepResults("Form2");
         t.keepResults("Form3");
         t.keepResults("Form2");
       },
       {"Form3", "Form9"}},
      {"a fault of a step ends it and every step computed from it",
       [](ResultsTracking& t) {
         t.keepResults("Form2");
         t.keepResults("Form3");
         t.keepResults("Form5");
         t.endResults("Form2");
       },
       {"Form8", "Form9"}},
      {"a fault of a later step leaves its source's results",
       [](ResultsTracking& t) {
         t.keepResults("Form2");
         t.keepResults("Form3");
         t.endResults("Form3");
       },
       {"Form3", "Form9"}},
      {"the other road computes: the values it shares are its own now",
       [](ResultsTracking& t) {
         t.keepResults("Form2");
         t.keepResults("Form3");
         t.keepResults("Form5");
         t.keepResults("Form6");
       },
       {"Form7", "Form8", "Form9"}},
      {"the inputs replaced: that step, the road sharing them and all after end",
       [](ResultsTracking& t) {
         t.keepResults("Form6");
         t.keepResults("Form2");
         t.keepResults("Form3");
         t.keepResults("Form5");
         t.inputsReplaced("Form6");
       },
       {"Form8", "Form9"}},
      {"the inputs of a step of its own replaced: the other steps stand",
       [](ResultsTracking& t) {
         t.keepResults("Form2");
         t.keepResults("Form5");
         t.inputsReplaced("Form5");
       },
       {"Form3", "Form9"}},
      {"the inputs of a page replaced: its source stands",
       [](ResultsTracking& t) {
         t.keepResults("Form2");
         t.keepResults("Form3");
         t.inputsReplaced("Form3");
       },
       {"Form3", "Form9"}},
  };
  for (const Case& c : cases) {
    ResultsTracking t = TwoRoads();
    c.events(t);
    EXPECT_EQ(Current(t), c.current) << c.what;
  }
}

// Computed once, current or not: what a check that reads its own boxes
// needs of its source (the constants that computation set).
TEST(ResultsTracking, ComputedOnceOutlivesTheResults) {
  ResultsTracking t = TwoRoads();
  EXPECT_FALSE(t.resultsComputed("Form3"));
  EXPECT_TRUE(t.resultsComputed("Form9"));
  t.keepResults("Form2");
  EXPECT_TRUE(t.resultsComputed("Form3"));
  EXPECT_FALSE(t.resultsComputed("Form4"));  // Form3 itself never computed
  t.endResults("Form2");
  t.inputsReplaced("Form6");
  EXPECT_FALSE(t.resultsCurrent("Form3"));
  EXPECT_TRUE(t.resultsComputed("Form3"));
  EXPECT_FALSE(t.resultsComputed("Form7"));  // the other road's never did
}

TEST(ResultsTracking, PagesOfAChainAreMarked) {
  ResultsTracking t = TwoRoads();
  t.chainPages({"Form3", "Form4"});
  EXPECT_TRUE(t.chained("Form3"));
  EXPECT_TRUE(t.chained("Form4"));
  EXPECT_FALSE(t.chained("Form7"));
  // Being a page of a chain changes nothing of what is current.
  t.keepResults("Form2");
  EXPECT_EQ(Current(t), (Names{"Form3", "Form9"}));
}

TEST(ResultsTracking, PagesReadingAStepSourceFirst) {
  const ResultsTracking t = TwoRoads();
  const Names open = {"Form1", "Form2", "Form4", "Form3", "Form7", "Form8", "Form9"};
  // Form3 before Form4, which reads its results; Form7 by the shared values;
  // Form8 and Form9 read nothing of Form2.
  EXPECT_EQ(t.pagesReading("Form2", open), (Names{"Form3", "Form7", "Form4"}));
  EXPECT_EQ(t.pagesReading("Form6", open), (Names{"Form3", "Form7", "Form4"}));
  EXPECT_EQ(t.pagesReading("Form3", open), (Names{"Form4"}));
  EXPECT_EQ(t.pagesReading("Form5", open), (Names{"Form8"}));
  // Only the open ones.
  EXPECT_EQ(t.pagesReading("Form2", {"Form4", "Form9"}), (Names{"Form4"}));
}

TEST(ResultsTracking, WhatBecomesOfEachOpenPage) {
  struct Case {
    const char* what;
    std::function<void(ResultsTracking&)> events;
    const char* step;
    Names pages;
    std::vector<Refresh> refresh;
  };
  const std::vector<Case> cases = {
      {"pages loaded before the results: shown afresh where current, else closed",
       [](ResultsTracking& t) {
         for (const char* page : {"Form3", "Form4", "Form7"}) t.loaded(page);
         t.keepResults("Form2");
       },
       "Form2",
       {"Form3", "Form7", "Form4"},
       {Refresh::Reload, Refresh::Close, Refresh::Close}},
      {"a page loaded after the results (a page before it showed it) stays",
       [](ResultsTracking& t) {
         t.loaded("Form3");
         t.loaded("Form4");
         t.keepResults("Form2");
         t.keepResults("Form3");
         t.loaded("Form3");
         t.loaded("Form4");
       },
       "Form2",
       {"Form3", "Form7", "Form4"},
       {Refresh::Keep, Refresh::Close, Refresh::Keep}},
      {"the page's own source computed since: shown afresh",
       [](ResultsTracking& t) {
         t.keepResults("Form2");
         t.loaded("Form4");
         t.keepResults("Form3");
       },
       "Form3",
       {"Form4"},
       {Refresh::Reload}},
      {"a page of a chain is closed even where current",
       [](ResultsTracking& t) {
         t.chainPages({"Form3"});
         t.loaded("Form3");
         t.keepResults("Form2");
       },
       "Form2",
       {"Form3", "Form7", "Form4"},
       {Refresh::Close, Refresh::Close, Refresh::Close}},
      {"a page never loaded counts as loaded before",
       [](ResultsTracking& t) { t.keepResults("Form5"); },
       "Form5",
       {"Form8"},
       {Refresh::Reload}},
  };
  for (const Case& c : cases) {
    ResultsTracking t = TwoRoads();
    c.events(t);
    ASSERT_EQ(t.pagesReading(c.step, {"Form3", "Form4", "Form7", "Form8"}), c.pages) << c.what;
    for (size_t i = 0; i < c.pages.size(); ++i)
      EXPECT_EQ(t.refreshOf(c.pages[i], c.step), c.refresh[i]) << c.what << ": " << c.pages[i];
  }
}

TEST(ResultsTracking, PagesAFreshSeriesCloses) {
  const ResultsTracking t = TwoRoads();
  const Names forms = {"Form1", "Form2", "Form3", "Form4", "Form5", "Form6", "Form7", "Form8"};
  // Every page computed from the step, in the forms' order; not the other
  // road's, whose values are shared.
  EXPECT_EQ(t.pagesOf("Form2", forms), (Names{"Form3", "Form4"}));
  EXPECT_EQ(t.pagesOf("Form3", forms), (Names{"Form4"}));
  EXPECT_EQ(t.pagesOf("Form4", forms), Names{});
}

}  // namespace
