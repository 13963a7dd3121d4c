#!/usr/bin/env bash
# Builds the application and starts it (under xvfb-run where there is no display).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

app="$build_dir/bin/vantrel-presentation"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display found: starting the application under xvfb-run."
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$app" "$@"
fi
exec "$app" "$@"
