#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need,
# only those that are missing. Uses sudo when not run as root.
#   tools/install-deps.sh           the Linux build and its tests
#   tools/install-deps.sh windows   those, and the Windows version's
#                                   (tools/build-windows.sh)
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  # the window's translations: Qt Linguist's lupdate and lrelease
  # (qt6-l10n-tools) and their CMake functions (qt6-tools-dev); Qt's own
  # translations of the dialogs' buttons; and Japanese glyphs, so that the
  # test that every translated caption fits measures real Japanese text
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n fonts-noto-cjk
  xvfb xauth xdotool xclip x11-utils
  # the install and package tests: validators, the Debian package tools,
  # manual pages, and a cross resource compiler for the Windows resource
  desktop-file-utils appstream lintian dpkg-dev file man-db
  # hardening-check, for the packaged programs' hardening
  devscripts
  binutils-mingw-w64-x86-64
  # the sanitizer build and the fuzzers (tools/ci-sanitize.sh):
  # clang, its sanitizer and libFuzzer runtimes, and llvm-symbolizer for
  # readable reports
  clang libclang-rt-14-dev llvm
  # the upload mesh's tests: the COLLADA 1.4.1 schema (opencollada-tools),
  # the W3C xml.xsd it imports (python3-collada), the validator that reads
  # both offline (libxml2-utils), a second COLLADA reader (assimp-utils);
  # and zlib, which the face texture's PNG is compressed with and the tests
  # count the compressed levels with apart from the library
  opencollada-tools python3-collada libxml2-utils assimp-utils zlib1g-dev
)
if [ "${1:-}" = windows ]; then
  packages+=(
    # the toolkit's source from the archive, unpacked and patched
    dpkg-dev xz-utils
    # the cross compiler (the posix flavour: std::thread), GoogleTest's
    # source to build for Windows, Wine to run the tests, the zip and the
    # installer
    g++-mingw-w64-x86-64-posix googletest wine wine64 zip unzip nsis
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
