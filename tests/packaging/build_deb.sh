#!/usr/bin/env bash
# Builds the Debian package into a fresh folder, as `cpack -G DEB` does in the
# build folder; status 77 (skipped) without dpkg-shlibdeps or file.
#   build_deb.sh CPACK BUILD_DIR OUT_DIR
set -euo pipefail
cpack=$1 build=$2 out=$3
for tool in dpkg-deb dpkg-shlibdeps file; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed (tools/install-deps.sh installs it)"
    exit 77
  fi
done
rm -rf "$out"
cd "$build"
"$cpack" -G DEB -B "$out"
ls "$out"/*.deb
