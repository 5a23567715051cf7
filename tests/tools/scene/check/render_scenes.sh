#!/usr/bin/env bash
# Renders scenes of the scenes folder under a virtual X server with software OpenGL and keeps the
# PNGs; the gallery scenes' pixels are checked, and the terrain scene's two paths compared once
# both are rendered.
#   render_scenes.sh OVRID_SCENE GALLERY_CHECK TERRAIN_CHECK SCENES_DIR OUT_DIR NAME...
set -euo pipefail
scene=$1 check=$2 terrain_check=$3 scenes=$4 out=$5
shift 5
mkdir -p "$out"
export LIBGL_ALWAYS_SOFTWARE=1
xvfb=$(dirname "$0")/../../../kit/x11/xvfb.sh
for name in "$@"; do
  bash "$xvfb" 1280x1024x24 "$scene" "$scenes/$name.json" "$out/$name.png"
  case $name in
    gallery*) "$check" "$scenes/$name.json" "$out/$name.png" ;;
  esac
done
case " $* " in
  *" terrain-texture "*" terrain-tiles "*)
    "$terrain_check" "$scenes/terrain-texture.json" "$out/terrain-texture.png" "$out/terrain-tiles.png" ;;
esac
