#!/usr/bin/env bash
# From a click on "İşle" to the first message of the run on the screen, for
# the minimal window (whose button shows one message box: the floor) and for
# atama, offscreen and under Xvfb -noreset.
#
#   bench/click.sh
#
# Each program is started PROCESSES times (default 5) and clicked ROUNDS times
# (default 20) in each: the first click of a process pays for the toolkit's
# first dialog, so it is reported apart, as the median over the processes.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh

rounds=${ROUNDS:-20}
processes=${PROCESSES:-5}
targets=(click_latency_minimal click_latency_atama)
bench_build "${targets[@]}"

trap 'bench_stop_xvfb; rm -rf "${XDG_RUNTIME_DIR:-/nonexistent-runtime}"' EXIT
bench_runtime_dir

median() {
  sort -g | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.2f", m }'
}

measure() {
  local where=$1 results
  for target in "${targets[@]}"; do
    results=$(for _ in $(seq "$processes"); do $bench_dir/bench/"$target" --rounds "$rounds" 2>/dev/null; done)
    printf '%-22s %-14s first click %s ms, later clicks %s ms (medians over %s processes of %s clicks; target under 16 ms)\n' \
      "$target" "$where" \
      "$(sed -n 's/.*first click \([0-9.]*\) ms.*/\1/p' <<<"$results" | median)" \
      "$(sed -n 's/.*later clicks median \([0-9.]*\) ms.*/\1/p' <<<"$results" | median)" \
      "$processes" "$rounds"
  done
}

QT_QPA_PLATFORM=offscreen measure offscreen
bench_start_xvfb
QT_QPA_PLATFORM=xcb measure "Xvfb -noreset"
