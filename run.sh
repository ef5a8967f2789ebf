#!/usr/bin/env bash
# Installs what is missing, builds both programs and everything installing
# them takes (the target veldrake-installable), and opens the window, so
# that `cmake --install build` works after it as the README says.
#
# VELDRAKE_BUILD_DIR names another build folder (default: build);
# VELDRAKE_BUILD_ONLY=1 stops once it is built, without opening the window.
set -euo pipefail
cd "$(dirname "$0")"
build=${VELDRAKE_BUILD_DIR:-build}
tools/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel ${VELDRAKE_JOBS:+"$VELDRAKE_JOBS"} --target veldrake-installable
[ "${VELDRAKE_BUILD_ONLY:-0}" = 1 ] && exit 0
exec "$build/app/veldrake" "$@"
