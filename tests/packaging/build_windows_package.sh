#!/usr/bin/env bash
# Makes one of the Windows packages into a fresh folder, as
# tools/build-windows.sh does in the build folder: the zip (ZIP) or the
# installer (NSIS); status 77 (skipped) without makensis for the installer.
#   build_windows_package.sh CPACK BUILD_DIR OUT_DIR GENERATOR
set -euo pipefail
cpack=$1 build=$2 out=$3 generator=$4
if [ "$generator" = NSIS ] && ! command -v makensis >/dev/null; then
  echo "makensis is not installed (tools/install-deps.sh windows installs it)"
  exit 77
fi
rm -rf "$out"
cd "$build"
"$cpack" -G "$generator" -B "$out"
ls "$out"/VELDRAKE-*
