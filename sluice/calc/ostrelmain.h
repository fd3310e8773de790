#pragma once
// Program-wide values of the sluice program. Every value outlives a button
// press and starts at 0 (texts empty); nothing is reset between computations
// unless a step below says so. Forces in kN, lengths in m, moments in kN.m
// about the centre of the slab bottom, positive when they press the
// downstream end harder, unless a comment says otherwise.
#include <array>

#include "core/record.h"

namespace ostrel {

// Index of the arrays by element: 1 one pier, 2 one side wall, 4 the floor
// slab; 0 the whole sluice in the base-pressure arrays; 3 is never used.
enum ElementKind : int { kWhole = 0, kPier = 1, kWall = 2, kSlab = 4 };
inline constexpr int kKinds = 5;

// Index of the base-pressure arrays: downstream end, upstream end, sill.
enum BasePosition : int { kDownstream = 1, kUpstream = 2, kSill = 3 };

// Load cases of the floor strip: no water; water, section upstream of the
// sill; water, section downstream of the sill.
inline constexpr int kSlabCases = 3;
// Sections of the strip: 0 the side-wall centre line, then alternately the
// middle of an opening and the centre of a pier, up to the third opening.
inline constexpr int kSections = 6;

// Blocks a kind's table holds (block 0 of the arrays is never used).
inline constexpr int kMaxBlocks = 7;

template <class T, size_t N>
using Row = std::array<T, N>;
using KindArray = Row<float, kKinds>;
using PressureRow = Row<float, 4>;  // by BasePosition
using PressureTable = Row<PressureRow, kKinds>;
using BlockTable = Row<Row<float, kMaxBlocks + 1>, kKinds>;
using CaseArray = Row<float, kSlabCases>;
using SectionTable = Row<Row<float, kSections>, kSlabCases>;  // by case, then section

struct ostrelmain {
  // ---- Basic data (ostrelform4) ----
  float n = 0;     // number of openings
  float Bo = 0;    // clear width of one opening
  float B = 0;     // total slab width across the flow
  float D = 0;     // slab thickness
  KindArray ElementCount{};  // (1) N1, the number of piers; (2) 2, the side walls
  float B1 = 0;     // pier thickness
  float gamma = 0;  // moist unit weight of the backfill, kN/m3
  float B2 = 0;     // wall thickness at the bottom
  float WallWidth = 0;  // B2 as the last compute press took it; the floor strip's wall width
  float H = 0;      // clear height of walls and piers at the sill
  float f = 0;      // friction coefficient of the base on the ground
  float L1 = 0;     // slab length upstream of the sill
  float L2 = 0;     // slab length downstream of the sill
  float h1 = 0;     // upstream water depth above the slab top
  float h2 = 0;     // upstream water depth above the upstream horizontal waterstop
  float W1 = 0;     // seepage pressure, triangular part at the upstream end, kN/m2
  float W2 = 0;     // seepage pressure, rectangular part, kN/m2
  KindArray BlockCount{};  // load blocks of one pier (1), one side wall (2), the slab (4)
  float K = 0;      // safety factor of the concrete members
  // The groundwater depth behind the wall and the friction angle of the
  // backfill (degrees) are kept as the texts of their boxes and converted at
  // every use.
  suite::TextField ho, phi;

  // Grade option: ConcreteGrade 0 until one is chosen; MPa.
  float ConcreteGrade = 0, fc = 0, ftk = 0, ft = 0, Ec = 0;

  // ---- Side wall and stability loads (compute of ostrelform4) ----
  float WallMomentK = 0, WallMomentD = 0;  // wall-bottom moment, kN.m per m
  float WallSteelAs = 0;     // cm2 per m, after the minimum rule
  float WallSteelRatio = 0;  // %, before the minimum rule, to 0.01
  float WallThickness = 0;   // 100*B2, cm
  float Es = 0;              // MPa
  float MinSteelRatio = 0;   // %
  float SlabLength = 0;      // L = L1 + L2
  float WaterThrust = 0, WaterThrustMoment = 0;              // Pw
  float SeepageThrustUp = 0, SeepageThrustUpMoment = 0;      // Ps
  float SeepageThrustDown = 0, SeepageThrustDownMoment = 0;  // Pd
  float WaterWeight = 0, WaterWeightMoment = 0;  // Ww; the moment as a magnitude
  float UpliftTriangle = 0, UpliftTriangleMoment = 0;  // U1
  float UpliftRectangle = 0;  // U2, at the centre
  float SillUplift = 0;       // Ws, kN/m2
  KindArray GateThrust{}, GateThrustMoment{};  // (1) one pier, (2) one side wall

  // ---- Block loads and stability (compute of ostrelform5) ----
  BlockTable BlockForce{}, BlockArm{};  // P (kN, downward) and S (m, downstream positive)
  KindArray KindForce{}, KindMoment{};  // G and M of one element
  // Without and with water; kN per m along the flow for an element, kN/m2
  // for the whole sluice (kind 0).
  PressureTable BasePressure{}, BasePressureW{};
  float TotalForce = 0, TotalMoment = 0, TotalForceW = 0, TotalMomentW = 0;
  float SlidingFactor = 0;

  // ---- Floor strip (load step of ostrelform6) ----
  CaseArray UnbalancedShear{};  // Q, kN per m of length
  CaseArray StripLoad{};        // q, upward positive, kept to 0.01
  Row<CaseArray, kKinds> StripPointLoad{};  // Pa of one pier (1) / side wall (2), downward, to 0.1
  SectionTable SlabMomentK{}, SlabMomentD{};  // positive with the slab bottom in tension
  float SlabMkMax = 0, SlabMkMin = 0, SlabMdMax = 0;
  float SlabMdMin = 0;  // a magnitude once the slab design has run

  // ---- Floor-slab steel ----
  float SlabTopAs = 0, SlabTopRatio = 0;
  float SlabBottomAs = 0, SlabBottomRatio = 0;
};

}  // namespace ostrel
