#pragma once
// The computation of the longitudinal aqueduct program: one simply supported
// trough span under two water cases, the bottom steel of the whole trough
// section, and the crack checks of the mid-span section.
#include <vector>

#include "calc/beam_sections.h"
#include "calc/cracking.h"
#include "zembrol_model.h"

namespace zembrol {

// The compute of Form2 goes on past the file only with a grade, both safety
// factors and a section shape.
bool ReadyToCompute(const Module1& m);

// Loads per metre and mid-span moments of both water cases: qk, qd, Mk, M.
void SimpleSpanTroughMoments(Module1& m);

// The loads and moments above, then the steel constants and the design of
// the bottom tension steel of both cases (case 1, then case 2) from M: AsC,
// As, x, ratio; as the compute button runs them after its guard, inside
// suite::RunChecked on a copy of the program-wide values.
void ComputeSpan(Module1& m);

// The trough as a beam (cm): walls as the web, floor as the bottom flange.
suite::BeamSection TroughBeamSection(const Module1& m);

// Crack check of water case i (kFullTrough or kDesignDepth) for the bars
// m.d[i], m.n[i] already read from the form, with the section taken as
// `shape`: Asb, sigmaCt, sigmaLimit, cb, sigmaSk, w. Run like ComputeSpan.
void CheckBeamCracking(Module1& m, suite::BeamShape shape, int i);

// The crack-check form's rows, full trough then design depth, for the bars
// typed on them (diameter cm and number in the whole section, read as
// 4-byte values): the bars kept in d and n apart from the designed steel,
// both cases checked as CheckBeamCracking, each row beside its
// characteristic moment. Run like ComputeSpan.
std::vector<suite::CrackRow> CheckMidSpanCracking(Module1& m, suite::BeamShape shape,
                                                  const std::vector<suite::TypedBars>& bars);

}  // namespace zembrol
