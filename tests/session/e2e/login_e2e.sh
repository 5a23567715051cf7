#!/usr/bin/env bash
# Logs in through the window: the scripted game server plays on 127.0.0.1, the program starts with
# --server pointing at it, the probe types an account and password and presses Enter, and the
# server's log must show the login with that account and the character list sent. Screenshots of
# the login form and of the reached character list stay in OUT_DIR.
#   login_e2e.sh OVRID_GUI TESTSERVER PROBE OUT_DIR WINDOW_TITLE
set -euo pipefail
if [ "${KESTRO_E2E_INSIDE:-}" != 1 ]; then
  export KESTRO_E2E_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

gui=$1 server=$2 probe=$3 out=$4 title=$5
here=$(cd "$(dirname "$0")" && pwd)
# The program saves the login beside itself; start from an empty form and leave nothing behind.
saved_login="$(dirname "$gui")/kestro-auth.txt"
rm -f "$saved_login"
mkdir -p "$out"
home=$(mktemp -d)
server_pid=
gui_pid=
cleanup() {
  [ -n "$gui_pid" ] && kill "$gui_pid" 2>/dev/null || true
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  rm -rf "$home"
  rm -f "$saved_login"
}
trap cleanup EXIT
cd "$home"

"$server" --port 0 --script "$here/login.script" > "$home/server.log" 2>&1 &
server_pid=$!
port=
for _ in $(seq 100); do
  port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$home/server.log" | head -n 1)
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "the test server did not start" >&2; cat "$home/server.log" >&2; exit 1; }

HOME="$home" XDG_CONFIG_HOME="$home" "$gui" --server "127.0.0.1:$port" &
gui_pid=$!
"$probe" "$title" e2eplayer pw1234 "$out/login-form.png" "$out/character-list.png" 30
for _ in $(seq 100); do
  kill -0 "$gui_pid" 2>/dev/null || break
  sleep 0.1
done
wait "$gui_pid" || { echo "ovrid-gui did not exit cleanly" >&2; exit 1; }
gui_pid=

cat "$home/server.log"
# The script answers only a login body with the typed account and password.
grep -q 'sent character list' "$home/server.log" || { echo "the server saw no login with the typed account" >&2; exit 1; }
[ -f "$saved_login" ] || { echo "the login was not saved at the character list" >&2; exit 1; }
echo "logged in as e2eplayer and reached the character list"
