#!/usr/bin/env bash
# Start-up of the reader against the floor program: both run alternately, RUNS times each
# (default 15), offscreen and, where xvfb-run exists, on a virtual display. Prints the
# medians of the time to the first painted window and of the peak memory then, and the ratios.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${RUNS:-15}"
"$root/scripts/setup"
"$root/scripts/build" >/dev/null
reader="$root/build/citaren"
floor="$root/build/bench/citaren_startup_floor"

measure() {  # PLATFORM-PREFIX...: prints "reader_ms reader_kb floor_ms floor_kb" per run
  for _ in $(seq "$runs"); do
    r=$("$@" "$reader" --startup-time 2>/dev/null)
    f=$("$@" "$floor" --startup-time 2>/dev/null)
    echo "$r $f" | tr -d ',' | awk '{print $1, $3, $5, $7}'
  done
}

report() {  # NAME: reads the runs on standard input
  python3 -c '
import statistics, sys
rows = [list(map(float, line.split())) for line in sys.stdin if line.strip()]
col = lambda i: [r[i] for r in rows]
rm, rk, fm, fk = (statistics.median(col(i)) for i in range(4))
print(f"{sys.argv[1]}: {len(rows)} runs each")
print(f"  reader  {rm:7.1f} ms (min {min(col(0)):.1f}, max {max(col(0)):.1f})   peak {rk/1024:6.1f} MB")
print(f"  floor   {fm:7.1f} ms (min {min(col(2)):.1f}, max {max(col(2)):.1f})   peak {fk/1024:6.1f} MB")
print(f"  ratio   {rm/fm:7.2f} time               {rk/fk:6.2f} memory")
' "$1"
}

QT_QPA_PLATFORM=offscreen measure env | report offscreen
if command -v xvfb-run >/dev/null; then
  xvfb-run -a bash -c "$(declare -f measure); runs=$runs reader=$reader floor=$floor; QT_QPA_PLATFORM=xcb measure env" | report "virtual display (Xvfb)"
fi
