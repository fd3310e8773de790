/*
 * Checks the transverse force method against hand-checked worked cases A and B. Each force page
 * lists, row by row, the texts expected in every box of one form. The main test reads those lines
 * and compares a wall-top column and seven section columns with the moment or axial ForceGrid at
 * the page's depth slot and level. Other tests compare the TransverseTrace working values per case
 * and level, the cross-bar results, the springing-section terms, water at the circle centre, a
 * repeated run, the ForceGrid index layout, and a zero-inertia fault. Tests that call
 * UShellTransverseForceMethod on a typed module first run UShellLongitudinalBeam, which fills
 * SectionInertia and the other values it reads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "core/fault.h"
#include "core/numtext.h"
#include "worked_cases.h"

using namespace tavolen;
using namespace tavolen::worked;

namespace {

// A hand-checked value given to 8 significant digits.
void ExpectClose(double actual, double expected, const char* what) {
  // For an expected 15.844733 the band is about 3.17e-6; the 1e-9 keeps a band when the expected
  // value is 0.
  EXPECT_NEAR(actual, expected, 2e-7 * std::fabs(expected) + 1e-9) << what;
}

// One force page as its boxes show it: a line per row of kForceRows, its
// wall-top text (Y=0; "." where the row has no box there), then its text
// under each section of kSectionColumns.
struct ForcePage {
  // Case letter and form name, used only to label failures.
  const char* caseName;
  const char* form;
  const WorkedCase* worked;
  // Depth slot, kCheckDepth or kDesignDepth, used to index grids and per-depth arrays.
  int k;
  Level level;
  // Thirteen newline-ended lines, one per kForceRows entry, each with eight space-separated texts.
  const char* boxes;
};

// What a row's wall-top column (Y=0) shows: nothing, the top moment as kept,
// or the wall-top force to 0.001.
enum class Top { None, Moment, Force };
// The rows of a force page, line by line: its box array (named in a
// failure), the grid and its row whose sections it shows as stored, and its
// wall-top column.
struct ForceRow {
  const char* box;
  // Moment grid when true, else the axial force grid.
  bool moment;  // the moment grid; else the axial force grid
  // Row of the chosen grid whose seven sections fill the line.
  int gridRow;
  Top top;
};
// Seven moment rows, then six axial rows. Text2 and Text7 show the top moment at Y=0, and Text8
// and Text13 show the wall-top force; the rest show ".".
const ForceRow kForceRows[] = {
    {"Text1", true, 1, Top::None},   {"Text2", true, 2, Top::Moment},  {"Text3", true, 3, Top::None},
    {"Text4", true, 4, Top::None},   {"Text5", true, 5, Top::None},    {"Text6", true, 6, Top::None},
    {"Text7", true, 7, Top::Moment}, {"Text8", false, 1, Top::Force},  {"Text9", false, 2, Top::None},
    {"Text10", false, 3, Top::None}, {"Text11", false, 4, Top::None},  {"Text12", false, 5, Top::None},
    {"Text13", false, 6, Top::Force},
};
// The section columns after the wall top, left to right: the grid's section
// each shows, and its heading.
const struct {
  // Section index passed to ForceGrid::at; heading only labels failures.
  int section;
  const char* heading;
} kSectionColumns[] = {{0, " 0 度"}, {1, "15 度"}, {2, "30 度"}, {3, "45 度"},
                       {4, "60 度"}, {5, "75 度"}, {6, "90 度"}};

// Four forms for each case: Form3 and Form7 are the characteristic level at the check and the
// design depth, and Form6 and Form8 the design level. Rows Text1 to Text3 and Text8 to Text9 match
// between the two depths of a level, so those rows do not change with the water depth. Text2
// repeats the top moment under every section.
const ForcePage kForcePages[] = {
    {"A", "Form3", &kCaseA, kCheckDepth, Level::Characteristic,
     ". 0 -0.778 -3.06 -6.69 -11.421 -16.93 -22.841\n"
     "5.413 5.413 5.413 5.413 5.413 5.413 5.413 5.413\n"
     ". 0 -0.253 -1.261 -3.333 -6.651 -11.237 -16.934\n"
     ". -0.855 -3.704 -9.629 -19.384 -33.297 -51.181 -72.297\n"
     ". 0.155 1.533 6.551 16.397 31.843 53.009 79.216\n"
     ". 4.322 6.705 8.926 10.833 12.297 13.216 13.53\n"
     "5.413 9.035 8.916 6.94 3.236 -1.816 -7.71 -13.913\n"
     "11.654 11.654 11.257 10.092 8.24 5.827 3.016 0\n"
     ". 2.76 4.153 5.057 5.217 4.459 2.706 0\n"
     ". 0 -1.453 -4.477 -9.454 -16.552 -25.677 -36.45\n"
     ". -17.231 -27.175 -36.2 -42.096 -43.089 -38.058 -26.686\n"
     ". 0 1.216 2.349 3.322 4.069 4.538 4.698\n"
     "11.654 -2.817 -12.002 -23.179 -34.771 -45.286 -53.475 -58.438\n"},
    {"A", "Form6", &kCaseA, kCheckDepth, Level::Design,
     ". 0 -0.836 -3.287 -7.186 -12.267 -18.184 -24.533\n"
     "5.814 5.814 5.814 5.814 5.814 5.814 5.814 5.814\n"
     ". 0 -0.265 -1.324 -3.5 -6.984 -11.799 -17.781\n"
     ". -0.941 -4.074 -10.592 -21.323 -36.627 -56.299 -79.527\n"
     ". 0.168 1.665 7.113 17.804 34.575 57.558 86.014\n"
     ". 4.755 7.376 9.819 11.917 13.527 14.539 14.884\n"
     "5.814 9.796 9.68 7.543 3.526 -1.962 -8.371 -15.129\n"
     "12.517 12.517 12.09 10.84 8.851 6.258 3.24 0\n"
     ". 2.898 4.361 5.309 5.478 4.682 2.842 0\n"
     ". 0 -1.599 -4.924 -10.399 -18.207 -28.244 -40.095\n"
     ". -18.71 -29.507 -39.307 -45.709 -46.786 -41.324 -28.976\n"
     ". 0 1.338 2.584 3.654 4.476 4.992 5.168\n"
     "12.517 -3.295 -13.317 -25.498 -38.125 -49.577 -58.494 -63.903\n"},
    {"A", "Form7", &kCaseA, kDesignDepth, Level::Characteristic,
     ". 0 -0.778 -3.06 -6.69 -11.421 -16.93 -22.841\n"
     "5.413 5.413 5.413 5.413 5.413 5.413 5.413 5.413\n"
     ". 0 -0.253 -1.261 -3.333 -6.651 -11.237 -16.934\n"
     ". -0.361 -2.245 -6.765 -14.768 -26.702 -42.516 -61.611\n"
     ". 0.146 1.448 6.188 15.489 30.08 50.074 74.83\n"
     ". 2.731 4.236 5.639 6.844 7.768 8.35 8.548\n"
     "5.413 7.929 7.821 6.154 2.955 -1.513 -6.846 -12.595\n"
     "11.654 11.654 11.257 10.092 8.24 5.827 3.016 0\n"
     ". 2.76 4.153 5.057 5.217 4.459 2.706 0\n"
     ". 0 -0.962 -3.268 -7.351 -13.44 -21.508 -31.25\n"
     ". -16.277 -25.67 -34.196 -39.765 -40.703 -35.951 -25.208\n"
     ". 0 0.768 1.484 2.099 2.57 2.867 2.968\n"
     "11.654 -1.863 -10.454 -20.831 -31.56 -41.287 -48.87 -53.49\n"},
    {"A", "Form8", &kCaseA, kDesignDepth, Level::Design,
     ". 0 -0.836 -3.287 -7.186 -12.267 -18.184 -24.533\n"
     "5.814 5.814 5.814 5.814 5.814 5.814 5.814 5.814\n"
     ". 0 -0.265 -1.324 -3.5 -6.984 -11.799 -17.781\n"
     ". -0.397 -2.47 -7.442 -16.245 -29.373 -46.768 -67.772\n"
     ". 0.159 1.571 6.714 16.806 32.636 54.329 81.19\n"
     ". 3.004 4.66 6.203 7.529 8.546 9.185 9.403\n"
     "5.814 8.58 8.474 6.678 3.218 -1.628 -7.423 -13.679\n"
     "12.517 12.517 12.09 10.84 8.851 6.258 3.24 0\n"
     ". 2.898 4.361 5.309 5.478 4.682 2.842 0\n"
     ". 0 -1.058 -3.594 -8.086 -14.784 -23.659 -34.375\n"
     ". -17.66 -27.852 -37.102 -43.145 -44.162 -39.006 -27.35\n"
     ". 0 0.845 1.632 2.309 2.828 3.154 3.265\n"
     "12.517 -2.245 -11.614 -22.915 -34.593 -45.178 -53.429 -58.46\n"},
    {"B", "Form3", &kCaseB, kCheckDepth, Level::Characteristic,
     ". 0 -0.79 -3.107 -6.792 -11.594 -17.187 -23.188\n"
     "3.98 3.98 3.98 3.98 3.98 3.98 3.98 3.98\n"
     ". 0 -0.361 -1.794 -4.729 -9.419 -15.893 -23.927\n"
     ". -0.855 -3.951 -10.555 -21.572 -37.416 -57.902 -82.195\n"
     ". 0.25 1.929 7.982 19.751 38.083 63.064 93.858\n"
     ". 5.301 8.148 10.801 13.079 14.827 15.926 16.301\n"
     "3.98 8.676 8.955 7.307 3.717 -1.539 -8.012 -15.171\n"
     "11.175 11.175 10.794 9.678 7.902 5.588 2.892 0\n"
     ". 3.75 5.59 6.776 6.973 5.949 3.607 0\n"
     ". 0 -1.492 -4.675 -9.984 -17.62 -27.492 -39.2\n"
     ". -20.011 -30.854 -40.494 -46.596 -47.3 -41.453 -28.755\n"
     ". 0 1.372 2.65 3.748 4.591 5.12 5.301\n"
     "11.175 -5.086 -14.59 -26.065 -37.957 -48.792 -57.326 -62.654\n"},
    {"B", "Form6", &kCaseB, kCheckDepth, Level::Design,
     ". 0 -0.847 -3.331 -7.282 -12.431 -18.427 -24.861\n"
     "4.268 4.268 4.268 4.268 4.268 4.268 4.268 4.268\n"
     ". 0 -0.379 -1.884 -4.966 -9.89 -16.688 -25.124\n"
     ". -0.941 -4.347 -11.61 -23.729 -41.158 -63.692 -90.414\n"
     ". 0.271 2.091 8.654 21.414 41.289 68.373 101.759\n"
     ". 5.813 8.935 11.844 14.342 16.259 17.464 17.875\n"
     "4.268 9.411 9.721 7.941 4.047 -1.663 -8.702 -16.497\n"
     "11.981 11.981 11.573 10.376 8.472 5.991 3.101 0\n"
     ". 3.938 5.869 7.115 7.322 6.247 3.787 0\n"
     ". 0 -1.641 -5.142 -10.982 -19.382 -30.242 -43.12\n"
     ". -21.695 -33.451 -43.903 -50.519 -51.283 -44.942 -31.176\n"
     ". 0 1.505 2.906 4.11 5.034 5.615 5.813\n"
     "11.981 -5.776 -16.145 -28.648 -41.597 -53.393 -62.681 -68.483\n"},
    {"B", "Form7", &kCaseB, kDesignDepth, Level::Characteristic,
     ". 0 -0.79 -3.107 -6.792 -11.594 -17.187 -23.188\n"
     "3.98 3.98 3.98 3.98 3.98 3.98 3.98 3.98\n"
     ". 0 -0.361 -1.794 -4.729 -9.419 -15.893 -23.927\n"
     ". 0.013 -0.058 -1.014 -4.147 -10.407 -20.262 -33.602\n"
     ". 0.185 1.425 5.897 14.593 28.138 46.595 69.348\n"
     ". -0.332 -0.51 -0.676 -0.819 -0.929 -0.997 -1.021\n"
     "3.98 3.846 3.686 3.286 2.086 -0.231 -3.764 -8.41\n"
     "11.175 11.175 10.794 9.678 7.902 5.588 2.892 0\n"
     ". 3.75 5.59 6.776 6.973 5.949 3.607 0\n"
     ". 0 -0.034 -0.495 -2.005 -5.022 -9.771 -16.2\n"
     ". -14.785 -22.797 -29.92 -34.428 -34.949 -30.628 -21.246\n"
     ". 0 -0.086 -0.166 -0.235 -0.288 -0.321 -0.332\n"
     "11.175 0.14 -6.533 -14.127 -21.793 -28.722 -34.221 -37.778\n"},
    {"B", "Form8", &kCaseB, kDesignDepth, Level::Design,
     ". 0 -0.847 -3.331 -7.282 -12.431 -18.427 -24.861\n"
     "4.268 4.268 4.268 4.268 4.268 4.268 4.268 4.268\n"
     ". 0 -0.379 -1.884 -4.966 -9.89 -16.688 -25.124\n"
     ". 0.015 -0.064 -1.115 -4.561 -11.447 -22.288 -36.962\n"
     ". 0.199 1.537 6.361 15.74 30.35 50.258 74.799\n"
     ". -0.383 -0.589 -0.78 -0.945 -1.071 -1.151 -1.178\n"
     "4.268 4.099 3.926 3.519 2.254 -0.221 -4.028 -9.058\n"
     "11.981 11.981 11.573 10.376 8.472 5.991 3.101 0\n"
     ". 3.938 5.869 7.115 7.322 6.247 3.787 0\n"
     ". 0 -0.038 -0.545 -2.205 -5.524 -10.748 -17.82\n"
     ". -15.947 -24.588 -32.271 -37.134 -37.696 -33.035 -22.916\n"
     ". 0 -0.099 -0.191 -0.271 -0.332 -0.37 -0.383\n"
     "11.981 -0.028 -7.283 -15.516 -23.816 -31.314 -37.265 -41.119\n"},
};

}  // namespace

TEST(ForceTables, EveryBoxOfTheFourPagesOfBothWorkedCases) {
  for (const ForcePage& page : kForcePages) {
    // Analysed gives a module on which the transverse analysis has already run.
    const Module1 m = Analysed(*page.worked);
    // The page's level picks the K or the D grids and arrays throughout.
    const bool K = page.level == Level::Characteristic;
    const ForceGrid& moments = K ? m.MomentGridK : m.MomentGridD;
    const ForceGrid& axial = K ? m.AxialGridK : m.AxialGridD;
    auto wallTop = [&](const ForceRow& row) -> std::string {
      switch (row.top) {
        case Top::Moment:
          return Stored(K ? m.TopMomentK[page.k] : m.TopMomentD[page.k]);
        case Top::Force:
          // The wall-top force is shown to 0.001 through Shown, while the top moment goes through
          // Stored like the grid cells.
          return Shown(K ? m.WallTopForceK[page.k] : m.WallTopForceD[page.k], 3);
        case Top::None:
          break;
      }
      // A row without a wall-top box must hold the "." placeholder in its first text.
      return ".";
    };
    std::istringstream lines(page.boxes);
    std::string line;
    for (const ForceRow& row : kForceRows) {
      // ASSERT ends this page at once if the page has fewer lines than kForceRows, instead of
      // comparing against an empty line.
      ASSERT_TRUE(std::getline(lines, line));
      std::istringstream cells(line);
      const std::string where = std::string(page.caseName) + " " + page.form + "." + row.box + " under ";
      // Returns "" once the line is used up, so a missing text fails as a mismatch.
      auto next = [&cells] {
        std::string text;
        cells >> text;
        return text;
      };
      EXPECT_EQ(wallTop(row), next()) << where << "Y=0";
      for (const auto& column : kSectionColumns)
        EXPECT_EQ(Stored((row.moment ? moments : axial).at(page.k, row.gridRow, column.section)), next())
            << where << column.heading;
      // A text left over after the seventh section means the line has too many columns.
      EXPECT_EQ(next(), "") << where << "no column: a text too many";
    }
    // After thirteen rows the page must be used up.
    EXPECT_FALSE(std::getline(lines, line)) << page.caseName << " " << page.form << ": a line of no box array";
  }
}

namespace {

// Expected values of one level; P is compared with WallTopForce, M0 with TopMoment and X with
// CrossBarForce.
struct LevelValues {
  double Q1, Q2, Q, P, MT, MB, M0, D1, D2, D3, D4, D5, Delta1P, X;
};
// k is the depth slot; psi, e, delta11, w1 and w2 are shared by both levels.
struct CaseValues {
  const WorkedCase* worked;
  int k;
  double psi, e, delta11, w1, w2;
  LevelValues K, D;
};

// Within a case, psi, e, delta11, P, MT, MB, M0 and D1 to D3 are the same at both depths; only the
// water terms change. X equals the last Text12 box (4.698 for case A, slot 1), M0 equals the Text2
// boxes (5.413), and P rounds to the Text8 wall-top box (11.654).
const CaseValues kCaseValues[] = {
    {&kCaseA,
     1,
     0.46938778,
     0.19000001,
     15.844733,
     0.012754995,
     20.477602,
     {1.2395781, 15.991599, 17.231177, 11.65375, -0.34802084, 5.7606841, 5.413, -67.391736, 38.409694, -42.27545,
      -204.90357, 201.71666, -74.444394, 4.698},
     {1.3459551, 17.363952, 18.709907, 12.516937, -0.37235938, 6.1865604, 5.814, -72.383404, 41.25512, -44.389222,
      -225.39392, 219.02741, -81.884015, 5.168}},
    {&kCaseA,
     2,
     0.46938778,
     0.19000001,
     15.844733,
     0.004108169,
     16.628378,
     {1.1709439, 15.10616, 16.277104, 11.65375, -0.34802084, 5.7606841, 5.413, -67.391736, 38.409694, -42.27545,
      -166.32486, 190.54781, -47.034539, 2.968},
     {1.2704574, 16.389968, 17.660426, 12.516937, -0.37235938, 6.1865604, 5.814, -72.383404, 41.25512, -44.389222,
      -182.95735, 206.74166, -51.73319, 3.265}},
    {&kCaseB,
     1,
     0.4819277,
     0.23000001,
     19.217401,
     0.014015997,
     26.088453,
     {1.6652863, 18.345473, 20.010759, 11.175001, -0.57187506, 4.5515003, 3.98, -77.393568, 32.092234, -67.664825,
      -261.02469, 272.11002, -101.88082, 5.301},
     {1.805481, 19.889914, 21.695395, 11.981251, -0.61059381, 4.8789753, 4.268, -82.977329, 34.414487, -71.048067,
      -287.12716, 295.01802, -111.72005, 5.813}},
    {&kCaseB,
     2,
     0.4819277,
     0.23000001,
     19.217401,
     -0.019944004,
     8.1909042,
     {1.2304213, 13.554823, 14.785244, 11.175001, -0.57187506, 4.5515003, 3.98, -77.393568, 32.092234, -67.664825,
      -81.709602, 201.0525, 6.3767401, -0.332},
     {1.3271294, 14.620198, 15.947328, 11.981251, -0.61059381, 4.8789753, 4.268, -82.977329, 34.414487, -71.048067,
      -89.880562, 216.85473, 7.3632576, -0.383}},
};

// P and X come from module fields and M0 from the float top moment; the rest come from the trace.
void ExpectLevel(const LevelTrace& t, double P, float M0, double X, const LevelValues& v) {
  ExpectClose(t.Q1, v.Q1, "Q1");
  ExpectClose(t.Q2, v.Q2, "Q2");
  ExpectClose(t.Q, v.Q, "Q");
  ExpectClose(P, v.P, "P");
  ExpectClose(t.MT, v.MT, "MT");
  ExpectClose(t.MB, v.MB, "MB");
  // M0 is compared exactly, so the stored top moment must equal the float of the hand value.
  EXPECT_EQ(M0, static_cast<float>(v.M0));
  ExpectClose(t.D[1], v.D1, "D1");
  ExpectClose(t.D[2], v.D2, "D2");
  ExpectClose(t.D[3], v.D3, "D3");
  ExpectClose(t.D[4], v.D4, "D4");
  ExpectClose(t.D[5], v.D5, "D5");
  ExpectClose(t.Delta1P, v.Delta1P, "Delta1P");
  EXPECT_NEAR(X, v.X, 1e-6);  // kept to 0.001: 4 bytes at characteristic level, 8 at design level
}

}  // namespace

// cases in the trace is indexed by the depth slot, like the module's per-depth arrays.
TEST(TransverseForceMethod, WorkingValuesOfBothCasesAndLevels) {
  for (const CaseValues& c : kCaseValues) {
    SCOPED_TRACE(std::string(c.worked->name) + " case " + std::to_string(c.k));
    Module1 m = Typed(*c.worked);
    UShellLongitudinalBeam(m);
    const TransverseTrace tr = UShellTransverseForceMethod(m);
    const CaseTrace& t = tr.cases[c.k];
    ExpectClose(t.psi, c.psi, "psi");
    ExpectClose(t.e, c.e, "e");
    ExpectClose(t.delta11, c.delta11, "delta11");
    ExpectClose(t.w1, c.w1, "w1");
    ExpectClose(t.w2, c.w2, "w2");
    {
      SCOPED_TRACE("characteristic");
      ExpectLevel(t.K, m.WallTopForceK[c.k], m.TopMomentK[c.k], m.CrossBarForceK[c.k], c.K);
    }
    {
      SCOPED_TRACE("design");
      ExpectLevel(t.D, m.WallTopForceD[c.k], m.TopMomentD[c.k], m.CrossBarForceD[c.k], c.D);
    }
  }
}

// The bar end moments and axial forces are single values, checked against the hand results of the
// check depth.
TEST(TransverseForceMethod, CrossBarEndMomentsAndAxialForcesOfTheCheckDepth) {
  const struct {
    const WorkedCase* worked;
    float MK, MD, NK, ND;
  } rows[] = {
      {&kCaseA, 20.797f, 22.334f, 18.792f, 20.672f},
      {&kCaseB, 11.832f, 12.683f, 15.903f, 17.439f},
  };
  for (const auto& r : rows) {
    const Module1 m = Analysed(*r.worked);
    EXPECT_EQ(m.BarEndMomentK, r.MK) << r.worked->name;
    EXPECT_EQ(m.BarEndMomentD, r.MD) << r.worked->name;
    EXPECT_EQ(m.BarAxialForceK, r.NK) << r.worked->name;
    EXPECT_EQ(m.BarAxialForceD, r.ND) << r.worked->name;
  }
}

// At section 0 each grid row must reduce to its top term, rounded to 3 decimals with
// suite::RoundN.
TEST(TransverseForceMethod, SpringingSectionReducesToTheTopTerms) {
  Module1 m = Typed(kCaseA);
  UShellLongitudinalBeam(m);
  const TransverseTrace tr = UShellTransverseForceMethod(m);
  for (int k : {kCheckDepth, kDesignDepth}) {
    const double Hr = (k == kCheckDepth ? m.CheckDepth : m.DesignDepth) - m.R0;
    // Hr is cast to float before cubing, so the expected value follows the same float input the
    // grid is built from.
    const float Hrf = static_cast<float>(Hr);
    const LevelTrace& t = tr.cases[k].K;
    EXPECT_EQ(m.MomentGridK.at(k, 1, 0), 0.0f);
    EXPECT_EQ(m.MomentGridK.at(k, 3, 0), 0.0f);
    EXPECT_EQ(m.MomentGridK.at(k, 4, 0), static_cast<float>(suite::RoundN(-10 * 0.167 * std::pow(double(Hrf), 3), 3)));
    EXPECT_EQ(m.MomentGridK.at(k, 5, 0), static_cast<float>(suite::RoundN(double(m.a) * t.Q1 / 2, 3)));
    EXPECT_EQ(m.MomentGridK.at(k, 6, 0), static_cast<float>(suite::RoundN(double(m.h) * m.CrossBarForceK[k], 3)));
    EXPECT_EQ(m.AxialGridK.at(k, 3, 0), 0.0f);
    EXPECT_EQ(m.AxialGridK.at(k, 4, 0), static_cast<float>(suite::RoundN(-t.Q, 3)));
    EXPECT_EQ(m.AxialGridK.at(k, 5, 0), 0.0f);
  }
}

TEST(TransverseForceMethod, WaterAtTheCircleCentre) {
  // Hr = 0: the water terms keep only the half circle.
  Module1 m = Typed(kCaseA);
  // CheckDepth equal to R0 makes Hr zero at the check depth.
  m.CheckDepth = m.R0;
  UShellLongitudinalBeam(m);
  const TransverseTrace tr = UShellTransverseForceMethod(m);
  const double Rm = m.Rm, R0 = m.R0, h = m.h;
  // With Hr at zero, w2 keeps only the half-circle term Rm^2 * R0^2 * (0.197 Rm + 0.215 h).
  ExpectClose(tr.cases[kCheckDepth].w2, Rm * Rm * R0 * R0 * (0.197 * Rm + 0.215 * h), "w2");
  EXPECT_EQ(m.MomentGridK.at(kCheckDepth, 4, 0), 0.0f);
  EXPECT_EQ(m.AxialGridK.at(kCheckDepth, 3, 0), 0.0f);
}

// Running the method again on an analysed module must give identical grids and cross-bar values,
// so nothing left from the first run feeds into the second.
TEST(TransverseForceMethod, SecondPressGivesTheSameValues) {
  Module1 m = Analysed(kCaseB);
  const Module1 first = m;
  UShellTransverseForceMethod(m);
  EXPECT_EQ(m.MomentGridK.v, first.MomentGridK.v);
  EXPECT_EQ(m.MomentGridD.v, first.MomentGridD.v);
  EXPECT_EQ(m.AxialGridK.v, first.AxialGridK.v);
  EXPECT_EQ(m.AxialGridD.v, first.AxialGridD.v);
  EXPECT_EQ(m.CrossBarForceD, first.CrossBarForceD);
  EXPECT_EQ(m.BarAxialForceD, first.BarAxialForceD);
}

// The index is case + 3 * row + 24 * section: (2, 7, 6) lands at 2 + 21 + 144 = 167, and (1, 1, 0)
// at 4.
TEST(TransverseForceMethod, GridLayoutByCaseRowAndSection) {
  ForceGrid g;
  g.at(2, 7, 6) = 1;
  g.at(1, 1, 0) = 2;
  EXPECT_EQ(g.v[2 + 3 * 7 + 24 * 6], 1);
  EXPECT_EQ(g.v[1 + 3], 2);
}

// A zero inertia must throw CalcFault and leave the grids, wall-top forces and DepthAboveCentre as
// they were.
TEST(TransverseForceMethod, AZeroInertiaIsAFaultThatKeepsNothing) {
  Module1 m = Typed(kCaseA);
  UShellLongitudinalBeam(m);
  m.SectionInertia = 0;
  const Module1 before = m;
  EXPECT_THROW(UShellTransverseForceMethod(m), suite::CalcFault);
  EXPECT_EQ(m.MomentGridK.v, before.MomentGridK.v);
  EXPECT_EQ(m.WallTopForceK, before.WallTopForceK);
  EXPECT_EQ(m.DepthAboveCentre, before.DepthAboveCentre);
}
