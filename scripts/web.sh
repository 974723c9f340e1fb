#!/usr/bin/env bash
# Builds atama's page (the solver as WebAssembly, with Emscripten) and serves
# its folder on 127.0.0.1 with Python's static file server.
#   scripts/web.sh [PORT]          build, then serve (default port 8000)
#   scripts/web.sh --build-only    build, print the folder, stop
set -euo pipefail
cd "$(dirname "$0")/.."

port=8000
serve=true
case "${1:-}" in
  --build-only) serve=false ;;
  --help | -h) sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
  '') ;;
  *[!0-9]*) echo "web.sh: unknown option '$1' (scripts/web.sh --help)" >&2; exit 2 ;;
  *) port=$1 ;;
esac

scripts/install-deps.sh build window test web
cmake --preset default >/dev/null
cmake --build --preset default --target atama_web
site=$PWD/build/default/web/site
echo "web.sh: the page is in $site (copy that folder to any static host, or open index.html)"
$serve || exit 0

echo "web.sh: serving on http://127.0.0.1:$port/ (Ctrl+C stops)"
exec python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
