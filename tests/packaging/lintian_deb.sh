#!/usr/bin/env bash
# Debian's own package checks: an error fails, warnings are shown.
#   lintian_deb.sh OUT_DIR
set -uo pipefail
out=$1
if ! command -v lintian >/dev/null; then
  echo "lintian is not installed (tools/install-deps.sh installs it)"
  exit 77
fi
debs=("$out"/*.deb)
report=$(lintian --fail-on none --info "${debs[@]}" 2>&1)
status=$?
echo "$report"
if [ $status -ne 0 ]; then
  echo "lintian could not check the package"
  exit 1
fi
if grep -q '^E: ' <<<"$report"; then
  echo "expected no lintian errors but got $(grep -c '^E: ' <<<"$report")"
  exit 1
fi
exit 0
