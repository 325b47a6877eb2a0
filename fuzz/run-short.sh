#!/usr/bin/env bash
# A short, fixed fuzz run for the test suite: runs the fuzz target over the
# seed and regression corpus with every check, and then, for crashes alone,
# for a fixed number of mutated inputs,
# writing what it finds into a scratch folder of the build, never into the
# source tree. Usage: run-short.sh FUZZER WORK_DIR CORPUS_DIR DICT RUNS
set -euo pipefail
fuzzer=$1 work=$2 corpus=$3 dict=$4 runs=$5
rm -rf "$work"
mkdir -p "$work/new" "$work/artifacts"
# Every seed and regression input, with every check: tokens kept, a second
# run equal.
"$fuzzer" -timeout=30 -rss_limit_mb=2048 -artifact_prefix="$work/artifacts/" "$corpus"/*
# Then the mutations, for crashes, hangs and sanitizer reports alone: which
# texts they reach changes with every change of the code.
QF_FUZZ_CRASHES_ONLY=1 exec "$fuzzer" -seed=1 -runs="$runs" -timeout=30 -rss_limit_mb=2048 -dict="$dict" \
    -artifact_prefix="$work/artifacts/" -print_final_stats=1 "$work/new" "$corpus"
