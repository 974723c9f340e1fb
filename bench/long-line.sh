#!/usr/bin/env bash
# A long line in the input pane: paste, idle CPU, a keystroke and "İşle" for
# one line of 100 KB, 1 MB and 10 MB against a short line, then the same
# lengths pasted as rows; offscreen and under Xvfb -noreset. The goal: no
# action over one second.
#
#   bench/long-line.sh [LENGTH...]     (lengths in bytes; see LongLine.cpp)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
bench_build long_line

trap 'bench_stop_xvfb; rm -rf "${XDG_RUNTIME_DIR:-/nonexistent-runtime}"' EXIT
bench_runtime_dir

QT_QPA_PLATFORM=offscreen "$bench_dir"/bench/long_line "$@"
QT_QPA_PLATFORM=offscreen "$bench_dir"/bench/long_line --rows "$@"
bench_start_xvfb
QT_QPA_PLATFORM=xcb "$bench_dir"/bench/long_line "$@"
QT_QPA_PLATFORM=xcb "$bench_dir"/bench/long_line --rows "$@"
