#!/usr/bin/env bash
# Configures the default preset (in build/default) and builds the given
# targets, or everything (the programs, the manual pages and the tests),
# installing what they need first.
#   scripts/build.sh                     # everything
#   scripts/build.sh --target atama      # only the window
# Extra purposes of scripts/install-deps.sh come from ATAMA_DEPS.
set -euo pipefail
cd "$(dirname "$0")/.."
read -r -a extra <<<"${ATAMA_DEPS:-}"
scripts/install-deps.sh build window test "${extra[@]}"
cmake --preset default >/dev/null
cmake --build --preset default "$@"
