#pragma once
// The worked cases of the program as the engineer types them: the data
// record that the compute button writes, and the grade clicked.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "calc/grades.h"
#include "calc/tavolen_calc.h"
#include "core/numtext.h"
#include "core/record.h"
#include "testing/calc_testing.h"

namespace tavolen::worked {

struct WorkedCase {
  const char* name;
  const char* record;  // UShellData, without its CR LF
  const char* grade;
};

// The longitudinal hand calculation: C25, h and L not used by it.
inline constexpr WorkedCase kBeamCase{
    "beam", "1.5,0.12,0.6,0.5,1.8,2,0.1,0.8,0.3,0.3,0.15,0.1,0.2,0.15,2,0.6,0.08,12,11.6,11,1.15,1.35", "C25"};
// C30, wide walkways on narrow cross-bars.
inline constexpr WorkedCase kCaseA{
    "A", "1.9,0.12,1,0.92,2.5,2.7,0.1,0.7,0.25,0.25,0.15,0.08,0.25,0.12,4,1.5,0.12,13.3,12.8,12,1.05,1.2", "C30"};
// C40, a 150 mm deep cross-bar, design water depth below the circle centre.
inline constexpr WorkedCase kCaseB{
    "B", "2,0.15,1.1,1,1.8,2.8,0.12,0.8,0.3,0.3,0.18,0.1,0.15,0.12,3,1.2,0.14,15.5,14.9,14.1,1.1,1.25", "C40"};

// The inputs in the order of the record (the forms' tests pin that Form2
// writes this order).
inline constexpr float tavolen::Module1::*kRecordOrder[] = {&tavolen::Module1::R0,
                                                            &tavolen::Module1::t,
                                                            &tavolen::Module1::f,
                                                            &tavolen::Module1::h,
                                                            &tavolen::Module1::DesignDepth,
                                                            &tavolen::Module1::CheckDepth,
                                                            &tavolen::Module1::t0,
                                                            &tavolen::Module1::d0,
                                                            &tavolen::Module1::S0,
                                                            &tavolen::Module1::a,
                                                            &tavolen::Module1::b,
                                                            &tavolen::Module1::c,
                                                            &tavolen::Module1::BarHeight,
                                                            &tavolen::Module1::BarWidth,
                                                            &tavolen::Module1::L1,
                                                            &tavolen::Module1::WalkwayWidth,
                                                            &tavolen::Module1::WalkwayThickness,
                                                            &tavolen::Module1::L,
                                                            &tavolen::Module1::L0,
                                                            &tavolen::Module1::Ln,
                                                            &tavolen::Module1::KCheck,
                                                            &tavolen::Module1::KDesign};

// A freshly started program after the grade click and the compute button's
// reading of the boxes (the record's fields, in its order).
inline tavolen::Module1 Typed(const WorkedCase& c) {
  tavolen::Module1 m;
  const auto fields = suite::SplitFields(std::string(c.record) + "\r\n");
  for (size_t i = 0; i < std::size(kRecordOrder); ++i) m.*kRecordOrder[i] = suite::FieldToFloat(fields.at(i));
  suite::StoreGrade(m, *suite::FindGrade(c.grade));
  tavolen::PrepareCompute(m);
  return m;
}

// The program after Form2's compute and Form5's transverse button.
inline tavolen::Module1 Analysed(const WorkedCase& c) {
  tavolen::Module1 m = Typed(c);
  tavolen::UShellLongitudinalBeam(m);
  tavolen::UShellTransverseForceMethod(m);
  return m;
}

// A value at the precision of its box: a 4-byte value as stored, or a value
// rounded to n decimals.
using suite::test_support::Stored;
using suite::test_support::Shown;

}  // namespace tavolen::worked
