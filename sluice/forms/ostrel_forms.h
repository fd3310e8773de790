#pragma once
#include "calc/ostrelmain.h"
#include "shell/program.h"

namespace ostrel {

// The program-wide values: one set per process.
inline ostrelmain& Globals() { return suite::ProgramValues<ostrelmain>(); }

extern const suite::ProgramDef kProgram;

}  // namespace ostrel
