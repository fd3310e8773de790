#pragma once
#include "calc/zembrol_model.h"
#include "shell/program.h"

namespace zembrol {

// The program-wide values: one set per process.
inline Module1& Globals() { return suite::ProgramValues<Module1>(); }

extern const suite::ProgramDef kProgram;

}  // namespace zembrol
