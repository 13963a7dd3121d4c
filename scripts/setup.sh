#!/usr/bin/env bash
# Installs the Debian packages that are missing (as root; otherwise prints the apt-get line),
# then configures and builds into build/. Sourced by run.sh and test.sh.
set -euo pipefail

top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${VANTREL_BUILD_DIR:-$top/build}"
# Extra CMake options for a first configure (the sanitizer and fuzz builds use their own folders),
# and how many jobs a build and a test run take at once.
read -r -a cmake_extra <<< "${VANTREL_CMAKE_ARGS:-}"
jobs="${VANTREL_JOBS:-$(nproc)}"

mapfile -t wanted < <(grep -v -e '^#' -e '^\s*$' "$top/scripts/packages.txt")
missing=()
for pkg in "${wanted[@]}"; do
    status="$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)"
    [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done

if ((${#missing[@]})); then
    if [[ "$(id -u)" -eq 0 ]]; then
        echo "Installing: ${missing[*]}"
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    else
        echo "These Debian packages are missing. Install them, then run this again:"
        echo "  sudo apt-get install -y ${missing[*]}"
        exit 1
    fi
fi

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
    cmake -S "$top" -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${cmake_extra[@]}"
fi
cmake --build "$build_dir" --parallel "$jobs" ${VANTREL_BUILD_TARGET:+--target "$VANTREL_BUILD_TARGET"}
