#!/usr/bin/env bash
# The Windows resource compiles with a cross resource compiler, and what it
# compiled holds the icon, with every image of the icon file, and the
# version record Explorer shows.
#   windows_resource.sh WINDRES RC_FILE VERSION ICON_FILE
set -euo pipefail
windres=$1 rc=$2 version=$3 ico=$4
IFS=. read -r major minor patch <<<"$version"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$windres" --input "$rc" --output "$work/veldrake.o" --output-format=coff
"$windres" --input "$rc" --output "$work/veldrake.res" --output-format=res
"$windres" --input "$work/veldrake.res" --output "$work/decompiled.rc" --output-format=rc
status=0
for want in "FILEVERSION $major, $minor, $patch, 0" "PRODUCTVERSION $major, $minor, $patch, 0" \
            'VALUE "ProductName", "VELDRAKE' 'VALUE "InternalName", "VELDRAKE' \
            'VALUE "OriginalFilename", "VELDRAKE.exe' "VALUE \"FileVersion\", \"$version.0" \
            "VALUE \"ProductVersion\", \"$version\"" '/* Type: group icon'; do
  if ! grep -qF "$want" "$work/decompiled.rc"; then
    echo "expected the compiled resource to hold '$want'"
    status=1
  fi
done
images=$(od -An -tu2 -j4 -N2 "$ico" | tr -d ' ')
icons=$(awk '/^\/\* Type: /{ type = $0 } /Name: [0-9]+\.  \*\//{ if (type ~ /Type: icon$/) ++n } END { print n + 0 }' \
  "$work/decompiled.rc")
if [ "$icons" != "$images" ]; then
  echo "expected the $images images of $(basename "$ico") but got $icons icon resources"
  status=1
fi
if [ $status -ne 0 ]; then
  echo "the compiled resource reads:"
  cat "$work/decompiled.rc"
fi
exit $status
