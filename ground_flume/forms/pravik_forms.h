#pragma once
#include "calc/pravik_model.h"
#include "shell/program.h"

namespace pravik {

// The program-wide values: one set per process.
Module1& Globals();

extern const suite::ProgramDef kProgram;

}  // namespace pravik
