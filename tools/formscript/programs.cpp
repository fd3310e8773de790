#include "programs.h"

#include <string>

#include "forms/drelmar_forms.h"
#include "forms/pravik_forms.h"
#include "forms/quendal_forms.h"
#include "forms/zembrol_forms.h"

const suite::ProgramDef* FindProgram(const std::string& name) {
  for (const suite::ProgramDef* p : {&drelmar::kProgram, &pravik::kProgram, &zembrol::kProgram, &quendal::kProgram})
    if (name == p->name) return p;
  return nullptr;
}
