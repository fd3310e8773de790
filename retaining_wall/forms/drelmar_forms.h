#pragma once
#include "calc/drelmar_model.h"
#include "shell/program.h"

namespace drelmar {

// The program-wide values: one set per process.
inline Module1& Globals() { return suite::ProgramValues<Module1>(); }

extern const suite::ProgramDef kProgram;

}  // namespace drelmar
