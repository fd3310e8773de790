#pragma once
#include "calc/quendal_model.h"
#include "shell/program.h"

namespace quendal {

// The program-wide values: one set per process.
Module1& Globals();

extern const suite::ProgramDef kProgram;

}  // namespace quendal
