/*
 * Lists the programs the form driver can start, and finds one by its executable name with a linear
 * scan, giving null when none matches.
 */
#include "programs.h"

#include <string>

#include "forms/drelmar_forms.h"
#include "forms/pravik_forms.h"
#include "forms/quendal_forms.h"
#include "forms/zembrol_forms.h"

std::vector<const suite::ProgramDef*> AllPrograms() {
  return {&drelmar::kProgram, &pravik::kProgram, &zembrol::kProgram, &quendal::kProgram};
}

const suite::ProgramDef* FindProgram(const std::string& name) {
  for (const suite::ProgramDef* p : AllPrograms())
    if (name == p->name) return p;
  return nullptr;
}
