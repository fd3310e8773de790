#pragma once
// Program-wide values of the tunnel lining program. Every value outlives a
// button press; all start at 0. Lengths are in m as typed, except d and H,
// which a completed calculation leaves in cm (the thickness and the
// effective depth h0) for the crack checks of the reinforced pages.
#include <array>
#include <optional>
#include <string>

namespace pemdrak {

// Design cases 1 to 4 (index 0 holds nothing), sections 0 to 10 of the half
// lining (0 the crown, 6 the springing, 10 the wall foot) and the load rows
// 0 to 8 (0 redundants, 1 q, 2 self weight, 3 e, 4 e2 - e, 5 water inside,
// 6 rock resistance, 7 its friction, 8 total).
inline constexpr int kCases = 4;
inline constexpr int kSections = 11;
inline constexpr int kLoadRows = 9;
inline constexpr int kTotalRow = 8;
inline constexpr int kFirstWallSection = 7;

// The lining's own constants of the reinforcement design: steel centroid to
// the near face a = a' (cm) and the least ratio of each layer (% of b*h0).
inline constexpr float CoverA = 4.0f;
inline constexpr float MinSteelRatio = 0.2f;

// A table entry that the calculation did not assign holds nothing: it counts
// as 0 and goes to the results file as an empty field.
using Entry = std::optional<double>;
inline double ValueOf(const Entry& e) { return e.value_or(0.0); }

template <class T>
using PerCase = std::array<T, kCases + 1>;
using SectionEntries = std::array<Entry, kSections>;
using LoadTable = PerCase<std::array<SectionEntries, kLoadRows>>;  // [c][t][j]

// The content of the results file "pemdrak.dat2": what the calculation hands
// to the results pages, and what each page reads back into its own copy.
struct LiningTables {
  float MinSteelRatio = 0;    // %
  float AllowCompStress = 0;  // kN/m2
  PerCase<Entry> X1{}, X2{};               // kN.m, kN
  PerCase<Entry> ResistanceIntensity{};    // kN/m2, only when k != 0
  LoadTable MomentTable{};                 // kN.m, inner face in tension positive
  LoadTable AxialTable{};                  // kN, compression positive
  PerCase<SectionEntries> EdgeStress1{};   // inner edge, kN/m2, compression positive
  PerCase<SectionEntries> EdgeStress2{};   // outer edge
};

// Design of one section of the reinforced lining (4-byte values as kept).
struct SectionSteel {
  bool designed = false;  // false: a case without any negative moment
  float e0 = 0, e = 0, e2 = 0;  // mm
  float x = 0;                  // compression depth, cm
  float As = 0, AsC = 0;        // tension and compression steel, mm2
  float rho = 0, rhoC = 0;      // their ratios, %
  // The road the design took, for checking by hand: x lowered this many
  // times from 0.55*h0, and whether x ended below 2a' (As from e').
  long xSteps = 0;
  bool smallZone = false;
};

struct Module1 {
  // Grade option of Form2 (C20 to C35), MPa; 0 until one is chosen.
  float ConcreteGrade = 0, fc = 0, ftk = 0, ft = 0, Ec = 0;
  // Material option: 24 plain concrete, 25 reinforced concrete, 0 none chosen.
  // It is also the unit weight of the lining (kN/m3).
  float UnitWeight = 0;

  // Form2 inputs in record order: clear width B and clear height H (m), inner
  // arch radius r (m), thickness d (m), rock pressures q and e (kN/m2), rock
  // resistance coefficient k (kN/m3, 0 = not considered), friction mu.
  float B = 0, H = 0, r = 0, d = 0, q = 0, e = 0, k = 0, mu = 0;
  // Set by the compute button before its guard: k for the arch-seat rotation
  // (500000 when k = 0), the pressure at the wall foot (always e), Ec in kPa.
  float kEff = 0, e2 = 0, EcKpa = 0;

  // The design case the results pages show. The pages raise it; every
  // compute that passes the guard sets it back to 0 before it shows the
  // first page, so each calculation starts a fresh series (a form concern:
  // nothing in the calculation touches it).
  float CaseNo = 0;

  // The results file the last calculation wrote, which every results page
  // reads until the next calculation (so renaming the project meanwhile
  // changes nothing on the pages; a form concern, like CaseNo). Empty before
  // the first calculation.
  std::string resultsFile;

  // Set by every calculation that passes the guard.
  float Es = 0, MinSteelRatio = 0;
  float AllowTensStress = 0, AllowCompStress = 0;  // kN/m2, fc/1.3 and ft/2.0

  // The analysis's tables (written to the results file).
  LiningTables tables;

  // Design values of the two design sections, N.mm and N: the crown (signed
  // moment) and the section of the most negative total moment (magnitudes;
  // 0 and 0 when a case has no negative moment).
  PerCase<float> CrownM{}, CrownN{}, NegM{}, NegN{};
  PerCase<SectionSteel> CrownSteel{}, NegSteel{};

  // Kept by the last crack check of a reinforced page, by row: 1 the crown
  // section, 2 the outer-edge section (element 0 unused). mm2, MPa, MPa, mm.
  std::array<float, 3> BarArea{}, EdgeTensileStress{}, SteelStress{}, CrackWidth{};
};

}  // namespace pemdrak
