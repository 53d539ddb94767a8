#!/usr/bin/env bash
# The main window's place under a real X server and window manager: the program is started
# and closed as a user does it, and its frame is read off the server.
#   window_place_test.sh PROGRAM SESSION
# SESSION is the state folder of x11_session.sh; exits 77 (skipped) where it did not start.
set -euo pipefail

program=${1:?program}
session=${2:?session state folder}
if [[ -f "$session/skip" ]]; then
  echo "SKIP: $(<"$session/skip")"
  exit 77
fi
export DISPLAY
DISPLAY=$(<"$session/display")
# The settings store of these runs only.
scratch=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf -- "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch HOME=$scratch QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
ini=$scratch/Tavrino/Tavrino.ini
pid=""
window=""
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# A value of xwininfo's report on the main window.
info() { xwininfo -id "$window" | sed -n "s/^ *$1: *//p"; }

# Starts the program and waits for its main window to stand in its frame.
start() {
  "$program" >"$scratch/program.log" 2>&1 &
  pid=$!
  window=""
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name '^Tavrino$' 2>/dev/null | head -n 1) || true
    [[ -n "$window" && "$(info 'Relative upper-left Y')" -gt 0 ]] && return 0
    sleep 0.05
  done
  echo "the main window did not appear"
  cat "$scratch/program.log"
  exit 1
}

# The frame's top-left corner on the screen, "x,y".
frame() {
  echo "$(($(info 'Absolute upper-left X') - $(info 'Relative upper-left X'))),$(($(info \
    'Absolute upper-left Y') - $(info 'Relative upper-left Y')))"
}

# A close request through the window manager, as the close box sends it, then the end of
# the run.
close() {
  xdotool windowactivate --sync "$window" key alt+F4
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" || true; return 0; }
    sleep 0.05
  done
  echo "the program did not end on a close request"
  exit 1
}

stored() { echo "$(sed -n 's/^Left=//p' "$ini"),$(sed -n 's/^Top=//p' "$ini")"; }
store() {
  mkdir -p "$(dirname "$ini")"
  printf '[tavrino]\nLeft=%s\nTop=%s\n' "$1" "$2" >"$ini"
}

expect() {
  local what=$1 want=$2 got=$3
  [[ "$got" == "$want" ]] && echo "ok: $what: $got" || fail "$what: want $want, got $got"
}

echo "# A first start with nothing stored: the whole frame at the corner."
rm -f -- "$ini"
start
expect "frame" "0,0" "$(frame)"
[[ "$(info 'Absolute upper-left Y')" -gt 0 ]] || fail "the title bar is above the screen"
close
expect "stored Left,Top" "0,0" "$(stored)"

echo "# A stored place in twips: 3000 left and 1500 down are 200 and 100 pixels."
store 3000 1500
start
expect "frame" "200,100" "$(frame)"
echo "# Dragged by its title bar 37 right and 23 down, then closed."
x=$((200 + 60)) y=$((100 + $(info 'Relative upper-left Y') / 2))
xdotool windowactivate --sync "$window" mousemove --sync "$x" "$y" mousedown 1 sleep 0.1 \
  mousemove --sync $((x + 20)) $((y + 10)) sleep 0.1 mousemove --sync $((x + 37)) $((y + 23)) \
  sleep 0.1 mouseup 1
for _ in $(seq 100); do [[ "$(frame)" == "237,123" ]] && break; sleep 0.05; done
close
expect "stored Left,Top" "3555,1845" "$(stored)"
echo "# Three more starts in a row: each where the last was left, nothing drifts."
for run in 1 2 3; do
  start
  expect "frame of run $run" "237,123" "$(frame)"
  close
  expect "stored Left,Top after run $run" "3555,1845" "$(stored)"
done

echo "# Pushed past the top and left edges with some of the title bar on the screen: kept."
store -150 -150
start
expect "frame" "-10,-10" "$(frame)"
close
expect "stored Left,Top" "-150,-150" "$(stored)"

echo "# A place far beyond the screen: the corner."
store 300000 300000
start
expect "frame" "0,0" "$(frame)"
close

echo "# A title bar wholly above the screen: the corner."
store 0 -1500
start
expect "frame" "0,0" "$(frame)"
close

echo "# The about window at its designed place, 2400 and 1836 twips, wherever the main one is."
store 3000 1500
start
xdotool windowactivate --sync "$window" key alt+a
main=$window
window=$(xdotool search --sync --onlyvisible --name '^Tavrino中央東名編$' | head -n 1)
for _ in $(seq 100); do [[ "$(info 'Relative upper-left Y')" -gt 0 ]] && break; sleep 0.05; done
expect "about frame" "160,122" "$(frame)"
xdotool key Return
window=$main
close

[[ $failures -eq 0 ]] || { echo "$failures failures"; exit 1; }
echo "all places as expected"
