#!/usr/bin/env bash
# The window's monkey test for longer than CI runs it: random clicks, typing,
# pastes and runs on the X11 platform of a private X server, on the build with
# AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer (preset asan).
#   scripts/monkey.sh                 # ten minutes from the seed of CI
#   scripts/monkey.sh 3600 42         # an hour from seed 42
# It fails on a crash, a sanitizer report or a window that does not answer for
# more than a second, and then prints the last actions (and, for a window
# stuck inside one event, where it is stuck); the same seed repeats the same
# actions.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
seed=${2:-20261215}
[[ $seconds =~ ^[1-9][0-9]*$ && $seed =~ ^[0-9]+$ ]] || { echo "usage: scripts/monkey.sh [SECONDS] [SEED]" >&2; exit 2; }

scripts/install-deps.sh build window test
cmake --preset asan >/dev/null
cmake --build --preset asan --target window_monkey
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/window/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=xcb FONTCONFIG_FILE=$PWD/build/asan/tests/window/fonts.conf
export ATAMA_MONKEY_SECONDS=$seconds ATAMA_MONKEY_SEED=$seed
exec xvfb-run -a -n 180 -s "-screen 0 1280x1024x24 -nolisten tcp" build/asan/tests/window/window_monkey
