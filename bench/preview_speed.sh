#!/bin/sh
# What --preview adds to one run of the batch command: the same conversion
# of a 320 x 240 photograph with and without the preview file, the two runs
# taken in turn so that a busy moment of the machine falls on both. Timed by
# hand, not a test: run it on a quiet machine, with the cores pinned
# (taskset -c 3 bench/preview_speed.sh ...).
#
#   bench/preview_speed.sh [path/to/veldrake-cli] [RUNS] [SIZE]
#
# Defaults: build/cli/veldrake-cli, 60 runs of each, texture side 64. Prints
# the median and the quartiles of each, in milliseconds, and their ratio.
set -eu

cli=${1:-build/cli/veldrake-cli}
runs=${2:-60}
side=${3:-64}
[ -x "$cli" ] || { echo "no veldrake-cli at '$cli'" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$cli" "$work" "$runs" "$side" <<'PY'
import statistics, struct, subprocess, sys, time, zlib
cli, work, runs, side = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]

# A photograph's worth of varied pixels, written by Python's zlib so that
# the script needs no image tool.
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
w, h = 320, 240
rows = b"".join(b"\0" + bytes(((x * 3 + y * 7) ^ (x * y >> 4)) & 255 for x in range(w * 3)) for y in range(h))
with open(f"{work}/in.png", "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))

plain = [cli, "--size", side, f"{work}/in.png", f"{work}/out.bmp"]
with_preview = [cli, "--size", side, "--preview", f"{work}/view.png", f"{work}/in.png", f"{work}/out.bmp"]
times = {"plain": [], "preview": []}
for command in (plain, with_preview):  # once each before counting: the files and caches settle
    subprocess.run(command, check=True, stderr=subprocess.DEVNULL)
for _ in range(runs):
    for name, command in (("plain", plain), ("preview", with_preview)):
        start = time.perf_counter()
        subprocess.run(command, check=True, stderr=subprocess.DEVNULL)
        times[name].append((time.perf_counter() - start) * 1000)
for name, values in times.items():
    q = statistics.quantiles(values, n=4)
    print(f"{name:8} median {statistics.median(values):6.1f} ms  quartiles {q[0]:6.1f} .. {q[2]:6.1f} ms")
print(f"ratio    {statistics.median(times['preview']) / statistics.median(times['plain']):.3f}")
import os
print(f"preview file {os.path.getsize(f'{work}/view.png')} bytes")
PY
