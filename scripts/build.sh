#!/usr/bin/env bash
# Configures and builds the default preset: the programs, the tests and the
# benchmarks (installing what they need).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build window test "$@"
cmake --preset default >/dev/null
cmake --build --preset default
