#pragma once
#include "calc/pemdrak_model.h"
#include "shell/program.h"

namespace pemdrak {

// The program-wide values: one set per process.
inline Module1& Globals() { return suite::ProgramValues<Module1>(); }

extern const suite::ProgramDef kProgram;

}  // namespace pemdrak
