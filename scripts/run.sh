#!/usr/bin/env bash
# Builds atama and runs it on the sample matrix.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec build/default/cli/atama-cli "$@" examples/sample.txt
