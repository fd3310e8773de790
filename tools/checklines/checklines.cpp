// checklines --lines COUNT [--exact N]... FILE "N: TEXT"...: a test tool that
// checks a results file against the lines a worked case gives (see
// lines_check.h). Exit 0 when it agrees, 1 with one line saying where it does
// not, 2 when the call or an expected line is not understood.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "lines_check.h"

int main(int argc, char** argv) {
  using namespace checklines;
  int count = -1;
  std::set<int> exact;
  std::string file;
  std::vector<ExpectedLine> expected;
  try {
    for (int i = 1; i < argc; ++i) {
      std::string arg = argv[i];
      if (arg == "--lines" && i + 1 < argc) {
        count = std::stoi(argv[++i]);
      } else if (arg == "--exact" && i + 1 < argc) {
        exact.insert(std::stoi(argv[++i]));
      } else if (file.empty()) {
        file = arg;
      } else {
        expected.push_back(ParseExpected(arg));
      }
    }
    if (count < 0 || file.empty())
      throw BadExpectation("usage: checklines --lines COUNT [--exact N]... FILE \"N: TEXT\"...");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BadExpectation(file + " cannot be read");
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string failed = Check(bytes, count, exact, expected);
    if (failed.empty()) return 0;
    std::printf("%s: %s\n", file.c_str(), failed.c_str());
    return 1;
  } catch (const std::exception& e) {
    std::printf("%s\n", e.what());
    return 2;
  }
}
