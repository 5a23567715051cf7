#!/usr/bin/env bash
# The character select screen through the window: after the login the probe creates a character,
# sees it listed, enters the world with it and goes back to the list, against the scripted game
# server, whose script answers each step only as expected. Screenshots of the create window, of
# the select screen with three characters and of the world placeholder stay in OUT_DIR.
#   select_e2e.sh OVRID_GUI TESTSERVER PROBE OUT_DIR WINDOW_TITLE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../app/smoke/e2e_session.sh"
e2e_under_xvfb "$0" "$@"

gui=$1 server=$2 probe=$3 out=$4 title=$5
rm -f "$out"/*.png
e2e_start "$gui" "$server" "$here/select.script" "$out"
probe_status=0
"$probe" "$title" e2eplayer pw1234 rowan3 "$out" 25 || probe_status=$?
e2e_wait_gui_exit
cat "$home/server.log"
[ "$probe_status" = 0 ] || exit 1

# The script answered each step only as expected: the enter only for the created name, the
# return with the list of three.
grep -q 'script failed' "$home/server.log" && { echo "the server's script failed" >&2; exit 1; }
grep -q 'sent character list \[Hero, Mage, rowan3\]' "$home/server.log" ||
  { echo "the server did not come to the list of three" >&2; exit 1; }
echo "created rowan3, entered the world with it and came back to the select screen"
