#!/usr/bin/env bash
# suite_run_test.sh SUITE BUILD NAME...: `./suite run` against the list of the
# build in BUILD, whose registered programs are NAME...: each name finds its
# built executable; no name, or any other, gives exit 2 and the usage naming
# every registered program, on standard error (standard output stays empty).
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
  out=$(find_program "$build_dir" "$name" 2>/dev/null)
  rc=$?
  got=$(find_program "$build_dir" "$name" 2>&1 >/dev/null)
  [ "$rc" -eq 2 ] || fail "'$name': exit $rc, not 2"
  [ "$got" = "$want" ] || fail "'$name': printed '$got' on standard error, not '$want'"
  [ -z "$out" ] || fail "'$name': printed '$out' on standard output"
done

# The script's own usage, for a command it does not know, goes there too.
err=$(bash "$suite_script" nosuchcommand 2>&1 >/dev/null)
rc=$?
out=$(bash "$suite_script" nosuchcommand 2>/dev/null)
[ "$rc" -eq 2 ] || fail "./suite nosuchcommand: exit $rc, not 2"
[ -z "$out" ] || fail "./suite nosuchcommand: printed '$out' on standard output"
[[ "$err" == "./suite run PROGRAM"* ]] || fail "./suite nosuchcommand: printed '$err' on standard error"
exit "$failed"
