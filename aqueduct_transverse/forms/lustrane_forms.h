#pragma once
#include "calc/lustrane_model.h"
#include "shell/program.h"

namespace lustrane {

// The program-wide values: one set per process.
inline Module1& Globals() { return suite::ProgramValues<Module1>(); }

extern const suite::ProgramDef kProgram;

}  // namespace lustrane
