#!/usr/bin/env bash
# Start-up benchmarks. Each program runs next to its floor, in alternating
# blocks, because the machines are shared and only the ratio carries over:
#   - atama, quitting right after its first paint (ATAMA_QUIT_AFTER_FIRST_PAINT=1),
#     against bench's minimal Qt window of the same size and controls, with
#     QT_QPA_PLATFORM=offscreen and under Xvfb started with -noreset;
#   - atama-cli on the sample matrix against a process that does nothing.
# Wall time comes from hyperfine (the fastest run, which load cannot inflate,
# and the median), peak RSS from GNU time (median of several runs).
#
#   bench/startup.sh [ATAMA_BINARY]
#
# Without an argument it uses $ATAMA_BIN, else the atama of the bench build.
# The minimal window is also measured against the bare application object.
# RUNS sets the number of timed runs per program (default 40), RSS_RUNS those
# for the peak RSS (10).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh

runs=${RUNS:-40}
rss_runs=${RSS_RUNS:-10}
atama=${1:-${ATAMA_BIN:-}}

bench_build atama atama-cli bench_plain_process bench_minimal_window_app
atama=${atama:-$bench_dir/app/atama}
if [[ ! -x $atama ]]; then
  echo "startup: '$atama' is not an executable program" >&2
  exit 2
fi

plain=$bench_dir/bench/bench_plain_process
minimal=$bench_dir/bench/minimal_window
cli=$bench_dir/cli/atama-cli

work=$(mktemp -d)
trap 'bench_stop_xvfb; rm -rf "$work" "${XDG_RUNTIME_DIR:-/nonexistent-runtime}"' EXIT
bench_runtime_dir
export ATAMA_QUIT_AFTER_FIRST_PAINT=1

# Median peak RSS in MiB of a command (a string of words), over $rss_runs runs.
peak_rss() {
  local -a command
  read -r -a command <<<"$1"
  for _ in $(seq "$rss_runs"); do
    /usr/bin/time -f %M -o "$work/rss" "${command[@]}" >/dev/null 2>&1 || true
    cat "$work/rss"
  done | sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f", m / 1024 }'
}

# Median wall time in ms of a file of times in seconds, one a line.
median_ms() {
  sort -g "$1" | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.2f", m * 1000 }'
}

min_ms() {
  sort -g "$1" | head -n 1 | awk '{ printf "%.2f", $1 * 1000 }'
}

# Times both commands in alternating blocks of a few runs (which of the two
# goes first alternates too), so that a change in the machine's load between
# blocks falls on both alike; hyperfine times each block.
time_pair() {
  local floor_command=$1 command=$2 block=5
  : >"$work/floor.times"
  : >"$work/program.times"
  hyperfine -N --warmup 5 --runs 2 "$floor_command" "$command" >/dev/null 2>&1
  for round in $(seq $(((runs + block - 1) / block))); do
    local order=(floor program)
    ((round % 2 == 0)) && order=(program floor)
    for which in "${order[@]}"; do
      local chosen=$floor_command
      [[ $which == program ]] && chosen=$command
      hyperfine -N --warmup 1 --runs "$block" --export-json "$work/block.json" "$chosen" >/dev/null 2>&1
      jq '.results[0].times[]' "$work/block.json" >>"$work/$which.times"
    done
  done
}

rows=()
# compare LABEL FLOOR_NAME FLOOR_COMMAND NAME COMMAND WALL_TARGET RSS_TARGET
compare() {
  local label=$1 floor_name=$2 floor_command=$3 name=$4 command=$5 wall_target=$6 rss_target=$7
  time_pair "$floor_command" "$command"
  local floor_wall wall floor_fastest fastest floor_rss rss
  floor_wall=$(median_ms "$work/floor.times")
  wall=$(median_ms "$work/program.times")
  floor_fastest=$(min_ms "$work/floor.times")
  fastest=$(min_ms "$work/program.times")
  floor_rss=$(peak_rss "$floor_command")
  rss=$(peak_rss "$command")
  echo "$label: $floor_name $floor_wall ms (fastest $floor_fastest), $floor_rss MiB;" \
    "$name $wall ms (fastest $fastest), $rss MiB; $(wc -l <"$work/program.times") runs each"
  rows+=("$(awk -v l="$label" -v fn="$floor_name" -v n="$name" -v fw="$floor_wall" -v w="$wall" \
    -v fr="$floor_rss" -v r="$rss" -v wt="$wall_target" -v rt="$rss_target" \
    -v ff="$floor_fastest" -v f="$fastest" 'BEGIN {
      wr = w / fw; rr = r / fr; fr2 = f / ff
      verdict = "-"
      if (wt != "-") verdict = (fr2 <= wt && (rt == "-" || rr <= rt)) ? "met" : "missed"
      printf "| %s | %s: %.1f ms (%.1f), %.1f MiB | %s: %.1f ms (%.1f), %.1f MiB | %.2f (%.2f) | %.2f | %s%s | %s |",
        l, fn, ff, fw, fr, n, f, w, r, fr2, wr, rr, (wt == "-" ? "-" : "wall <= " wt), (rt == "-" ? "" : ", RSS <= " rt), verdict
    }')")
}

window_comparisons() {
  local where=$1
  compare "window over application, $where" "application object" "$minimal --application-only" \
    "minimal window" "$minimal" - -
  compare "first paint, $where" "minimal window" "$minimal" "atama" "$atama" 1.15 1.1
}

export QT_QPA_PLATFORM=offscreen
window_comparisons offscreen

export QT_QPA_PLATFORM=xcb
bench_start_xvfb
window_comparisons "Xvfb -noreset"
bench_stop_xvfb
unset QT_QPA_PLATFORM DISPLAY

compare "console tool on the sample" "plain process" "$plain" "atama-cli" "$cli examples/sample.txt" 1.5 -

echo
echo "Summary ($(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, $(. /etc/os-release && echo "$PRETTY_NAME"), load $(cut -d' ' -f1-3 /proc/loadavg)):"
echo "Wall: fastest run (median in brackets); on a shared machine load only adds time, so the fastest"
echo "runs give the steadier ratio, and the verdict uses them. RSS: median peak RSS. Ratio = program / floor."
echo
echo "| measurement | floor | program | wall ratio | RSS ratio | target | verdict |"
echo "|---|---|---|---|---|---|---|"
printf '%s\n' "${rows[@]}"
