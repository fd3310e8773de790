/*
 * Program entry point: passes the arguments and kProgram to suite::RunProgram.
 */
#include "forms/drelmar_forms.h"

int main(int argc, char** argv) { return suite::RunProgram(argc, argv, drelmar::kProgram); }
