#pragma once
// Arithmetic faults of a computation. C++ does not trap on x/0, so every
// computation runs inside RunChecked, which turns the floating-point
// exception flags (and explicit checks that throw CalcFault) into one error.
#include <cfenv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "messages.h"

namespace suite {

// A fault carries its kind; what() is its short name (msg::Fault), which the
// shell puts into the message of a faulted computation.
class CalcFault : public std::runtime_error {
 public:
  // A fault with a text of its own.
  explicit CalcFault(const std::string& what) : std::runtime_error(what), kind_(FaultKind::Other) {}
  explicit CalcFault(const char* what) : CalcFault(std::string(what)) {}
  explicit CalcFault(FaultKind kind, const std::string& detail = {})
      : std::runtime_error(msg::Fault(kind, detail)), kind_(kind) {}
  FaultKind kind() const { return kind_; }

 private:
  FaultKind kind_;
};

// Throws CalcFault when a trial search no longer changes its value (a step
// lost in rounding would otherwise loop for ever).
inline void RequireProgress(double before, double after, const char* what) {
  if (after == before) throw CalcFault(FaultKind::NoProgress, what);
}

// Throws the division-by-zero fault for a depth that a formula divides by
// (an effective depth h0, or h0 - a') when it is zero or negative: a section
// no thicker than its cover has no lever arm, and a design or a ratio on it
// would be a number without meaning. (A nan passes: its flag reports it.)
inline void RequirePositiveDepth(double depth) {
  if (depth <= 0) throw CalcFault(FaultKind::DivisionByZero);
}

// Throws the division-by-zero fault for a divisor that is zero. Where the
// dividend may be zero as well, the quotient is 0/0, which the flags report
// as an invalid operation, not as the zero divisor it is.
inline void RequireDivisor(double divisor) {
  if (divisor == 0) throw CalcFault(FaultKind::DivisionByZero);
}

// Narrowing store of an 8-byte result into a 4-byte value; a value beyond
// the 4-byte range is a fault.
inline float Narrow(double v) {
  float f = static_cast<float>(v);
  if (std::isinf(f) && !std::isinf(v)) throw CalcFault(FaultKind::Overflow);
  return f;
}

// A value held in a 4-byte variable is narrowed on store; an 8-byte one not.
inline double Store(double v, bool asFloat) { return asFloat ? static_cast<double>(Narrow(v)) : v; }

// Throws the fault of the floating-point flags raised since they were last
// cleared, if any, and clears them.
inline void ThrowRaisedFlags() {
  int raised = std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
  std::feclearexcept(FE_ALL_EXCEPT);
  if (raised & FE_DIVBYZERO) throw CalcFault(FaultKind::DivisionByZero);
  if (raised & FE_OVERFLOW) throw CalcFault(FaultKind::Overflow);
  if (raised & FE_INVALID) throw CalcFault(FaultKind::InvalidOperation);
}

// Runs f(); throws CalcFault if it raised division by zero, overflow or an
// invalid operation, or threw CalcFault itself. A trial search fed the
// infinity or nan of an earlier arithmetic fault stalls or runs away; that
// earlier fault is the one named.
template <class F>
void RunChecked(F&& f) {
  std::feclearexcept(FE_ALL_EXCEPT);
  try {
    f();
  } catch (const CalcFault& e) {
    if (e.kind() == FaultKind::NoProgress || e.kind() == FaultKind::TooManyTrials) ThrowRaisedFlags();
    std::feclearexcept(FE_ALL_EXCEPT);
    throw;
  }
  ThrowRaisedFlags();
}

// Makes the compiler hold *p in memory at this point: every value computed
// into it is computed here, not moved past the flag test that follows (the
// compiler does not order arithmetic against the floating-point flags).
template <class T>
inline void HoldInMemory(T* p) {
  asm volatile("" : : "r"(p) : "memory");
}

// Runs f(copy) checked on a copy of a program's values and keeps the copy
// only when f finished without a fault, so that a computation that faults
// keeps none of its results and no inf or nan is ever stored. Returns what
// f returns.
template <class M, class F>
auto RunCheckedOn(M& values, F&& f) {
  M next = values;
  if constexpr (std::is_void_v<decltype(f(next))>) {
    RunChecked([&] {
      f(next);
      HoldInMemory(&next);
    });
    values = next;
  } else {
    decltype(f(next)) result{};
    RunChecked([&] {
      result = f(next);
      HoldInMemory(&next);
      HoldInMemory(&result);
    });
    values = next;
    return result;
  }
}

}  // namespace suite
