#pragma once
// Concrete grades and the steel and section constants shared by all programs.
#include <array>
#include <string_view>

namespace suite {

struct Grade {
  std::string_view caption;  // option caption, "C25"
  float grade;               // ConcreteGrade
  float fc;                  // design compressive strength, MPa
  float ftk;                 // characteristic tensile strength, MPa
  float ft;                  // design tensile strength, MPa
  float Ec;                  // elastic modulus, MPa
};

// One row a grade; a program's grade options index into it.
inline constexpr std::array<Grade, 6> GradeTable{{
    {"C15", 15.0f, 7.2f, 1.27f, 0.91f, 22000.0f},
    {"C20", 20.0f, 9.6f, 1.54f, 1.10f, 25500.0f},
    {"C25", 25.0f, 11.9f, 1.78f, 1.27f, 28000.0f},
    {"C30", 30.0f, 14.3f, 2.01f, 1.43f, 30000.0f},
    {"C35", 35.0f, 16.7f, 2.20f, 1.57f, 31500.0f},
    {"C40", 40.0f, 19.1f, 2.39f, 1.71f, 32500.0f},
}};

// Finds a row by caption; nullptr when the table has no such grade.
inline const Grade* FindGrade(std::string_view caption) {
  for (const auto& g : GradeTable)
    if (g.caption == caption) return &g;
  return nullptr;
}

// A grade option's click: the row's values into a program's Module1 (a
// program that does not keep the grade number has no ConcreteGrade).
template <class M>
void StoreGrade(M& m, const Grade& row) {
  if constexpr (requires { m.ConcreteGrade; }) m.ConcreteGrade = row.grade;
  m.fc = row.fc;
  m.ftk = row.ftk;
  m.Ec = row.Ec;
  m.ft = row.ft;
}

// Reinforcing steel HRB335 and the balanced depth, the same in every program.
inline constexpr float fy = 300.0f;
inline constexpr float fyc = 300.0f;
inline constexpr float Es = 200000.0f;
inline constexpr float XiB = 0.55f;

}  // namespace suite
