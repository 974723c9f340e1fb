#!/usr/bin/env bash
# Mutation check of the solver's tests: applies each fault below, one at a
# time, to a copy of the working tree (build/mutants/src), builds the solver
# tests and the solve_input fuzz target there, runs them, and reports each
# mutant as killed (with the tests that failed) or survived. The working tree
# is never touched. Exit status 1 when a mutant survived.
#
#   scripts/mutants.sh            # every mutant
#   scripts/mutants.sh cap-3      # only the named ones
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
work=$root/build/mutants
src=$work/src
build=$work/build
export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER-$(command -v ccache || true)}
export CCACHE_BASEDIR=$work CCACHE_NOHASHDIR=1

# name | file | text to replace | replacement (a "\n" stands for a line break)
mutants=(
  "cap-3|solver/SolveRun.h|GreedySearchCap = 16;|GreedySearchCap = 3;"
  "repeat-only-first|solver/SolveRun.cpp|if (std::find(greedyFailures.begin(), greedyFailures.end(), workMatrix) != greedyFailures.end()) {|if (greedyFailures.front() == workMatrix) {"
  "no-cap-check|solver/SolveRun.cpp|} else if (greedyFailures.size() >= GreedySearchCap) {\n            switchToExhaustive(SwitchReason::SearchCap);\n        }|}"
  "strip-final-cr|solver/InputLines.cpp|if (end != std::string_view::npos && !line.empty() && line.back() == '\r')|if (!line.empty() && line.back() == '\r')"
  "total-32-bit|solver/Report.cpp|assignment.total += costMatrix[row][column];|assignment.total = static_cast<std::int32_t>(assignment.total + costMatrix[row][column]);"
  "exhaustive-keeps-rejections|solver/AssignmentSearch.cpp|if (exhaustive) {|if (false && exhaustive) {"
  "tie-covers-column|solver/Adjustment.cpp|>= UncoveredCellsInRow(cover, row)) {|> 100) {"
  "crossings-not-raised|solver/Adjustment.cpp|workMatrix[row][column] += smallest;|workMatrix[row][column] += 0;"
  "record-drops-switch|solver/SolveRun.cpp|if (step != nullptr) step->switchAfter = reason;|(void)reason;"
)

selected=("$@")
wanted() {
  [[ ${#selected[@]} -eq 0 ]] && return 0
  local name
  for name in "${selected[@]}"; do [[ $name == "$1" ]] && return 0; done
  return 1
}

# The copy is brought up to date file by file: only files whose content
# differs are copied (with a new modification time), so that the build stays
# incremental between runs and a mutant left behind by an interrupted run is
# undone and rebuilt.
mkdir -p "$src"
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
  if ! cmp -s "$file" "$src/$file"; then
    mkdir -p "$src/$(dirname "$file")"
    cp "$file" "$src/$file"
  fi
done

cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=(solver_tests fuzz_solve_input)

# Runs the tests; prints the failing tests, the rows they name and the
# properties they report broken (nothing when all pass).
run_tests() {
  local out status=0
  out=$(timeout 600 "$build/tests/solver_tests" --gtest_brief=1 2>&1) || status=$?
  if [[ $status -eq 124 ]]; then echo "  solver_tests timed out"; fi
  grep -E '^\[  FAILED  \] [A-Za-z]' <<<"$out" | sed 's/^\[  FAILED  \] //; s/ (.*//' | sort -u | sed 's/^/  failed: /' || true
  grep -A1 'Google Test trace:' <<<"$out" | grep -E '^[^ ]+:[0-9]+: ' | sed -E 's/^[^ ]+:[0-9]+: /  row: /' | sort -u | head -4 || true
  grep -oE 'Which is: "(the|a|an|every|each|only|at most) [^"]*"' <<<"$out" | sed 's/^Which is: /  broken: /' | sort -u | head -4 || true
  status=0
  out=$(timeout 600 "$build/tests/fuzz/fuzz_solve_input" "$src/tests/fuzz/corpus/solve_input" 2>&1) || status=$?
  if [[ $status -ne 0 ]]; then
    echo "  fuzz_solve_input replay: $(grep -m1 'property failed' <<<"$out" || echo "exit $status")"
  fi
}

echo "mutants: building the unmutated copy"
cmake --build "$build" -j2 --target "${targets[@]}" >/dev/null
baseline=$(run_tests)
if [[ -n $baseline ]]; then
  echo "mutants: the unmutated tests fail already:"
  echo "$baseline"
  exit 2
fi

survived=0
for mutant in "${mutants[@]}"; do
  IFS='|' read -r name file old new <<<"$mutant"
  wanted "$name" || continue
  path=$src/$file
  original=$(cat "$path"; printf x)
  if ! OLD=${old//\\n/$'\n'} NEW=${new//\\n/$'\n'} \
    perl -0777 -pi -e '$n = s/\Q$ENV{OLD}\E/$ENV{NEW}/; exit 1 unless $n' "$path"; then
    echo "STALE    $name: the text to replace is no longer in $file"
    survived=$((survived + 1))
    continue
  fi
  if ! cmake --build "$build" -j2 --target "${targets[@]}" >"$work/$name.build.log" 2>&1; then
    result="  does not build (see $work/$name.build.log)"
  else
    result=$(run_tests)
  fi
  # Restored with a new modification time, so that the next build sees it.
  printf '%s' "${original%x}" >"$path"
  if [[ -z $result ]]; then
    echo "SURVIVED $name ($file)"
    survived=$((survived + 1))
  else
    echo "killed   $name ($file):"
    echo "$result"
  fi
done
cmake --build "$build" -j2 --target "${targets[@]}" >/dev/null
[[ $survived -eq 0 ]] && echo "mutants: every mutant was killed" || echo "mutants: $survived survived"
[[ $survived -eq 0 ]]
