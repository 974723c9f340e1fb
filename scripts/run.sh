#!/usr/bin/env bash
# Builds atama (the window only) and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  cat >&2 <<'MESSAGE'
run: no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set),
so the atama window cannot open here. Either run it on a virtual display:
    xvfb-run -a scripts/run.sh          (Debian packages xvfb and xauth)
or use the console tool, which needs no display:
    scripts/build.sh --target atama-cli && build/default/cli/atama-cli examples/sample.txt
MESSAGE
  exit 1
fi
scripts/build.sh --target atama
exec build/default/app/atama
