#pragma once
// Program-wide values of the retaining-wall program. Every value outlives a
// button press; all start at 0. Lengths are in m as typed, except D1, D2 and
// D4, which a compute press that passed the guard turns into cm.
namespace drelmar {

struct Module1 {
  // Form2 inputs, in record order (Text1 to Text17).
  float h0 = 0, D0 = 0, D1 = 0, B1 = 0, D2 = 0, D3 = 0, B2 = 0, D4 = 0, B = 0;
  float h = 0, h1 = 0, gamma = 0, gammaSat = 0, gammaSub = 0, phi = 0, f = 0, K = 0;
  // Grade option (C15 to C30) and waterstop option (1.0 none, 2.0 waterstop).
  float ConcreteGrade = 0, fc = 0, ftk = 0, ft = 0, Ec = 0;
  float WaterstopKind = 0;
  // Set by every compute that passes the guard; Es is read by the crack checks.
  float Es = 0, XiB = 0;
  // Characteristic moments at the stem bottom, heel root and toe root (kN.m).
  float Mk1 = 0, Mk2 = 0, Mk3 = 0;
};

}  // namespace drelmar
