#!/usr/bin/env bash
# The package: its files are exactly the installed files under /usr, and its
# control record names it, its version, the libraries it runs on and the
# picture plugins it recommends.
#   check_deb.sh OUT_DIR EXPECTED_LIST VERSION
set -euo pipefail
out=$1 expected_list=$2 version=$3
debs=("$out"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "expected one package in $out but got: ${debs[*]}"
  exit 1
fi
deb=${debs[0]}
status=0

expected=$(grep -v '^#' "$expected_list" | sort)
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | sort)
if [ "$expected" != "$actual" ]; then
  echo "expected the package's files on the left but got those on the right:"
  diff <(echo "$expected") <(echo "$actual") || true
  status=1
fi

field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {
  local got
  got=$(field "$1")
  if [ "$got" != "$2" ]; then
    echo "$1: expected '$2' but got '$got'"
    status=1
  fi
}
expect_field Package veldrake
expect_field Version "$version"
expect_field Section graphics
expect_field Architecture "$(dpkg --print-architecture)"
depends=$(field Depends)
depended=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
  if ! grep -qxF "$library" <<<"$depended"; then
    echo "Depends: expected $library among '$depends'"
    status=1
  fi
done
# The picture formats beyond Qt's own few, which photographs often come in,
# and Qt's own translations for the dialogs' buttons.
expect_field Recommends "qt6-image-formats-plugins, qt6-translations-l10n"
if [ "$(basename "$deb")" != "veldrake_${version}_$(dpkg --print-architecture).deb" ]; then
  echo "expected the package file to be named by Debian's rule but got $(basename "$deb")"
  status=1
fi
exit $status
