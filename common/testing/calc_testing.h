#pragma once
// Helpers of the calculation tests (no Qt): a scratch folder for file tests,
// a computation run as a form runs it and the bars a crack form reads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "calc/cracking.h"
#include "calc/fault.h"

namespace suite::test_support {

// A fresh folder per test, removed afterwards; files are read and written
// byte for byte (CR LF stays CR LF).
class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() /
          (std::string(info->test_suite_name()) + "_" + info->name() + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  void Put(const std::string& name, const std::string& content) const {
    std::ofstream(Path(name), std::ios::binary) << content;
  }
  std::string Get(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::filesystem::path dir;
};

// Runs f inside RunChecked; true when it faulted (a form would report it).
template <class F>
bool Faults(F&& f) {
  try {
    RunChecked(f);
  } catch (const CalcFault&) {
    return true;
  }
  return false;
}

// The bars typed on a crack row as the form hands them on, read as numbers:
// diameter (cm) and number per metre (a 4-byte box's value given as a float).
inline TypedBars Bars(double d, double n) {
  TypedBars b;
  b.d = d;
  b.n = n;
  return b;
}

}  // namespace suite::test_support
