#!/usr/bin/env bash
# The prompt layer through the window, against the test server's scripted world in which a player
# asks for a trade on the entry: the probe accepts it with a click, Escape cancels the trade, and
# the exit menu opens, closes on Escape and returns to the list. The server's log must show the
# acceptance and the cancel. Screenshots stay in OUT_DIR.
#   prompts_e2e.sh OVRID_GUI TESTSERVER PROBE OUT_DIR WINDOW_TITLE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../kit/x11/e2e_session.sh"
e2e_under_xvfb "$0" "$@"

gui=$1 server=$2 probe=$3 out=$4 title=$5
rm -f "$out"/*.png
e2e_start "$gui" "$server" "" "$out" --trade-asker 银狐
probe_status=0
"$probe" "$title" e2eplayer pw1234 "$out" prompts "$home/server.log" || probe_status=$?
e2e_wait_gui_exit
log="$home/server.log"
cat "$log"
[ "$probe_status" = 0 ] || exit 1

grep -q 'script failed' "$log" && { echo "the server's script failed" >&2; exit 1; }
expect_in_order 'enter world Hero' 'sent trade asked by 银狐' 'got C1 37 01' 'sent trade opened with 银狐' 'got C3 3d' \
  'sent trade ended' 'leave to character list'
echo "the prompt layer's checks passed"
