# An included script runs in place; its failed expects name its own file and
# line, and the including script goes on after it.
include "parts/inner.fs"
expect Form1.Text1 "y"
include "parts/missing.fs"
