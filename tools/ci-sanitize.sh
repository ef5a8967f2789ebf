#!/usr/bin/env bash
# The second half of CI, after ./test.sh: every test once more in a clang
# build with AddressSanitizer and UndefinedBehaviorSanitizer (the fuzz
# targets' runs over their seeds among them), then each fuzzer for a
# bounded time. Any sanitizer report fails the run, whether it came from a
# test itself or from a program a test started.
#
#   tools/ci-sanitize.sh                           both
#   tools/ci-sanitize.sh tests                     only the sanitized tests
#   FUZZ_SECONDS=3600 tools/ci-sanitize.sh fuzz    only the fuzzers, longer
#   VELDRAKE_JOBS=4 tools/ci-sanitize.sh           fewer parallel jobs
#
# Build folders: build-asan, build-fuzz. Sanitizer reports of the tests are
# kept in build-asan/sanitizer-reports. The fuzzers are those in the list
# below (fuzz/CMakeLists.txt makes them): each runs for FUZZ_SECONDS (60),
# as many side by side as there are jobs, the rest after them, and writes
# its output to build-fuzz/NAME.log. Fuzzer NAME keeps what it finds
# interesting in build-fuzz/corpus/NAME (seeded from fuzz/corpus/NAME) and
# writes an input that fails as build-fuzz/findings/NAME/crash-*, leak-*,
# oom-* or timeout-*; run the fuzzer on that file alone to see the report
# again (or build-NAME-replay in an ordinary build, without the fuzzer).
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
# Every fuzz target, by the name of fuzz/fuzz_NAME.cpp and fuzz/corpus/NAME.
fuzzers=(picture tga mesh collada)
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
    # Without the hardening flags: AddressSanitizer does not work with
    # glibc's fortified functions, and watches the stack itself.
    CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVELDRAKE_BUILD_BENCH=OFF -DVELDRAKE_HARDEN=OFF \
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
    # Coverage for the fuzzers in the project's own code; Qt itself is the
    # system's build and gives none.
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVELDRAKE_BUILD_TESTS=OFF -DVELDRAKE_BUILD_BENCH=OFF -DVELDRAKE_BUILD_FUZZ=ON -DVELDRAKE_HARDEN=OFF \
        -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,$checks -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=$checks" >/dev/null
    cmake --build build-fuzz --parallel "$jobs" --target veldrake-fuzzers
    echo "fuzz build: $((SECONDS - start)) s"

    # One process a fuzzer: a finding stops it at once with a non-zero
    # exit. An input that takes ten seconds, or more memory than the
    # loader's limit allows for, is a finding too.
    fuzz() {
        local name=$1
        mkdir -p "build-fuzz/corpus/$name" "build-fuzz/findings/$name"
        ASAN_OPTIONS="$asan_options" QT_QPA_PLATFORM=offscreen "build-fuzz/fuzz/veldrake-fuzz-$name" \
            -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=256 \
            -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$name/" \
            "build-fuzz/corpus/$name" "fuzz/corpus/$name" >"build-fuzz/$name.log" 2>&1
    }
    start=$SECONDS
    status=0
    failed=()
    pids=()
    names=()
    # Side by side up to the jobs there are; when all are taken, the first
    # started (all run equally long) is waited for.
    finish_first() {
        if ! wait "${pids[0]}"; then
            failed+=("${names[0]}")
        fi
        pids=("${pids[@]:1}")
        names=("${names[@]:1}")
    }
    for name in "${fuzzers[@]}"; do
        [ "${#pids[@]}" -lt "$jobs" ] || finish_first
        fuzz "$name" &
        pids+=("$!")
        names+=("$name")
    done
    while [ "${#pids[@]}" -gt 0 ]; do
        finish_first
    done
    for name in "${fuzzers[@]}"; do
        echo "==== fuzzer $name"
        if [[ " ${failed[*]} " == *" $name "* ]]; then
            cat "build-fuzz/$name.log"
            status=1
        else
            grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ +DONE)' "build-fuzz/$name.log" || true
        fi
    done
    [ ${#failed[@]} -eq 0 ] || echo "fuzzers with findings: ${failed[*]} (build-fuzz/findings)" >&2
    echo "fuzzing (${#fuzzers[@]} fuzzers of $fuzz_seconds s, $jobs at a time): $((SECONDS - start)) s"
    exit "$status"
fi
