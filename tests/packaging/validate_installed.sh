#!/usr/bin/env bash
# Runs a validator on an installed file; status 77 (skipped) where the
# validator is not installed.
#   validate_installed.sh TOOL FILE [TOOL ARGUMENTS...]
set -uo pipefail
tool=$1 file=$2
shift 2
if ! command -v "$tool" >/dev/null; then
  echo "$tool is not installed (tools/install-deps.sh installs it)"
  exit 77
fi
if [ ! -f "$file" ]; then
  echo "expected $file to be installed"
  exit 1
fi
"$tool" "$@" "$file"
