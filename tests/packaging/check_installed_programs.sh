#!/usr/bin/env bash
# The installed programs run from the prefix alone: no run path into the build
# tree, every library found by the system's loader, and the batch command,
# started from elsewhere with a bare environment, writes the texture the
# build tree's command writes.
#   check_installed_programs.sh PREFIX BUILD_CLI PICTURE
set -euo pipefail
prefix=$1 build_cli=$2 picture=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

for program in veldrake veldrake-cli; do
  binary="$prefix/bin/$program"
  paths=$(readelf -d "$binary" | grep -E '\((RPATH|RUNPATH)\)' || true)
  if [ -n "$paths" ]; then
    echo "$program: expected no run path but got: $paths"
    status=1
  fi
  missing=$(env -u LD_LIBRARY_PATH ldd "$binary" | grep 'not found' || true)
  if [ -n "$missing" ]; then
    echo "$program: libraries not found: $missing"
    status=1
  fi
done

cp "$picture" "$work/picture.png"
run_installed() {
  (cd "$work" && env -i PATH=/usr/bin:/bin HOME="$work" "$prefix/bin/veldrake-cli" "$@")
}
version=$(run_installed --version)
if [[ "$version" != "veldrake-cli "* ]]; then
  echo "veldrake-cli --version: expected 'veldrake-cli VERSION' but got '$version'"
  status=1
fi
run_installed --size 128 picture.png installed.bmp
(cd "$work" && "$build_cli" --size 128 picture.png built.bmp)
if ! cmp "$work/built.bmp" "$work/installed.bmp"; then
  echo "the installed veldrake-cli wrote another texture than the build tree's"
  status=1
fi
exit $status
