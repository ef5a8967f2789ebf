#!/usr/bin/env bash
# The packaged programs as hardening-check (devscripts) sees them: position
# independent, stack protected, relocations read-only and bound at start,
# and glibc's checked functions in use. Lintian has no word on the stack
# protector, so this checks what it cannot. Control-flow protection is not
# among Debian 12's hardening flags and is not asked for; a program whose
# lintian override says it has nothing to fortify is not asked for that.
#   hardening_deb.sh OUT_DIR
set -euo pipefail
out=$1
for tool in dpkg-deb hardening-check; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed (tools/install-deps.sh installs it)"
    exit 77
  fi
done
debs=("$out"/*.deb)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "${debs[0]}" "$tree"
overrides="$tree/usr/share/lintian/overrides/veldrake"

status=0
programs=("$tree"/usr/bin/*)
if [ ! -f "${programs[0]}" ]; then
  echo "expected programs in usr/bin of ${debs[0]} but found none"
  exit 1
fi
for program in "${programs[@]}"; do
  options=(--nocfprotection)
  if [ -f "$overrides" ] &&
    grep -qxF "veldrake: hardening-no-fortify-functions [${program#"$tree"/}]" "$overrides"; then
    options+=(--nofortify)
  fi
  hardening-check "${options[@]}" "$program" || status=1
done
exit $status
