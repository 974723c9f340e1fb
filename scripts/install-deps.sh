#!/usr/bin/env bash
# Installs the Debian packages that atama needs for the given purposes, and
# only those that are missing: running it again changes nothing.
#   scripts/install-deps.sh build test
set -euo pipefail

# Each purpose lists every package that its use needs, even where another
# purpose lists it too.
declare -A packages=(
  # Compiling the programs (the manual pages are made with awk and gzip;
  # libzip writes the practice set's package).
  [build]="cmake ninja-build g++ pkg-config libqrencode-dev libzip-dev"
  # The window and its tests.
  [window]="qt6-base-dev"
  # The tests: GoogleTest; the font the window tests measure captions with;
  # Qt's own translations, which the window loads for a Turkish desktop; a
  # private X server and xdotool for the window tests on the X11 platform; the
  # checkers of the worksheet's formats (Markdown, LaTeX to PDF to PNG, HTML,
  # the question bank's XML) and the reader of the sheets' QR codes (drawn
  # from SVG by rsvg-convert); gettext's msgfmt, which checks the texts'
  # catalogues (po/) as translators' tools read them; unzip, which tests the
  # practice set's package. The LaTeX sheets are
  # set in Latin Modern (lmodern), whose T1 fonts have the Turkish letters.
  # The checkers of the menu entries and the AppStream metainfo.
  [test]="libgtest-dev fonts-dejavu-core qt6-translations-l10n xvfb xauth xdotool cmark-gfm texlive-latex-base texlive-latex-recommended texlive-lang-european lmodern poppler-utils tidy zbar-tools libxml2-utils librsvg2-bin gettext desktop-file-utils appstream unzip"
  # The check of the installed desktop entries and AppStream metainfo.
  [desktop]="appstream desktop-file-utils"
  # The check of the Debian package: cpack's dependency scan and lintian.
  [package]="dpkg-dev lintian"
  [bench]="libbenchmark-dev hyperfine time xvfb xauth qt6-base-dev jq"
  [fuzz]="clang-14 libclang-rt-14-dev"
  # A look at the window's accessibility tree as a screen reader gets it.
  [accessibility]="at-spi2-core python3-pyatspi dbus xvfb xauth"
  # The page (em++; rsvg-convert draws its PNG icons; the page's QR codes
  # come from node-qrcode-generator's encoder) and its tests in a browser
  # (Chromium; Node, npm and the npm packages of tests/web come with webtest,
  # see below).
  [web]="emscripten librsvg2-bin node-qrcode-generator"
  [webtest]="chromium"
)

wanted=()
for purpose in "$@"; do
  [[ -n "${packages[$purpose]+x}" ]] || { echo "install-deps: unknown purpose '$purpose'" >&2; exit 2; }
  read -r -a list <<<"${packages[$purpose]}"
  wanted+=("${list[@]}")
done

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
# The page's tests also need Node and npm, from whichever source the machine
# has them, and then the npm packages pinned in tests/web (see the end).
web=false
[[ " $* " == *" webtest "* ]] && web=true
if $web; then
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
fi

if [[ ${#missing[@]} -gt 0 ]]; then
  sudo=()
  if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "install-deps: as root, install: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
  fi
  echo "install-deps: installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  # Another install may hold the package lock (a second script, unattended
  # upgrades): wait for it rather than fail.
  lock=(-o DPkg::Lock::Timeout=600)
  "${sudo[@]}" apt-get "${lock[@]}" update -qq
  "${sudo[@]}" apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

web_tests="$(dirname "$0")/../tests/web"
if $web && ! npm ls --prefix "$web_tests" >/dev/null 2>&1; then
  echo "install-deps: npm ci in tests/web" >&2
  npm ci --prefix "$web_tests" --no-audit --no-fund >/dev/null
fi
