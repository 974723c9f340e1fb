#!/usr/bin/env bash
# The solver benchmark: whole RunSolve runs against the brute-force floor, in
# one run, five interleaved repetitions, medians and their ratio printed at the
# end. Further arguments go to Google Benchmark (e.g. --benchmark_filter=max).
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/common.sh
bench_build solver_bench
exec $bench_dir/bench/solver_bench --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true "$@"
