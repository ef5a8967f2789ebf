#!/usr/bin/env bash
# The second half of CI, after ./test.sh: every test once more in a clang
# build with AddressSanitizer and UndefinedBehaviorSanitizer, then the picture
# fuzzer for a bounded time. Any sanitizer report fails the run, whether it
# came from a test itself or from a program a test started.
#
#   tools/ci-sanitize.sh                           both
#   tools/ci-sanitize.sh tests                     only the sanitized tests
#   FUZZ_SECONDS=3600 tools/ci-sanitize.sh fuzz    only the fuzzer, longer
#   VELDRAKE_JOBS=4 tools/ci-sanitize.sh           fewer parallel jobs
#
# Build folders: build-asan, build-fuzz. Sanitizer reports of the tests are
# kept in build-asan/sanitizer-reports. The fuzzer keeps what it finds
# interesting in build-fuzz/corpus (seeded from fuzz/corpus/picture) and
# writes an input that fails as build-fuzz/findings/crash-*, leak-*, oom-* or
# timeout-*; run the fuzzer on that file alone to see the report again.
set -euo pipefail
cd "$(dirname "$0")/.."

what=${1:-all}
case "$what" in
    all | tests | fuzz) ;;
    *)
        echo "usage: tools/ci-sanitize.sh [all|tests|fuzz]" >&2
        exit 2
        ;;
esac
jobs=${VELDRAKE_JOBS:-$(nproc)}
fuzz_seconds=${FUZZ_SECONDS:-60}
checks="address,undefined"
sanitize="-fsanitize=$checks -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

symbolizer=$(command -v llvm-symbolizer || command -v llvm-symbolizer-14 || true)
[ -n "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH="$symbolizer"
# No leak is suppressed: Qt, fontconfig and the rest leave none that the leak
# checker reports in these runs. strict_string_checks stays off: it takes
# strndup's argument for a whole string, and the X keyboard library hands it
# names that are not ended by a zero, as strndup allows.
asan_options="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

if [ "$what" = all ] || [ "$what" = tests ]; then
    start=$SECONDS
    CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVELDRAKE_BUILD_BENCH=OFF \
        -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize" >/dev/null
    cmake --build build-asan --parallel "$jobs"
    # Every report goes to a file of its own as well as failing the process
    # that made it: a program started by a test could otherwise fail in a way
    # the test takes for one it expected.
    reports="$PWD/build-asan/sanitizer-reports"
    rm -rf "$reports"
    mkdir -p "$reports"
    status=0
    ASAN_OPTIONS="$asan_options:log_path=$reports/asan" \
        UBSAN_OPTIONS="$UBSAN_OPTIONS:log_path=$reports/ubsan" \
        QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure --parallel "$jobs" || status=$?
    if [ -n "$(ls -A "$reports")" ]; then
        for report in "$reports"/*; do
            echo "==== $report"
            cat "$report"
        done
        echo "sanitizer reports in $reports" >&2
        status=1
    fi
    echo "sanitizer build and tests: $((SECONDS - start)) s"
    [ "$status" -eq 0 ] || exit "$status"
fi

if [ "$what" = all ] || [ "$what" = fuzz ]; then
    start=$SECONDS
    # Coverage for the fuzzer in the project's own code; Qt itself is the
    # system's build and gives none.
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVELDRAKE_BUILD_TESTS=OFF -DVELDRAKE_BUILD_BENCH=OFF -DVELDRAKE_BUILD_FUZZ=ON \
        -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,$checks -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=$checks" >/dev/null
    cmake --build build-fuzz --parallel "$jobs" --target veldrake-fuzz-picture
    mkdir -p build-fuzz/corpus build-fuzz/findings
    # One process: the run is short, and a finding stops it at once with a
    # non-zero exit. A picture that takes ten seconds, or more memory than
    # the loader's limit allows for, is a finding too.
    ASAN_OPTIONS="$asan_options" QT_QPA_PLATFORM=offscreen build-fuzz/fuzz/veldrake-fuzz-picture \
        -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=256 \
        -print_final_stats=1 -artifact_prefix=build-fuzz/findings/ build-fuzz/corpus fuzz/corpus/picture
    echo "fuzzing: $((SECONDS - start)) s"
fi
