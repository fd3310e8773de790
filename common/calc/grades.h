#pragma once
// Concrete grades and the steel and section constants shared by all programs.
#include <array>
#include <string_view>

namespace suite {

struct Grade {
  std::string_view name;     // the grade's name, "C25", as its option shows it
  float grade;               // ConcreteGrade
  float fc;                  // design compressive strength, MPa
  float ftk;                 // characteristic tensile strength, MPa
  float ft;                  // design tensile strength, MPa
  float Ec;                  // elastic modulus, MPa
};

// One row a grade; a program's grade options index into it.
inline constexpr std::array<Grade, 6> GradeTable{{
    {.name = "C15", .grade = 15.0f, .fc = 7.2f, .ftk = 1.27f, .ft = 0.91f, .Ec = 22000.0f},
    {.name = "C20", .grade = 20.0f, .fc = 9.6f, .ftk = 1.54f, .ft = 1.10f, .Ec = 25500.0f},
    {.name = "C25", .grade = 25.0f, .fc = 11.9f, .ftk = 1.78f, .ft = 1.27f, .Ec = 28000.0f},
    {.name = "C30", .grade = 30.0f, .fc = 14.3f, .ftk = 2.01f, .ft = 1.43f, .Ec = 30000.0f},
    {.name = "C35", .grade = 35.0f, .fc = 16.7f, .ftk = 2.20f, .ft = 1.57f, .Ec = 31500.0f},
    {.name = "C40", .grade = 40.0f, .fc = 19.1f, .ftk = 2.39f, .ft = 1.71f, .Ec = 32500.0f},
}};

// Finds a row by its name; nullptr when the table has no such grade.
inline const Grade* FindGrade(std::string_view name) {
  for (const auto& g : GradeTable)
    if (g.name == name) return &g;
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

// Reinforcing steel HRB335, the same in every program.
inline constexpr float fy = 300.0f;
inline constexpr float fyc = 300.0f;
inline constexpr float Es = 200000.0f;

// The relative depth of the balanced compression zone, 0.55, in the two
// widths the programs hold it in: a 4-byte value (0.550000011920929 when
// widened), which a program keeps in its Module1 or passes to the design as
// it is, and an 8-byte one (0.55). A design names the one it takes
// (FlexuralMaterial::XiB has no default): the depths they give differ in
// their last bits.
inline constexpr float XiBFloat = 0.55f;
inline constexpr double XiBDouble = 0.55;

}  // namespace suite
