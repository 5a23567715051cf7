#!/usr/bin/env bash
# Renders every scene of the scenes folder under a virtual X server with software OpenGL and keeps
# the PNGs; the gallery scenes' pixels are checked, and the terrain scene's two paths compared.
#   render_scenes.sh OVRID_SCENE GALLERY_CHECK TERRAIN_CHECK SCENES_DIR OUT_DIR
set -euo pipefail
scene=$1 check=$2 terrain_check=$3 scenes=$4 out=$5
mkdir -p "$out"
export LIBGL_ALWAYS_SOFTWARE=1
xvfb=$(dirname "$0")/../../../kit/x11/xvfb.sh
for file in "$scenes"/*.json; do
  name=$(basename "$file" .json)
  bash "$xvfb" 1280x1024x24 "$scene" "$file" "$out/$name.png"
  case $name in
    gallery*) "$check" "$file" "$out/$name.png" ;;
  esac
done
"$terrain_check" "$scenes/terrain-texture.json" "$out/terrain-texture.png" "$out/terrain-tiles.png"
