#!/usr/bin/env bash
# The character select screen through the window, against the test server's built-in character
# room: after the login the probe creates a character, enters the world with it, goes back to a
# free select screen, enters with the first character and closes the window in the world. The
# server's log must show each step, the logout last, and the program must end cleanly.
# Screenshots of the create window, the select screen with three characters, the world
# world and the select screen after the return stay in OUT_DIR.
#   select_e2e.sh OVRID_GUI TESTSERVER PROBE OUT_DIR WINDOW_TITLE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../kit/x11/e2e_session.sh"
e2e_under_xvfb "$0" "$@"

gui=$1 server=$2 probe=$3 out=$4 title=$5
rm -f "$out"/*.png
e2e_start "$gui" "$server" "" "$out"
probe_status=0
"$probe" "$title" e2eplayer pw1234 rowan3 "$out" || probe_status=$?
# The probe closed the window in the world: the program logs out, then ends.
e2e_wait_gui_exit
cat "$home/server.log"
[ "$probe_status" = 0 ] || exit 1

log="$home/server.log"
grep -q 'script failed' "$log" && { echo "the server's script failed" >&2; exit 1; }
expect_in_order 'sent character list [Hero, Mage]' 'create character rowan3' 'sent character created rowan3' \
  'enter world rowan3' 'leave to character list' 'sent character list return' \
  'sent character list [Hero, Mage, rowan3]' 'enter world Hero' 'logout'
echo "created rowan3, entered, came back, entered as Hero and logged out on close"
