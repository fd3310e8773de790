/*
 * Hands the command-line arguments and zembrol::kProgram to suite::RunProgram, whose result
 * becomes the process exit code.
 */
#include "forms/zembrol_forms.h"

int main(int argc, char** argv) { return suite::RunProgram(argc, argv, zembrol::kProgram); }
