#pragma once
// Program-wide values of the transverse aqueduct program. Every value
// outlives a button press and starts at 0 (texts empty); nothing is reset
// between computations.
//
// The two roads (trough without cross-bars, Form2 and Form6 to Form8; trough
// with cross-bars, Form3 and Form9 to Form12) each keep their own inputs,
// forces, steel and crack-check values, so that computing or checking on one
// road never changes what the other road's forms show or check with. Only
// the concrete grade and Es are common to both.
#include <array>

#include "core/record.h"

namespace lustrane {

// Arrays indexed by the water case; index 0 is never used. The road without
// cross-bars numbers its seven cases 1 to 7 (1, 2 wall bottom; 3, 4 floor
// end; 5, 6, 7 floor mid-span), the road with cross-bars uses 1 (full flume)
// and 2 (design depth), and 3 for its unshown three-quarter-width depth.
using CaseArray = std::array<float, 8>;
// The braced trough's own arrays: cases 1 to 3.
using BracedArray = std::array<float, 4>;

// Values of one road that the crack checks write, at the index of the case
// of each row: the typed bars (diameter in cm, count per metre), the area
// of those bars (cm2 on the walls, mm2 on the floors), the eccentricities
// of the floor checks (mm), the edge tensile stress and the steel stress
// (MPa) and the crack width (mm). The wall and floor checks of one road share
// them; the designs leave their working values in SteelAs (no-bar road),
// Ecc0 and EccS as well.
struct CheckArrays {
  CaseArray BarDiameter{}, BarCount{};
  CaseArray SteelAs{};
  CaseArray Ecc0{}, EccS{};
  CaseArray EdgeStress{}, SteelStress{}, CrackWidth{};
};

// The trough without cross-bars.
struct NoBarRoad : CheckArrays {
  // Form2's inputs, m and kN/m2 as typed.
  float NetHeight = 0;            // H, floor top to wall top
  float NetWidth = 0;             // B, between the inner wall faces
  float DesignDepth = 0;          // h
  float WallBottomThickness = 0;  // t1
  float FloorThickness = 0;       // t2
  float CantileverLength = 0;     // a, walkway slab on the wall top
  float CantileverThickness = 0;  // t4, its mean thickness
  float CrowdLoad = 0;            // q
  // K of the basic and of the accidental load combination, held as typed.
  suite::TextField KBasic, KAccidental;
  // K of the case being designed; after a compute the basic K of case 7.
  float SafetyFactorK = 0;

  // Frame forces per metre: moments kN.m, positive with the inner face in
  // tension; axial forces kN, positive in tension. WaterDepth[3] holds the
  // half-width depth of case 7; AxialK/AxialD exist for cases 5 to 7 only,
  // the floor-end cases 3 and 4 use entries 5 and 6.
  float CantileverLoadK = 0;    // kN/m2
  float CantileverMomentK = 0;  // kN.m
  float FrameSpan = 0;          // L = t1 + B, m
  CaseArray WaterDepth{}, MomentK{}, MomentD{}, AxialK{}, AxialD{};

  // Steel of the seven cases: walls (1, 2) in cm2 and cm, floors (3 to 7) in
  // mm2 and mm; ratios in %. SteelAs is the tension steel after the minimum
  // rule until a crack check replaces it with the typed bars' area.
  CaseArray SteelAsc{}, CompZoneX{};
  CaseArray WallSteelRatio{};   // walls: before the minimum rule
  CaseArray FloorSteelRatio{};  // floors: after the minimum rule
  CaseArray SteelRatioC{};
  CaseArray FloorH0{}, FloorH0Prime{};  // cm
  CaseArray EccS2{};                    // e', mm
};

// The trough with cross-bars tying the wall tops.
struct BarRoad : CheckArrays {
  // Form3's inputs, m as typed.
  float NetHeight = 0;            // H
  float NetWidth = 0;             // B
  float DesignDepth = 0;          // h
  float WallBottomThickness = 0;  // t1
  float WallMeanThickness = 0;    // t, for the wall stiffness only
  float FloorThickness = 0;       // t2
  float BarSpacing = 0;           // S, along the flume
  float BarThickness = 0;         // d, kept in the record only
  suite::TextField KBasic, KAccidental;
  float SafetyFactorK = 0;

  // Frame forces of the water cases 1 to 3.
  float FrameSpan = 0;  // L = t1 + B, m
  CaseArray WaterDepth{}, MomentK{}, MomentD{}, AxialK{}, AxialD{};
  BracedArray FloorLoadK{}, FloorLoadD{};            // kN/m2
  BracedArray FixedEndMomentK{}, FixedEndMomentD{};  // propped wall, kN.m
  BracedArray HalfMomentK{}, HalfMomentD{};          // wall at half height
  BracedArray EndMomentK{}, EndMomentD{};            // floor at the wall face
  BracedArray MidMomentK{}, MidMomentD{};            // floor at mid-span
  BracedArray BarForce{}, BarForceD{};               // one cross-bar, kN

  // Steel of the four sections, cases 1 and 2: walls in cm2, floors in mm2;
  // ratios in %, taken before the minimum rule.
  BracedArray BottomSteelAs{}, BottomSteelAsc{}, BottomSteelRatio{}, BottomSteelRatioC{};
  BracedArray HalfSteelAs{}, HalfSteelAsc{}, HalfSteelRatio{}, HalfSteelRatioC{};
  BracedArray EndSteelAs{}, EndSteelAsc{}, EndSteelRatio{}, EndSteelRatioC{};
  BracedArray MidSteelAs{}, MidSteelAsc{}, MidSteelRatio{}, MidSteelRatioC{};
  // Working values of the last section designed (the floor mid-span).
  CaseArray CompZoneX{}, EccS2{}, FloorH0{}, FloorH0Prime{};
};

struct Module1 {
  // Grade option of Form2 or Form3 (MPa); it holds for both roads.
  float ConcreteGrade = 0, fc = 0, ftk = 0, Ec = 0, ft = 0;
  // 200000 MPa, set by every compute that passes its guard; read by the
  // crack checks of both roads.
  float Es = 0;

  NoBarRoad NoBar;
  BarRoad Bar;
};

}  // namespace lustrane
