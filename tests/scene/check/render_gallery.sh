#!/usr/bin/env bash
# Renders the gallery scenes under a virtual X server with software OpenGL, keeps the PNGs and
# checks their pixels.
#   render_gallery.sh OVRID_SCENE CHECK SCENES_DIR OUT_DIR
set -euo pipefail
scene=$1 check=$2 scenes=$3 out=$4
mkdir -p "$out"
export LIBGL_ALWAYS_SOFTWARE=1
for name in gallery gallery-1.5; do
  xvfb-run -a "$scene" "$scenes/$name.json" "$out/$name.png"
  "$check" "$scenes/$name.json" "$out/$name.png"
done
