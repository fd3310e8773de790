#pragma once
// Vehicle load standing on the fill over a culvert: a 196 kN vehicle on a
// 1.6 m x 2.4 m contact area, spread at 30 degrees through the fill.
#include <cmath>
#include <type_traits>

#include "core/fault.h"

namespace suite {

// VehicleFlag, a program-wide 4-byte value set by the two vehicle options;
// 0 until one of them is clicked.
inline constexpr float kNoVehicle = 1.0f;    // " 无汽车荷载"
inline constexpr float kWithVehicle = 2.0f;  // " 有汽车荷载"

// The four results in the width that the calling program holds them: the
// cover-slab culvert stores them as 4-byte values, the box culvert keeps them
// in 8-byte values.
template <class T>
struct VehicleLoad {
  T qvk = 0;  // characteristic pressure at the fill depth, kN/m2
  T qv = 0;   // design pressure (factor 1.4 inside 274.4 kN), kN/m2
  T hvk = 0;  // equivalent fill height qvk / gamma, m
  T hv = 0;   // design equivalent fill height qv / gamma, m
};

namespace detail {
// The pressures are cleared afterwards when there is no vehicle, so the
// compiler may drop these quotients; a zero divisor is therefore reported
// explicitly rather than left to the exception flags.
inline double Quotient(double a, double b) {
  if (b == 0) throw CalcFault(FaultKind::DivisionByZero);
  return a / b;
}

template <class T>
T StoreAs(double v) {
  if constexpr (std::is_same_v<T, float>)
    return Narrow(v);
  else
    return v;
}
}  // namespace detail

// Pressure of the vehicle at fill depth Hd (m) over a fill of unit weight
// gamma (kN/m3). The pressures are always computed and only then cleared
// when no vehicle load was chosen, so gamma = 0 is a division by zero even
// then. The equivalent heights divide the pressures as stored (in T).
template <class T>
VehicleLoad<T> VehicleFillPressure(float Hd, float gamma, float vehicleFlag) {
  static_assert(std::is_same_v<T, float> || std::is_same_v<T, double>);
  // tan 30 degrees with pi taken as 3.14159 (3.14159 * 30 = 94.2477).
  const double t = std::tan(94.2477 / 180);
  const double s = 2 * static_cast<double>(Hd) * t;
  VehicleLoad<T> r;
  using detail::Quotient;
  r.qvk = detail::StoreAs<T>(Quotient(Quotient(196, s + 1.6), s + 2.4));
  r.qv = detail::StoreAs<T>(Quotient(Quotient(274.4, s + 1.6), s + 2.4));
  r.hvk = detail::StoreAs<T>(Quotient(r.qvk, gamma));
  r.hv = detail::StoreAs<T>(Quotient(r.qv, gamma));
  if (vehicleFlag == kNoVehicle) r = VehicleLoad<T>{};
  return r;
}

}  // namespace suite
