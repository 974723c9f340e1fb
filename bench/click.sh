#!/usr/bin/env bash
# From a click on "İşle" to the first message of the run on the screen, for
# the minimal window (whose button shows one message box: the floor) and, once
# the main window is built, for atama, offscreen and under Xvfb -noreset.
#
#   bench/click.sh        (ROUNDS sets the number of clicks, default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh

rounds=${ROUNDS:-30}
targets=(click_latency_minimal)
bench_build click_latency_minimal
if bench_has_target click_latency_atama; then
  cmake --build --preset default -j2 --target click_latency_atama >/dev/null
  targets+=(click_latency_atama)
else
  echo "click: atama's window library (ui/) is not in this build; measuring the minimal window only."
fi

trap 'bench_stop_xvfb; rm -rf "${XDG_RUNTIME_DIR:-/nonexistent-runtime}"' EXIT
bench_runtime_dir

measure() {
  local where=$1
  for target in "${targets[@]}"; do
    printf '%-22s %-15s ' "$target" "$where"
    build/default/bench/"$target" --rounds "$rounds" 2>/dev/null
  done
}

QT_QPA_PLATFORM=offscreen measure offscreen
bench_start_xvfb
QT_QPA_PLATFORM=xcb measure "Xvfb -noreset"
