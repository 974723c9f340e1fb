#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
ATAMA_DEPS="desktop package web webtest" scripts/build.sh
ctest --preset default
