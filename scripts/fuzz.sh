#!/usr/bin/env bash
# Builds the fuzz targets (preset fuzz: clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, in build/fuzz) and runs each of them for a fixed
# number of inputs from a fixed seed, starting from its seed corpus and its
# regression inputs, so that every run tries the same inputs.
#   scripts/fuzz.sh          # the bounded runs of CI
#   scripts/fuzz.sh 5000000  # that many inputs per target
# New interesting inputs go to build/fuzz/work/<target>/corpus, a failing
# input to build/fuzz/work/<target>/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."

# Inputs per target by default, and the longest input: a whole input pane of
# many lines for the run, a short text for the integer reader, a 12 × 12
# problem of the widest cells for the textbook method, a problem's text of up
# to 12 × 12 values for its reader. A textbook input costs about a millisecond
# (a whole run of up to 12 × 12, every round checked), so it gets fewer inputs;
# a problem's text costs some tens of microseconds: together the four take about a
# minute.
declare -A runs=([solve_input]=500000 [integer_text]=500000 [textbook]=10000 [problem_text]=200000)
declare -A max_len=([solve_input]=4096 [integer_text]=128 [textbook]=1500 [problem_text]=2048)
if [[ $# -gt 0 ]]; then
  [[ $1 =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/fuzz.sh [runs per target]" >&2; exit 2; }
  for target in "${!runs[@]}"; do runs[$target]=$1; done
fi

scripts/install-deps.sh build fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# libFuzzer learns values from the comparisons it sees, pointers among them:
# with address randomisation off, the same seed gives the same inputs.
fixed_addresses=(setarch "$(uname -m)" --addr-no-randomize)
"${fixed_addresses[@]}" true 2>/dev/null || fixed_addresses=()

passed=0
failed=0
for target in solve_input integer_text textbook problem_text; do
  work=build/fuzz/work/$target
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/artifacts"
  start=$SECONDS
  # The first folder receives what the run finds; the repository's folders
  # are only read.
  if "${fixed_addresses[@]}" build/fuzz/tests/fuzz/fuzz_$target -seed=1 -runs="${runs[$target]}" -max_len="${max_len[$target]}" \
      -reload=0 -timeout=10 -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
      "$work/corpus" "tests/fuzz/corpus/$target" "tests/fuzz/regressions/$target" >"$work/log" 2>&1; then
    passed=$((passed + 1))
    done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$work/log" | tail -1)
    echo "fuzz: $target: ${runs[$target]} runs in $((SECONDS - start)) s; ${done_line#*DONE   }"
  else
    failed=$((failed + 1))
    tail -40 "$work/log"
    echo "fuzz: $target FAILED after $((SECONDS - start)) s; the input is in $work/artifacts/:" \
      "once fixed, keep it in tests/fuzz/regressions/$target/" >&2
  fi
done
echo "fuzz: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
