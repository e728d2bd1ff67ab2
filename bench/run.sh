#!/usr/bin/env bash
# Builds, makes the large documents once (build/bench-data, about 60 MB) and runs every
# benchmark. Extra arguments go to Google Benchmark, e.g. --benchmark_filter=FindTopic.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup"
"$root/scripts/build" >/dev/null
data="$root/build/bench-data"
if [ ! -f "$data/big.txt" ] || [ ! -f "$data/big.tree" ]; then
  mkdir -p "$data"
  "$root/build/bench/citaren_make_bench_data" "$data"
fi
export CITAREN_BENCH_DATA="$data" QT_QPA_PLATFORM=offscreen
"$root/build/bench/citaren_bench" "$@"
"$root/build/bench/citaren_reader_bench" "$@"
# The yardstick for reading the large file: wc -l on the same (cached) file, median of 5.
for _ in 1 2 3 4 5; do
  start=$(date +%s%N); wc -l "$data/big.txt" >/dev/null; echo $(( ($(date +%s%N) - start) / 1000 ))
done | sort -n | sed -n 3p | awk '{ printf "wc -l big.txt: %.1f ms (median of 5)\n", $1 / 1000 }'
