#!/usr/bin/env bash
# Installs what is missing, builds the tool and opens its window.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel --target veldrake
exec build/app/veldrake "$@"
