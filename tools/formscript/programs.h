#pragma once
#include <string>
#include <vector>

#include "shell/program.h"

// The programs the driver can start, by executable name.
const suite::ProgramDef* FindProgram(const std::string& name);

// Every program the driver can start.
std::vector<const suite::ProgramDef*> AllPrograms();
