/*
 * Starts the flume program by passing its definition to the shared runner.
 */
#include "forms/pravik_forms.h"

int main(int argc, char** argv) { return suite::RunProgram(argc, argv, pravik::kProgram); }
