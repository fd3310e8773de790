#!/usr/bin/env bash
# Shows each program's forms in real X windows on a virtual X server (the
# one `./suite run` starts where no display answers) and saves an image of
# every form into docs/screenshots/ (one script per program there,
# docs/screenshots/PROGRAM.fs, using the driver's snapshot command).
#
#   tools/screenshots.sh [--screen WIDTHxHEIGHT] [--out FOLDER] [PROGRAM...]
#
# --screen: the size of the virtual screen (default 1600x1000); a laptop's
#   1366x768 less a taskbar is --screen 1366x728, where a form that needs
#   more room than the screen leaves shows its scroll bars.
# --out: where the images go (default docs/screenshots/).
# PROGRAM: only these programs (default every one with a script).
set -euo pipefail
source "$(dirname "$0")/../suite"
here=$(cd "$(dirname "$0")/.." && pwd)
driver="$here/build/tools/formscript/formscript"
screen=1600x1000
out="$here/docs/screenshots"
programs=()
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screen="$2"; shift 2 ;;
    --out) out=$(mkdir -p "$2" && cd "$2" && pwd); shift 2 ;;
    -*) echo "usage: $0 [--screen WIDTHxHEIGHT] [--out FOLDER] [PROGRAM...]" >&2; exit 2 ;;
    *) programs+=("$1"); shift ;;
  esac
done
[[ "$screen" =~ ^[0-9]+x[0-9]+$ ]] || { echo "--screen takes WIDTHxHEIGHT, e.g. 1366x728" >&2; exit 2; }
[ -x "$driver" ] || { echo "build first: ./suite test"; exit 1; }
if [ ${#programs[@]} -eq 0 ]; then
  for script in "$here"/docs/screenshots/*.fs; do programs+=("$(basename "$script" .fs)"); done
fi
for program in "${programs[@]}"; do
  script="$here/docs/screenshots/$program.fs"
  [ -f "$script" ] || { echo "no script $script" >&2; exit 2; }
  work=$(mktemp -d)
  # Run in this shell, not a subshell: a signal to it ends the driver and
  # its server too (run_headless), and the folder with it.
  trap 'rm -rf "$work"' EXIT
  cd "$work"
  run_headless --screen "$screen" "$driver" "$program" "$script"
  cd "$here"
  cp "$work"/*.png "$out/"
  rm -rf "$work"
  trap - EXIT
  echo "$program: done"
done
