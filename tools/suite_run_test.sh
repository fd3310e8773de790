#!/usr/bin/env bash
# suite_run_test.sh SUITE BUILD NAME...: `./suite run` against the list of the
# build in BUILD, whose registered programs are NAME...: each name finds its
# built executable; no name, or any other, gives exit 2 and the usage naming
# every registered program.
suite_script="$1" build_dir="$2"
shift 2
source "$suite_script"
set +e
failed=0
fail() {
  echo "$*"
  failed=1
}

for name in "$@"; do
  exe=""
  find_program "$build_dir" "$name" >/dev/null
  rc=$?
  [ "$rc" -eq 0 ] || fail "$name: exit $rc"
  [ "$(basename "$exe")" = "$name" ] && [ -x "$exe" ] || fail "$name: no executable at '$exe'"
done

want="usage: ./suite run {$(IFS="|"; echo "$*")}"
for name in "" nosuchprogram "${1:0:3}"; do
  got=$(find_program "$build_dir" "$name")
  rc=$?
  [ "$rc" -eq 2 ] || fail "'$name': exit $rc, not 2"
  [ "$got" = "$want" ] || fail "'$name': printed '$got', not '$want'"
done
exit "$failed"
