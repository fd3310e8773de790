/*
 * Checks that looking up a concrete grade by name and storing it fills a module's grade number,
 * strengths and modulus with the table's 4-byte values, and that a later store replaces an earlier
 * one.
 */
#include "calc/grades.h"

#include <gtest/gtest.h>

using namespace suite;

namespace {
struct Values {
  float number = 0, fc = 0, ftk = 0, ft = 0, Ec = 0;
};
// Every field starts at 0, so a field that StoreGrade leaves unwritten fails its check.
struct Module {
  float ConcreteGrade = 0, fc = 0, ftk = 0, ft = 0, Ec = 0;
};
}  // namespace

TEST(GradeTable, RowsByName) {
  const struct {
    const char* name;
    Values v;
  } rows[] = {
      {"C15", {15, 7.2f, 1.27f, 0.91f, 22000}}, {"C20", {20, 9.6f, 1.54f, 1.10f, 25500}},
      {"C25", {25, 11.9f, 1.78f, 1.27f, 28000}}, {"C30", {30, 14.3f, 2.01f, 1.43f, 30000}},
      {"C35", {35, 16.7f, 2.20f, 1.57f, 31500}}, {"C40", {40, 19.1f, 2.39f, 1.71f, 32500}},
  };
  for (const auto& r : rows) {
    const Grade* g = FindGrade(r.name);
    ASSERT_NE(g, nullptr) << r.name;
    Module m;
    StoreGrade(m, *g);
    EXPECT_EQ(m.ConcreteGrade, r.v.number) << r.name;
    // Expected values are float literals, so exact equality holds.
    EXPECT_EQ(m.fc, r.v.fc) << r.name;
    EXPECT_EQ(m.ftk, r.v.ftk) << r.name;
    EXPECT_EQ(m.ft, r.v.ft) << r.name;
    EXPECT_EQ(m.Ec, r.v.Ec) << r.name;
  }
  // A name that is not in the table gives null.
  EXPECT_EQ(FindGrade("C45"), nullptr);
}

TEST(GradeTable, LastClickWins) {
  Module m;
  // C40 differs from C20 in every field, so any field left from the first store would fail.
  StoreGrade(m, *FindGrade("C40"));
  StoreGrade(m, *FindGrade("C20"));
  EXPECT_EQ(m.ConcreteGrade, 20.0f);
  EXPECT_EQ(m.fc, 9.6f);
  EXPECT_EQ(m.ftk, 1.54f);
  EXPECT_EQ(m.ft, 1.10f);
  EXPECT_EQ(m.Ec, 25500.0f);
}
