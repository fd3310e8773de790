/*
 * Computes the flume's wall and floor moments in double from float inputs, passing each float
 * result through Narrow. The floor step takes the wall step's Mw and Mwi, so the wall results must
 * be computed first. Each Store copies one step's results into Module1.
 */
#include "flume_moments.h"

#include <cmath>

#include "calc/earth.h"
#include "core/fault.h"

namespace pravik {

using suite::Narrow;
using suite::RankineActiveCoefficient;

WallMoments FlumeWallMoments(float h0, float h1, float h2, float phi, const FlumeFactors& f) {
  const double d0 = h0, d1 = h1, d2 = h2;
  WallMoments w;
  // Triangular water pressure inside: for cw = 11 and h2 = 1 this gives 11/6 ≈ 1.833.
  w.Mwi = Narrow(f.cw * (d2 * d2 * d2) / 6);
  // Triangle of pressure over the band from h1 to h0, acting at h1 plus a third of that band.
  w.E1 = Narrow(RankineActiveCoefficient(phi) * f.c1 * ((d0 - d1) * (d0 - d1)) * (d1 + (d0 - d1) / 3));
  w.E2 = Narrow(RankineActiveCoefficient(phi) * f.c2 * (d0 - d1) * (d1 * d1) / 2);
  w.E3 = Narrow(RankineActiveCoefficient(phi) * f.c3 * (d1 * d1 * d1) / 6);
  // Kept in double without narrowing, like its field, and added unrounded in the sum below.
  w.Mwb = f.c3 * (d1 * d1 * d1) / 6;
  // Casting E1 to double first makes the whole sum run in double.
  w.Mw = Narrow(static_cast<double>(w.E1) + w.E2 + w.E3 + w.Mwb - w.Mwi);
  return w;
}

namespace {

// Floor mid-span moment for a given wall-bottom moment.
double MidSpanMoment(const FloorMoments& r, double B, double D1, double Mw) {
  const double half = B / 2;
  // D1 is in cm, so /100 gives the arm in metres.
  const double reach = half + D1 / 100;
  return r.p * (reach * reach) / 2 + Mw - (half + 0.1) * r.G1 -
         (half + 0.2 + (D1 / 100 - 0.2) / 3) * r.G2 - (half + (D1 - r.bt / 3.0) / 100) * r.Gs -
         r.qw * (B * B) / 8;
}

}  // namespace

FloorMoments FlumeFloorMoments(float H, float B, float h0, float h2, float D1, float Mw, float Mwi,
                               const FlumeFactors& f) {
  const double dH = H, dB = B, dD1 = D1;
  FloorMoments r;
  suite::RequireDivisor(dH);  // no wall: with no fill behind it, 0/0
  // Scales the wall's extra thickness over 20 cm by h0/H: h0 = 1, H = 2, D1 = 40 gives 10 cm.
  r.bt = Narrow(h0 / dH * (dD1 - 20));
  r.G1 = Narrow(f.top * dH);
  r.G2 = Narrow((dD1 / 100 - 0.2) * f.cc * dH / 2);
  r.Gs = Narrow(f.cs * h0 * (r.bt / 100.0) / 2);
  r.qw = Narrow(f.cw * h2);
  // Twice the weight of each wall part plus the inner water, spread over the outer base width B +
  // 2·D1/100.
  r.p = Narrow((2 * (static_cast<double>(r.G2) + r.G1 + r.Gs) + r.qw * dB) / (dB + 2 * dD1 / 100));
  const double arm = dD1 / 100;
  r.Me = Narrow(r.p * (arm * arm) / 2 + Mw - 0.1 * r.G1 - (0.2 + (arm - 0.2) / 3) * r.G2 -
                (dD1 - r.bt / 3.0) / 100 * r.Gs);
  r.Mm = Narrow(MidSpanMoment(r, dB, dD1, Mw));
  // An empty flume: the wall moment acting on the floor is taken with the
  // favourable factor 0.95 in place of 1.2.
  if (f.emptyFlumeRule && r.Mm < 0 && Mwi == 0)
    r.Mm = Narrow(MidSpanMoment(r, dB, dD1, Mw * 0.95 / 1.2));
  r.Mf = std::fabs(r.Me);
  // On equal magnitudes the end moment's value stays.
  if (std::fabs(r.Me) < std::fabs(r.Mm)) r.Mf = std::fabs(r.Mm);
  return r;
}

void Store(Module1& m, const WallMoments& w) {
  m.Mwi = w.Mwi;
  m.E1 = w.E1;
  m.E2 = w.E2;
  m.E3 = w.E3;
  m.Mwb = w.Mwb;
  m.Mw = w.Mw;
  m.absMw = std::fabs(w.Mw);
}

void Store(Module1& m, const FloorMoments& f) {
  m.bt = f.bt;
  m.G1 = f.G1;
  m.G2 = f.G2;
  m.Gs = f.Gs;
  m.qw = f.qw;
  m.p = f.p;
  m.Me = f.Me;
  m.Mm = f.Mm;
  m.Mf = f.Mf;
}

void OnGroundFlumeMoments(Module1& m, const FlumeFactors& f) {
  // The wall results go into m first because the floor call reads m.Mw and m.Mwi from there.
  Store(m, FlumeWallMoments(m.h0, m.h1, m.h2, m.phi, f));
  Store(m, FlumeFloorMoments(m.H, m.B, m.h0, m.h2, m.D1, m.Mw, m.Mwi, f));
}

}  // namespace pravik
