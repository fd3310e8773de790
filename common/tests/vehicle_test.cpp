#include "calc/vehicle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/fault.h"

using namespace suite;

TEST(VehicleFillPressure, FourByteResultsAsTheCulvertStoresThem) {
  struct Case { float Hd, gamma, qvk, qv, hvk, hv; };
  for (auto c : {Case{0.0f, 18.0f, 51.041668f, 71.458336f, 51.041668f / 18.0f, 71.458336f / 18.0f},
                 Case{1.0f, 18.0f, 20.016079f, 28.022509f, 1.1120044f, 1.5568061f},
                 Case{2.0f, 18.0f, 10.645858f, 14.904201f, 10.645858f / 18.0f, 14.904201f / 18.0f}}) {
    auto r = VehicleFillPressure<float>(c.Hd, c.gamma, kWithVehicle);
    EXPECT_EQ(r.qvk, c.qvk) << c.Hd;
    EXPECT_EQ(r.qv, c.qv) << c.Hd;
    EXPECT_EQ(r.hvk, c.hvk) << c.Hd;
    EXPECT_EQ(r.hv, c.hv) << c.Hd;
  }
}

TEST(VehicleFillPressure, EightByteResultsAreNotNarrowed) {
  auto d = VehicleFillPressure<double>(1.0f, 18.0f, kWithVehicle);
  auto f = VehicleFillPressure<float>(1.0f, 18.0f, kWithVehicle);
  EXPECT_NEAR(d.qvk, 20.016079, 5e-6);
  EXPECT_NE(d.qvk, static_cast<double>(f.qvk));
  // hv of the 8-byte variant divides the unrounded pressure.
  EXPECT_DOUBLE_EQ(d.hv, d.qv / 18.0);
  // Not tan 30 exactly: pi is taken as 3.14159.
  EXPECT_LT(VehicleFillPressure<double>(1.0f, 18.0f, kWithVehicle).qvk,
            196 / (2 / std::sqrt(3.0) + 1.6) / (2 / std::sqrt(3.0) + 2.4) + 1e-4);
}

TEST(VehicleFillPressure, NoVehicleClearsAllFourButStillDividesByGamma) {
  for (float Hd : {0.0f, 1.0f, 3.5f}) {
    auto r = VehicleFillPressure<float>(Hd, 18.0f, kNoVehicle);
    EXPECT_EQ(r.qvk, 0.0f);
    EXPECT_EQ(r.qv, 0.0f);
    EXPECT_EQ(r.hvk, 0.0f);
    EXPECT_EQ(r.hv, 0.0f);
  }
  // In a program the inputs come from boxes and the results go to module
  // values; here volatile input and an escaping result keep the compiler from
  // folding the division or moving it past the flag test.
  volatile float zero = 0.0f;
  auto run = [&](auto load) {
    RunChecked([&] {
      auto r = load();
      asm volatile("" : : "r"(&r) : "memory");
    });
  };
  EXPECT_THROW(run([&] { return VehicleFillPressure<float>(1.0f, zero, kNoVehicle); }), CalcFault);
  EXPECT_THROW(run([&] { return VehicleFillPressure<double>(1.0f, zero, kNoVehicle); }), CalcFault);
  EXPECT_THROW(run([&] { return VehicleFillPressure<double>(1.0f, zero, kWithVehicle); }), CalcFault);
  EXPECT_NO_THROW(run([&] { return VehicleFillPressure<float>(1.0f, 18.0f, kWithVehicle); }));
}
