#!/usr/bin/env bash
# Starts ovrid-gui under a virtual X server with empty settings folders, checks that its window
# appears and paints, saves a screenshot, closes the window and expects a clean exit; then checks
# that a run told to stop after a few frames does so by itself.
#   gui_smoke.sh OVRID_GUI X11_PROBE OUT_DIR
set -euo pipefail
if [ "${KESTRO_SMOKE_INSIDE:-}" != 1 ]; then
  export KESTRO_SMOKE_INSIDE=1
  exec bash "$(dirname "$0")/../../kit/x11/xvfb.sh" 1280x1024x24 bash "$0" "$@"
fi

gui=$1 probe=$2 out=$3
mkdir -p "$out"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cd "$home"

# A server is given, so nothing asks the network for the published address.
HOME="$home" XDG_CONFIG_HOME="$home" "$gui" --server 127.0.0.1:9 &
pid=$!
if ! "$probe" "青岚幻纪 v0.2.3" "$out/screenshot.png"; then
  kill "$pid" 2>/dev/null || true
  wait "$pid" || true
  exit 1
fi
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "ovrid-gui did not exit after its window was closed" >&2
  kill -9 "$pid"
  exit 1
fi
wait "$pid"
echo "ovrid-gui exited cleanly after its window was closed"

KESTRO_EXIT_AFTER_FRAMES=5 HOME="$home" timeout 30 "$gui" --server 127.0.0.1:9
echo "ovrid-gui exited cleanly after 5 frames"
