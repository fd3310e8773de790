/*
 * Maps the two project records onto Module1 through one ordered table of float members. The plain
 * record takes the first seven entries and the reinforced record all nine, so H through K sit at
 * the same field positions in both, and only the reinforced record adds D1 and D2.
 */
#include "flume_records.h"

#include <span>

namespace pravik {
namespace {

// The fields of both records in record order.
float Module1::* const RcFields[] = {&Module1::H,  &Module1::B,   &Module1::h0,
                                     &Module1::h1, &Module1::h2,  &Module1::phi,
                                     &Module1::K,  &Module1::D1,  &Module1::D2};

// Taking a prefix of RcFields keeps the field order shared by both records; count must not exceed
// the table's nine entries.
std::vector<suite::Field> Fields(const Module1& m, size_t count) {
  return suite::FloatFields(m, std::span(RcFields).first(count));
}

void Read(Module1& m, const std::vector<suite::RawField>& fields, size_t count) {
  suite::StoreFloatFields(m, std::span(RcFields).first(count), fields);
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
