#!/usr/bin/env bash
# Runs a command inside a virtual X server of its own, and stops the server after it. The server
# picks a free display itself and says which once it takes connections, so servers started side
# by side never race for one display (as xvfb-run -a's guess of a free number can).
#   xvfb.sh SCREEN COMMAND...    (SCREEN as Xvfb takes it, e.g. 1280x1024x24)
set -euo pipefail
screen=$1
shift
dir=$(mktemp -d)
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$dir"' EXIT
display=""
read -r display <"$dir/display" || true
if [ -z "$display" ]; then
  echo "xvfb.sh: the virtual X server did not start:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi
status=0
DISPLAY=":$display" XAUTHORITY= "$@" || status=$?
exit "$status"
