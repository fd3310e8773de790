#pragma once
// Program-wide values of the box culvert program. Every value outlives a
// button press and starts at 0; nothing is reset between computations.
#include <array>

namespace morrick {

// The box culvert's section constants: a = a' = 4 cm (40 mm in the tension
// design and the crack checks) and the minimum steel ratio 0.15 %.
inline constexpr double CoverA = 4.0;  // cm
inline constexpr double MinSteelRatio = 0.15;  // %

// Sections of the design, index 1 to 7 (index 0 is not used).
inline constexpr int kSections = 7;
template <class T>
using SectionArray = std::array<T, kSections + 1>;

// The thirteen section forces of one load set (kN.m, kN), 4-byte values.
struct SectionForces {
  float MB = 0;   // bottom slab at joint B
  float M1 = 0;   // bottom slab at the start of its haunch
  float Mo1 = 0;  // bottom slab at mid-span (D)
  float NBD = 0;  // axial force of the bottom slab
  float MA = 0;   // top slab at joint A
  float M2 = 0;   // top slab at the start of its haunch
  float Mo2 = 0;  // top slab at mid-span (C)
  float NAC = 0;  // axial force of the top slab
  float M3 = 0;   // wall at the start of the upper haunch
  float M4 = 0;   // wall at the start of the lower haunch
  float Mo3 = 0;  // largest wall moment between the haunches
  float NBA = 0;  // axial force of the wall at its bottom
  float NAB = 0;  // axial force of the wall at its top
};

// The four loads of one set (kN/m2): the top slab's, the ground reaction on
// the bottom slab, and the lateral pressures on the wall at A and at B.
struct BoxLoads {
  float qt = 0, qb = 0, e1 = 0, e2 = 0;
};

struct Module1 {
  // " 无汽车荷载" 1.0, " 有汽车荷载" 2.0, 0 until clicked; never stored in a file.
  float VehicleFlag = 0;
  // Grade option of Form2 (MPa).
  float ConcreteGrade = 0, fc = 0, ftk = 0, Ec = 0, ft = 0;
  // 200000 MPa, set by each compute; read by the crack checks.
  float Es = 0;

  // Inputs of Form2 as read (m, kN/m3, degrees). B becomes the strip width
  // 100 (cm) once the frame analysis is done.
  float B = 0, H = 0, d1 = 0, d2 = 0, d3 = 0, Hd = 0, gamma = 0, Ks = 0, K = 0, phi = 0, c = 0,
        H0 = 0;

  // Loads and section forces, characteristic and design.
  BoxLoads loadsK, loadsD;
  SectionForces forcesK, forcesD;

  // Design of the seven sections (see the section design). Moments N.mm,
  // forces N, depths cm, eccentricities mm (the crack checks overwrite Ecc0
  // and EccS of their sections with values in m), x cm or mm, areas mm2,
  // ratios %.
  SectionArray<float> SectionMoment{}, SectionAxial{}, SectionDepth{}, EffectiveDepth{};
  SectionArray<float> Ecc0{}, EccS{}, EccS2{}, CompZoneX{};
  SectionArray<float> SteelAs{}, SteelAsc{}, SteelRatio{}, SteelRatioC{};

  // Crack checks: area of the typed bars (mm2), edge tensile stress and
  // steel stress (MPa), crack width (mm).
  SectionArray<float> BarArea{}, EdgeStress{}, SteelStress{}, CrackWidth{};
};

}  // namespace morrick
