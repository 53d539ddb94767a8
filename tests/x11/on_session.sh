#!/usr/bin/env bash
# Runs a window test on the display of x11_session.sh, through the X11 platform at 1x.
#   on_session.sh SESSION TEST [ARGS...]
# Exits 77 (skipped) where the session did not start.
set -euo pipefail

session=${1:?session state folder}
shift
if [[ -f "$session/skip" ]]; then
  echo "SKIP: $(<"$session/skip")"
  exit 77
fi
DISPLAY=$(<"$session/display")
export DISPLAY QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
exec "$@"
