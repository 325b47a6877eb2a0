#!/usr/bin/env bash
# Throughput and peak memory of QuillfairCmd.
#
# Builds the release configuration, then formats
#   - the sample corpus (data/samples/*.cpp), one run per file, and
#   - one large file made by joining the corpus repeatedly (about
#     QF_BENCH_MB megabytes, 4 by default),
# with each built-in scheme, line wrapping on (as shipped) and off (a copy
# of the scheme with LINE_WRAP 0), and prints a table: megabytes per second
# (input bytes over wall-clock time, each run timed with a nanosecond clock,
# the best of QF_BENCH_REPEAT runs) and peak resident memory
# (/usr/bin/time -v). Then it formats 1x, 2x and 4x the large file with the
# Default scheme to show how the cost grows with the size of the input:
# seconds per MB, and with --callgrind instructions per MB, which stay level
# when the cost grows linearly. Last, one statement nesting 100,000
# parentheses, and one nesting 100,000 calls, each on one line: seconds and
# peak memory, which stay near those of any text of that size, since text
# nested beyond the engine's limit is copied as it stands.
#
#   bench/run.sh                 the table and the growth check
#   bench/run.sh --callgrind     also count instructions with callgrind for
#                                the growth check (slow; needs valgrind)
#
# The program runs in a scratch home (HOME, XDG_CONFIG_HOME, XDG_DATA_HOME),
# so the user's settings and schemes are neither read nor changed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

callgrind=false
[ "${1:-}" = "--callgrind" ] && callgrind=true
repeat=${QF_BENCH_REPEAT:-3}
target_mb=${QF_BENCH_MB:-4}

build=$root/build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQF_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target QuillfairCmd >/dev/null
cmd=$build/VantleCli/QuillfairCmd

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
mkdir -p "$HOME"

# The first run installs the built-in schemes in the scratch scheme folder;
# a copy of each with LINE_WRAP off goes beside it.
"$cmd" -s Default /dev/null /dev/null
schemes=$XDG_DATA_HOME/quillfair/schemes
builtins=(Default Stroustrup Attached)
for scheme in "${builtins[@]}"; do
    sed -e "s/^\"$scheme\"\$/\"${scheme}NoWrap\"/" -e 's/^1 LINE_WRAP 1$/1 LINE_WRAP 0/' \
        "$root/data/schemes/$scheme.qfs" >"$schemes/${scheme}NoWrap.qfs"
done

samples=("$root"/data/samples/*.cpp)
corpus_bytes=$(cat "${samples[@]}" | wc -c)
cat "${samples[@]}" >"$work/once.cpp"
: >"$work/large1.cpp"
while [ "$(wc -c <"$work/large1.cpp")" -lt $((target_mb * 1024 * 1024)) ]; do
    cat "$work/once.cpp" >>"$work/large1.cpp"
done
cat "$work/large1.cpp" "$work/large1.cpp" >"$work/large2.cpp"
cat "$work/large2.cpp" "$work/large2.cpp" >"$work/large4.cpp"

# run SCHEME FILE...: formats each file once; prints the summed wall-clock
# seconds and the largest peak resident set in KB. Fails on a failed run.
# Each run is timed with a nanosecond clock: a sample file takes a few
# milliseconds, below the 10 ms resolution of /usr/bin/time's wall clock,
# which is kept only for the peak memory.
run() {
    local scheme=$1
    shift
    local seconds=0 peak=0 file started finished rss
    for file in "$@"; do
        started=$(date +%s.%N)
        /usr/bin/time -v -o "$work/time" "$cmd" -s "$scheme" "$file" "$work/out.cpp" 2>"$work/err" || {
            echo "QuillfairCmd -s $scheme $file failed:" >&2
            cat "$work/err" "$work/time" >&2
            exit 1
        }
        finished=$(date +%s.%N)
        rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
        seconds=$(awk -v s="$seconds" -v a="$started" -v b="$finished" 'BEGIN { printf "%.6f", s + (b - a) }')
        [ "$rss" -gt "$peak" ] && peak=$rss
    done
    echo "$seconds $peak"
}

# best SCHEME FILE...: the fastest of $repeat runs, with its peak memory.
best() {
    local result fastest="" i
    for ((i = 0; i < repeat; ++i)); do
        result=$(run "$@")
        if [ -z "$fastest" ] || awk -v a="${result% *}" -v b="${fastest% *}" 'BEGIN { exit !(a < b) }'; then
            fastest=$result
        fi
    done
    echo "$fastest"
}

mbps() { awk -v bytes="$1" -v s="$2" 'BEGIN { if (s <= 0) s = 0.0001; printf "%.2f", bytes / 1048576 / s }'; }

large_bytes=$(wc -c <"$work/large1.cpp")
echo "QuillfairCmd $(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo '?'), $(nproc) cores"
echo "corpus: ${#samples[@]} files, $corpus_bytes bytes; large file: $large_bytes bytes"
echo
printf '| %-10s | %-4s | %14s | %16s | %14s | %16s |\n' scheme wrap "corpus MB/s" "corpus peak MB" "large MB/s" "large peak MB"
printf '|%s|%s|%s|%s|%s|%s|\n' ------------ ------ ---------------- ------------------ ---------------- ------------------
for scheme in "${builtins[@]}"; do
    for wrap in on off; do
        name=$scheme
        [ "$wrap" = off ] && name=${scheme}NoWrap
        read -r corpus_s corpus_kb < <(best "$name" "${samples[@]}")
        read -r large_s large_kb < <(best "$name" "$work/large1.cpp")
        printf '| %-10s | %-4s | %14s | %16s | %14s | %16s |\n' "$scheme" "$wrap" \
            "$(mbps "$corpus_bytes" "$corpus_s")" "$(awk -v k="$corpus_kb" 'BEGIN { printf "%.1f", k / 1024 }')" \
            "$(mbps "$large_bytes" "$large_s")" "$(awk -v k="$large_kb" 'BEGIN { printf "%.1f", k / 1024 }')"
    done
done

echo
echo "Growth with input size (Default, wrapping on; instructions with --callgrind):"
printf '| %-5s | %12s | %9s | %9s | %14s | %14s |\n' size bytes seconds "s per MB" instructions "instr. per MB"
printf '|%s|%s|%s|%s|%s|%s|\n' ------- -------------- ----------- ----------- ---------------- ----------------
for factor in 1 2 4; do
    file=$work/large$factor.cpp
    bytes=$(wc -c <"$file")
    read -r seconds _ < <(best Default "$file")
    instructions=- per_mb=-
    if $callgrind; then
        valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$cmd" -s Default "$file" \
            "$work/out.cpp" 2>"$work/callgrind.err"
        instructions=$(sed -n 's/.*Collected : //p' "$work/callgrind.err")
        per_mb=$(awk -v i="$instructions" -v b="$bytes" 'BEGIN { printf "%.0f", i / (b / 1048576) }')
    fi
    printf '| %-5s | %12s | %9.3f | %9s | %14s | %14s |\n' "${factor}x" "$bytes" "$seconds" \
        "$(awk -v b="$bytes" -v s="$seconds" 'BEGIN { printf "%.3f", s / (b / 1048576) }')" "$instructions" "$per_mb"
done

echo
echo "Deep nesting on one line (Default): 100,000 levels of parentheses or calls"
deep() {
    awk -v n=100000 -v opener="$1" -v closer="$2" 'BEGIN {
        printf "void g()\n{\n    x = "
        for (i = 0; i < n; ++i) printf "%s", opener
        printf "1"
        for (i = 0; i < n; ++i) printf "%s", closer
        printf ";\n}\n" }'
}
deep "(" ")" >"$work/deep_parentheses.cpp"
deep "f(" ")" >"$work/deep_calls.cpp"
printf '| %-11s | %-4s | %8s | %9s | %7s |\n' nesting wrap bytes seconds "peak MB"
printf '|%s|%s|%s|%s|%s|\n' ------------- ------ ---------- ----------- ---------
for kind in parentheses calls; do
    file=$work/deep_$kind.cpp
    for wrap in on off; do
        name=Default
        [ "$wrap" = off ] && name=DefaultNoWrap
        read -r seconds kb < <(best "$name" "$file")
        printf '| %-11s | %-4s | %8s | %9.3f | %7s |\n' "$kind" "$wrap" "$(wc -c <"$file")" "$seconds" \
            "$(awk -v k="$kb" 'BEGIN { printf "%.1f", k / 1024 }')"
    done
done
