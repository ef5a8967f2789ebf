#!/bin/sh
# Pictures per second of the ways to convert a folder of small pictures: a
# shell loop (one process after the other), xargs -P with one process per
# core, and the batch command's own --output-dir, which reads, samples and
# writes on every core inside one process; beside them, the floor: the same
# pictures only read, on the batch command's threads in one process
# (veldrake-decode-bench). Timed by hand, not a test: run it on a quiet
# machine, several times.
#
#   bench/batch_speed.sh [path/to/veldrake-cli] [PICTURES] [ROUNDS]
#
# Defaults: build/cli/veldrake-cli, 200 pictures, 3 rounds; the reader is
# looked for beside it, in ../bench/veldrake-decode-bench, or named by
# VELDRAKE_DECODE_BENCH. WAYS="builtin decode" runs only those ways. Prints
# one line per way and round, then the median of each way, and ends with
# status 1 when --output-dir runs at less than 0.8 times the floor: a
# texture's way to the disk must not hold the workers up.
set -eu

cli=${1:-build/cli/veldrake-cli}
count=${2:-200}
rounds=${3:-3}
ways=${WAYS:-loop xargs builtin decode}
cores=$(nproc)
[ -x "$cli" ] || { echo "no veldrake-cli at '$cli'" >&2; exit 2; }
cli=$(cd "$(dirname "$cli")" && pwd)/$(basename "$cli")
reader=${VELDRAKE_DECODE_BENCH:-$(dirname "$cli")/../bench/veldrake-decode-bench}
case " $ways " in
*" decode "*) [ -x "$reader" ] || { echo "no veldrake-decode-bench at '$reader'" >&2; exit 2; } ;;
esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/in"

# Small photographs' worth of varied pixels: 320 x 240 PNG, each a little
# different, written by Python's zlib so that the script needs no image tool.
python3 - "$work/in" "$count" <<'PY'
import struct, sys, zlib
folder, count = sys.argv[1], int(sys.argv[2])
w, h = 320, 240
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
for n in range(count):
    rows = b"".join(b"\0" + bytes(((x * 3 + y * n) ^ (x * y >> 4)) & 255 for x in range(w * 3)) for y in range(h))
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) \
        + chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b"")
    open(f"{folder}/picture{n:04d}.png", "wb").write(png)
PY

now() { date +%s.%N; }
rate() { echo "$count $1 $2" | awk '{ printf "%.0f", $1 / ($3 - $2) }'; }

loop_way() {
    for f in "$work"/in/*.png; do
        "$cli" "$f" "$work/out/$(basename "$f" .png).bmp"
    done
}
xargs_way() {
    ls "$work"/in/*.png | xargs -P "$cores" -I{} sh -c '"$1" "$2" "$3/$(basename "$2" .png).bmp"' _ "$cli" {} "$work/out"
}
builtin_way() {
    "$cli" --output-dir "$work/out" "$work"/in/*.png
}
# Timed as the batch is, from outside, start-up included.
decode_way() {
    "$reader" "$work"/in/*.png >/dev/null
}

results=""
for round in $(seq "$rounds"); do
    for way in $ways; do
        rm -rf "$work/out" && mkdir "$work/out"
        start=$(now)
        ${way}_way
        end=$(now)
        if [ "$way" != decode ]; then
            [ "$(ls "$work/out" | wc -l)" -eq "$count" ] || { echo "$way wrote the wrong number of files" >&2; exit 1; }
        fi
        r=$(rate "$start" "$end")
        echo "round $round  $way: $r pictures/s"
        results="$results$way $r
"
    done
done
median() {
    printf '%s' "$results" | awk -v w="$1" '$1 == w { print $2 }' | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
echo "median of $rounds rounds, $count pictures of 320 x 240, $cores cores:"
for way in $ways; do
    printf '  %-8s %d pictures/s\n' "$way" "$(median "$way")"
done

has_way() { case " $ways " in *" $1 "*) return 0 ;; esac; return 1; }
if has_way builtin && has_way decode; then
    builtin=$(median builtin)
    decode=$(median decode)
    echo "$builtin $decode" | awk '{ printf "--output-dir at %.2f times the reading alone (floor 0.80)\n", $1 / $2 }'
    echo "$builtin $decode" | awk '{ exit !($1 >= 0.8 * $2) }' || { echo "below the floor" >&2; exit 1; }
fi
