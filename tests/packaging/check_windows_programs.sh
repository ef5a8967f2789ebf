#!/usr/bin/env bash
# The unpacked folder runs on its own: every library its programs and
# plugins load is in the folder or is one of Windows' own (in Wine's
# system32), and the programs, started under Wine with nothing on their
# path, answer --version and write the textures the build tree's batch
# command writes, for a PNG, a JPEG, a GIF and an icon.
#   check_windows_programs.sh WINE_RUN OUT_DIR VERSION OBJDUMP BUILD_CLI PICTURES_DIR
set -euo pipefail
wine_run=$1 out=$2 version=$3 objdump=$4 build_cli=$5 pictures=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$out/VELDRAKE-$version-win64.zip" -d "$work"
folder="$work/VELDRAKE-$version-win64"
status=0

system32=$("$wine_run" winepath -u 'C:\windows\system32' | tr -d '\r')
if [ ! -d "$system32" ]; then
  echo "Wine names no system folder: '$system32'"
  exit 1
fi
shipped=$(cd "$folder" && find . -iname '*.dll' -printf '%f\n' | tr 'A-Z' 'a-z')
windows=$(ls "$system32" | tr 'A-Z' 'a-z')
while IFS= read -r binary; do
  while IFS= read -r dll; do
    lower=$(tr 'A-Z' 'a-z' <<<"$dll")
    # api-ms-win-*: sets of Windows' own functions, which every Windows 10
    # resolves itself.
    [[ "$lower" == api-ms-win-* ]] && continue
    if ! grep -qxF "$lower" <<<"$shipped" && ! grep -qxF "$lower" <<<"$windows"; then
      echo "${binary#"$folder"/} needs $dll, which is neither in the folder nor one of Windows' own"
      status=1
    fi
  done < <("$objdump" -p "$binary" | awk '/DLL Name:/ { print $3 }')
done < <(find "$folder" -iname '*.exe' -o -iname '*.dll')

run_alone() {
  (cd "$work" && WINEPATH= "$wine_run" "$folder/$1" "${@:2}")
}
answer=$(run_alone veldrake-cli.exe --version | tr -d '\r')
if [ "$answer" != "veldrake-cli $version" ]; then
  echo "veldrake-cli.exe --version: expected 'veldrake-cli $version' but got '$answer'"
  status=1
fi
answer=$(run_alone VELDRAKE.exe --version | tr -d '\r')
if [ "$answer" != "veldrake $version" ]; then
  echo "VELDRAKE.exe --version: expected 'veldrake $version' but got '$answer'"
  status=1
fi

# One picture of each kind a reader plugin reads, and PNG, read by Qt's
# own library: the unpacked batch command writes what the build tree's does.
for picture in "$pictures"/whole.png "$pictures"/whole.jpg "$pictures"/whole.gif "$pictures"/whole.ico; do
  name=$(basename "$picture")
  cp "$picture" "$work/$name"
  if ! run_alone veldrake-cli.exe --size 128 "$name" "unpacked-$name.bmp" >"$work/said" 2>&1; then
    echo "the unpacked veldrake-cli.exe could not convert $name: $(cat "$work/said")"
    status=1
    continue
  fi
  (cd "$work" && "$wine_run" "$build_cli" --size 128 "$name" "built-$name.bmp")
  if ! cmp "$work/built-$name.bmp" "$work/unpacked-$name.bmp"; then
    echo "the unpacked veldrake-cli.exe wrote another texture of $name than the build tree's"
    status=1
  fi
done
exit $status
