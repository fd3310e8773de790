#pragma once
// Bending moments of a U-shaped rectangular flume on the ground, per metre of
// length: the wall as a cantilever fixed at the floor, the floor by the
// section method under a uniform ground reaction.
#include "pravik_model.h"

namespace pravik {

// Unit weights and load factors of one set (kN/m3). The weight of the 20 cm
// wide top part of the wall uses 0.2*cc held as its own constant `top`.
struct FlumeFactors {
  double c1;  // half the factored unit weight of the fill above the groundwater
  double c2;  // factored unit weight of that fill
  double c3;  // factored submerged fill and water behind the wall
  double cw;  // factored unit weight of the water inside
  double cc;  // factored unit weight of the wall concrete
  double cs;  // factored unit weight of the fill resting on the batter
  double top; // 0.2 * cc
  bool emptyFlumeRule;
};

// Plain concrete (24 kN/m3), reinforced concrete (25 kN/m3), characteristic.
inline constexpr FlumeFactors PlainDesignFactors{
    .c1 = 11.4, .c2 = 22.8, .c3 = 12, .cw = 11, .cc = 25.2, .cs = 22.8, .top = 5.04, .emptyFlumeRule = true};
inline constexpr FlumeFactors ReinforcedDesignFactors{
    .c1 = 11.4, .c2 = 22.8, .c3 = 12, .cw = 11, .cc = 26.25, .cs = 22.8, .top = 5.25, .emptyFlumeRule = true};
inline constexpr FlumeFactors CharacteristicFactors{
    .c1 = 9.5, .c2 = 19, .c3 = 10, .cw = 10, .cc = 25, .cs = 19, .top = 5, .emptyFlumeRule = false};

struct WallMoments {
  float Mwi = 0;  // water inside (tension on the inner face)
  float E1 = 0;   // fill above the groundwater surface
  float E2 = 0;   // rectangle below the groundwater surface from the fill above it
  float E3 = 0;   // submerged fill
  double Mwb = 0; // groundwater behind the wall
  float Mw = 0;   // wall bottom, positive with the outer face in tension
};

struct FloorMoments {
  float bt = 0;  // horizontal width of the batter below the fill surface, cm
  float G1 = 0;  // 20 cm wide part of the wall
  float G2 = 0;  // battered part of the wall
  float Gs = 0;  // fill resting on the batter
  float qw = 0;  // water pressure on the floor
  float p = 0;   // uniform ground reaction
  float Me = 0;  // floor end (inner face of the wall), positive with the bottom in tension
  float Mm = 0;  // floor mid-span
  float Mf = 0;  // governing floor moment, max(|Me|, |Mm|)
};

// Wall step: depths in m above the floor top, phi in degrees.
WallMoments FlumeWallMoments(float h0, float h1, float h2, float phi, const FlumeFactors& f);

// Floor step: H, B, h0, h2 in m, D1 the wall-bottom thickness in cm, Mw and
// Mwi of the wall step of the same set.
FloorMoments FlumeFloorMoments(float H, float B, float h0, float h2, float D1, float Mw, float Mwi,
                               const FlumeFactors& f);

// Stores the results of either step into the program-wide values.
void Store(Module1& m, const WallMoments& w);
void Store(Module1& m, const FloorMoments& f);

// Both steps on the program-wide inputs with the wall thickness m.D1, stored
// into the program-wide moments (absMw included).
void OnGroundFlumeMoments(Module1& m, const FlumeFactors& f);

}  // namespace pravik
