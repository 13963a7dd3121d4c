#!/usr/bin/env bash
# Builds everything and runs every test suite through CTest, always with a display (Xvfb).
# Extra arguments go to ctest, for example: scripts/test.sh -L unit
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

export XDG_CACHE_HOME="${XDG_CACHE_HOME:-$build_dir/test-cache}"
mkdir -p "$XDG_CACHE_HOME"
ctest_cmd=(ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs" --timeout 300 "$@")
if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "${ctest_cmd[@]}"
fi
exec "${ctest_cmd[@]}"
