#!/usr/bin/env bash
# The zip holds one folder, VELDRAKE-<version>-win64, with exactly the files
# of the Windows folder; the window program is a GUI program (no console
# opens with it), the batch command a console one.
#   check_windows_zip.sh OUT_DIR EXPECTED_LIST VERSION OBJDUMP
set -euo pipefail
out=$1 expected_list=$2 version=$3 objdump=$4
zip="$out/VELDRAKE-$version-win64.zip"
if [ ! -f "$zip" ]; then
  echo "expected $zip but the folder holds: $(ls "$out")"
  exit 1
fi
status=0
top="VELDRAKE-$version-win64/"
expected=$(grep -v '^#' "$expected_list" | sort)
actual=$(unzip -Z1 "$zip" | grep -v '/$' | sort)
outside=$(grep -vF "$top" <<<"$actual" || true)
if [ -n "$outside" ]; then
  echo "expected every file under $top but these are not: $outside"
  status=1
fi
actual=$(sed "s|^$top||" <<<"$actual")
if [ "$expected" != "$actual" ]; then
  echo "expected the zip's files on the left but got those on the right:"
  diff <(echo "$expected") <(echo "$actual") || true
  status=1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"
for program in VELDRAKE.exe:2 veldrake-cli.exe:3; do
  name=${program%:*} want=${program#*:}
  subsystem=$("$objdump" -p "$work/$top$name" | awk '$1 == "Subsystem" { print $2 + 0 }')
  if [ "$subsystem" != "$want" ]; then
    echo "$name: expected subsystem $want (2: GUI, 3: console) but got '$subsystem'"
    status=1
  fi
done
exit $status
