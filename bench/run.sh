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
