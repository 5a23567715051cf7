#!/usr/bin/env bash
# Starts ovrid-gui under a virtual X server with --data-dir on a folder of looks, lets it paint a
# few frames and checks the report it wrote into the folder's arts/.
#   arts_report.sh OVRID_GUI FIXTURE_DIR
set -euo pipefail
if [ "${KESTRO_ARTS_INSIDE:-}" != 1 ]; then
  export KESTRO_ARTS_INSIDE=1
  exec bash "$(dirname "$0")/../../kit/x11/xvfb.sh" 1280x1024x24 bash "$0" "$@"
fi

gui=$1 fixture=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cp -r "$fixture/data" "$home/data"
# A name that differs from a look's only in case; made here, as some file systems cannot hold both.
cp "$home/data/arts/mobs/hound.txt" "$home/data/arts/mobs/Hound.txt"
cd "$home"
# A server is given, so nothing asks the network for the published address.
KESTRO_EXIT_AFTER_FRAMES=3 HOME="$home" XDG_CONFIG_HOME="$home" timeout 60 "$gui" --data-dir "$home/data" \
  --server 127.0.0.1:9
sed "s|{folder}|$home/data/arts|" "$fixture/expected-report.txt" > expected.txt
diff -u expected.txt "$home/data/arts/report.txt"
echo "ovrid-gui wrote the expected report into $home/data/arts"
