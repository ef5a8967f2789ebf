#!/usr/bin/env bash
# Has assimp, a COLLADA reader of its own, read every file in FOLDER: each
# must load without error as one mesh of as many faces as its <triangles>
# element counts, with the face texture beside it. Exits 77 (skipped) when
# assimp is missing; tools/install-deps.sh installs it (assimp-utils).
set -euo pipefail
folder=$1
command -v assimp >/dev/null || { echo "assimp missing (assimp-utils): skipped"; exit 77; }

shopt -s nullglob
files=("$folder"/*.dae)
[ ${#files[@]} -ge 10 ] || { echo "expected the files of two uploads in $folder, found ${#files[@]}"; exit 1; }
status=0
for file in "${files[@]}"; do
  if ! report=$(assimp info "$file" 2>&1); then
    echo "assimp cannot read $file:"; echo "$report"; status=1; continue
  fi
  if grep -qiE '^(error|warn)' <<<"$report"; then
    echo "assimp complains about $file:"; grep -iE '^(error|warn)' <<<"$report"; status=1
  fi
  triangles=$(grep -o '<triangles material="relief" count="[0-9]*"' "$file" | grep -o '[0-9]*"$' | tr -d '"')
  faces=$(sed -n 's/^Faces: *\([0-9]*\)$/\1/p' <<<"$report")
  meshes=$(sed -n 's/^Meshes: *\([0-9]*\)$/\1/p' <<<"$report")
  [ "$meshes" = 1 ] || { echo "$file: $meshes meshes, expected 1"; status=1; }
  [ "$faces" = "$triangles" ] || { echo "$file: assimp reads $faces faces, the file holds $triangles"; status=1; }
  base=$(basename "$file" .dae)
  base=${base%_LOD[012]}
  base=${base%_PHYS}
  grep -qF "'${base// /%20}.png'" <<<"$report" || grep -qF "'$base.png'" <<<"$report" \
    || { echo "$file: the face texture $base.png is not referred to"; status=1; }
done
exit $status
