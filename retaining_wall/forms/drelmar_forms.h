#pragma once
#include "calc/drelmar_model.h"
#include "shell/program.h"

namespace drelmar {

// The program-wide values: one set per process.
Module1& Globals();

extern const suite::ProgramDef kProgram;

}  // namespace drelmar
