#!/usr/bin/env bash
# The README's order: a newcomer runs ./run.sh first, then the install step.
# run.sh builds into a fresh folder of its own (and stops before opening the
# window), the install step follows, and the prefix must then hold every
# file a full build installs.
#   install_after_run_sh.sh CMAKE SOURCE_DIR WORK_DIR EXPECTED_FILES
set -euo pipefail
cmake=$1 source=$2 work=$3 expected=$4
rm -rf "$work"
mkdir -p "$work"
VELDRAKE_BUILD_DIR="$work/build" VELDRAKE_BUILD_ONLY=1 VELDRAKE_JOBS=${VELDRAKE_JOBS:-4} \
  "$source/run.sh" >"$work/run.log" 2>&1 || { echo "run.sh failed:"; tail -n 30 "$work/run.log"; exit 1; }
"$cmake" --install "$work/build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
  { echo "the install step failed after run.sh:"; cat "$work/install.log"; exit 1; }
status=0
while IFS= read -r file; do
  case "$file" in '' | '#'*) continue ;; esac
  [ -e "$work/prefix/$file" ] || { echo "missing after run.sh and the install: $file"; status=1; }
done <"$expected"
[ "$status" -eq 0 ] && rm -rf "$work"
exit "$status"
