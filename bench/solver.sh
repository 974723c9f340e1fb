#!/usr/bin/env bash
# The solver benchmark: a whole RunSolve and each step against the brute-force
# floors, in one run, five interleaved repetitions, medians and ratios at the
# end. Further arguments go to Google Benchmark (e.g. --benchmark_filter=RunSolve).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
bench_build solver_bench
exec build/default/bench/solver_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true "$@"
