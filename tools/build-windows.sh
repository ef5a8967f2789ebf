#!/usr/bin/env bash
# The Windows version, built here on Debian: VELDRAKE.exe (the window) and
# veldrake-cli.exe cross-built with MinGW-w64 against the same toolkit
# version as the Linux build, every test that can run on Windows run under
# Wine, then a zip and an installer.
#
#   tools/build-windows.sh            all of it
#   tools/build-windows.sh toolkit    only the toolkit, into the cache
#   VELDRAKE_JOBS=4 tools/build-windows.sh
#   VELDRAKE_CACHE=DIR                where the toolkit is kept
#
# The toolkit (Qt's base module, built for Windows) takes long to build, so
# it is built once into a cache outside the checkout,
# ${VELDRAKE_CACHE:-$HOME/.cache/veldrake}, in a folder named after its
# version and a digest of its options: a change of either builds it anew
# beside the old one. Its source is Debian's own source package of the
# toolkit the Linux build uses, fetched by apt from the archives this
# machine already trusts (the signatures of the archive checked by apt, the
# files' digests by apt and dpkg-source), through an apt configuration of
# the script's own in the cache: the machine's own stays as it is.
#
# Results in build-windows/: VELDRAKE-<version>-win64.zip and
# VELDRAKE-<version>-win64-setup.exe.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

what=${1:-all}
case "$what" in
    all | toolkit) ;;
    *)
        echo "usage: tools/build-windows.sh [all|toolkit]" >&2
        exit 2
        ;;
esac
jobs=${VELDRAKE_JOBS:-$(nproc)}
cache=${VELDRAKE_CACHE:-$HOME/.cache/veldrake}
build=$root/build-windows
triple=x86_64-w64-mingw32
toolchain=$root/packaging/windows/mingw-w64-x86_64.cmake
host_cmake_dir=/usr/lib/x86_64-linux-gnu/cmake

tools/install-deps.sh windows

seconds() { echo "$((SECONDS - $1)) s"; }

# ---------------------------------------------------------------------------
# The toolkit

# The toolkit's source is the one of the host's toolkit, whose tools (moc,
# rcc, uic) the cross build runs: both must be of one version.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
# Only what VELDRAKE uses: Core, Gui, Widgets and Test, the Windows,
# offscreen and minimal platforms, the Vista style, the GIF, ICO and JPEG
# readers (PNG and BMP are inside Gui), no ODF or Markdown text formats;
# every third-party library bundled, so that nothing else has to be
# shipped beside it; optimised for size, in release mode. OpenGL stays on,
# loaded when asked for: the Windows platform does not build without it.
# The source leaves out the tablet header, so tablet events are off.
# Fonts come from the GDI font database, Qt's default on Windows: the
# DirectWrite one would need Direct2D, which nothing here draws with.
# PCRE2's JIT is off: Qt keeps each thread's JIT stack in a thread_local
# whose destructor, with MinGW's emulated thread-local storage, runs after
# the storage is freed and crashes the thread's end (a batch worker that
# looked at a file name). The toolkit's few patterns run as well without.
toolkit_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_optimize_size=ON
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DFEATURE_icu=OFF
    -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_qmake=OFF -DFEATURE_androiddeployqt=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_zstd=OFF
    -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
    -DCMAKE_C_FLAGS=-DPCRE2_DISABLE_JIT
    -DFEATURE_opengl_dynamic=ON
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
)
compiler_version=$("$triple-g++-posix" -dumpfullversion)
key=$({
    echo "$qt_version"
    echo "$compiler_version"
    printf '%s\n' "${toolkit_options[@]}"
    cat "$toolchain"
} | sha256sum | cut -c1-12)
toolkit=$cache/qt6-base-${qt_version//[:~]/_}-win64-$key

# The deb-src entries of the archives the machine already uses, in apt's
# own two formats, written into the script's apt configuration.
source_entries() {
    local parts=/etc/apt/sources.list.d file
    for file in "$parts"/*.sources; do
        [ -e "$file" ] || continue
        sed -E 's/^Types:.*/Types: deb-src/' "$file" >"$1/sources.list.d/$(basename "$file")"
    done
    for file in /etc/apt/sources.list "$parts"/*.list; do
        [ -e "$file" ] || continue
        sed -En 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >"$1/sources.list.d/$(basename "$file")"
    done
}

fetch_toolkit_source() {
    local apt_dir=$cache/apt into=$1
    rm -rf "$apt_dir"
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    source_entries "$apt_dir"
    local apt=(-o Dir::Etc::sourcelist=/dev/null -o Dir::Etc::sourceparts="$apt_dir/sources.list.d"
        -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" -qq)
    apt-get "${apt[@]}" update
    mkdir -p "$into"
    # apt fetches as its own unprivileged user where it can: let it write.
    if [ "$(id -u)" -eq 0 ] && id _apt >/dev/null 2>&1; then
        chown _apt "$into"
    fi
    (cd "$into" && apt-get "${apt[@]}" source --download-only "qt6-base=$qt_version")
    dpkg-source -x "$into"/qt6-base_*.dsc "$into/qtbase" >/dev/null
}

build_toolkit() {
    local work=$cache/work-$key start=$SECONDS
    echo "Building the toolkit for Windows (qt6-base $qt_version) into $toolkit"
    rm -rf "$work" "$toolkit.partial"
    fetch_toolkit_source "$work/source"
    cmake -S "$work/source/qtbase" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$toolkit.partial" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
        "${toolkit_options[@]}" >"$work/configure.log" 2>&1 || {
        tail -50 "$work/configure.log"
        exit 1
    }
    nice -n 10 cmake --build "$work/build" --parallel "$jobs"
    cmake --install "$work/build" >/dev/null
    mv "$toolkit.partial" "$toolkit"
    rm -rf "$work"
    echo "toolkit: $(seconds "$start"), $(du -sh "$toolkit" | cut -f1) installed"
}

mkdir -p "$cache"
(
    # One build of a toolkit at a time, whoever else uses the cache.
    flock 9
    [ -d "$toolkit" ] || build_toolkit
) 9>"$cache/toolkit.lock"
[ "$what" = toolkit ] && exit 0

# ---------------------------------------------------------------------------
# VELDRAKE for Windows, and its tests under Wine

mkdir -p "$build"
# The Windows programs of this build run through one wrapper: this build's
# own Wine prefix (made on first use), Wine's messages off, and the
# toolkit's and the compiler's DLLs on the program's path, as they lie
# beside the programs in the zip. CMake runs the tests, and the test lister
# at build time, through it.
runtime_dirs=("$toolkit/bin")
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    runtime_dirs+=("$(dirname "$(realpath "$("$triple-g++-posix" -print-file-name="$dll")")")")
done
winepath=
for dir in "${runtime_dirs[@]}"; do
    winepath+="${winepath:+;}Z:${dir//\//\\}"
done
cat >"$build/wine-run" <<WRAPPER
#!/bin/sh
# Runs a Windows program of this build under Wine (made by tools/build-windows.sh,
# which also starts the X display Wine needs for windows, even hidden ones).
export WINEPREFIX="$build/wine"
export WINEARCH=win64
export WINEDEBUG="\${WINEDEBUG:--all}"
# No Mono, no Gecko: nothing here needs them, and their installers would
# ask; no menu entries on this machine for what the installer test installs.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# (WINEPATH= runs a program with nothing on its path, as on a clean Windows.)
export WINEPATH="\${WINEPATH-$winepath}"
# Wine keeps the host's QT_ variables from Windows programs, taking them for
# the host's toolkit's; those given here are for the Windows program (the
# tests' QT_QPA_PLATFORM=offscreen), and Wine hands WINEQT_... on as QT_....
for name in \$(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "export WINE\$name=\"\\\$\$name\""
done
exec wine "\$@"
WRAPPER
chmod +x "$build/wine-run"
# Wine makes every window, even the hidden ones the toolkit keeps for its
# events, through an X server: the tests run with Qt's offscreen platform,
# but Wine itself needs a display. An Xvfb of its own, for this run.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
stop() {
    WINEPREFIX="$build/wine" wineserver -k 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -f "$display_file"
}
trap stop EXIT
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
[ -s "$display_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$display_file")"

if [ ! -d "$build/wine" ]; then
    start=$SECONDS
    WINEPREFIX="$build/wine" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" \
        wineboot --init
    echo "Wine prefix: $(seconds "$start")"
fi
# One Wine server for the whole run, with Wine's own background programs
# started once, their output nowhere (all stopped with Xvfb). Left to
# itself the server ends a few seconds after the last program, and the
# next one starts it and the background programs again, which then hold
# that program's output open until they end: a test lister at build time
# waits for them, and a test that starts while the server goes can end at
# once, with nothing said. (The server that made the prefix is let go
# first: a second one does not start beside it.) The server alone is not
# enough: Wine also ends its background programs whenever no program of
# its own runs, and then a test starts them again and waits for them until
# the last test ends. So one program of ours runs for the whole run
# (tools/wine_keeper.c), until the pipe on its input closes as this script
# ends.
WINEPREFIX="$build/wine" wineserver -w
WINEPREFIX="$build/wine" wineserver -p
"$triple-gcc-posix" -O2 -o "$build/wine-keeper.exe" tools/wine_keeper.c
exec 8> >(exec "$build/wine-run" "$build/wine-keeper.exe" >/dev/null 2>&1)
"$build/wine-run" wineboot </dev/null >/dev/null 2>&1

start=$SECONDS
# Optimised as the Linux build is (-O2), without its debugging records.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DVELDRAKE_WINDOWS_PREFIX="$toolkit" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$build/wine-run" \
    -DVELDRAKE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$jobs"
echo "VELDRAKE for Windows: $(seconds "$start")"

start=$SECONDS
if ! QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure --parallel "$jobs"; then
    # On a busy machine Wine now and then fails to start a program at all: the
    # test ends at once with nothing written. The failed tests run once more,
    # one at a time, and the leg fails if any fails again; the ones that
    # passed the second time are named above.
    echo "tests under Wine: the failed tests once more, one at a time"
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure --rerun-failed
fi
echo "tests under Wine: $(seconds "$start")"

# ---------------------------------------------------------------------------
# The zip and the installer

start=$SECONDS
(cd "$build" && cpack -G ZIP >/dev/null && cpack -G NSIS >/dev/null)
for package in "$build"/VELDRAKE-*-win64.zip "$build"/VELDRAKE-*-win64-setup.exe; do
    echo "$(basename "$package"): $(du -h "$package" | cut -f1)"
done
echo "packages: $(seconds "$start")"
