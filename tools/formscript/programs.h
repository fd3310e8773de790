#pragma once
#include <string>

#include "shell/program.h"

// The programs the driver can start, by executable name.
const suite::ProgramDef* FindProgram(const std::string& name);
