#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer (preset asan, in build/asan) and runs every test
# on that build. Any sanitizer report ends its test with a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build window test desktop package "$@"
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan
