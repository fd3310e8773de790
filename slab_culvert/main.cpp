/*
 * Passes the command line and kProgram to suite::RunProgram, returning its result.
 */
#include "forms/quendal_forms.h"

int main(int argc, char** argv) { return suite::RunProgram(argc, argv, quendal::kProgram); }
