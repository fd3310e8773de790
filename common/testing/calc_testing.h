#pragma once
// Helpers of the calculation tests (no Qt): a scratch folder for file tests,
// a computation run as a form runs it, the bars a crack form reads and the
// texts a result box shows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "calc/cracking.h"
#include "core/fault.h"
#include "core/numtext.h"
#include "core/result_text.h"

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

// A result's text as its box shows it: rounded halves up to n decimals.
inline std::string Shown(double v, int n) { return ResultText(v, n); }

// A result's text as a box shows a 4-byte value as stored (kAsStored).
inline std::string Stored(double v) { return ResultText(v, kAsStored); }

// The texts of one crack-check row: the moment and the axial force to 0.001,
// the steel stress to 0.1, the edge stress and the crack width to 0.001, the
// limit as computed. A row that shows no moment or no axial force leaves it
// empty, and it is not checked.
struct CrackTexts {
  std::string moment{}, axial{}, sigmaSk{}, sigmaCt{}, limit{}, w{};
};

inline void ExpectCrackTexts(const CrackRow& r, const CrackTexts& want, const std::string& where = {}) {
  if (!want.moment.empty()) {
    EXPECT_EQ(Shown(r.moment, 3), want.moment) << where;
  }
  if (!want.axial.empty()) {
    EXPECT_EQ(Shown(r.axial, 3), want.axial) << where;
  }
  EXPECT_EQ(Shown(r.sigmaSk, 1), want.sigmaSk) << where;
  EXPECT_EQ(Shown(r.sigmaCt, 3), want.sigmaCt) << where;
  EXPECT_EQ(NumToText(r.limit), want.limit) << where;
  EXPECT_EQ(Shown(r.w, 3), want.w) << where;
}

}  // namespace suite::test_support
