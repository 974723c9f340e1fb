#!/usr/bin/env bash
# Start-up benchmarks. Each program runs next to its floor in one hyperfine
# run, because the machines are shared and only the ratio carries over:
#   - atama, quitting right after its first paint (ATAMA_QUIT_AFTER_FIRST_PAINT=1),
#     against bench's minimal Qt window of the same size and controls, with
#     QT_QPA_PLATFORM=offscreen and under Xvfb started with -noreset;
#   - atama-cli on the sample matrix against a process that does nothing.
# Wall time comes from hyperfine (median), peak RSS from GNU time (median of
# several runs).
#
#   bench/startup.sh [ATAMA_BINARY]
#
# Without an argument it uses $ATAMA_BIN, else the atama target of the default
# build. When there is no atama it says so and measures the rest (the minimal
# window then runs against the bare application object). RUNS sets the number
# of timed runs per program (default 40), RSS_RUNS those for the peak RSS (10).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh

runs=${RUNS:-40}
rss_runs=${RSS_RUNS:-10}
atama=${1:-${ATAMA_BIN:-}}

bench_build atama-cli bench_plain_process bench_minimal_window_app
if [[ -z $atama ]] && bench_has_target atama; then
  cmake --build --preset default -j2 --target atama >/dev/null
  atama=$(find build/default -name atama -type f -perm -u+x | head -n 1)
fi
if [[ -n $atama && ! -x $atama ]]; then
  echo "startup: '$atama' is not an executable program" >&2
  exit 2
fi
if [[ -z $atama ]]; then
  echo "startup: atama is not built (no atama target in build/default and no ATAMA_BINARY given);"
  echo "startup: measuring the minimal window against the bare application object, and atama-cli."
fi

plain=build/default/bench/bench_plain_process
minimal=build/default/bench/minimal_window
cli=build/default/cli/atama-cli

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

rows=()
# compare LABEL FLOOR_NAME FLOOR_COMMAND NAME COMMAND WALL_TARGET RSS_TARGET
compare() {
  local label=$1 floor_name=$2 floor_command=$3 name=$4 command=$5 wall_target=$6 rss_target=$7
  echo
  echo "== $label"
  hyperfine -N --warmup 5 --runs "$runs" --export-json "$work/times.json" \
    -n "$floor_name" "$floor_command" -n "$name" "$command"
  local floor_wall wall floor_rss rss
  floor_wall=$(jq '.results[0].median * 1000' "$work/times.json")
  wall=$(jq '.results[1].median * 1000' "$work/times.json")
  floor_rss=$(peak_rss "$floor_command")
  rss=$(peak_rss "$command")
  rows+=("$(awk -v l="$label" -v fn="$floor_name" -v n="$name" -v fw="$floor_wall" -v w="$wall" \
    -v fr="$floor_rss" -v r="$rss" -v wt="$wall_target" -v rt="$rss_target" 'BEGIN {
      wr = w / fw; rr = r / fr
      verdict = "-"
      if (wt != "-") verdict = (wr <= wt && (rt == "-" || rr <= rt)) ? "met" : "missed"
      printf "| %s | %s: %.1f ms, %.1f MiB | %s: %.1f ms, %.1f MiB | %.2f | %.2f | %s%s | %s |",
        l, fn, fw, fr, n, w, r, wr, rr, (wt == "-" ? "-" : "wall <= " wt), (rt == "-" ? "" : ", RSS <= " rt), verdict
    }')")
}

window_comparisons() {
  local where=$1
  if [[ -n $atama ]]; then
    compare "first paint, $where" "minimal window" "$minimal" "atama" "$atama" 1.15 1.1
  else
    compare "first paint, $where" "application object" "$minimal --application-only" \
      "minimal window" "$minimal" - -
  fi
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
echo "Summary ($(date -u +%Y-%m-%d), $(nproc) cores, $(. /etc/os-release && echo "$PRETTY_NAME"); medians; ratio = program / floor):"
echo
echo "| measurement | floor | program | wall ratio | RSS ratio | target | verdict |"
echo "|---|---|---|---|---|---|---|"
printf '%s\n' "${rows[@]}"
