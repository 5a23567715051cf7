#!/usr/bin/env bash
# What a new player meets first, through the window:
#   - started without --server in a build that names no web host, "登录" says in red why the
#     login cannot start, and keeps saying it; the log says why too;
#   - started against a server that refuses connections, the status line says so (with its "…")
#     and the log names the cause of each failed attempt;
#   - a --server value that cannot be an address ends the program at once, before any window.
# Screenshots of both login screens stay in OUT_DIR.
#   front_e2e.sh OVRID_GUI TESTSERVER PROBE OUT_DIR WINDOW_TITLE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../kit/x11/e2e_session.sh"
e2e_under_xvfb "$0" "$@"

gui=$1 probe=$3 out=$4 title=$5
mkdir -p "$out"
rm -f "$out"/*.png
home=$(mktemp -d)
trap '[ -n "$gui_pid" ] && kill "$gui_pid" 2>/dev/null; rm -rf "$home"' EXIT
cd "$home"
# Neither a saved login nor a cached published address may answer for the build.
rm -f "$(dirname "$gui")/kestro-auth.txt" "$(dirname "$gui")/kestro-metainfo.txt"

run_front() {
  local mode=$1 shot=$2
  shift 2
  HOME="$home" XDG_CONFIG_HOME="$home" "$gui" "$@" > "$home/gui.log" 2>&1 &
  gui_pid=$!
  local status=0
  "$probe" "$title" e2eplayer pw1234 "$mode" "$out/$shot" || status=$?
  e2e_wait_gui_exit
  cat "$home/gui.log"
  [ "$status" = 0 ] || exit 1
}

run_front refused login-no-address.png
grep -q 'names no web host' "$home/gui.log" || { echo "the log does not say why no address came" >&2; exit 1; }

run_front status login-retrying.png --server 127.0.0.1:9
grep -q 'connect 127.0.0.1:9: Connection refused' "$home/gui.log" ||
  { echo "the log does not name the cause of the failed connection" >&2; exit 1; }

for bad in foo host:99999; do
  status=0
  timeout 10 "$gui" --server "$bad" > "$home/bad.log" 2>&1 || status=$?
  [ "$status" != 0 ] && [ "$status" != 124 ] || { echo "--server $bad was not refused at once" >&2; exit 1; }
  grep -q -- '--server' "$home/bad.log" || { echo "--server $bad: no word from the command line" >&2; exit 1; }
done
echo "the login says why it cannot start, the status line and the log say why it cannot connect"
