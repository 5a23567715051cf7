#!/usr/bin/env bash
# The self-update through the window against the test server's update service. The old build runs
# as an installed copy (a data/sound folder beside it, so its per-user folder lies under APPDATA)
# and logs in; the server offers the new build signed with the build folder's test key, with one
# busy answer ("road"), signed with a key of its own ("bad-signature"), naming a digest that is not
# the build's ("wrong-digest"), or with a part one byte short ("short-part"). The road ends with the
# new build in the program's place, started with the same command line and asking with its own
# version, and the old build removed; every refusal leaves the program byte for byte as it was.
# Screenshots stay in OUT_DIR. With KESTRO_E2E_WINE (and WINEPREFIX) set, the builds are Windows
# programs run under Wine, whose per-user folder each test empties first.
#   update_e2e.sh MODE OLD_BUILD NEW_BUILD TESTSERVER PROBE SEED_FILE PLATFORM OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../kit/x11/e2e_session.sh"
e2e_under_xvfb "$0" "$@"

mode=$1 old=$2 new=$3 server=$4 probe=$5 seed=$6 platform=$7 out=$8
rm -rf "$out"
mkdir -p "$out/program/data/sound"
program="$out/program/$(basename "$old")"
cp "$old" "$program"
home=$(mktemp -d)
trap e2e_cleanup EXIT
run=()
if [ -n "${KESTRO_E2E_WINE:-}" ]; then
  run=("$KESTRO_E2E_WINE")
  export WINEDEBUG=-all
  # Wine's one user is this machine's user, whose folder every test and every earlier run shares:
  # what they left there (the settings' answer, a download) goes first.
  user_dir="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Kestro"
  rm -rf "$user_dir"
  update_dir="$user_dir/update"
else
  export APPDATA="$home/appdata"
  update_dir="$APPDATA/Kestro/update"
fi
cd "$home"

options=(--update-build "$new" --update-version 0.2.4 --update-platform "$platform")
case "$mode" in
  road) options+=(--update-key "$seed" --update-busy-at 16384:1500) ;;
  bad-signature) ;;  # the server signs with a fresh key of its own
  wrong-digest) options+=(--update-key "$seed" --update-wrong-digest) ;;
  short-part) options+=(--update-key "$seed" --update-short-part-at 32768) ;;
  *) echo "unknown mode $mode" >&2; exit 2 ;;
esac
e2e_start_server "$server" "" "${options[@]}"

HOME="$home" XDG_CONFIG_HOME="$home" "${run[@]}" "$program" --server "127.0.0.1:$port" &
gui_pid=$!
probe_status=0
"$probe" "$mode" "青岚幻纪 v0.2.3" "青岚幻纪 v0.2.4" e2eplayer pw1234 "$out" "$home/server.log" "$update_dir" \
  "$program.old" ||
  probe_status=$?

# The processes that run the program's file now: the old one, or after the swap the new one (its
# first argument is the program's path, under Wine perhaps as a Windows path of drive Z:).
running_program() {
  local p first
  for p in /proc/[0-9]*; do
    first=$(tr '\0' '\n' 2>/dev/null < "$p/cmdline" | head -n 1) || continue
    first=${first//\\//}
    [ "${first#Z:}" = "$program" ] && echo "${p#/proc/}"
  done
  return 0
}
for _ in $(seq 150); do
  [ -z "$(running_program)" ] && ! kill -0 "$gui_pid" 2>/dev/null && break
  sleep 0.1
done
for pid in $(running_program); do kill -9 "$pid" 2>/dev/null || true; done
gui_pid=
cat "$home/server.log"
[ "$probe_status" = 0 ] || { echo "the probe failed" >&2; exit 1; }

unchanged() {
  cmp -s "$program" "$old" || { echo "the program is not the old build any more" >&2; exit 1; }
  for left in .new .new.tmp .old; do
    [ ! -e "$program$left" ] || { echo "$(basename "$program$left") was left beside the program" >&2; exit 1; }
  done
}
case "$mode" in
  road)
    expect_in_order "update query: version 0.2.3, platform $platform" 'sent update offer of build' \
      'part request: offset 0' 'part request: offset 16384' 'sent update chunk 2 ' 'part request: offset 16384' \
      "update query: version 0.2.4, platform $platform"
    cmp -s "$program" "$new" || { echo "the new build is not in the program's place" >&2; exit 1; }
    # The new build's start removed the old one once it had ended.
    [ ! -e "$program.old" ] || { echo "the old build was left as .old" >&2; exit 1; }
    [ ! -e "$update_dir/state.toml" ] || { echo "the record was left" >&2; exit 1; }
    echo "updated to 0.2.4 through the window: downloaded, swapped in, restarted, asked with the new version"
    ;;
  bad-signature)
    expect_in_order "update query: version 0.2.3, platform $platform" 'sent update offer of build'
    ! grep -q 'part request' "$home/server.log" || { echo "an offer that is not signed was downloaded" >&2; exit 1; }
    unchanged
    echo "an offer with a bad signature was refused"
    ;;
  wrong-digest)
    unchanged
    [ ! -e "$update_dir/state.toml" ] && [ ! -e "$update_dir/download.part" ] ||
      { echo "the failed download was left" >&2; exit 1; }
    echo "a download that decompresses to another digest was refused twice and discarded"
    ;;
  short-part)
    unchanged
    grep -q '^done = 32768$' "$update_dir/state.toml" || { echo "the download did not stop at the short part" >&2; exit 1; }
    echo "a part that came short stopped the download; what came before it is kept"
    ;;
esac
