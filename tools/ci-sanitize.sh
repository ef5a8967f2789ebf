#!/usr/bin/env bash
# The second half of CI, after ./test.sh: every test once more in a clang
# build with AddressSanitizer and UndefinedBehaviorSanitizer (any report
# fails the test that made it), then the picture fuzzer for a bounded time.
#
#   tools/ci-sanitize.sh            both
#   FUZZ_SECONDS=600 tools/ci-sanitize.sh fuzz    only the fuzzer, longer
#
# Build folders: build-asan, build-fuzz. The fuzzer keeps what it finds
# interesting in build-fuzz/corpus (seeded from fuzz/corpus/picture) and
# writes a failing input as build-fuzz/crash-*, leak-* or timeout-*.
set -euo pipefail
cd "$(dirname "$0")/.."

what=${1:-all}
jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-60}
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

symbolizer=$(command -v llvm-symbolizer || command -v llvm-symbolizer-14 || true)
[ -n "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH="$symbolizer"
# No leak is suppressed: Qt, fontconfig and the rest leave none that the leak
# checker reports in these runs.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

if [ "$what" = all ] || [ "$what" = tests ]; then
    start=$SECONDS
    CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVELDRAKE_BUILD_BENCH=OFF \
        -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize" >/dev/null
    cmake --build build-asan --parallel "$jobs"
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure --parallel "$jobs"
    echo "sanitizer build and tests: $((SECONDS - start)) s"
fi

if [ "$what" = all ] || [ "$what" = fuzz ]; then
    start=$SECONDS
    # Coverage for the fuzzer in the project's own code; Qt itself is the
    # system's build and gives none.
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVELDRAKE_BUILD_TESTS=OFF -DVELDRAKE_BUILD_BENCH=OFF -DVELDRAKE_BUILD_FUZZ=ON \
        -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
    cmake --build build-fuzz --parallel "$jobs" --target veldrake-fuzz-picture
    mkdir -p build-fuzz/corpus
    # One process: the run is short, and a finding stops it at once.
    QT_QPA_PLATFORM=offscreen build-fuzz/fuzz/veldrake-fuzz-picture \
        -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix=build-fuzz/ build-fuzz/corpus fuzz/corpus/picture
    echo "fuzzing: $((SECONDS - start)) s"
fi
