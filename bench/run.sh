#!/usr/bin/env bash
# Throughput, memory and growth of QuillfairCmd, this tree against a
# reference commit.
#
# Builds QuillfairCmd twice, release with -O2: from this tree (build/bench/
# head) and from the reference commit QF_BENCH_BASE (6c528c5 by default,
# exported with git archive into build/bench/base-src-<commit> and built in
# build/bench/base-<commit>). Then it prints
#   1. for each built-in scheme, line wrapping on (as shipped) and off (a copy
#      of the scheme with LINE_WRAP 0), over one large file made by joining
#      the sample corpus (data/samples/*.cpp) to about QF_BENCH_MB megabytes
#      (4 by default): megabytes per second of this tree and of the
#      reference, their ratio, and this tree's peak memory per input byte
#      above the peak of an empty input; with --callgrind also instructions
#      per input byte of both, counted on a 1 MB file of the same text;
#   2. the growth with input size, Default with wrapping on: 1x, 2x and 4x
#      the large file (seconds per MB, peak bytes per input byte), with
#      --callgrind instructions per byte over 1, 2 and 4 MB, then the
#      one-line shapes (many declarations, many statements, a long
#      initializer list, a long expression, a long expression of calls, a
#      call with a long argument list, a long stack of string literals,
#      statements nested 60 deep, one statement nested far beyond the
#      nesting limit, each on one line), a long parameter list whose
#      parameters each stand over two lines, and
#      many short files, at three sizes each: seconds, the ratio of
#      each size's seconds to the smallest's (2 and 4 when the cost grows
#      linearly) and, for the shapes, the peak memory in MB. The reference
#      is left out here: on some of these shapes it runs for minutes.
#
# Times are CPU seconds (user + system, /usr/bin/time), the best of
# QF_BENCH_REPEAT runs (3 by default): on a machine busy with other work they
# vary far less than wall-clock time. Peak memory is the maximum resident set.
#
#   bench/run.sh                 tables without instruction counts
#   bench/run.sh --callgrind     with instruction counts (slow; valgrind)
#
# QF_BENCH_JOBS sets the build's parallel jobs (nproc by default). The
# program runs in a scratch home (HOME, XDG_CONFIG_HOME, XDG_DATA_HOME), so
# the user's settings and schemes are neither read nor changed. The bench is
# not part of the test run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

callgrind=false
[ "${1:-}" = "--callgrind" ] && callgrind=true
if $callgrind && ! command -v valgrind >/dev/null; then
    echo "--callgrind needs valgrind, which is not installed" >&2
    exit 1
fi
repeat=${QF_BENCH_REPEAT:-3}
target_mb=${QF_BENCH_MB:-4}
base_commit=${QF_BENCH_BASE:-6c528c5}
jobs=${QF_BENCH_JOBS:-$(nproc)}

# build SOURCE BUILD: configures and builds QuillfairCmd, release with -O2.
build() {
    cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DQF_BUILD_TESTS=OFF >/dev/null
    cmake --build "$2" -j"$jobs" --target QuillfairCmd >/dev/null
}

bench_dir=$root/build/bench
mkdir -p "$bench_dir"
build "$root" "$bench_dir/head"
head_cmd=$bench_dir/head/VantleCli/QuillfairCmd
# Each reference commit has its sources and build folder of its own, kept
# for the next run.
base_id=$(git -C "$root" rev-parse "$base_commit")
base_src=$bench_dir/base-src-${base_id:0:12}
if [ ! -f "$base_src/CMakeLists.txt" ]; then
    mkdir -p "$base_src"
    git -C "$root" archive "$base_id" | tar -x -C "$base_src"
fi
build "$base_src" "$bench_dir/base-${base_id:0:12}"
base_cmd=$bench_dir/base-${base_id:0:12}/VantleCli/QuillfairCmd

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
mkdir -p "$HOME"

# The first run installs the built-in schemes in the scratch scheme folder;
# a copy of each with LINE_WRAP off goes beside it. Both builds read the
# same folder.
"$head_cmd" -s Default /dev/null /dev/null
schemes=$XDG_DATA_HOME/quillfair/schemes
builtins=(Default Stroustrup Attached)
for scheme in "${builtins[@]}"; do
    sed -e "s/^\"$scheme\"\$/\"${scheme}NoWrap\"/" -e 's/^1 LINE_WRAP 1$/1 LINE_WRAP 0/' \
        "$root/data/schemes/$scheme.qfs" >"$schemes/${scheme}NoWrap.qfs"
done

samples=("$root"/data/samples/*.cpp)
cat "${samples[@]}" >"$work/once.cpp"
# joined FILE MB: the corpus joined until FILE holds at least MB megabytes.
joined() {
    : >"$1"
    while [ "$(wc -c <"$1")" -lt $(($2 * 1024 * 1024)) ]; do
        cat "$work/once.cpp" >>"$1"
    done
}
joined "$work/large1.cpp" "$target_mb"
cat "$work/large1.cpp" "$work/large1.cpp" >"$work/large2.cpp"
cat "$work/large2.cpp" "$work/large2.cpp" >"$work/large4.cpp"
joined "$work/counted.cpp" 1

# run CMD SCHEME FILE: formats FILE once; prints CPU seconds and peak
# resident KB. Fails on a failed run.
run() {
    /usr/bin/time -f "%U %S %M" -o "$work/time" "$1" -s "$2" "$3" "$work/out.cpp" 2>"$work/err" || {
        echo "$1 -s $2 $3 failed:" >&2
        cat "$work/err" "$work/time" >&2
        exit 1
    }
    awk '{ printf "%.2f %d\n", $1 + $2, $3 }' "$work/time"
}

# best CMD SCHEME FILE: the fastest of $repeat runs, and the largest peak.
best() {
    local i seconds kb fastest="" peak=0
    for ((i = 0; i < repeat; ++i)); do
        read -r seconds kb < <(run "$@")
        if [ -z "$fastest" ] || awk -v a="$seconds" -v b="$fastest" 'BEGIN { exit !(a < b) }'; then
            fastest=$seconds
        fi
        [ "$kb" -gt "$peak" ] && peak=$kb
    done
    echo "$fastest $peak"
}

# instructions CMD SCHEME FILE: the instructions callgrind counts.
instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$1" -s "$2" "$3" "$work/out.cpp" \
        2>"$work/callgrind.err"
    sed -n 's/.*Collected : //p' "$work/callgrind.err"
}

calc() { awk "BEGIN { $1 }"; }
mbps() { calc "s = $2; if (s <= 0) s = 0.01; printf \"%.2f\", $1 / 1048576 / s"; }

# The peak of an empty input: what the program holds whatever it formats.
read -r _ start_kb < <(run "$head_cmd" Default /dev/null)
# bytes_per_byte KB BYTES: peak memory above the start, per input byte.
bytes_per_byte() { calc "printf \"%.1f\", ($1 - $start_kb) * 1024 / $2"; }

large_bytes=$(wc -c <"$work/large1.cpp")
counted_bytes=$(wc -c <"$work/counted.cpp")
echo "QuillfairCmd $(git -C "$root" rev-parse --short HEAD) against $(git -C "$root" rev-parse --short "$base_id"), $(nproc) cores"
echo "large file: $large_bytes bytes (the ${#samples[@]} samples joined); peak memory above the $((start_kb / 1024)) MB of an empty input"
echo

if $callgrind; then
    echo "Instructions per byte: callgrind over $counted_bytes bytes of the same text."
    printf '| %-10s | %-4s | %8s | %8s | %5s | %12s | %10s | %10s |\n' scheme wrap "MB/s" "ref MB/s" ratio \
        "bytes/byte" "instr/byte" "ref instr."
    printf '|%s|%s|%s|%s|%s|%s|%s|%s|\n' ------------ ------ ---------- ---------- ------- -------------- \
        ------------ ------------
else
    printf '| %-10s | %-4s | %8s | %8s | %5s | %12s |\n' scheme wrap "MB/s" "ref MB/s" ratio "bytes/byte"
    printf '|%s|%s|%s|%s|%s|%s|\n' ------------ ------ ---------- ---------- ------- --------------
fi
for scheme in "${builtins[@]}"; do
    for wrap in on off; do
        name=$scheme
        [ "$wrap" = off ] && name=${scheme}NoWrap
        read -r head_s head_kb < <(best "$head_cmd" "$name" "$work/large1.cpp")
        read -r base_s _ < <(best "$base_cmd" "$name" "$work/large1.cpp")
        row=$(printf '| %-10s | %-4s | %8s | %8s | %5s | %12s |' "$scheme" "$wrap" \
            "$(mbps "$large_bytes" "$head_s")" "$(mbps "$large_bytes" "$base_s")" \
            "$(calc "printf \"%.2f\", $base_s / ($head_s > 0 ? $head_s : 0.01)")" \
            "$(bytes_per_byte "$head_kb" "$large_bytes")")
        if $callgrind; then
            row+=$(printf ' %10s | %10s |' \
                "$(calc "printf \"%.0f\", $(instructions "$head_cmd" "$name" "$work/counted.cpp") / $counted_bytes")" \
                "$(calc "printf \"%.0f\", $(instructions "$base_cmd" "$name" "$work/counted.cpp") / $counted_bytes")")
        fi
        echo "$row"
    done
done

echo
echo "Growth with input size (Default, wrapping on):"
printf '| %-5s | %10s | %8s | %8s | %10s |\n' size bytes seconds "s per MB" "bytes/byte"
printf '|%s|%s|%s|%s|%s|\n' ------- ------------ ---------- ---------- ------------
for factor in 1 2 4; do
    file=$work/large$factor.cpp
    bytes=$(wc -c <"$file")
    read -r seconds kb < <(best "$head_cmd" Default "$file")
    printf '| %-5s | %10s | %8s | %8s | %10s |\n' "${factor}x" "$bytes" "$seconds" \
        "$(calc "printf \"%.3f\", $seconds / ($bytes / 1048576)")" "$(bytes_per_byte "$kb" "$bytes")"
done
if $callgrind; then
    echo
    echo "Instructions per byte by input size (Default, wrapping on; callgrind over 1, 2 and 4 MB):"
    printf '| %-5s | %10s | %10s |\n' size bytes "instr/byte"
    printf '|%s|%s|%s|\n' ------- ------------ ------------
    cp "$work/counted.cpp" "$work/counted1.cpp"
    cat "$work/counted1.cpp" "$work/counted1.cpp" >"$work/counted2.cpp"
    cat "$work/counted2.cpp" "$work/counted2.cpp" >"$work/counted4.cpp"
    for factor in 1 2 4; do
        file=$work/counted$factor.cpp
        bytes=$(wc -c <"$file")
        printf '| %-5s | %10s | %10s |\n' "${factor}x" "$bytes" \
            "$(calc "printf \"%.0f\", $(instructions "$head_cmd" Default "$file") / $bytes")"
    done
fi

# The one-line shapes, each a function (or a file) whose text stands on one
# line, and the parameters over lines: shape NAME N writes it with N
# repetitions.
shape() {
    case $1 in
    declarations) awk -v n="$2" 'BEGIN { printf "void f()\n{\n"
        for (i = 0; i < n; ++i) printf "int a%d=0+1;", i
        printf "\n}\n" }' ;;
    statements) awk -v n="$2" 'BEGIN { printf "void f()\n{\n"
        for (i = 0; i < n; ++i) printf "x%d=x%d*2+1;", i, i
        printf "\n}\n" }' ;;
    initializers) awk -v n="$2" 'BEGIN { printf "int v[] = {"
        for (i = 0; i < n; ++i) printf "%d,", i
        printf "0};\n" }' ;;
    expression) awk -v n="$2" 'BEGIN { printf "void f()\n{\n    x = a0"
        for (i = 1; i < n; ++i) printf " + a%d * b%d", i, i
        printf ";\n}\n" }' ;;
    calls) awk -v n="$2" 'BEGIN { printf "void f()\n{\n    x = g0(a0)"
        for (i = 1; i < n; ++i) printf " + g%d(a%d, b)", i, i
        printf ";\n}\n" }' ;;
    arguments) awk -v n="$2" 'BEGIN { printf "void f()\n{\n    call(a0"
        for (i = 1; i < n; ++i) printf ", a%d", i
        printf ");\n}\n" }' ;;
    literals) awk -v n="$2" 'BEGIN { printf "const char* s = \"a0\""
        for (i = 1; i < n; ++i) printf " \"a%d\"", i
        printf ";\n" }' ;;
    nested) awk -v n="$2" 'BEGIN { printf "void f()\n{\n"
        for (i = 0; i < n / 100; ++i) {
            printf "x=g("
            for (j = 0; j < 60; ++j) printf "f(a,"
            printf "1"
            for (j = 0; j < 60; ++j) printf ")"
            printf ");"
        }
        printf "\n}\n" }' ;;
    deep) awk -v n="$2" 'BEGIN { printf "void f()\n{\n    x = "
        for (i = 0; i < n; ++i) printf "f("
        printf "1"
        for (i = 0; i < n; ++i) printf ")"
        printf ";\n}\n" }' ;;
    # Each over two lines: a declarator in parentheses, a pointer to a
    # function, a default value. The formatter joins each on the one line
    # of the list, far to the right.
    parameters) awk -v n="$2" 'BEGIN { printf "void f(\n    int (a0)(\n        int)"
        for (i = 1; i < n; ++i) {
            if (i % 3 == 0) printf ",\n    int (a%d)(\n        int)", i
            else if (i % 3 == 1) printf ",\n    void (*p%d)(\n        int x)", i
            else printf ",\n    int d%d =\n        g(1)", i
        }
        printf ");\n" }' ;;
    esac
}

echo
echo "Growth on long shapes (Default, wrapping on); ratio: seconds over the first size's:"
printf '| %-12s | %7s | %9s | %8s | %6s | %7s |\n' shape count bytes seconds ratio "peak MB"
printf '|%s|%s|%s|%s|%s|%s|\n' -------------- --------- ----------- ---------- -------- ---------
for kind in declarations statements initializers expression calls arguments literals nested deep parameters; do
    first=""
    for count in 4000 8000 16000; do
        [ "$kind" = deep ] && count=$((count * 25))
        # A term with a call costs the wrapper most: more of them show how
        # its cost grows.
        [ "$kind" = calls ] && count=$((count * 4))
        file=$work/shape.cpp
        shape "$kind" "$count" >"$file"
        read -r seconds kb < <(best "$head_cmd" Default "$file")
        [ -z "$first" ] && first=$seconds
        printf '| %-12s | %7s | %9s | %8s | %6s | %7s |\n' "$kind" "$count" "$(wc -c <"$file")" "$seconds" \
            "$(calc "printf \"%.1f\", $seconds / ($first > 0 ? $first : 0.01)")" "$(calc "printf \"%.1f\", $kb / 1024")"
    done
done

# Many short files: the samples, each formatted by a run of its own, once,
# twice and four times over. A run takes a few milliseconds, below the
# resolution of /usr/bin/time: here the time is the wall clock of all runs.
first=""
for times in 1 2 4; do
    started=$(date +%s.%N)
    for ((i = 0; i < times; ++i)); do
        for file in "${samples[@]}"; do
            "$head_cmd" -s Default "$file" "$work/out.cpp"
        done
    done
    seconds=$(calc "printf \"%.2f\", $(date +%s.%N) - $started")
    [ -z "$first" ] && first=$seconds
    printf '| %-12s | %7s | %9s | %8s | %6s | %7s |\n' "short files" $((times * ${#samples[@]})) \
        "$(calc "printf \"%.0f\", $(cat "${samples[@]}" | wc -c) * $times")" "$seconds" \
        "$(calc "printf \"%.1f\", $seconds / ($first > 0 ? $first : 0.01)")" -
done
