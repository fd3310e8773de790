#pragma once
// Program-wide values of the U-shell aqueduct program. Every value outlives a
// button press and starts at 0; every number is a 4-byte float except the
// design tie force, which the transverse analysis keeps in 8 bytes. Lengths
// are in m as typed, loads in kN per metre of trough.
#include <array>

#include "calc/grades.h"

namespace tavolen {

// Cover a = a' of the cross-bar and shell sections (mm) and the least tension
// steel (% of b*h0) of this program.
inline constexpr double CoverA = 30.0;
inline constexpr double MinSteelRatio = 0.15;

// The two water depths; arrays by case have three elements, element 0 unused.
inline constexpr int kCheckDepth = 1;   // "校核水深", safety factor KCheck
inline constexpr int kDesignDepth = 2;  // "设计水深", safety factor KDesign
using PerCase = std::array<float, 3>;

// Transverse moments or axial forces by case k (0..2), row r (0..7) and
// section j (0..7), element (k, r, j) at position k + 3*r + 24*j. Sections
// 0..6 are the angles 0, 15, ..., 90 degrees from the springing.
struct ForceGrid {
  std::array<float, 192> v{};
  float& at(int k, int r, int j) { return v[k + 3 * r + 24 * j]; }
  float at(int k, int r, int j) const { return v[k + 3 * r + 24 * j]; }
};
inline constexpr int kSections = 7;
// Rows of the moment grid.
inline constexpr int kMomentSum = 7;
// Rows of the axial grid.
inline constexpr int kAxialSum = 6;

// The shell's control sections, slots 1..4 (slot 0 unused): 15, 30, 75 and
// 90 degrees, grid sections 1, 2, 5, 6.
inline constexpr std::array<int, 5> kControlSection{0, 1, 2, 5, 6};
using PerSlot = std::array<float, 5>;

struct Module1 {
  // Form2 inputs (m, safety factors without unit).
  float R0 = 0, t = 0, f = 0, h = 0;
  float DesignDepth = 0, CheckDepth = 0;
  float t0 = 0, d0 = 0, S0 = 0;  // bottom thickening
  float a = 0, b = 0, c = 0;     // top beam
  float BarHeight = 0, BarWidth = 0, L1 = 0;
  float WalkwayWidth = 0, WalkwayThickness = 0;
  float L = 0, L0 = 0, Ln = 0;
  float KCheck = 0, KDesign = 0;
  // KDesign as the compute button last read it; the design-depth shell design
  // reads this copy.
  float KDesignCopy = 0;

  // Grade option (C20 to C40); ft is set but not used by this program.
  float ConcreteGrade = 0, fc = 0, ftk = 0, ft = 0, Ec = 0;

  // Longitudinal beam: section, steel constants, limit.
  float Rm = 0;                  // mean radius R0 + t/2
  float CentroidDepth = 0;       // y1, below the top of the top beams
  float CentreToCentroid = 0;    // z = y1 - f
  float CentroidSine = 0;        // s = z/Rm
  float SectionInertia = 0;      // I (m4), kept to 0.001
  float SectionFirstMoment = 0;  // S (m3) of the area below the centroid axis
  float fy = 0, fyc = 0, XiB = 0, Es = 0, MinSteelRatio = 0;
  float TensileLimit = 0;      // [sigma] (MPa)
  float WaterDepthCase = 0;    // loop counter; 3 after a loop
  float DepthAboveCentre = 0;  // Hr of the last case computed

  PerCase ShellLoadK{}, BarLoadK{}, WalkwayLoadK{}, CrowdLoadK{}, WaterLoadK{}, TotalLoadK{};
  PerCase ShellLoadD{}, BarLoadD{}, WalkwayLoadD{}, CrowdLoadD{}, WaterLoadD{}, TotalLoadD{};
  PerCase MomentK{}, MomentD{};  // kN.m
  PerCase BottomStress{};        // sigma (MPa)
  PerCase PrincipalTension{};    // tau (MPa)
  PerCase TensionForce{};        // T (N), cut to a whole newton
  PerCase TensionSteel{};        // As (mm2)

  // Transverse force method.
  PerCase WallTopForceK{}, WallTopForceD{};  // P
  PerCase TopMomentK{}, TopMomentD{};        // M0, kept to 0.001
  PerCase CrossBarForceK{};                  // X (kN per metre), kept to 0.001
  std::array<double, 3> CrossBarForceD{};    // X at design level, 8 bytes
  ForceGrid MomentGridK, MomentGridD, AxialGridK, AxialGridD;

  // Cross-bar (check water depth): end moments (kN.m), axial forces (kN,
  // tension positive), steel (mm2) and its crack check.
  float BarEndMomentK = 0, BarEndMomentD = 0;
  float BarAxialForceK = 0, BarAxialForceD = 0;
  float BarSteelArea = 0;
  float BarCompSteelArea = 0;     // As' the bar holds; carried from one design to the next
  float BarCompressionDepth = 0;  // x (mm)
  float BarEdgeStress = 0;        // sigma_ct (MPa)
  float BarCrackWidth = 0;        // w (mm)

  // Shell sections by slot (1..4): steel (mm2 per metre), compression depth
  // (mm), steel ratio (%), edge tensile stress (MPa). As' is carried from one
  // design of a slot to the next, also from the check to the design depth.
  PerSlot SectionSteelArea{}, SectionCompSteelArea{}, SectionCompressionDepth{};
  PerSlot SectionSteelRatio{}, SectionEdgeStress{};
};

}  // namespace tavolen
