#pragma once
#include "calc/morrick_model.h"
#include "shell/program.h"

namespace morrick {

// The program-wide values: one set per process.
inline Module1& Globals() { return suite::ProgramValues<Module1>(); }

extern const suite::ProgramDef kProgram;

}  // namespace morrick
