#!/usr/bin/env bash
# Logs in through the window: the scripted game server plays on 127.0.0.1, the program starts with
# --server pointing at it, the probe types an account and password and presses Enter, and the
# server's log must show the login with that account and the character list sent. Screenshots of
# the login form and of the reached character list stay in OUT_DIR.
#   login_e2e.sh OVRID_GUI TESTSERVER PROBE OUT_DIR WINDOW_TITLE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../kit/x11/e2e_session.sh"
e2e_under_xvfb "$0" "$@"

gui=$1 server=$2 probe=$3 out=$4 title=$5
e2e_start "$gui" "$server" "$here/login.script" "$out"
"$probe" "$title" e2eplayer pw1234 "$out/login-form.png" "$out/character-list.png"
e2e_wait_gui_exit

cat "$home/server.log"
# The script answers only a login body with the typed account and password.
grep -q 'sent character list' "$home/server.log" || { echo "the server saw no login with the typed account" >&2; exit 1; }
[ -f "$saved_login" ] || { echo "the login was not saved at the character list" >&2; exit 1; }
echo "logged in as e2eplayer and reached the character list"
