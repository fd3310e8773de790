#!/usr/bin/env bash
# suite_headless_test.sh SUITE: how `./suite run` starts a program, with a
# stand-in program in place of a built one (nothing is built). Where no
# display it can use answers (none named, an X display named but not there,
# a Wayland display only, and not there) it starts the program on a virtual X
# server, says so, and the server ends with the program; a display that
# answers is used as it is; ending the run by SIGTERM or Ctrl-C (SIGINT) ends
# the program and the server, leaving no process behind.
suite_script="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "$*"
  failed=1
}

# The stand-in writes what it saw (its display, whether that answers, its
# process id, that of the server its parent started) and, with
# STAY set, waits to be ended. The server is checked by its process, not by
# its display answering: once it has ended, another server (a screenshot run
# beside the tests) may take the same display.
fake="$work/fake"
cat >"$fake" <<'EOF'
#!/usr/bin/env bash
server=$(pgrep -P "$PPID" -x Xvfb)
seen="$DISPLAY $(xdpyinfo >/dev/null 2>&1 && echo answers || echo silent) $$ ${server:-none}"
echo "$seen" >"$SEEN.tmp" && mv "$SEEN.tmp" "$SEEN"
[ -z "${STAY:-}" ] || exec sleep 300
EOF
chmod +x "$fake"

# start ENV... [-- STUB]: runs start_program on the stand-in under the
# environment given (DISPLAY and WAYLAND_DISPLAY unset unless given), in the
# background; STUB, a definition run after the script is sourced, stands in
# for one of its functions.
start() {
  local env=() stub=""
  while (($#)) && [ "$1" != -- ]; do env+=("$1"); shift; done
  (($#)) && stub="$2"
  env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work" SEEN="$work/seen" "${env[@]}" \
    bash -c 'source "$1" && eval "$3" && start_program fake "$2"' run "$suite_script" "$fake" "$stub" \
    >"$work/out" 2>&1 &
  run=$!
}

# ended PID: whether the process has ended (gone, or a zombie).
ended() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) || return 0
  [[ "$state" == Z* ]]
}

# await WHAT COMMAND...: waits up to 60 s for COMMAND to hold (a loaded
# machine starts a server slowly).
await() {
  local what="$1" i
  shift
  for ((i = 0; i < 600; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  fail "$what: not within 60 s"
  return 1
}

answers() {
  DISPLAY="$1" XAUTHORITY=/dev/null timeout 5 xdpyinfo >/dev/null 2>&1
}

# A display number whose socket is not there.
n=987
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done

# Where no display answers, the run says so and goes headless (the virtual
# server stood in for here, started below).
for case in "no display|" "display :$n does not answer|DISPLAY=:$n" \
            "no X display, and Wayland display wayland-$n cannot be used|WAYLAND_DISPLAY=wayland-$n"; do
  said="${case%%|*}: starting fake under a virtual X server"
  read -ra env <<<"${case#*|}"
  start "${env[@]}" -- 'run_headless() { echo "headless: $*"; }'
  wait "$run"
  [ "$(cat "$work/out")" = "$said (Ctrl-C ends it)"$'\n'"headless: $fake" ] ||
    fail "${env[*]:-none}: not headless, or did not say '$said': $(cat "$work/out")"
done

# A display named but not there: the program runs on a virtual server, which
# ends with it.
rm -f "$work/seen"
start DISPLAY=:$n
await "the headless run ending" ended "$run"
wait "$run"
rc=$?
[ "$rc" -eq 0 ] || fail "headless: exit $rc: $(cat "$work/out")"
display="" state="" server=""
read -r display state _ server 2>/dev/null <"$work/seen"
[ "$state" = answers ] && [ "$display" != ":$n" ] ||
  fail "headless: the program saw display '$display' ${state:-not run}"
[[ "$server" =~ ^[0-9]+$ ]] || fail "headless: no server holds display '$display'"
if [[ "$server" =~ ^[0-9]+$ ]] && ! ended "$server"; then fail "headless: the server of $display still runs"; fi

# A display that answers (the virtual server of a headless run) is used as
# it is, with nothing said.
rm -f "$work/seen"
SEEN="$work/seen" bash -c 'source "$1" && run_headless bash -c "source \"\$1\" && start_program fake \"\$2\"" run "$1" "$2"' \
  run "$suite_script" "$fake" >"$work/out" 2>&1
display="" state=""
read -r display state _ 2>/dev/null <"$work/seen"
[ "$state" = answers ] || fail "an answering display: the program saw '$display' ${state:-not run}"
[ ! -s "$work/out" ] || fail "an answering display: said $(cat "$work/out")"

# Ending a headless run: the program and its server end with it. Job control
# gives the run SIGINT's usual handling, as in a terminal.
set -m
for signal in TERM INT; do
  rm -f "$work/seen"
  start STAY=1
  await "$signal: the program starting" test -s "$work/seen" || { kill "$run" 2>/dev/null; continue; }
  read -r display state program server <"$work/seen"
  children=$(pgrep -P "$run" | tr '\n' ' ')
  kill -"$signal" "$run"
  await "$signal: the run ending" ended "$run"
  wait "$run"
  for pid in $program $server $children; do
    ended "$pid" || { fail "$signal: process $pid ($(ps -o comm= -p "$pid")) left running"; kill "$pid"; }
  done
done
exit "$failed"
