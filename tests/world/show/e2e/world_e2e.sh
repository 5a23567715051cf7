#!/usr/bin/env bash
# The world screen through the window, against the test server's scripted world: the probe logs
# in, enters, opens and closes the bag, the move list and the minimap ("screen"), or walks there and back
# and picks up the nearest item ("actions"), buys from the shop and moves the bought item to
# another bag cell ("items"), picks up a potion, uses it with Q and says a line through the chat
# line ("hud"), fights the spider until it dies and drops an item ("attack"), or
# opens the side panels beside the move list and warps to a gate from it ("panels"), then goes
# back to the list and closes the window.
# The server's log must show each step the mode sends. Screenshots stay in OUT_DIR.
#   world_e2e.sh OVRID_GUI TESTSERVER PROBE OUT_DIR WINDOW_TITLE MODE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../kit/x11/e2e_session.sh"
e2e_under_xvfb "$0" "$@"

gui=$1 server=$2 probe=$3 out=$4 title=$5 mode=$6
rm -f "$out"/*.png
e2e_start "$gui" "$server" "" "$out"
probe_status=0
"$probe" "$title" e2eplayer pw1234 "$out" 60 "$mode" "$home/server.log" || probe_status=$?
e2e_wait_gui_exit
cat "$home/server.log"
[ "$probe_status" = 0 ] || exit 1

log="$home/server.log"
grep -q 'script failed' "$log" && { echo "the server's script failed" >&2; exit 1; }
case "$mode" in
  items)
    expect_in_order 'enter world Hero' 'got C3 30' 'sent npc item list 0 x2' 'got C3 32' 'sent bought' \
      'got C3 24' 'sent item moved from 0/12 to 0/22' 'leave to character list' ;;
  hud)
    # The potion picked into the bag's first cell (12) and used; the line as GBK after the speaker's
    # 10-byte name field: "hello " 68 65 6c 6c 6f 20, "你好" c4 e3 ba c3, the closing zero.
    expect_in_order 'enter world Hero' 'sent picked up an item' 'got C3 26 0c' 'sent item removed 12' \
      'got C1 00 48: 00 48 65 72 6f 00 00 00 00 00 00 68 65 6c 6c 6f 20 c4 e3 ba c3 00' 'sent chat line said back' \
      'leave to character list' ;;
  actions)
    expect_in_order 'enter world Hero' 'got C1 d7' 'got C1 d7' 'got C3 22' 'sent picked up an item' \
      'leave to character list' ;;
  attack)
    # Two hits: the second kills the spider, which leaves its drop.
    expect_in_order 'enter world Hero' 'got C1 d9' 'sent damage 60' 'got C1 d9' 'sent damage 60' \
      'sent object died 256' 'sent ground items x1' 'leave to character list' ;;
  panels)
    # The move list's row sends the move command; the server warps the character to the gate.
    expect_in_order 'enter world Hero' 'got C1 00' 'sent respawned on map 0' 'leave to character list' ;;
  *)
    expect_in_order 'enter world Hero' 'sent monsters in view' 'sent ground items' 'leave to character list' ;;
esac
echo "the world screen's $mode checks passed"
