#!/usr/bin/env bash
# The page's load time, size and click latency (bench/web/page.js), on the
# page as scripts/web.sh builds it, in Debian's headless Chromium.
#   bench/web/run.sh [ROUNDS] [--cpu=RATE]   (default 15 rounds, no slowing; about two minutes)
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh build window test web webtest
cmake --preset default >/dev/null
cmake --build --preset default --target atama_web atama-cli
echo "bench/web: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
ATAMA_WEB_SITE=$PWD/build/default/web/site ATAMA_CLI=$PWD/build/default/cli/atama-cli \
  node bench/web/page.js "$@"
