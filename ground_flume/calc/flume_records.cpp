#include "flume_records.h"

namespace pravik {
namespace {

// The fields of both records in record order.
float Module1::* const RcFields[] = {&Module1::H,  &Module1::B,   &Module1::h0,
                                     &Module1::h1, &Module1::h2,  &Module1::phi,
                                     &Module1::K,  &Module1::D1,  &Module1::D2};

std::vector<suite::Field> Fields(const Module1& m, size_t count) {
  std::vector<suite::Field> out;
  for (size_t i = 0; i < count; ++i) out.emplace_back(m.*RcFields[i]);
  return out;
}

void Read(Module1& m, const std::vector<suite::RawField>& fields, size_t count) {
  for (size_t i = 0; i < count; ++i) m.*RcFields[i] = suite::FieldToFloat(fields.at(i));
}

}  // namespace

std::vector<suite::Field> FlumePlainData(const Module1& m) { return Fields(m, PlainFieldCount); }
std::vector<suite::Field> FlumeRcData(const Module1& m) { return Fields(m, RcFieldCount); }

void ReadFlumePlainData(Module1& m, const std::vector<suite::RawField>& fields) {
  Read(m, fields, PlainFieldCount);
}
void ReadFlumeRcData(Module1& m, const std::vector<suite::RawField>& fields) {
  Read(m, fields, RcFieldCount);
}

}  // namespace pravik
