#pragma once
// The two project records of the flume program: FlumePlainData in
// ProjectName & "pravik1.dat" (H, B, h0, h1, h2, phi, K) and FlumeRcData in
// ProjectName & "pravik2.dat" (the same seven, then D1 and D2 in cm).
#include <vector>

#include "calc/record.h"
#include "pravik_model.h"

namespace pravik {

inline constexpr const char* PlainStem = "pravik1.dat";
inline constexpr const char* RcStem = "pravik2.dat";
inline constexpr size_t PlainFieldCount = 7;
inline constexpr size_t RcFieldCount = 9;

std::vector<suite::Field> FlumePlainData(const Module1& m);
std::vector<suite::Field> FlumeRcData(const Module1& m);

// Stores fields read from a record file (at least 7 or 9 of them).
void ReadFlumePlainData(Module1& m, const std::vector<suite::RawField>& fields);
void ReadFlumeRcData(Module1& m, const std::vector<suite::RawField>& fields);

}  // namespace pravik
