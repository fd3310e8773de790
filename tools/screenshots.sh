#!/usr/bin/env bash
# Shows each program's forms in real X windows under Xvfb and saves an image
# of every form into docs/screenshots/ (one script per program there,
# docs/screenshots/PROGRAM.fs, using the driver's snapshot command).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
driver="$here/build/tools/formscript/formscript"
[ -x "$driver" ] || { echo "build first: ./suite test"; exit 1; }
for script in "$here"/docs/screenshots/*.fs; do
  program=$(basename "$script" .fs)
  work=$(mktemp -d)
  (cd "$work" && QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" "$driver" "$program" "$script")
  cp "$work"/*.png "$here/docs/screenshots/"
  rm -rf "$work"
  echo "$program: done"
done
