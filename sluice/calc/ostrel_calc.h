#pragma once
// Computations of the sluice program: the text of its block-load file, the
// opening-count rule, the side-wall moment and design, the stability loads, the block loads
// and the base pressures, the floor-strip loads and moments, the floor-slab
// design and the crack checks. Pure functions over ostrelmain; the forms read
// the boxes, call these inside suite::RunChecked on a copy of the program-wide
// values (a computation that faults keeps none of its results) and show the
// results with the digits each box takes.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/cracking.h"
#include "calc/flexural.h"
#include "core/record.h"
#include "ostrelmain.h"

namespace ostrel {

// Section constants of this program: steel centroid to the near face (cm)
// and the minimum tension-steel ratio (% of b*h0).
inline constexpr double CoverA = 5.0;
inline constexpr double MinSteelRatio = 0.15;

// ho and phi at one use, converted from their texts (ConversionFault naming
// the value, &ostrelmain::ho or &ostrelmain::phi, when they are not numbers).
double GroundwaterDepth(const ostrelmain& m);
double FrictionAngle(const ostrelmain& m);

// ---- Opening-count rule (every change of the number of openings) -------------

// What a number of openings sets of the number of piers, the pier thickness
// and the number of pier blocks; a value without a number here keeps its own.
struct PierValues {
  std::optional<double> piers, pierThickness, pierBlocks;
};
// One opening: no pier, 0 in all three; 2 to 5 openings: one pier fewer than
// openings. Any other number changes nothing.
PierValues OpeningCountRule(double openings);

// ---- Counts of the basic data -------------------------------------------------

// What the opening count n must hold where it is not a count of the moment
// tables (a whole number from 1 to 5); nothing where it is.
std::optional<std::string> OpeningCountMust(const ostrelmain& m);
// The same for the block count of a kind: a whole number from 0 (a kind
// without blocks, which adds nothing) to the 7 blocks its table holds.
std::optional<std::string> BlockCountMust(const ostrelmain& m, ElementKind kind);

// ---- Compute of ostrelform4 ---------------------------------------------------

// After the boxes were stored and the data file written, grade or not: two
// side walls, and the wall width of the floor strip.
void AfterBasicDataStored(ostrelmain& m);

// The compute guard: false (return silently) while no grade was chosen.
bool ReadyToCompute(const ostrelmain& m);

// Wall-bottom moment of a side wall: a cantilever with backfill over the
// groundwater behind it and no water in front.
struct WallMoments {
  double Ka = 0;
  float Mk1 = 0, Mk2 = 0, Mk3 = 0, Mk4 = 0;  // dry fill, its surcharge, submerged fill, water
  float Md1 = 0, Md2 = 0, Md3 = 0, Md4 = 0;
  float WallMomentK = 0, WallMomentD = 0;
};
WallMoments SluiceWallMoments(const ostrelmain& m);

// Design of one strip section: effective depth, the search and the minimum.
struct LayerDesign {
  float h0 = 0;  // cm
  suite::FlexuralSteel steel;
  suite::MinimumSteel minimum;
};

// Everything the compute sets: moments into WallMomentK/D, the wall steel
// into WallSteelAs, WallSteelRatio and WallThickness, Es and MinSteelRatio,
// then the stability loads (SlabLength, the water, seepage and uplift loads,
// SillUplift and the gate thrusts). Returns the working values.
struct WallAndLoads {
  WallMoments moments;
  LayerDesign wall;
};
WallAndLoads SluiceWallAndLoads(ostrelmain& m);

// ---- Block loads (ostrelform5) -----------------------------------------------

// The kinds that have blocks, in the order of the block-load file and of
// the sums: pier, side wall, slab.
inline constexpr ElementKind kBlockKinds[] = {kPier, kWall, kSlab};

// What the engineer calls an element of a kind: "闸墩", "闸墙", "底板".
const char* KindName(ElementKind kind);

// Blocks of a kind's table: the whole part of its count, 0 when the count is
// not above 0. A count of 8 or more is more than the table holds: CalcFault.
int BlockRows(const ostrelmain& m, ElementKind kind);

// The text of a block value in the block-load file: the number without the
// zero before the point (".5", "-.25"), the sign of a negative kept.
std::string FormatNumberText(float x);

// The block-load file of the stored blocks: "P,S" CR LF per block, piers,
// then side wall, then slab. It is read back, by the counts then current,
// as the fields of ostrelform5's boxes in this order.
std::string BlockLoadFileText(const ostrelmain& m);

// The compute of ostrelform5, the counted blocks stored in BlockForce and
// BlockArm: kind by kind (pier, side wall, slab) their sums into KindForce
// and KindMoment and the element's base pressures without water (a kind
// without blocks gets zeros); then the base pressures with water, the
// totals and base pressures of the whole sluice, the sliding factor.
void SluiceStability(ostrelmain& m);

// Horizontal resultant with water: Ps + Pw - Pd.
double HorizontalForceW(const ostrelmain& m);

// ---- Floor strip (load step of ostrelform6) --------------------------------------

// Working values of the strip analysis, for checking where a result comes from.
struct StripAnalysis {
  double webWidth = 0;  // sum of b: the side walls and piers
  double yc = 0;        // centroid height of the inverted T above the slab bottom
  double I = 0;         // its moment of inertia
  double beta = 0;      // share of the unbalanced shear the slab carries
  Row<double, kSlabCases> q{};  // before rounding
  Row<Row<double, kSlabCases>, 3> Pa{};  // (1) pier, (2) side wall, before rounding
  Row<double, kSlabCases> WallEndMoment{};  // Mw, the side wall's moment at section 0
};

// Unbalanced shear, strip and point loads, the section moments of the three
// cases and their extremes over the sections 0 to n. A number of openings of 6
// or more lies beyond the sections: CalcFault before anything is computed.
StripAnalysis FloorStripMoments(ostrelmain& m);

// Top layer (|SlabMdMin|, which SlabMdMin then holds) and bottom layer
// (SlabMdMax) into SlabTopAs/Ratio and SlabBottomAs/Ratio; sets Es and
// MinSteelRatio.
struct SlabDesign {
  LayerDesign top, bottom;
};
SlabDesign FloorSlabDesign(ostrelmain& m);

// ---- Crack checks (Form2, Form1) --------------------------------------------------

// Both slab layers at h = 100*D: the top with |SlabMkMin|, the bottom with
// SlabMkMax, each with the bars typed on its row (diameter in cm and number
// per metre, read as 8-byte numbers). Both are computed before either is
// shown.
struct SlabCracks {
  suite::FlexureCracking top, bottom;
};
SlabCracks CheckFloorSlabCracks(const ostrelmain& m, const suite::TypedBars& top, const suite::TypedBars& bottom);

// The wall-bottom section at WallThickness with WallMomentK.
suite::FlexureCracking CheckWallCracks(const ostrelmain& m, const suite::TypedBars& bars);

// ---- Moment tables (ostrelform8) ----------------------------------------------------

// The last section the tables show: n itself when it is exactly 1 to 5;
// nothing otherwise (the tables stay blank).
std::optional<int> MomentTableLastSection(float n);

}  // namespace ostrel
