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
# behind; a server that never gives its display is given up. And ./suite's
# commands with stand-ins for what they run before a program starts (the
# package query and installation, the build, the tests): their steps in
# order, a step's failure theirs, and a signal at any of those moments
# ending the run, and every process of the step, at once.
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
# its -displayfd) and waits to be ended. With SERVER=deaf it ignores SIGTERM;
# with SERVER=parent it first starts a child that does, which writes its
# process id to $work/child.
slow="$work/slow:$PATH"
mkdir "$work/slow"
cat >"$work/slow/Xvfb" <<EOF
#!/usr/bin/env bash
case "\${SERVER:-}" in
  deaf) trap '' TERM ;;
  parent) (trap '' TERM
           echo \$BASHPID >"$work/child.tmp" && mv "$work/child.tmp" "$work/child"
           exec sleep 300) & ;;
esac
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

# await [-t SECONDS] WHAT COMMAND...: waits up to 60 s (or SECONDS) for
# COMMAND to hold (a loaded machine starts a server slowly).
await() {
  local limit=60 what i
  if [ "$1" = -t ]; then
    limit="$2"
    shift 2
  fi
  what="$1"
  shift
  for ((i = 0; i < limit * 10; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  fail "$what: not within $limit s"
  return 1
}

# left WHAT PID...: fails for each process still running (and ends it),
# and for anything left in the runs' temporary folder (and removes it).
left() {
  local what="$1" pid
  shift
  for pid in "$@"; do
    [[ "$pid" =~ ^[0-9]+$ ]] || continue
    ended "$pid" || { fail "$what: process $pid ($(ps -o comm= -p "$pid")) left running"; kill -KILL "$pid"; }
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

said="no display: starting fake under a virtual X server (Ctrl-C ends it)"

# A server that starts but never gives its display: the run waits as long as
# SUITE_DISPLAY_WAIT says, then says so, ends the server and fails, the
# program never started.
rm -f "$work/seen" "$work/server"
began=${EPOCHREALTIME//[!0-9]/}
start PATH="$slow" SUITE_DISPLAY_WAIT=3
await "a silent server: the run giving up" ended "$run" || kill -KILL "$run"
wait "$run"
rc=$?
[ "$rc" -eq 1 ] || fail "a silent server: exit $rc"
waited=$(((${EPOCHREALTIME//[!0-9]/} - began) / 1000))
((waited >= 3000)) || fail "a silent server: given up after $waited ms, not 3 s"
[ "$(cat "$work/out")" = "$said"$'\n'"the virtual X server did not start" ] ||
  fail "a silent server: said $(cat "$work/out")"
[ ! -e "$work/seen" ] || fail "a silent server: the program was started"
[ -s "$work/server" ] || fail "a silent server: not started"
left "a silent server" "$(cat "$work/server" 2>/dev/null)"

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

# A server that ignores SIGTERM, and one whose child does (the server's own,
# which outlives a server ended alone): the run ends them within seconds,
# where it gives the server up after SUITE_DISPLAY_WAIT as on a signal while
# it waits for the display, SIGTERM first and a SIGKILL only 5 s later. A
# second signal meanwhile (a second Ctrl-C) changes nothing: the run ends as
# the first says.
for case in "deaf|" "deaf|TERM INT" "parent|" "parent|HUP"; do
  IFS="|" read -r kind signals <<<"$case"
  read -ra signals <<<"$signals"
  what="a server that ignores SIGTERM"
  [ "$kind" = deaf ] || what="a server whose child ignores SIGTERM"
  if ((${#signals[@]})); then
    what+=", ${signals[*]} while the run waits for its display"
    wait_s=60 rc_want=$((128 + $(kill -l "${signals[0]}"))) said_want="$said"
  else
    what+=", given up"
    wait_s=1 rc_want=1 said_want="$said"$'\n'"the virtual X server did not start"
  fi
  rm -f "$work/seen" "$work/server" "$work/child"
  began=${EPOCHREALTIME//[!0-9]/}
  start PATH="$slow" SERVER="$kind" SUITE_DISPLAY_WAIT="$wait_s"
  await "$what: the server starting" test -s "$work/server"
  [ "$kind" != parent ] || await "$what: its child starting" test -s "$work/child"
  if ((${#signals[@]})); then
    began=${EPOCHREALTIME//[!0-9]/}
    kill -s "${signals[0]}" "$run"
    if ((${#signals[@]} > 1)); then
      sleep 1
      kill -s "${signals[1]}" "$run"
    fi
  else
    began=$((began + wait_s * 1000000))
  fi
  await -t 30 "$what: the run ending" ended "$run" || kill -KILL "$run"
  wait "$run"
  rc=$?
  took=$(((${EPOCHREALTIME//[!0-9]/} - began) / 1000))
  [ "$rc" -eq "$rc_want" ] || fail "$what: exit $rc"
  ((took >= 5000 && took < 20000)) || fail "$what: ended $took ms after it, not 5 to 20 s"
  [ "$(cat "$work/out")" = "$said_want" ] || fail "$what: said $(cat "$work/out")"
  [ ! -e "$work/seen" ] || fail "$what: the program was started"
  left "$what" "$(cat "$work/server" 2>/dev/null)" "$(cat "$work/child" 2>/dev/null)"
done

# ./suite itself, a copy in a folder of its own (its build folders there),
# with stand-ins first on its PATH for what it runs before a program starts:
# dpkg-query, apt-get, cmake (configuring, or building: its build then has a
# stand-in benchmark) and ctest. Each writes what it stands in for and its
# build folder ($RAN, a line each; one run again at once, as a query a
# package would be, counts once), says so on standard output and error
# (the query's own output stays the script's) and exits with STATUS where it
# is FAIL_AT. Installing, it fails unless DEBIAN_FRONTEND is noninteractive
# (where a package's questions would be asked). Where it is SIGNAL_AT, it first starts processes that print
# without end, as a build's do: a child that, given a SIGTERM, takes a
# moment to end and says so on standard error, as ninja does, and a
# grandchild (through another child) that, building, runs in a process
# group of its own, as a compiler under ninja does, which nothing of the
# build ends. It writes its own and their process ids ($PIDS), then sends
# SIGNAL to the run, or to its whole process group with SIGNAL_TO=group, as
# a terminal's Ctrl-C does.
tree="$work/tree"
mkdir -p "$tree" "$work/tools"
cp "$suite_script" "$tree/suite"
cat >"$work/tools/cmake" <<'EOF'
#!/usr/bin/env bash
args=("$@") dir=""
case "${0##*/}" in
  dpkg-query) moment=check ;;
  apt-get) moment=install dir="$1" ;;
  ctest) moment=tests ;;
  cmake) moment=configure ;;
  *) moment=bench ;;
esac
for ((i = 0; i < $#; i++)); do
  case "${args[i]}" in
    --build) moment=build dir="${args[i + 1]}" ;;
    -B | --test-dir) dir="${args[i + 1]}" ;;
  esac
done
[ "$moment" != tests ] || dir="${dir:-$PWD}"
what="$moment${dir:+ ${dir##*/}}"
echo "$what" >>"$RAN"
case "$moment" in
  check)
    # A line a package in the format asked, each installed but those MISSING
    # names (unknown here, as dpkg-query has them: no line, and a failure).
    format="" rc=0
    for arg; do
      case "$arg" in
        -f=*) format="${arg#-f=}" ;;
        -*) ;;
        *)
          if [[ " ${MISSING:-} " == *" $arg "* ]]; then
            echo "dpkg-query: no packages found matching $arg" >&2
            rc=1
          else
            line="${format//'${Status}'/install ok installed}"
            printf '%b' "${line//'${Package}'/$arg}"
          fi
          ;;
      esac
    done
    ;;
  configure)
    mkdir -p "$dir"
    printf 'fake\t%s\n' "$PROGRAM" >"$dir/suite_programs.txt"
    ;;
  build)
    mkdir -p "$dir/benchmarks"
    ln -sf "$0" "$dir/benchmarks/stand_bench"
    ;;
  install)
    if [ "$dir" = install ] && [ "${DEBIAN_FRONTEND:-}" != noninteractive ]; then
      echo "$what: DEBIAN_FRONTEND '${DEBIAN_FRONTEND:-}', not noninteractive" >&2
      exit 1
    fi
    ;;
esac
echo "$what: out"
echo "$what: err" >&2
if [[ "$what" == "${SIGNAL_AT:-}" ]]; then
  (echo "$BASHPID" >>"$PIDS"
   # (Its pause's end, a SIGTERM's, goes unsaid; its own word does not.)
   exec 3>&2
   trap 'trap "" TERM; sleep 0.3; echo "$what: stopped" >&3; exit 1' TERM
   while :; do echo "$what: working"; { sleep 0.02; } 2>/dev/null; done) &
  (echo "$BASHPID" >>"$PIDS"
   [ "$moment" != build ] || set -m
   (echo "$BASHPID" >>"$PIDS"; while :; do echo "$what: working" >&2; sleep 0.02; done) &
   wait) &
  echo "$$" >>"$PIDS"
  until [ "$(wc -l <"$PIDS")" -ge 4 ]; do sleep 0.01; done
  target="$PPID"
  [ "${SIGNAL_TO:-}" != group ] || target="-$(ps -o pgid= -p "$PPID" | tr -d ' ')"
  kill -s "$SIGNAL" -- "$target"
  wait
fi
[[ "$what" != "${FAIL_AT:-}" ]] || exit "$STATUS"
exit "${rc:-0}"
EOF
chmod +x "$work/tools/cmake"
for tool in ctest dpkg-query apt-get; do ln -s cmake "$work/tools/$tool"; done

# A user's run (this user's, or, where the test runs as root, user 65534's,
# the folders it writes its own) has a stand-in sudo on PATH=$sudo, and no
# sudo on PATH=$nosudo (every program of this PATH but sudo). The stand-in
# writes "sudo" ($RAN) and runs its command with the environment sudo gives
# it: no DEBIAN_FRONTEND but one its command line sets.
mkdir "$work/sudo" "$work/nosudo"
cat >"$work/sudo/sudo" <<'EOF'
#!/usr/bin/env bash
echo sudo >>"$RAN"
exec env -u DEBIAN_FRONTEND "$@"
EOF
chmod a+rx "$work/sudo/sudo" "$work/tools/cmake" "$work/sudo" "$work/nosudo" "$work/tools"
sudo="$work/tools:$work/sudo:$PATH" nosudo="$work/tools:$work/nosudo"
IFS=: read -ra dirs <<<"$PATH"
for dir in "${dirs[@]}"; do
  # (The first of a name on PATH is kept: ln leaves a link there as it is.)
  [ ! -d "$dir" ] || ln -s -t "$work/nosudo" "$dir"/* 2>/dev/null
done
rm -f "$work/nosudo/sudo"
as_user=()
: >"$work/ran"
: >"$work/pids"
if [ "$EUID" -eq 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chmod 711 "$work"
  chown -R 65534:65534 "$tree" "$work/tmp" "$work/ran" "$work/pids"
fi

# suite [--user] ENV... -- ARGS...: runs the copy of ./suite with ARGS in the
# background, from its folder, under the environment given (no display, no
# DEBIAN_FRONTEND), the stand-ins first on its PATH, as run; --user: as a
# user.
suite() {
  local env=() user=()
  if [ "$1" = --user ]; then
    user=("${as_user[@]}")
    shift
  fi
  while [ "$1" != -- ]; do env+=("$1"); shift; done
  shift
  rm -rf "${tree:?}"/build* "$work/seen" "$work/seen.end"
  : >"$work/ran"
  : >"$work/pids"
  (cd "$tree" &&
    exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u DEBIAN_FRONTEND TMPDIR="$work/tmp" \
      PATH="$work/tools:$PATH" RAN="$work/ran" PIDS="$work/pids" PROGRAM="$fake" SEEN="$work/seen" \
      "${env[@]}" "${user[@]}" bash "$tree/suite" "$@") >"$work/out" 2>&1 &
  run=$!
}

# Each command, left alone, runs its steps in order, shows what they print
# (but the configuring's and the query's standard output) and starts the
# program; a step that fails, fails it with its own exit status, nothing
# started after it. Where a package is missing, it says so and installs it,
# as root (where the test runs as root), or as a user through sudo; a user
# with no sudo is told how to install them as root, and the run fails. The
# last field: a user with sudo, or with none.
cases=("0|test|||check/configure build/build build/tests build"
       "0|run fake|||check/configure build/build build"
       "0|bench|||check/configure build/build build/bench"
       "0|ci|||check/configure build-ci/build build-ci/tests build-ci/configure build-asan/build build-asan/tests build-asan"
       "1|test|configure build||check/configure build"
       "2|test|build build||check/configure build/build build"
       "8|test|tests build||check/configure build/build build/tests build")
[ "$EUID" -ne 0 ] ||
  cases+=("0|test||xauth|check/install update/install install/configure build/build build/tests build"
          "100|test|install install|xauth|check/install update/install install")
cases+=("0|test||xauth|check/sudo/install update/sudo/install install/configure build/build build/tests build|sudo"
        "1|test||xauth procps|check|nosudo")
for case in "${cases[@]}"; do
  IFS="|" read -r status args failing missing ran who <<<"$case"
  what="./suite $args${failing:+, failing at $failing}${missing:+, $missing missing}${who:+, a user, PATH=\$$who}"
  read -ra args <<<"$args"
  env=(FAIL_AT="$failing" STATUS="$status" MISSING="$missing")
  [ -z "$who" ] || env=(--user "${env[@]}" PATH="${!who}")
  suite "${env[@]}" -- "${args[@]}"
  await "$what: the run ending" ended "$run" || kill -KILL "$run"
  wait "$run"
  rc=$?
  [ "$rc" -eq "$status" ] || fail "$what: exit $rc"
  got=$(uniq "$work/ran" | paste -sd/)
  [ "$got" = "$ran" ] || fail "$what: ran $got"
  said=""
  [ -z "$missing" ] || said+="installing: $missing"$'\n'
  if [ "$who" = nosudo ]; then
    said="not installed: $missing*as root*"$'\n'"  apt-get update && apt-get install -y --no-install-recommends $missing"
    [[ "$(cat "$work/out")" == $said ]] || fail "$what: said $(cat "$work/out")"
    left "$what"
    continue
  fi
  IFS=/ read -ra steps <<<"$ran"
  for step in "${steps[@]}"; do
    case "$step" in
      check | sudo) ;;
      configure*) said+="$step: err"$'\n' ;;
      *) said+="$step: out"$'\n'"$step: err"$'\n' ;;
    esac
  done
  server=""
  [ "${args[0]}" != run ] || said+="no display: starting fake under a virtual X server (Ctrl-C ends it)"$'\n'
  [ "$(cat "$work/out")" = "${said%$'\n'}" ] || fail "$what: said $(cat "$work/out")"
  if [ "${args[0]}" = run ]; then
    state=""
    read -r _ state _ 2>/dev/null <"$work/seen"
    [ "$state" = answers ] || fail "$what: the program saw its display ${state:-not: it was not started}"
    read -r _ _ _ server _ 2>/dev/null <"$work/seen"
  fi
  left "$what" $server
done

# A SIGTERM, SIGINT or SIGHUP to ./suite while it checks the packages,
# installs them (as root), configures, builds, runs the tests, or one of the
# benchmarks (the whole process group for a terminal's Ctrl-C) ends it, exit
# 128 + the signal: the step, its children and theirs, ended before the run
# ends, print nothing after it, and the run says nothing but what they said
# and starts nothing after the step. Every signal while it builds; two at
# each other moment. (Job control, set above, gives each run a process
# group of its own.)
moments=("test|build build|TERM INT HUP" "test|check|TERM INT" "test|configure build|HUP TERM"
         "test|tests build|INT HUP" "run fake|build build|TERM INT" "ci|tests build-asan|HUP INT"
         "bench|bench|TERM HUP" "test|build build|INT|group")
[ "$EUID" -ne 0 ] || moments+=("test|install update|INT TERM")
for moment in "${moments[@]}"; do
  IFS="|" read -r args at signals to <<<"$moment"
  read -ra args <<<"$args"
  read -ra signals <<<"$signals"
  for signal in "${signals[@]}"; do
    what="$signal to ./suite ${args[*]} at $at"
    [ -z "$to" ] || what="$signal to the process group of ./suite ${args[*]} at $at"
    missing=""
    [[ "$at" != install* ]] || missing=xauth
    suite SIGNAL_AT="$at" SIGNAL="$signal" SIGNAL_TO="$to" MISSING="$missing" -- "${args[@]}"
    await "$what: the run ending" ended "$run" || kill -KILL "$run"
    wait "$run"
    rc=$?
    size=$(stat -c %s "$work/out")
    [ "$rc" -eq $((128 + $(kill -l "$signal"))) ] || fail "$what: exit $rc"
    mapfile -t pids <"$work/pids"
    [ "${#pids[@]}" -eq 4 ] || fail "$what: the stand-in started ${#pids[@]} processes, not 4"
    left "$what" "${pids[@]}"
    # Its printers print each 20 ms, and the checks above take longer.
    sleep 0.05
    [ "$(stat -c %s "$work/out")" -eq "$size" ] || fail "$what: printing after the run ended"
    stray=$(grep -vxE "installing: $missing|[a-z]+( [a-z-]+)?: (out|err|working|stopped)" "$work/out")
    [ -z "$stray" ] || fail "$what: said $stray"
    # (The package query's output is the script's own, none of it shown.)
    [ "$at" = check ] || grep -qx "$at: stopped" "$work/out" || fail "$what: the run ended before its step"
    last=$(tail -n 1 "$work/ran")
    [ "$last" = "$at" ] || fail "$what: started $last after it"
    [ ! -e "$work/seen" ] || fail "$what: the program was started"
  done
done
exit "$failed"
