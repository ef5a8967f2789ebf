#!/usr/bin/env bash
# The installed tree: exactly the expected files, icons of the size their
# folder names, the licence as at the root, manual pages that man reads
# without a warning.
#   check_install_tree.sh PREFIX EXPECTED_LIST SOURCE_DIR
set -euo pipefail
prefix=$1 expected_list=$2 source=$3

expected=$(grep -v '^#' "$expected_list" | sort)
actual=$(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
if [ "$expected" != "$actual" ]; then
  echo "expected the installed files on the left but got those on the right:"
  diff <(echo "$expected") <(echo "$actual") || true
  exit 1
fi

status=0
for icon in "$prefix"/share/icons/hicolor/*/apps/veldrake.png; do
  side=$(basename "$(dirname "$(dirname "$icon")")")  # 48x48
  want="PNG image data, ${side%x*} x ${side#*x},"
  got=$(file -b "$icon")
  if [[ "$got" != "$want"* ]]; then
    echo "$icon: expected '$want' but got '$got'"
    status=1
  fi
done

if ! cmp -s "$source/LICENSE" "$prefix/share/doc/veldrake/LICENSE"; then
  echo "share/doc/veldrake/LICENSE differs from the LICENSE at the source root"
  status=1
fi
if ! grep -q '^Copyright (c) 2026 The VELDRAKE developers$' "$prefix/share/doc/veldrake/LICENSE"; then
  echo "the licence lacks the project's copyright line"
  status=1
fi

# The desktop entry and the metainfo name what the install holds: the program
# the entry starts, its icon, the entry itself and the programs provided.
desktop="$prefix/share/applications/veldrake.desktop"
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml)
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
icon=$(sed -n 's/^Icon=//p' "$desktop")
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
binaries=$(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo")
for program in $exec_program $binaries; do
  if [ ! -x "$prefix/bin/$program" ]; then
    echo "expected bin/$program, named by the desktop entry or the metainfo"
    status=1
  fi
done
if [ -z "$binaries" ]; then
  echo "the metainfo provides no program"
  status=1
fi
if [ -z "$icon" ] || [ "$(ls "$prefix"/share/icons/hicolor/*/apps/"$icon".png 2>/dev/null | wc -l)" -ne 8 ]; then
  echo "expected the icon '$icon' of the desktop entry at all 8 theme sizes"
  status=1
fi
if [ "$launchable" != "$(basename "$desktop")" ]; then
  echo "the metainfo launches '$launchable' but the desktop entry is $(basename "$desktop")"
  status=1
fi

# The same check lintian makes of a package's manual pages.
for page in "$prefix"/share/man/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "$page: expected no warnings but got:"
    echo "$warnings"
    status=1
  fi
  if ! zcat "$page" | grep -q '^\.SH NAME$'; then
    echo "$page: no NAME section"
    status=1
  fi
done
exit $status
