/*
 * A gtest fixture base in which SetUp names the folder after the suite, the test and the process
 * id, so concurrent runs and different tests never share one; Path, Put and Get then address files
 * inside it.
 */
#pragma once
// A test's own scratch folder for data files, made empty before each test
// and removed after it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() /
          (std::string(test->test_suite_name()) + "_" + test->name() + "_" + std::to_string(::getpid()));
    // Clears anything left under the same name before the folder is made afresh.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string Path(const std::string& name) const { return (dir / name).string(); }
  void Put(const std::string& name, const std::string& content) const {
    // Binary mode keeps CR LF as given, and the temporary stream closes at the end of the
    // statement, so the file is complete before the next line reads it.
    std::ofstream(Path(name), std::ios::binary) << content;
  }
  std::string Get(const std::string& name) const {
    // A file that does not exist reads as an empty string.
    std::ifstream in(Path(name), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  std::filesystem::path dir;
};
