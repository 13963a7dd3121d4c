#!/usr/bin/env bash
# Builds the readers' libFuzzer targets with clang into build-fuzz/ and runs each for a while over a
# corpus grown from its seeds (build-fuzz/corpus/NAME). A crash, a hang or a leak stops the run; the
# input that caused it is kept under build-fuzz/artifacts/NAME/ and the script fails.
#   scripts/fuzz.sh [SECONDS per target, default 30] [NAME...]
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-30}"
shift || true
export VANTREL_BUILD_DIR="${VANTREL_FUZZ_BUILD_DIR:-$top/build-fuzz}"
export VANTREL_CMAKE_ARGS="-DCMAKE_CXX_COMPILER=clang++ -DVANTREL_FUZZ=ON -DVANTREL_BUILD_TESTS=OFF -DVANTREL_BUILD_TOOLS=OFF"
export VANTREL_BUILD_TARGET=fuzzers
source "$top/scripts/setup.sh"
source "$top/scripts/sanitizers/environment.sh"

status=0
while read -r name seeds; do
    [[ -n "$name" ]] || continue
    if (($#)) && [[ " $* " != *" $name "* ]]; then
        continue
    fi
    corpus="$build_dir/corpus/$name"
    artifacts="$build_dir/artifacts/$name"
    mkdir -p "$corpus" "$artifacts"
    for seed in $seeds; do
        if [[ -d "$seed" ]]; then cp -n "$seed"/* "$corpus"/; else cp -n "$seed" "$corpus"/; fi
    done
    echo "== fuzz $name for ${seconds}s"
    log="$build_dir/fuzz-$name.log"
    if "$build_dir/bin/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=300 -max_len=65536 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1; then
        grep -aE '^(Done|stat::number_of_executed_units)' "$log" || true
    else
        status=1
        tail -n 60 "$log"
        echo "fuzz $name FAILED: see $log and $artifacts/"
    fi
done <"$build_dir/fuzzers.txt"
exit "$status"
