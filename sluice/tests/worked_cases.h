#pragma once
// The worked cases W1 (two openings, a waterstop, C25) and W2 (four
// openings, C20) as the engineer types them, and the basic data of W1 as a
// compute press stores them, for tests that vary one value at a time.
#include <string>
#include <utility>
#include <vector>

#include "calc/grades.h"
#include "calc/ostrel_calc.h"
#include "core/numtext.h"
#include "testing/calc_testing.h"

namespace ostrel::worked {

// A block as typed on ostrelform5: its number in its kind's block table,
// and its P and S.
struct TypedBlock {
  int number;
  std::string P, S;
};
// One kind's blocks, block 1 first.
using TypedBlocks = std::vector<TypedBlock>;
struct Blocks {
  TypedBlocks pier, wall, slab;
};

// The blocks into BlockForce and BlockArm as ostrelform5's boxes store them
// (block 1 at index 1).
inline void StoreBlocks(ostrelmain& m, const Blocks& blocks) {
  for (auto [kind, typed] : {std::pair{kPier, &blocks.pier}, {kWall, &blocks.wall}, {kSlab, &blocks.slab}})
    for (const TypedBlock& b : *typed) {
      m.BlockForce[kind].at(b.number) = suite::BoxToFloat(b.P, {});
      m.BlockArm[kind].at(b.number) = suite::BoxToFloat(b.S, {});
    }
}

using suite::test_support::Bars;

// A whole run: the boxes of ostrelform4 in the order typed (Text4 first),
// the grade, the blocks, the bars of the slab's top and bottom rows and of
// the wall, and the two data files it writes.
struct WorkedCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> boxes;
  const char* grade;
  Blocks blocks;
  suite::TypedBars top, bottom, wall;
  const char* ostrelDat;
  const char* ostrel2Dat;
};

inline const WorkedCase& W1() {
  static const WorkedCase run{
      "w1",
      {{"Text4", "2"},    {"Text1", "4"},    {"Text2", "10.8"}, {"Text3", "0.9"},   {"Text5", "1"},  {"Text6", "1"},
       {"Text8", "20"},   {"Text9", "0.9"},  {"Text15", "5"},   {"Text20", "0.35"}, {"Text13", "6"}, {"Text14", "8"},
       {"Text16", "4.5"}, {"Text17", "4.1"}, {"Text18", "20"},  {"Text19", "18"},   {"Text35", "3"}, {"Text11", "3"},
       {"Text34", "3"},   {"Text37", "2"},   {"Text10", "1.2"}, {"Text7", "26"}},
      "C25",
      {{{1, "1527", "0.24"}, {2, "133.5", "-0.93"}, {3, "283.8", "-0.82"}},
       {{1, "934.1", "-0.14"}, {2, "125.3", "-0.92"}, {3, "111.7", "-0.5"}},
       {{1, "1756.8", "-3.39"}, {2, "1645.2", "3.61"}}},
      Bars(2, 5),
      Bars(1.4, 12),
      Bars(1.4, 12),
      "2,4,10.8,0.9,1,1,20,0.9,5,\"3\",0.35,6,8,4.5,4.1,20,18,3,3,2,1.2,\"26\"\r\n",
      "1527,.24\r\n133.5,-.93\r\n283.8,-.82\r\n934.1,-.14\r\n125.3,-.92\r\n111.7,-.5\r\n1756.8,-3.39\r\n1645.2,3."
      "61\r\n"};
  return run;
}

inline const WorkedCase& W2() {
  static const WorkedCase run{
      "w2",
      {{"Text4", "4"},    {"Text1", "6"},   {"Text2", "28.2"},  {"Text3", "1.5"},  {"Text5", "3"},  {"Text6", "0.8"},
       {"Text8", "18.5"}, {"Text9", "0.9"}, {"Text15", "6.5"},  {"Text20", "0.5"}, {"Text13", "9"}, {"Text14", "9"},
       {"Text16", "5"},   {"Text17", "5"},  {"Text18", "25"},   {"Text19", "8"},   {"Text35", "3"}, {"Text11", "2.5"},
       {"Text34", "4"},   {"Text37", "3"},  {"Text10", "1.25"}, {"Text7", "32"}},
      "C20",
      {{{1, "1967", "-0.05"}, {2, "206.7", "0.07"}, {3, "272.7", "0.4"}, {4, "385.5", "-6.08"}},
       {{1, "1763.5", "0.22"}, {2, "166.4", "-0.16"}, {3, "156.1", "-0.09"}},
       {{1, "6324.1", "-6.01"}, {2, "6684.7", "0.14"}, {3, "6026.2", "6.15"}}},
      Bars(2, 9),
      Bars(2.2, 6),
      Bars(2.5, 5),
      "4,6,28.2,1.5,3,0.8,18.5,0.9,6.5,\"2.5\",0.5,9,9,5,5,25,8,3,4,3,1.25,\"32\"\r\n",
      "1967,-.05\r\n206.7,.07\r\n272.7,.4\r\n385.5,-6.08\r\n1763.5,.22\r\n166.4,-.16\r\n156.1,-.09\r\n6324.1,-6.01\r\n"
      "6684.7,.14\r\n6026.2,6.15\r\n"};
  return run;
}

inline ostrelmain W1Basic() {
  ostrelmain m;
  m.n = 2, m.Bo = 4, m.B = 10.8f, m.D = 0.9f, m.ElementCount[kPier] = 1, m.B1 = 1, m.gamma = 20;
  m.B2 = 0.9f, m.H = 5, m.f = 0.35f, m.L1 = 6, m.L2 = 8, m.h1 = 4.5f, m.h2 = 4.1f, m.W1 = 20, m.W2 = 18;
  m.BlockCount[kWall] = 3, m.BlockCount[kPier] = 3, m.BlockCount[kSlab] = 2;
  m.K = 1.2f;
  m.ho = {"3"};
  m.phi = {"26"};
  suite::StoreGrade(m, *suite::FindGrade("C25"));
  AfterBasicDataStored(m);
  return m;
}

inline const Blocks& W1Blocks() { return W1().blocks; }

using suite::test_support::Faults;

}  // namespace ostrel::worked
