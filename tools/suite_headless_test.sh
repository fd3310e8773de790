#!/usr/bin/env bash
# suite_headless_test.sh SUITE COMPOSITOR: how `./suite run` starts a
# program, with a stand-in program in place of a built one, and COMPOSITOR
# (tools/fake_compositor) in place of a Wayland compositor. Where no display
# it can use answers (none named, an X display named but not there, a
# Wayland display only, and one that does not answer or that Qt has no plugin
# for) it starts the program on a virtual X server, says so, and the server
# ends with the program; a display that answers is used as it is; a SIGTERM,
# SIGINT (Ctrl-C) or SIGHUP at any moment of a headless start ends the run at
# once with 128 + the signal, saying nothing more, and leaves no process
# behind.
suite_script="$1" compositor="$2"
work=$(mktemp -d)
compositors=()
trap 'kill "${compositors[@]}" 2>/dev/null; rm -rf "$work"' EXIT
failed=0
fail() {
  echo "$*"
  failed=1
}

# The stand-in writes what it saw (its display or -, whether that answers,
# its process id, that of the server its parent started, its Qt platform or
# -, its screen's size). With STAY set it then waits to be ended, and, ended
# by SIGTERM, writes whether its display still answered then ($SEEN.end): a
# program must never see its server go before it; with SIGNAL_AT=program
# it first sends SIGNAL to its parent, the run. The server is checked by its
# process, not by its display answering: once it has ended, another server
# (a screenshot run beside the tests) may take the same display.
fake="$work/fake"
cat >"$fake" <<'EOF'
#!/usr/bin/env bash
server=$(pgrep -P "$PPID" -x Xvfb)
size=$(xdpyinfo 2>/dev/null | awk '/dimensions:/ { print $2 }')
state=$(xdpyinfo >/dev/null 2>&1 && echo answers || echo silent)
seen="${DISPLAY:--} $state $$ ${server:-none} ${QT_QPA_PLATFORM:--} ${size:--}"
echo "$seen" >"$SEEN.tmp" && mv "$SEEN.tmp" "$SEEN"
[ -n "${STAY:-}" ] || exit 0
trap 'xdpyinfo >/dev/null 2>&1 && end=answered || end=gone
      echo "$end" >"$SEEN.end"; kill $! 2>/dev/null; exit 143' TERM
[ "${SIGNAL_AT:-}" != program ] || kill -s "$SIGNAL" "$PPID"
sleep 300 &
wait
EOF
chmod +x "$fake"

# A stand-in server, first on the PATH of a run given PATH=$slow: it writes
# its process id to $work/server and, with SIGNAL_AT=server, sends SIGNAL to
# its parent, the run, as it starts; it never answers (no display number on
# its -displayfd) and waits to be ended.
slow="$work/slow:$PATH"
mkdir "$work/slow"
cat >"$work/slow/Xvfb" <<EOF
#!/usr/bin/env bash
echo \$\$ >"$work/server.tmp" && mv "$work/server.tmp" "$work/server"
[ "\${SIGNAL_AT:-}" != server ] || kill -s "\$SIGNAL" "\$PPID"
exec sleep 300
EOF
chmod +x "$work/slow/Xvfb"

# Qt's Wayland plugin, there on PATH=$plugin, not there on PATH=$noplugin,
# whatever this machine has: qtpaths6 names a plugin folder of the test's.
plugin="$work/plugin:$PATH" noplugin="$work/noplugin:$PATH"
for kind in plugin noplugin; do
  mkdir -p "$work/$kind" "$work/qt-$kind/platforms"
  printf '#!/bin/sh\necho %s\n' "$work/qt-$kind" >"$work/$kind/qtpaths6"
  chmod +x "$work/$kind/qtpaths6"
done
: >"$work/qt-plugin/platforms/libqwayland-generic.so"

# start ENV... [-- STUB]: runs start_program on the stand-in under the
# environment given (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM, which the
# test run sets, unset unless given; its temporary files in $work/tmp), in
# the background; STUB, a definition run after the script is sourced, stands
# in for one of its functions.
mkdir "$work/tmp"
start() {
  local env=() stub=""
  while (($#)) && [ "$1" != -- ]; do env+=("$1"); shift; done
  (($#)) && stub="$2"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" TMPDIR="$work/tmp" SEEN="$work/seen" "${env[@]}" \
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

# left WHAT PID...: fails for each process still running (and ends it),
# and for anything left in the runs' temporary folder (and removes it).
left() {
  local what="$1" pid
  shift
  for pid in "$@"; do
    [[ "$pid" =~ ^[0-9]+$ ]] || continue
    ended "$pid" || { fail "$what: process $pid ($(ps -o comm= -p "$pid")) left running"; kill "$pid"; }
  done
  if [ -n "$(ls -A "$work/tmp")" ]; then
    fail "$what: left $(ls -A "$work/tmp") in its temporary folder"
    rm -rf "${work:?}"/tmp/*
  fi
}

# A display number whose socket is not there.
n=987
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done

# Wayland sockets: one with a compositor that answers, one that listens and
# never answers, one nobody listens on.
for kind in answers silent gone; do
  "$compositor" "$work/wayland-$kind" "$kind" &
  compositors+=($!)
  disown
  await "the $kind Wayland socket" test -S "$work/wayland-$kind"
done

# Where no display answers, the run says so and goes headless (the virtual
# server stood in for here, started below); a display that answers is used
# as it is, with nothing said ("-"), a Wayland one through Qt's plugin.
no_wayland="no X display, and Wayland display"
for case in "no display|" "display :$n does not answer|DISPLAY=:$n" \
            "$no_wayland wayland-$n cannot be used|WAYLAND_DISPLAY=wayland-$n PATH=$plugin" \
            "$no_wayland wayland-gone cannot be used|WAYLAND_DISPLAY=wayland-gone PATH=$plugin" \
            "$no_wayland wayland-silent cannot be used|WAYLAND_DISPLAY=wayland-silent PATH=$plugin" \
            "$no_wayland wayland-answers cannot be used|WAYLAND_DISPLAY=wayland-answers PATH=$noplugin" \
            "-|WAYLAND_DISPLAY=wayland-answers PATH=$plugin" \
            "-|WAYLAND_DISPLAY=$work/wayland-answers PATH=$plugin"; do
  why="${case%%|*}"
  read -ra env <<<"${case#*|}"
  rm -f "$work/seen"
  start "${env[@]}" -- 'run_headless() { echo "headless: $*"; }'
  wait "$run"
  what="${case#*|}"
  what="${what//:$PATH/}"
  what="${what//$work\//}"
  what="${what:-none}"
  if [ "$why" = - ]; then
    display="" platform=""
    read -r display _ _ _ platform _ 2>/dev/null <"$work/seen"
    [ ! -s "$work/out" ] && [ "$display" = - ] && [ "$platform" = wayland ] ||
      fail "$what: not started on the Wayland display as it is (saw '$display' '$platform'): $(cat "$work/out")"
  else
    said="$why: starting fake under a virtual X server"
    [ "$(cat "$work/out")" = "$said (Ctrl-C ends it)"$'\n'"headless: $fake" ] ||
      fail "$what: not headless, or did not say '$said': $(cat "$work/out")"
  fi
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
read -r display state _ server _ 2>/dev/null <"$work/seen"
[ "$state" = answers ] && [ "$display" != ":$n" ] ||
  fail "headless: the program saw display '$display' ${state:-not run}"
[[ "$server" =~ ^[0-9]+$ ]] || fail "headless: no server holds display '$display'"
left "headless: the server of $display" "$server"

# A display that answers (the virtual server of a headless run, its screen
# of the size asked) is used as it is, with nothing said.
rm -f "$work/seen"
SEEN="$work/seen" bash -c 'source "$1" && run_headless --screen 640x480 bash -c "source \"\$1\" && start_program fake \"\$2\"" run "$1" "$2"' \
  run "$suite_script" "$fake" >"$work/out" 2>&1
display="" state="" size=""
read -r display state _ _ _ size 2>/dev/null <"$work/seen"
[ "$state" = answers ] || fail "an answering display: the program saw '$display' ${state:-not run}"
[ "$size" = 640x480 ] || fail "an answering display: a screen of '$size', not the 640x480 asked"
[ ! -s "$work/out" ] || fail "an answering display: said $(cat "$work/out")"

# A signal at each moment of a headless start ends the run at once, exit 128
# + the signal, with nothing said after the start, the program (never
# started, where it came first) and the server ended, the program first,
# while its server still answers. The moments: as the server starts, while
# the run waits for its display, as the program starts (each sent by the
# stand-in there), and later, the program running, sent here to the run,
# and to its whole process group, as a terminal sends Ctrl-C (which an X
# server in that group would take as its own end). Job control gives the
# run a process group of its own and SIGINT's usual handling, as in a
# terminal.
said="no display: starting fake under a virtual X server (Ctrl-C ends it)"
set -m
for moment in server display program later terminal; do
  # Every signal at the moments the stand-in server makes (nothing started,
  # quickly); two at each of the others.
  case "$moment" in
    server | display) signals=(TERM INT HUP) ;;
    program) signals=(INT HUP) ;;
    *) signals=(TERM INT) ;;
  esac
  for signal in "${signals[@]}"; do
    what="$signal $moment"
    rm -f "$work/seen" "$work/seen.end" "$work/server"
    children=""
    case "$moment" in
      server) start PATH="$slow" SIGNAL_AT=server SIGNAL="$signal" ;;
      display) start PATH="$slow" ;;
      program) start SIGNAL_AT=program SIGNAL="$signal" STAY=1 ;;
      *) start STAY=1 ;;
    esac
    case "$moment" in
      display) await "$what: the server starting" test -s "$work/server" ;;
      later | terminal) await "$what: the program starting" test -s "$work/seen" ;;
    esac
    case "$moment" in
      display | later) children=$(pgrep -P "$run" | tr '\n' ' ') && kill -s "$signal" "$run" ;;
      terminal) children=$(pgrep -P "$run" | tr '\n' ' ') && kill -s "$signal" -- -"$run" ;;
    esac
    await "$what: the run ending" ended "$run" || kill -KILL "$run"
    wait "$run"
    rc=$?
    [ "$rc" -eq $((128 + $(kill -l "$signal"))) ] || fail "$what: exit $rc"
    [ "$(cat "$work/out")" = "$said" ] || fail "$what: said $(cat "$work/out")"
    program="" server=""
    case "$moment" in
      server | display)
        [ ! -e "$work/seen" ] || fail "$what: the program was started"
        server=$(cat "$work/server" 2>/dev/null)
        ;;
      *)
        read -r _ _ program server _ 2>/dev/null <"$work/seen"
        end=$(cat "$work/seen.end" 2>/dev/null)
        [ "$end" = answered ] || fail "$what: the program, ended, saw its server ${end:-not: it was not ended by SIGTERM}"
        ;;
    esac
    left "$what" $program $server $children
  done
done
exit "$failed"
