#!/usr/bin/env bash
# Configures and builds the default preset (installing what the build needs).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build window "$@"
cmake --preset default >/dev/null
cmake --build --preset default
