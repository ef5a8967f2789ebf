#!/usr/bin/env bash
# The installer, run silently under Wine into a folder of the test's own
# (/S /D=...), lays down exactly the Windows folder and its uninstaller, a
# Start-menu entry and an entry among the installed programs with the icon;
# the installed batch command runs; the uninstaller, run silently, takes it
# all away again.
#   check_windows_installer.sh WINE_RUN OUT_DIR VERSION EXPECTED_LIST
set -euo pipefail
wine_run=$1 out=$2 version=$3 expected_list=$4
setup="$out/VELDRAKE-$version-win64-setup.exe"
if [ ! -f "$setup" ]; then
  echo "expected $setup but the folder holds: $(ls "$out")"
  exit 1
fi
status=0
windows_path() { "$wine_run" winepath -u "$1" | tr -d '\r'; }
target='C:\veldrake-installer-test'
folder=$(windows_path "$target")
rm -rf "$folder"
trap 'rm -rf "$folder"' EXIT

"$wine_run" "$setup" /S "/D=$target"
expected=$( (grep -v '^#' "$expected_list"; echo Uninstall.exe) | sort)
actual=$(cd "$folder" && find . -type f | sed 's|^\./||' | sort)
if [ "$expected" != "$actual" ]; then
  echo "expected the installed files on the left but got those on the right:"
  diff <(echo "$expected") <(echo "$actual") || true
  status=1
fi

menu=$(windows_path 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\VELDRAKE')
if [ ! -f "$menu/VELDRAKE.lnk" ]; then
  echo "expected the Start-menu entry $menu/VELDRAKE.lnk but the menu holds: $(ls "$menu" 2>&1)"
  status=1
fi
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\VELDRAKE'
entry=$("$wine_run" reg query "$key" | tr -d '\r')
for want in "DisplayName    REG_SZ    VELDRAKE $version" "DisplayIcon    REG_SZ    $target\\VELDRAKE.exe" \
            "UninstallString    REG_SZ    \"$target\\Uninstall.exe\""; do
  if ! grep -qF "$want" <<<"$entry"; then
    echo "expected the installed programs' entry to hold '$want' but it reads: $entry"
    status=1
  fi
done

answer=$(cd "$folder" && WINEPATH= "$wine_run" "$folder/veldrake-cli.exe" --version | tr -d '\r')
if [ "$answer" != "veldrake-cli $version" ]; then
  echo "the installed veldrake-cli.exe --version: expected 'veldrake-cli $version' but got '$answer'"
  status=1
fi

# The uninstaller copies itself away and goes on after its first process
# ends: wait for its work to be done.
"$wine_run" "$folder/Uninstall.exe" /S
for _ in $(seq 300); do
  [ -e "$folder" ] || [ -e "$menu" ] || break
  sleep 0.2
done
if [ -e "$folder" ] || [ -e "$menu" ]; then
  echo "the uninstaller left: $(find "$folder" "$menu" 2>/dev/null | tr '\n' ' ')"
  status=1
fi
if "$wine_run" reg query "$key" >/dev/null 2>&1; then
  echo "the uninstaller left the installed programs' entry $key"
  status=1
fi
exit $status
