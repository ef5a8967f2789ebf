#!/bin/sh
# Seconds of `veldrake-cli dae` at the defaults against `veldrake-cli
# --size 64` on the same photograph (which is mostly its decoding), each
# run ROUNDS times in turn, pinned to the same processors: one line per run,
# then each median and their ratio. Timed by hand, not a test: run it on a
# quiet machine.
#
#   bench/dae_speed.sh PICTURE [path/to/veldrake-cli] [ROUNDS] [CPUS]
#
# Defaults: build/cli/veldrake-cli, 11 rounds, processors 0-3 (taskset's
# list form; "0" for one core).
set -eu

picture=$1
cli=${2:-build/cli/veldrake-cli}
rounds=${3:-11}
cpus=${4:-0-3}
[ -x "$cli" ] || { echo "no veldrake-cli at '$cli'" >&2; exit 2; }
[ -f "$picture" ] || { echo "no picture at '$picture'" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now() { date +%s.%N; }
time_one() { # command..., prints seconds
    start=$(now)
    taskset -c "$cpus" "$@" >/dev/null
    end=$(now)
    echo "$end - $start" | bc
}
median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

: >"$work/dae" && : >"$work/size64"
i=0
while [ "$i" -lt "$rounds" ]; do
    d=$(time_one "$cli" dae "$picture" "$work/relief.dae")
    s=$(time_one "$cli" --size 64 "$picture" "$work/texture.bmp")
    echo "round $i: dae $d s, --size 64 $s s"
    echo "$d" >>"$work/dae"
    echo "$s" >>"$work/size64"
    i=$((i + 1))
done
dae=$(median <"$work/dae")
size64=$(median <"$work/size64")
echo "median: dae $dae s, --size 64 $size64 s, ratio $(echo "scale=2; $dae / $size64" | bc)"
