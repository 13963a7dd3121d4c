#!/usr/bin/env bash
# Builds everything with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer into
# build-asan/ (GCC), then runs the suites under them through CTest; every report fails its suite.
# Extra arguments go to ctest: scripts/sanitize.sh -L unit runs the unit suites only.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export VANTREL_BUILD_DIR="${VANTREL_BUILD_DIR:-$top/build-asan}"
export VANTREL_CMAKE_ARGS="-DVANTREL_SANITIZE=ON -DVANTREL_BUILD_TOOLS=OFF ${VANTREL_CMAKE_ARGS:-}"
source "$top/scripts/sanitizers/environment.sh"
exec bash "$top/scripts/test.sh" "$@"
