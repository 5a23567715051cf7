#!/usr/bin/env bash
# The world screen through the window, against the test server's scripted world: the probe logs
# in, enters, plays one mode (see world_probe.cpp: the bag, move list and minimap; walks; the shop;
# the quick bar and the chat line; a fight; the side panels; the warehouse; the goblin's mixes;
# the trainer and the harmony houses; the world's players; the guild; the Square and the Castle),
# then goes back to the list and closes the window.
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
"$probe" "$title" e2eplayer pw1234 "$out" "$mode" "$home/server.log" || probe_status=$?
e2e_wait_gui_exit
cat "$home/server.log"
[ "$probe_status" = 0 ] || exit 1

log="$home/server.log"
grep -q 'script failed' "$log" && { echo "the server's script failed" >&2; exit 1; }
case "$mode" in
  items)
    expect_in_order 'enter world Hero' 'got C3 30' 'sent npc item list 0 x4' 'got C3 32' 'sent bought' \
      'sent warehouse zen' 'got C3 24' 'sent item moved from 0/12 to 0/22' 'got C3 33 16' 'sent sold, zen' \
      'leave to character list' ;;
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
    # The knight's first skill, aimed at the spider: the second hit kills it, which leaves its drop.
    expect_in_order 'enter world Hero' 'got C3 1e 13' 'sent damage 60' 'got C3 1e 13' 'sent damage 60' \
      'sent object died 256' 'sent ground items x1' 'leave to character list' ;;
  panels)
    # The move list's row sends the move command; the server warps the character to the gate.
    expect_in_order 'enter world Hero' 'got C1 f3 06' 'sent point added to stat 0' 'got C1 c0' 'sent friend list of' \
      'got C1 00' 'sent respawned on map 0' \
      'leave to character list' ;;
  warehouse)
    expect_in_order 'enter world Hero' 'sent npc answer 2' 'got C1 81' 'sent warehouse zen 201000' \
      'sent item moved from 0/44 to 2/3' 'leave to character list' ;;
  mix)
    expect_in_order 'enter world Hero' 'sent npc answer 3' 'got C1 86' 'sent mix result 1 with item' 'got C1 87' \
      'sent npc answer 3' 'got C1 86' 'sent npc item list 3 x1' 'leave to character list' ;;
  houses)
    expect_in_order 'enter world Hero' 'sent npc answer 7' 'sent NPC event answer 0' 'got C1 86 21' \
      'sent mix result 1 with item' 'sent NPC event answer 1' 'sent NPC event answer 2' 'leave to character list' ;;
  social)
    expect_in_order 'enter world Hero' 'got C3 36' 'sent trade opened with Aria' 'got C3 3d' 'sent trade ended' \
      'sent party invite from 288' 'sent party list [Aria, Hero]' 'sent friend asked by Aria' 'got C1 c2 01' \
      'sent friend list of 1' 'got C1 c9' \
      'got C1 c7' 'sent letter 1 content' 'leave to character list' ;;
  guild)
    expect_in_order 'enter world Hero' 'sent guild master question' 'got C1 54 01' 'got C1 55' \
      'sent guild create ended' 'got C1 52' 'sent guild members of' 'sent guild join asked by 288' 'got C1 51 01' \
      'leave to character list' ;;
  events)
    expect_in_order 'enter world Hero' 'sent npc answer 4' 'got C1 90' 'sent square entry result 0' \
      'sent relocated to map 9' 'sent event ranking x3' 'sent npc answer 6' 'got C1 9a' 'sent castle entry result 0' \
      'sent relocated to map 11' 'sent event score of Hero' 'leave to character list' ;;
  *)
    expect_in_order 'enter world Hero' 'sent monsters in view' 'sent ground items' 'leave to character list' ;;
esac
echo "the world screen's $mode checks passed"
