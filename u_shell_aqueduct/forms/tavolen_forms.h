#pragma once
#include "calc/tavolen_model.h"
#include "shell/program.h"

namespace tavolen {

// The program-wide values: one set per process.
inline Module1& Globals() { return suite::ProgramValues<Module1>(); }

extern const suite::ProgramDef kProgram;

}  // namespace tavolen
