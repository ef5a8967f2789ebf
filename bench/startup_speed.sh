#!/bin/sh
# Start-up of the window to its first painted frame, against a toolkit
# window with the same widgets, both started by veldrake-bench-startup
# under one Xvfb, in turn, many times. Timed by hand, not a test: run it on
# a quiet machine, the runs pinned to CORES (Xvfb is left free to run on
# another core, as a display server would).
#
#   bench/startup_speed.sh [path/to/veldrake-bench-startup] [RUNS] [CORES]
#
# Defaults: build/bench/veldrake-bench-startup, 40 runs of each, cores 0-3
# (taskset's list). Prints for
# each way the median time from main to the first frame and the median time
# of the whole process (loading included), and the ratios.
set -eu

bench=${1:-build/bench/veldrake-bench-startup}
runs=${2:-40}
cores=${3:-0-3}
[ -x "$bench" ] || { echo "no veldrake-bench-startup at '$bench'" >&2; exit 2; }

display=:$((200 + $$ % 500))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null' EXIT
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
done

DISPLAY=$display QT_QPA_PLATFORM=xcb python3 - "$bench" "$runs" "$cores" <<'PY'
import statistics, subprocess, sys, time
bench, runs, cores = sys.argv[1], int(sys.argv[2]), sys.argv[3]
inside = {"toolkit": [], "veldrake": []}
whole = {"toolkit": [], "veldrake": []}
for way in inside:  # once each before counting: fonts and caches settle
    subprocess.run(["taskset", "-c", cores, bench, way], check=True, capture_output=True)
for run in range(runs):
    # Each way starts first in every other round: the display server may
    # still be clearing up after the run before.
    for way in (("toolkit", "veldrake") if run % 2 == 0 else ("veldrake", "toolkit")):
        start = time.perf_counter()
        done = subprocess.run(["taskset", "-c", cores, bench, way], check=True, capture_output=True, text=True)
        whole[way].append((time.perf_counter() - start) * 1000)
        inside[way].append(float(done.stdout.split()[-1]))
for way in inside:
    print(f"{way:9} main to first frame: median {statistics.median(inside[way]):6.1f} ms"
          f" (quartiles {statistics.quantiles(inside[way], n=4)[0]:.1f} .. {statistics.quantiles(inside[way], n=4)[2]:.1f});"
          f" whole process: median {statistics.median(whole[way]):6.1f} ms")
print(f"ratio     main to first frame {statistics.median(inside['veldrake']) / statistics.median(inside['toolkit']):.3f},"
      f" whole process {statistics.median(whole['veldrake']) / statistics.median(whole['toolkit']):.3f}")
PY
