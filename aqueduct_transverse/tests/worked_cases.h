#pragma once
// The two worked troughs, as typed on Form2 (C25, basic K "1.2", accidental
// K "1.15") and on Form3 (C20, basic K "1.2", accidental K "1.05").
#include <string>

#include "calc/cracking.h"
#include "calc/grades.h"
#include "calc/lustrane_model.h"
#include "core/numtext.h"
#include "testing/calc_testing.h"

namespace lustrane::worked {

// A box's text: the value rounded to n decimals, or the 4-byte value as held.
using suite::test_support::Shown;
using suite::test_support::Stored;

inline lustrane::NoBarRoad NoBarInputsA() {
  lustrane::NoBarRoad r;
  r.NetHeight = 2.5f;
  r.NetWidth = 3;
  r.DesignDepth = 2;
  r.WallBottomThickness = 0.3f;
  r.FloorThickness = 0.35f;
  r.CantileverLength = 0.8f;
  r.CantileverThickness = 0.12f;
  r.CrowdLoad = 2.5f;
  r.KBasic = suite::TextField{"1.2"};
  r.KAccidental = suite::TextField{"1.15"};
  return r;
}

inline lustrane::BarRoad BarInputsB() {
  lustrane::BarRoad r;
  r.NetHeight = 3.4f;
  r.NetWidth = 3;
  r.DesignDepth = 2.8f;
  r.WallBottomThickness = 0.3f;
  r.WallMeanThickness = 0.25f;
  r.FloorThickness = 0.3f;
  r.BarThickness = 0.2f;
  r.BarSpacing = 2.4f;
  r.KBasic = suite::TextField{"1.2"};
  r.KAccidental = suite::TextField{"1.05"};
  return r;
}

// The bars typed on a crack row (diameter in cm, number per metre), read as
// 4-byte values: given as floats.
using suite::test_support::Bars;

inline lustrane::Module1 WithGrade(const char* grade) {
  lustrane::Module1 m;
  suite::StoreGrade(m, *suite::FindGrade(grade));
  return m;
}

// A module after the compute of case A (no bars) or B (with bars) passed its
// guard: inputs, grade and Es in place, ready for the road's compute.
inline lustrane::Module1 CaseA() {
  lustrane::Module1 m = WithGrade("C25");
  m.NoBar = NoBarInputsA();
  return m;
}

inline lustrane::Module1 CaseB() {
  lustrane::Module1 m = WithGrade("C20");
  m.Bar = BarInputsB();
  return m;
}

}  // namespace lustrane::worked
