#!/usr/bin/env bash
# An X server of the window tests' own (Xvfb) with a reparenting window manager (openbox),
# on a display no one else uses.
#   x11_session.sh start STATE    start both; STATE/display then holds the display
#   x11_session.sh stop STATE     stop both and remove their files
# Where it cannot run (a tool missing), start writes the reason to STATE/skip and succeeds,
# so the tests report themselves skipped instead of failing.
set -euo pipefail

action=${1:?start or stop}
state=${2:?state folder}

stop_session() {
  local name pid
  # The server first: its window manager then ends at once with it.
  for name in xvfb openbox; do
    [[ -f "$state/$name.pid" ]] || continue
    pid=$(<"$state/$name.pid")
    if kill "$pid" 2>/dev/null; then
      for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -KILL "$pid" 2>/dev/null || true
    fi
    rm -f -- "$state/$name.pid"
  done
  rm -f -- "$state/display"
}

skip() {
  echo "$1" >"$state/skip"
  echo "X session not started: $1"
  exit 0
}

start_session() {
  mkdir -p "$state"
  stop_session
  rm -f -- "$state/skip"
  local tool
  for tool in Xvfb openbox xdotool xwininfo xprop; do
    command -v "$tool" >/dev/null || skip "$tool is missing (packages xvfb openbox xdotool x11-utils)"
  done

  # Xvfb picks a free display itself and writes its number to the descriptor.
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >"$state/xvfb.log" 2>&1 &
  echo $! >"$state/xvfb.pid"
  local number=""
  read -r -t 20 -u "$fd" number || true
  exec {fd}<&-
  [[ -n "$number" ]] || { stop_session; echo "Xvfb did not start" >&2; exit 1; }
  echo ":$number" >"$state/display"

  # openbox's own configuration, never the user's.
  HOME="$state" DISPLAY=":$number" openbox --config-file /etc/xdg/openbox/rc.xml \
    >"$state/openbox.log" 2>&1 &
  echo $! >"$state/openbox.pid"
  for _ in $(seq 100); do
    DISPLAY=":$number" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
      return 0
    sleep 0.1
  done
  stop_session
  echo "openbox did not start" >&2
  exit 1
}

case "$action" in
  start) start_session ;;
  stop) stop_session ;;
  *) echo "unknown action $action" >&2; exit 2 ;;
esac
