#!/usr/bin/env bash
# Installs the Debian packages that atama needs for the given purposes, and
# only those that are missing: running it again changes nothing.
#   scripts/install-deps.sh build test
set -euo pipefail

declare -A packages=(
  [build]="cmake ninja-build g++"
  [test]="libgtest-dev libbenchmark-dev"
  [window]="qt6-base-dev"
  [desktop]="appstream"
  [bench]="libbenchmark-dev hyperfine time xvfb xauth qt6-base-dev jq"
  [fuzz]="clang-14 libclang-rt-14-dev"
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
[[ ${#missing[@]} -eq 0 ]] && exit 0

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
