#!/usr/bin/env bash
# Prints the window's accessibility tree as a screen reader gets it over
# AT-SPI: atama on a private X server (Xvfb) in a private D-Bus session, and
# each object's role, name and label relations, read with pyatspi.
#   scripts/accessibility-tree.sh            # the tree on the default build
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z ${ATAMA_IN_SESSION:-} ]]; then
  scripts/install-deps.sh accessibility
  scripts/build.sh --target atama >/dev/null
  export ATAMA_IN_SESSION=1
  exec dbus-run-session -- xvfb-run -a "$0" "$@"
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
# Qt exposes its tree on AT-SPI only when a screen reader is on, or told to.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 build/default/app/atama &
atama=$!
trap 'kill "$atama" 2>/dev/null || true; wait "$atama" 2>/dev/null || true; rm -rf "$runtime"' EXIT

# Debian's python3, which has python3-pyatspi.
/usr/bin/python3 - <<'PYTHON'
import sys
import time

import pyatspi

def find_application(name):
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is not None and application.name == name:
                return application
        time.sleep(0.1)
    sys.exit(f"accessibility-tree: no application '{name}' on the AT-SPI bus")

def relations(node):
    parts = []
    for relation in node.getRelationSet():
        kind = pyatspi.relationToString(relation.getRelationType()).lower()
        targets = [relation.getTarget(i) for i in range(relation.getNTargets())]
        parts.append(f"{kind}: " + ", ".join(repr(target.name) for target in targets))
    return parts

def show(node, depth):
    line = f"{'  ' * depth}{node.getRoleName()} {node.name!r}"
    extra = relations(node)
    print(line + ("  [" + "; ".join(extra) + "]" if extra else ""))
    for child in node:
        if child is not None:
            show(child, depth + 1)

application = find_application("atama")
for _ in range(100):
    if application.childCount > 0 and application[0].childCount > 0:
        break
    time.sleep(0.1)
show(application, 0)
PYTHON
