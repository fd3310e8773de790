#pragma once
#include "calc/zembrol_model.h"
#include "shell/program.h"

namespace zembrol {

// The program-wide values: one set per process.
Module1& Globals();

extern const suite::ProgramDef kProgram;

}  // namespace zembrol
