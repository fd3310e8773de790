// The two complete runs of the sluice program: every value the forms show,
// the block-load file byte for byte and the intermediate values, from the
// typed boxes through every computation in the order of the forms. (The
// record of ostrel.dat is its box table's: forms_test writes it.)
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "calc/grades.h"
#include "calc/ostrel_calc.h"
#include "core/fault.h"
#include "core/numtext.h"
#include "forms/table_boxes.h"
#include "testing/calc_testing.h"
#include "worked_cases.h"

using namespace ostrel;

namespace {

using suite::test_support::Shown;
using suite::test_support::Stored;

using Case = ostrel::worked::WorkedCase;

// The boxes of ostrelform4 into the program-wide values, as its compute
// converts them.
void StoreBoxes(ostrelmain& m, const Case& c) {
  // The typed list becomes a map keyed by box name, so each box is found by name whatever the
  // order typed. If a name appears twice, the map keeps the first pair. at() throws
  // std::out_of_range when a box is absent, so a case without a box fails instead of storing a
  // default.
  std::map<std::string, std::string> t(c.boxes.begin(), c.boxes.end());
  // Every box goes through the same conversion, suite::BoxToFloat with an empty second argument,
  // so each value is stored as the form's compute would store it.
  auto f = [&](const char* box) { return suite::BoxToFloat(t.at(box), {}); };
  m.n = f("Text4");
  m.Bo = f("Text1");
  m.B = f("Text2");
  m.D = f("Text3");
  m.ElementCount[kPier] = f("Text5");
  m.B1 = f("Text6");
  m.gamma = f("Text8");
  m.B2 = f("Text9");
  m.H = f("Text15");
  m.f = f("Text20");
  m.L1 = f("Text13");
  m.L2 = f("Text14");
  m.h1 = f("Text16");
  m.h2 = f("Text17");
  m.W1 = f("Text18");
  m.W2 = f("Text19");
  // The block counts do not follow the box numbers: Text35 is the wall count, Text34 the pier
  // count and Text37 the slab count. In W1 these are 3, 3 and 2.
  m.BlockCount[kWall] = f("Text35");
  m.BlockCount[kPier] = f("Text34");
  m.BlockCount[kSlab] = f("Text37");
  m.K = f("Text10");
  // ho and phi are kept as text fields rather than converted. These are the two values the cases'
  // ostrel.dat line writes in quotes ("3" and "26" for W1), and W1Basic stores them the same way.
  m.ho = suite::TextField{t.at("Text11")};
  m.phi = suite::TextField{t.at("Text7")};
}

// Everything one run leaves behind.
struct Walked {
  // m holds the program-wide values after the whole run. shown maps a form box name, such as
  // "Form2.Text1", to its displayed text; stored maps an intermediate name to its text.
  ostrelmain m;
  std::map<std::string, std::string> shown, stored;
  std::string ostrel2Dat;
  WallAndLoads wall;
  StripAnalysis strip;
  SlabDesign slab;
};

// Walk replays one case in the order of the forms: the pier-count preview, the grade, the basic
// data, wall and loads, the blocks, stability, strip moments, slab design, then both crack checks.
// Each test calls Walk afresh, so the tests share no run state.
Walked Walk(const Case& c) {
  Walked r;
  ostrelmain& m = r.m;
  // front() is Text4, the opening count, because every case lists Text4 first. When StrictToDouble
  // does not accept the text, piers stays empty and the preview shows "?". For W1, "2" gives the
  // expected "1"; for W2, "4" gives "3".
  const std::optional<double> openings = suite::StrictToDouble(c.boxes.front().second);
  const std::optional<double> piers = openings ? OpeningCountRule(*openings).piers : std::nullopt;
  r.shown["ostrelform4.Text5 after Text4"] = piers ? suite::NumToText(*piers) : "?";
  // The grade is stored before the basic data, so AfterBasicDataStored and the later computations
  // see it.
  suite::StoreGrade(m, *suite::FindGrade(c.grade));

  // ostrelform4.Command3
  StoreBoxes(m, c);
  // Derived values are filled in after all the boxes are stored. ReadyToCompute uses EXPECT, not
  // ASSERT, so a false result is reported and the walk still goes on.
  AfterBasicDataStored(m);
  EXPECT_TRUE(ReadyToCompute(m));
  suite::RunChecked([&] { r.wall = SluiceWallAndLoads(m); });

  // ostrelform5.Command3
  ostrel::worked::StoreBlocks(m, c.blocks);
  // The block-load file text is captured before SluiceStability runs. BlockFileByteForByte
  // compares it byte for byte with the case's ostrel2Dat.
  r.ostrel2Dat = BlockLoadFileText(m);
  suite::RunChecked([&] { SluiceStability(m); });

  // ostrelform6 load step
  suite::RunChecked([&] {
    // The strip moments are computed before the slab design, inside the same checked call. Their
    // results are kept in r for the intermediate values.
    r.strip = FloorStripMoments(m);
    r.slab = FloorSlabDesign(m);
  });
  auto& s = r.shown;
  // dry and wet name which index of ostrelform6.Text1 shows each stability value. In W1,
  // dry.vertical is box 1, expected "7688.5".
  const StabilityCells &dry = kDryStability, &wet = kWetStability;
  auto text1 = [](int i) { return "ostrelform6.Text1(" + std::to_string(i) + ")"; };
  s[text1(dry.vertical)] = Shown(m.TotalForce, 1);
  s[text1(dry.moment)] = Shown(m.TotalMoment, 1);
  s[text1(dry.downstream)] = Shown(m.BasePressure[kWhole][kDownstream], 1);
  s[text1(dry.upstream)] = Shown(m.BasePressure[kWhole][kUpstream], 1);
  s[text1(wet.vertical)] = Shown(m.TotalForceW, 1);
  // The wet horizontal force is read through HorizontalForceW(m), not from a stored field, and
  // shown to one decimal.
  s[text1(wet.horizontal)] = Shown(HorizontalForceW(m), 1);
  s[text1(wet.moment)] = Shown(m.TotalMomentW, 1);
  s[text1(wet.downstream)] = Shown(m.BasePressureW[kWhole][kDownstream], 1);
  s[text1(wet.upstream)] = Shown(m.BasePressureW[kWhole][kUpstream], 1);
  // The sliding factor alone gets two decimals: W1 expects "1.77".
  s[text1(wet.sliding)] = Shown(m.SlidingFactor, 2);
  // Each strip box set ties one slab case k to five cells. Shear and point loads are shown to one
  // decimal, while the strip load goes through Stored. The wall end moment comes from r.strip, not
  // m, and is shown to two decimals.
  for (const StripCells& box : kStripBoxes) {
    const int k = box.slabCase;
    auto text2 = [](int i) { return "ostrelform6.Text2(" + std::to_string(i) + ")"; };
    s[text2(box.shear)] = Shown(m.UnbalancedShear[k], 1);
    s[text2(box.load)] = Stored(m.StripLoad[k]);
    s[text2(box.pierLoad)] = Shown(m.StripPointLoad[kPier][k], 1);
    s[text2(box.wallLoad)] = Shown(m.StripPointLoad[kWall][k], 1);
    s["ostrelform6.Text3(" + std::to_string(box.wallMoment) + ")"] = Shown(r.strip.WallEndMoment[k], 2);
  }

  // ostrelform8 load step
  const std::optional<int> last = MomentTableLastSection(m.n);
  for (const MomentTable& table : kMomentTables)
    for (const MomentCell& box : table.cells) {
      const int t = table.slabCase, j = box.section;
      const bool filled = last && j <= *last;
      // For each section there is a standard moment (SlabMomentK) cell and a design moment
      // (SlabMomentD) cell, both with two decimals.
      s["ostrelform8.Text1(" + std::to_string(box.standard) + ")"] = filled ? Shown(m.SlabMomentK[t][j], 2) : " ";
      s["ostrelform8.Text1(" + std::to_string(box.design) + ")"] = filled ? Shown(m.SlabMomentD[t][j], 2) : " ";
    }

  // Form2 load step and crack check
  s["Form2.Text1"] = Shown(m.SlabMdMin, 2);
  s["Form2.Text2"] = Shown(m.SlabTopAs, 2);
  s["Form2.Text3"] = Stored(m.SlabTopRatio);
  s["Form2.Text4"] = Shown(m.SlabMdMax, 2);
  s["Form2.Text5"] = Shown(m.SlabBottomAs, 2);
  s["Form2.Text6"] = Stored(m.SlabBottomRatio);
  s["Form2.Text9"] = Shown(m.SlabMkMin, 2);
  s["Form2.Text16"] = Shown(m.SlabMkMax, 2);
  // The crack check uses the typed bars of the slab's top and bottom rows from the case. In W1
  // these are Bars(2, 5) and Bars(1.4, 12).
  SlabCracks cracks;
  suite::RunChecked([&] { cracks = CheckFloorSlabCracks(m, c.top, c.bottom); });
  s["Form2.Text10"] = Shown(cracks.top.sigmaSk, 1);
  s["Form2.Text11"] = Shown(cracks.top.sigmaCt, 3);
  // The limit is written with NumToText instead of Shown, so it has no fixed decimal count: W1
  // expects "1.513".
  s["Form2.Text12"] = suite::NumToText(cracks.top.limit);
  s["Form2.Text13"] = Shown(cracks.top.w, 3);
  s["Form2.Text17"] = Shown(cracks.bottom.sigmaSk, 1);
  s["Form2.Text18"] = Shown(cracks.bottom.sigmaCt, 3);
  s["Form2.Text19"] = suite::NumToText(cracks.bottom.limit);
  s["Form2.Text20"] = Shown(cracks.bottom.w, 3);

  // Form1 load step and crack check
  s["Form1.Text23"] = Shown(m.WallMomentD, 3);
  s["Form1.Text24"] = Shown(m.WallSteelAs, 2);
  s["Form1.Text25"] = Stored(m.WallSteelRatio);
  s["Form1.Text4"] = Shown(m.WallMomentK, 3);
  suite::FlexureCracking wc;
  // The wall crack check uses the case's wall bars and writes its four results to Form1 boxes 13,
  // 14, 15 and 22.
  suite::RunChecked([&] { wc = CheckWallCracks(m, c.wall); });
  s["Form1.Text13"] = Shown(wc.sigmaSk, 1);
  s["Form1.Text14"] = Shown(wc.sigmaCt, 3);
  s["Form1.Text15"] = suite::NumToText(wc.limit);
  s["Form1.Text22"] = Shown(wc.w, 3);

  // Intermediate values
  auto& v = r.stored;
  // The wall moments come from the WallAndLoads result kept from the first computation step, not
  // from m.
  const WallMoments& w = r.wall.moments;
  v["Mk1"] = Stored(w.Mk1);
  v["Mk2"] = Stored(w.Mk2);
  v["Mk3"] = Stored(w.Mk3);
  v["Mk4"] = Stored(w.Mk4);
  v["WallMomentK"] = Stored(m.WallMomentK);
  v["WallMomentD"] = Stored(m.WallMomentD);
  v["wall h0"] = Stored(r.wall.wall.h0);
  // Bar steps are whole counts written with std::to_string, so W1 expects "667" for the wall.
  v["wall steps"] = std::to_string(r.wall.wall.steel.steps);
  v["L"] = Stored(m.SlabLength);
  v["Pw"] = Stored(m.WaterThrust);
  v["Mpw"] = Stored(m.WaterThrustMoment);
  v["Tp"] = Stored(m.GateThrust[kPier]);
  v["Mtp"] = Stored(m.GateThrustMoment[kPier]);
  v["Tw"] = Stored(m.GateThrust[kWall]);
  v["Mtw"] = Stored(m.GateThrustMoment[kWall]);
  v["Ps"] = Stored(m.SeepageThrustUp);
  v["Mps"] = Stored(m.SeepageThrustUpMoment);
  v["Pd"] = Stored(m.SeepageThrustDown);
  v["Mpd"] = Stored(m.SeepageThrustDownMoment);
  v["Ww"] = Stored(m.WaterWeight);
  v["Mww"] = Stored(m.WaterWeightMoment);
  v["U1"] = Stored(m.UpliftTriangle);
  v["MU1"] = Stored(m.UpliftTriangleMoment);
  v["U2"] = Stored(m.UpliftRectangle);
  v["Ws"] = Stored(m.SillUplift);
  // G and M hold each kind's total force and moment. In W1, "G pier" is 1944.3.
  for (auto [kind, name] : {std::pair{kPier, "pier"}, {kWall, "wall"}, {kSlab, "slab"}}) {
    v[std::string("G ") + name] = Stored(m.KindForce[kind]);
    v[std::string("M ") + name] = Stored(m.KindMoment[kind]);
  }
  // Only kinds 0, 1, 2 and 4 and points 1 to 3 are recorded, without and with water. These are the
  // same keys that Pressures builds for the expectations.
  for (int k : {0, 1, 2, 4})
    for (int p = 1; p <= 3; ++p) {
      v["base " + std::to_string(k) + "," + std::to_string(p)] = Stored(m.BasePressure[k][p]);
      v["baseW " + std::to_string(k) + "," + std::to_string(p)] = Stored(m.BasePressureW[k][p]);
    }
  // Stored may use exponent form for tiny values: W1 expects Q0 as "9.351534E-07".
  for (int k = 0; k < kSlabCases; ++k) v["Q" + std::to_string(k)] = Stored(m.UnbalancedShear[k]);
  v["SlabMkMax"] = Stored(m.SlabMkMax);
  v["SlabMkMin"] = Stored(m.SlabMkMin);
  v["SlabMdMax"] = Stored(m.SlabMdMax);
  v["SlabMdMin"] = Stored(m.SlabMdMin);
  v["slab h0"] = Stored(r.slab.top.h0);
  v["top steps"] = std::to_string(r.slab.top.steel.steps);
  v["top As"] = Stored(m.SlabTopAs);
  // This records whether the minimum steel replaced the computed area, as the words "minimum" or
  // "computed".
  v["top raised"] = r.slab.top.minimum.raised ? "minimum" : "computed";
  v["bottom steps"] = std::to_string(r.slab.bottom.steel.steps);
  v["bottom As"] = Stored(m.SlabBottomAs);
  v["bottom raised"] = r.slab.bottom.minimum.raised ? "minimum" : "computed";
  v["wall raised"] = r.wall.wall.minimum.raised ? "minimum" : "computed";
  return r;
}

// Intermediate values: 4-byte values as their 7 significant digits, 8-byte
// working values to the digits the case gives.
std::map<std::string, std::string> Intermediates(const Walked& r) {
  // Intermediates starts from the stored map. It adds the 8-byte working values of the strip and
  // wall with fixed decimals, plus the steel areas and ratios through Stored.
  const ostrelmain& m = r.m;
  std::map<std::string, std::string> v = r.stored;
  // fixed formats with "%.*f" to the given number of decimals. For example, Ka with 9 gives W1's
  // "0.390460887", and the web width with 1 gives "2.8".
  auto fixed = [](double x, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", digits, x);
    return std::string(buf);
  };
  v["Ka"] = fixed(r.wall.moments.Ka, 9);
  v["wall As"] = Stored(m.WallSteelAs);
  v["wall ratio"] = Stored(m.WallSteelRatio);
  v["top ratio"] = Stored(m.SlabTopRatio);
  v["bottom ratio"] = Stored(m.SlabBottomRatio);
  v["sum b"] = fixed(r.strip.webWidth, 1);
  v["yc"] = fixed(r.strip.yc, 9);
  v["I"] = fixed(r.strip.I, 9);
  v["beta"] = fixed(r.strip.beta, 9);
  // q and Pa are indexed by slab case, and Pa also by kind, each to six decimals: W1's "Pa wall 1"
  // is "-6.666889".
  for (int c = 0; c < kSlabCases; ++c) {
    v["q" + std::to_string(c)] = fixed(r.strip.q[c], 6);
    v["Pa pier " + std::to_string(c)] = fixed(r.strip.Pa[kPier][c], 6);
    v["Pa wall " + std::to_string(c)] = fixed(r.strip.Pa[kWall][c], 6);
  }
  return v;
}

// Only the keys listed in an Expected are compared. Values that Walk records without a listed
// expectation are not checked.
struct Expected {
  std::map<std::string, std::string> shown;
  std::map<std::string, std::string> intermediate;
};

// Base pressures (down, up, sill) of kinds 0, 1, 2, 4, without and with water.
void Pressures(std::map<std::string, std::string>& v, const char* prefix,
               const std::vector<std::vector<std::string>>& rows) {
  // Rows come in the kind order 0, 1, 2, 4, each with three strings for points 1, 2 and 3, so rows
  // needs four rows of three. In W1, row 0 gives "base 0,1" = 49.11922 and "base 0,3" = 51.0971.
  const int kinds[] = {0, 1, 2, 4};
  for (int i = 0; i < 4; ++i)
    for (int p = 1; p <= 3; ++p)
      v[std::string(prefix) + " " + std::to_string(kinds[i]) + "," + std::to_string(p)] = rows[i][p - 1];
}

// Each call builds the W1 expectations anew; the tests call it only through the Worked parameter.
Expected W1Expected() {
  Expected e;
  e.shown = {
     {"ostrelform6.Text1(1)", "7688.5"}, {"ostrelform6.Text1(3)", "-610.6"},
     {"ostrelform6.Text1(4)", "49.1"}, {"ostrelform6.Text1(5)", "52.6"}, {"ostrelform6.Text1(8)", "5614.9"},
     {"ostrelform6.Text1(9)", "1112.9"}, {"ostrelform6.Text1(10)", "-3321.1"},
     {"ostrelform6.Text1(11)", "27.7"}, {"ostrelform6.Text1(12)", "46.5"}, {"ostrelform6.Text1(13)", "1.77"},
     {"ostrelform6.Text2(1)", "0"}, {"ostrelform6.Text2(2)", "28.6"}, {"ostrelform6.Text2(3)", "138.8"},
     {"ostrelform6.Text2(4)", "85"}, {"ostrelform6.Text2(7)", "171.9"}, {"ostrelform6.Text2(8)", "2.06"},
     {"ostrelform6.Text2(9)", "35.5"}, {"ostrelform6.Text2(10)", "-6.7"},
     {"ostrelform6.Text2(13)", "-188.1"}, {"ostrelform6.Text2(14)", "43.6"},
     {"ostrelform6.Text2(15)", "195.7"}, {"ostrelform6.Text2(16)", "137.5"},
     {"ostrelform6.Text3(0)", "190.12"}, {"ostrelform6.Text3(1)", "38.25"},
     {"ostrelform6.Text3(2)", "190.12"}, {"ostrelform8.Text1(0)", "190.12"},
     {"ostrelform8.Text1(1)", "228.15"}, {"ostrelform8.Text1(2)", "102.13"},
     {"ostrelform8.Text1(3)", "122.56"}, {"ostrelform8.Text1(4)", "186.36"},
     {"ostrelform8.Text1(5)", "223.63"}, {"ostrelform8.Text1(6)", " "}, {"ostrelform8.Text1(7)", " "},
     {"ostrelform8.Text1(12)", "38.25"}, {"ostrelform8.Text1(13)", "45.9"},
     {"ostrelform8.Text1(14)", "63.32"}, {"ostrelform8.Text1(15)", "75.99"},
     {"ostrelform8.Text1(16)", "101.45"}, {"ostrelform8.Text1(17)", "121.74"},
     {"ostrelform8.Text1(18)", " "}, {"ostrelform8.Text1(19)", " "}, {"ostrelform8.Text1(24)", "190.12"},
     {"ostrelform8.Text1(25)", "228.15"}, {"ostrelform8.Text1(26)", "36.58"},
     {"ostrelform8.Text1(27)", "43.9"}, {"ostrelform8.Text1(28)", "145.18"},
     {"ostrelform8.Text1(29)", "174.22"}, {"ostrelform8.Text1(30)", " "}, {"ostrelform8.Text1(31)", " "},
     {"Form2.Text1", "0"}, {"Form2.Text2", "12.75"}, {"Form2.Text3", "0.05"}, {"Form2.Text4", "228.15"},
     {"Form2.Text5", "12.75"}, {"Form2.Text6", "0.13"}, {"Form2.Text9", "0"}, {"Form2.Text16", "190.12"},
     {"Form2.Text10", "0"}, {"Form2.Text11", "0"}, {"Form2.Text12", "1.513"}, {"Form2.Text13", "0"},
     {"Form2.Text17", "139.2"}, {"Form2.Text18", "0.839"}, {"Form2.Text19", "1.513"},
     {"Form2.Text20", "0.154"}, {"Form1.Text23", "228.146"}, {"Form1.Text24", "12.75"},
     {"Form1.Text25", "0.13"}, {"Form1.Text4", "190.121"}, {"Form1.Text13", "139.2"},
     {"Form1.Text14", "0.839"}, {"Form1.Text15", "1.513"}, {"Form1.Text22", "0.154"}};
  // This is the pier-count preview after typing Text4 "2".
  e.shown["ostrelform4.Text5 after Text4"] = "1";
  e.intermediate = {
      {"Ka", "0.390460887"}, {"Mk1", "57.2676"}, {"Mk2", "70.28296"}, {"Mk3", "17.57074"}, {"Mk4", "45"},
      {"WallMomentK", "190.1213"}, {"WallMomentD", "228.1456"},
      {"wall h0", "85"}, {"wall steps", "667"}, {"wall As", "12.75"}, {"wall ratio", "0.13"},
      {"wall raised", "minimum"},
      {"L", "14"}, {"Pw", "832.095"}, {"Mpw", "2218.92"}, {"Tp", "506.25"}, {"Mtp", "759.375"},
      {"Tw", "248.0625"}, {"Mtw", "372.0938"}, {"Ps", "533.52"}, {"Mps", "346.788"}, {"Pd", "252.72"},
      {"Mpd", "164.268"}, {"Ww", "2160"}, {"Mww", "8640"}, {"U1", "1512"}, {"MU1", "3528"},
      {"U2", "2721.6"}, {"Ws", "29.42857"},
      {"G pier", "1944.3"}, {"M pier", "9.608994"}, {"G wall", "1171.1"}, {"M wall", "-301.9"},
      {"G slab", "3402"}, {"M slab", "-16.38059"},
      {"Q0", "9.351534E-07"}, {"Q1", "171.8566"}, {"Q2", "-188.1434"}, {"sum b", "2.8"},
      {"yc", "2.191146687"}, {"I", "79.748405927"}, {"beta", "0.103724648"},
      {"q0", "28.597104"}, {"q1", "2.059491"}, {"q2", "43.602003"},
      {"Pa pier 0", "138.836563"}, {"Pa wall 0", "84.970260"}, {"Pa pier 1", "35.504643"},
      {"Pa wall 1", "-6.666889"}, {"Pa pier 2", "195.740053"}, {"Pa wall 2", "137.544975"},
      {"SlabMkMax", "190.1213"}, {"SlabMkMin", "0"}, {"SlabMdMax", "228.1456"}, {"SlabMdMin", "0"},
      {"slab h0", "85"}, {"top steps", "0"}, {"top As", "12.75"}, {"top ratio", "0.05"},
      {"top raised", "minimum"}, {"bottom steps", "667"}, {"bottom As", "12.75"},
      {"bottom ratio", "0.13"}, {"bottom raised", "minimum"}};
  // In W1, the kind 4 rows are identical without and with water.
  Pressures(e.intermediate, "base",
            {{"49.11922", "52.58051", "51.0971"}, {"139.1727", "138.5844", "138.8366"},
             {"74.40816", "92.89184", "84.97026"}, {"242.4986", "243.5014", "243.0716"}});
  Pressures(e.intermediate, "baseW",
            {{"27.72194", "46.54922", "38.48038"}, {"162.4189", "115.3383", "135.5157"},
             {"85.79879", "81.50121", "83.34303"}, {"242.4986", "243.5014", "243.0716"}});
  return e;
}

Expected W2Expected() {
  Expected e;
  e.shown = {
     {"ostrelform6.Text1(1)", "31702.7"}, {"ostrelform6.Text1(3)", "-6272.2"},
     {"ostrelform6.Text1(4)", "58.3"}, {"ostrelform6.Text1(5)", "66.6"}, {"ostrelform6.Text1(8)", "32096.9"},
     {"ostrelform6.Text1(9)", "4470"}, {"ostrelform6.Text1(10)", "-24237.8"},
     {"ostrelform6.Text1(11)", "47.3"}, {"ostrelform6.Text1(12)", "79.1"}, {"ostrelform6.Text1(13)", "3.59"},
     {"ostrelform6.Text2(1)", "0"}, {"ostrelform6.Text2(2)", "24.96"}, {"ostrelform6.Text2(3)", "157.3"},
     {"ostrelform6.Text2(4)", "115.9"}, {"ostrelform6.Text2(7)", "600"}, {"ostrelform6.Text2(8)", "-0.44"},
     {"ostrelform6.Text2(9)", "20.9"}, {"ostrelform6.Text2(10)", "-37.6"}, {"ostrelform6.Text2(13)", "-600"},
     {"ostrelform6.Text2(14)", "42.91"}, {"ostrelform6.Text2(15)", "253.8"},
     {"ostrelform6.Text2(16)", "224.4"}, {"ostrelform6.Text3(0)", "279.41"},
     {"ostrelform6.Text3(1)", "71.08"}, {"ostrelform6.Text3(2)", "279.41"},
     {"ostrelform8.Text1(0)", "279.41"}, {"ostrelform8.Text1(1)", "335.3"},
     {"ostrelform8.Text1(2)", "69.38"}, {"ostrelform8.Text1(3)", "83.26"},
     {"ostrelform8.Text1(4)", "150.56"}, {"ostrelform8.Text1(5)", "180.67"},
     {"ostrelform8.Text1(6)", "-14.55"}, {"ostrelform8.Text1(7)", "-17.45"},
     {"ostrelform8.Text1(8)", "108.89"}, {"ostrelform8.Text1(9)", "130.67"}, {"ostrelform8.Text1(10)", " "},
     {"ostrelform8.Text1(11)", " "}, {"ostrelform8.Text1(12)", "71.08"}, {"ostrelform8.Text1(13)", "85.3"},
     {"ostrelform8.Text1(14)", "197.45"}, {"ostrelform8.Text1(15)", "236.95"},
     {"ostrelform8.Text1(16)", "316.92"}, {"ostrelform8.Text1(17)", "380.3"},
     {"ostrelform8.Text1(18)", "360.23"}, {"ostrelform8.Text1(19)", "432.28"},
     {"ostrelform8.Text1(20)", "398.46"}, {"ostrelform8.Text1(21)", "478.16"},
     {"ostrelform8.Text1(22)", " "}, {"ostrelform8.Text1(23)", " "}, {"ostrelform8.Text1(24)", "279.41"},
     {"ostrelform8.Text1(25)", "335.3"}, {"ostrelform8.Text1(26)", "-168.44"},
     {"ostrelform8.Text1(27)", "-202.12"}, {"ostrelform8.Text1(28)", "-114.39"},
     {"ostrelform8.Text1(29)", "-137.27"}, {"ostrelform8.Text1(30)", "-427.22"},
     {"ostrelform8.Text1(31)", "-512.67"}, {"ostrelform8.Text1(32)", "-244.02"},
     {"ostrelform8.Text1(33)", "-292.82"}, {"ostrelform8.Text1(34)", " "}, {"ostrelform8.Text1(35)", " "},
     {"Form2.Text1", "512.67"}, {"Form2.Text2", "21.75"}, {"Form2.Text3", "0.1"}, {"Form2.Text4", "478.16"},
     {"Form2.Text5", "21.75"}, {"Form2.Text6", "0.1"}, {"Form2.Text9", "-427.22"},
     {"Form2.Text16", "398.46"}, {"Form2.Text10", "119.8"}, {"Form2.Text11", "0.776"},
     {"Form2.Text12", "1.309"}, {"Form2.Text13", "0.147"}, {"Form2.Text17", "138.5"},
     {"Form2.Text18", "0.731"}, {"Form2.Text19", "1.309"}, {"Form2.Text20", "0.175"},
     {"Form1.Text23", "335.297"}, {"Form1.Text24", "16.97"}, {"Form1.Text25", "0.2"},
     {"Form1.Text4", "279.414"}, {"Form1.Text13", "153.9"}, {"Form1.Text14", "1.208"},
     {"Form1.Text15", "1.309"}, {"Form1.Text22", "0.203"}};
  // This is the pier-count preview after typing Text4 "4".
  e.shown["ostrelform4.Text5 after Text4"] = "3";
  e.intermediate = {
      {"Ka", "0.307257905"}, {"Mk1", "174.3177"}, {"Mk2", "71.05339"}, {"Mk3", "8.001508"},
      {"Mk4", "26.04167"}, {"WallMomentK", "279.4142"}, {"WallMomentD", "335.2971"},
      {"wall h0", "85"}, {"wall steps", "1272"}, {"wall As", "16.97"}, {"wall ratio", "0.2"},
      {"wall raised", "computed"},
      {"L", "18"}, {"Pw", "3412.5"}, {"Mpw", "10806.25"}, {"Tp", "850"}, {"Mtp", "1416.667"},
      {"Tw", "431.25"}, {"Mtw", "718.75"}, {"Ps", "1395.9"}, {"Mps", "1046.925"}, {"Pd", "338.4"},
      {"Mpd", "253.8"}, {"Ww", "10800"}, {"Mww", "48600"}, {"U1", "6345"}, {"MU1", "19035"},
      {"U2", "4060.8"}, {"Ws", "20.5"},
      {"G pier", "2831.9"}, {"M pier", "-2318.641"}, {"G wall", "2086"}, {"M wall", "347.297"},
      {"G slab", "19035"}, {"M slab", "-10.8526"},
      {"Q0", "8.815303E-05"}, {"Q1", "600.0001"}, {"Q2", "-600"}, {"sum b", "4.2"},
      {"yc", "2.318965489"}, {"I", "369.518967818"}, {"beta", "0.156167035"},
      {"q0", "24.956063"}, {"q1", "-0.444638"}, {"q2", "42.909956"},
      {"Pa pier 0", "157.327760"}, {"Pa wall 0", "115.888870"}, {"Pa pier 1", "20.889694"},
      {"Pa wall 1", "-37.603932"}, {"Pa pier 2", "253.765814"}, {"Pa wall 2", "224.381693"},
      {"SlabMkMax", "398.4627"}, {"SlabMkMin", "-427.2228"}, {"SlabMdMax", "478.1552"},
      {"SlabMdMin", "512.6674"},
      {"slab h0", "145"}, {"top steps", "773"}, {"top As", "21.75"}, {"top ratio", "0.1"},
      {"top raised", "minimum"}, {"bottom steps", "670"}, {"bottom As", "21.75"},
      {"bottom ratio", "0.1"}, {"bottom raised", "minimum"}};
  Pressures(e.intermediate, "base",
            {{"58.33722", "66.57491", "62.45606"}, {"114.39", "200.2656", "157.3278"},
             {"122.3203", "109.4575", "115.8889"}, {"1057.299", "1057.701", "1057.5"}});
  Pressures(e.intermediate, "baseW",
            {{"47.31606", "79.14926", "63.23266"}, {"140.6245", "174.031", "157.3278"},
             {"135.6305", "96.14728", "115.8889"}, {"1057.299", "1057.701", "1057.5"}});
  return e;
}

// c points at the function-local static case, so the pointer stays valid for the whole program.
// expected is a function, so each test builds its expectations only when it runs.
struct Worked {
  const Case* c;
  Expected (*expected)();
};

class WorkedCase : public ::testing::TestWithParam<Worked> {};

}  // namespace

// A missing box stops this test through ASSERT, because the at() after it would otherwise throw. A
// differing text is reported with its box name, and the loop continues.
TEST_P(WorkedCase, EveryShownTextAsTheFormsShowIt) {
  const Walked r = Walk(*GetParam().c);
  for (const auto& [box, text] : GetParam().expected().shown) {
    ASSERT_TRUE(r.shown.count(box)) << box;
    EXPECT_EQ(r.shown.at(box), text) << box;
  }
}

// The comparison is exact, including CR LF endings and the leading zero the file drops: the typed
// "0.24" appears as ".24".
TEST_P(WorkedCase, BlockFileByteForByte) {
  const Walked r = Walk(*GetParam().c);
  EXPECT_EQ(r.ostrel2Dat, GetParam().c->ostrel2Dat);
}

// This compares only the listed intermediates, stopping on the first name that Intermediates does
// not produce.
TEST_P(WorkedCase, IntermediateValues) {
  const Walked r = Walk(*GetParam().c);
  const auto got = Intermediates(r);
  for (const auto& [what, value] : GetParam().expected().intermediate) {
    ASSERT_TRUE(got.count(what)) << what;
    EXPECT_EQ(got.at(what), value) << what;
  }
}

// Each test is named after the case's name field, giving names that end in /w1 and /w2.
INSTANTIATE_TEST_SUITE_P(Sluice, WorkedCase,
                         ::testing::Values(Worked{&ostrel::worked::W1(), W1Expected},
                                           Worked{&ostrel::worked::W2(), W2Expected}),
                         [](const auto& info) { return std::string(info.param.c->name); });
