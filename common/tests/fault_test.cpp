// A fault carries its kind, and its text is the one wording of that kind;
// a fault thrown with a text of its own keeps that text.
#include <gtest/gtest.h>

#include <string>

#include "core/fault.h"
#include "core/messages.h"

using namespace suite;

namespace {

suite::CalcFault Caught(void (*f)()) {
  try {
    suite::RunChecked(f);
  } catch (const suite::CalcFault& e) {
    return e;
  }
  ADD_FAILURE() << "no fault";
  return suite::CalcFault("none");
}

volatile double zero = 0, big = 1e300;

// A computation and the fault RunChecked reports for it.
struct FaultCase {
  void (*f)();
  suite::FaultKind kind;
  const char* text;
};

template <size_t N>
void ExpectFaults(const FaultCase (&cases)[N]) {
  for (const FaultCase& c : cases) {
    const suite::CalcFault e = Caught(c.f);
    EXPECT_EQ(e.kind(), c.kind) << c.text;
    EXPECT_EQ(std::string(e.what()), c.text);
  }
}

TEST(Faults, CarryTheirKindAndItsWording) {
  const FaultCase cases[] = {
      {[] { [[maybe_unused]] volatile double r = 1 / zero; }, suite::FaultKind::DivisionByZero, "除数为零"},
      {[] { [[maybe_unused]] volatile double r = big * big; }, suite::FaultKind::Overflow, "数值溢出"},
      {[] { [[maybe_unused]] volatile double r = zero / zero; }, suite::FaultKind::InvalidOperation, "无效运算"},
      {[] { suite::Narrow(1e39); }, suite::FaultKind::Overflow, "数值溢出"},
      {[] { suite::RequireProgress(1, 1, "x"); }, suite::FaultKind::NoProgress, "试算不收敛：x"},
      {[] { throw suite::CalcFault("配筋试算次数过多"); }, suite::FaultKind::Other, "配筋试算次数过多"},
      {[] { throw suite::CalcFault(suite::FaultKind::BeyondTable, "闸孔数 6"); }, suite::FaultKind::BeyondTable,
       "闸孔数 6"},
  };
  ExpectFaults(cases);
  EXPECT_EQ(suite::msg::ArithmeticFault("除数为零"), "计算中出现运算错误（除数为零），请检查输入数据。本次计算成果未保留。");
  EXPECT_EQ(suite::msg::BeyondTable("闸孔数 6"),
            "输入数据超出程序的计算范围（闸孔数 6），请检查输入数据。本次计算成果未保留。");
  EXPECT_EQ(suite::msg::CountBeyondTable("闸孔数", "6", "底板弯矩表", 5, "孔"), "闸孔数 6 超出底板弯矩表（最多 5 孔）");
}

TEST(Faults, ASearchThatStallsOrRunsAwayAfterAnArithmeticFaultNamesThatFault) {
  // A search fed an infinity or a nan stalls or runs past its limit; the
  // division or invalid operation before it is the cause the engineer sees.
  // Without an earlier fault the search's own fault stands, and a fault of
  // its own text (a value beyond the tables) is never renamed.
  const FaultCase cases[] = {
      {[] {
         [[maybe_unused]] volatile double r = 1 / zero;
         throw suite::CalcFault(suite::FaultKind::TooManyTrials);
       },
       suite::FaultKind::DivisionByZero, "除数为零"},
      {[] {
         [[maybe_unused]] volatile double r = zero / zero;
         suite::RequireProgress(1, 1, "x");
       },
       suite::FaultKind::InvalidOperation, "无效运算"},
      {[] { throw suite::CalcFault(suite::FaultKind::TooManyTrials); }, suite::FaultKind::TooManyTrials,
       "配筋试算次数过多：截面尺寸超出合理范围"},
      {[] {
         [[maybe_unused]] volatile double r = 1 / zero;
         throw suite::CalcFault(suite::FaultKind::BeyondTable, "闸孔数 6");
       },
       suite::FaultKind::BeyondTable, "闸孔数 6"},
  };
  ExpectFaults(cases);
}

}  // namespace


namespace {
struct Values {
  float a = 1, b = 2;
};
}  // namespace

TEST(RunCheckedOn, KeepsTheResultsOfAComputationThatFinished) {
  Values v;
  const double r = RunCheckedOn(v, [](Values& w) {
    w.a = 3;
    return w.a * 2.0;
  });
  EXPECT_EQ(v.a, 3.0f);
  EXPECT_EQ(r, 6.0);
  RunCheckedOn(v, [](Values& w) { w.b = 5; });
  EXPECT_EQ(v.b, 5.0f);
}

TEST(RunCheckedOn, AFaultKeepsNothing) {
  Values v;
  volatile double zero = 0;
  EXPECT_THROW(RunCheckedOn(v,
                            [&](Values& w) {
                              w.a = 7;
                              w.b = Narrow(1 / zero);
                            }),
               CalcFault);
  EXPECT_EQ(v.a, 1.0f);
  EXPECT_EQ(v.b, 2.0f);
  EXPECT_THROW(RunCheckedOn(v,
                            [&](Values& w) {
                              w.a = 7;
                              return w.b / zero;
                            }),
               CalcFault);
  EXPECT_EQ(v.a, 1.0f);
}
