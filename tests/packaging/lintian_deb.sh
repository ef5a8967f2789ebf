#!/usr/bin/env bash
# Debian's own package checks: an error fails, and so does, for the package
# of a hardened build, any hint about hardening (informational ones
# included, and an override of one that no longer applies); the rest is
# shown.
#   lintian_deb.sh OUT_DIR yes|no
set -uo pipefail
out=$1 hardened=$2
if ! command -v lintian >/dev/null; then
  echo "lintian is not installed (tools/install-deps.sh installs it)"
  exit 77
fi
debs=("$out"/*.deb)
report=$(lintian --fail-on none --display-info --info "${debs[@]}" 2>&1)
status=$?
echo "$report"
if [ $status -ne 0 ]; then
  echo "lintian could not check the package"
  exit 1
fi
status=0
if grep -q '^E: ' <<<"$report"; then
  echo "expected no lintian errors but got $(grep -c '^E: ' <<<"$report")"
  status=1
fi
# Tags are "X: package: tag [pointer]"; explanations start with "N:".
hardening=$(grep -E '^[EWIPX]: [^ ]+: (.* )?hardening-' <<<"$report")
if [ -n "$hardening" ] && [ "$hardened" = yes ]; then
  echo "expected no hardening hints but got:"
  echo "$hardening"
  status=1
fi
exit $status
