#!/bin/sh
# Builds the Debian package of a configured and built tree with cpack and
# checks it with lintian --pedantic: any tag that the package's overrides do
# not cover fails, and so does an override without a reason above it.
#   CheckPackage.sh BUILD_DIR WORK_DIR OVERRIDES
set -eu
build=$1 work=$2 overrides=$3

command -v lintian >/dev/null || { echo "lintian is missing: scripts/install-deps.sh package" >&2; exit 1; }

# Every override has a comment line (its reason) right above it.
awk '/^#/ { reason = 1; next }
     /^[[:space:]]*$/ { reason = 0; next }
     !reason { print FILENAME ":" FNR ": override without a reason above it: " $0; bad = 1 }
     { reason = 1 }
     END { exit bad }' "$overrides"

rm -rf "$work"
mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
set -- "$work"/atama_*.deb
[ -f "$1" ] || { cat "$work/cpack.log"; echo "cpack made no package" >&2; exit 1; }
echo "package: $1"
# Tags of every level, pedantic ones included. Overridden tags show as "O:",
# with their reasons as "N:", and do not fail.
status=0
lintian --pedantic --display-info --show-overrides "$1" >"$work/lintian.log" 2>&1 || status=$?
grep -v '^running with root privileges is not recommended!$' "$work/lintian.log" || true
# 2 is lintian's answer to an error tag, counted below with the rest.
[ "$status" -eq 0 ] || [ "$status" -eq 2 ] || { echo "lintian failed ($status)" >&2; exit 1; }
if grep -q '^[EWIPX]: ' "$work/lintian.log"; then
  echo "lintian: the tags above (E, W, I, P) need a fix, or an override with its reason" >&2
  exit 1
fi
echo "lintian: no tag beyond the overridden ones"
