#!/usr/bin/env bash
# Runs every unit-test program with its tests in a random order, so a test that
# passes only after (or before) another one shows up. The seed is printed: run
# again with the same seed to get the same order.
#   tests/run_shuffled.sh [build dir] [seed]     (defaults: build/debug, random)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build/debug}
seed=${2:-$(( (RANDOM << 15 | RANDOM) % 99999 + 1 ))}

# The environment ctest gives the tests (tests/CMakeLists.txt).
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"

# The programs run side by side, QM_JOBS at once (default: one a processor),
# the longest first; each one's cases run in its one process, shuffled. The
# results are printed in the programs' order once all have run.
jobs=${QM_JOBS:-$(nproc)}
echo "shuffled unit tests, seed $seed (rerun: $0 $build $seed)"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
programs=()
for program in "$build"/tests/*_tests; do
    [ -x "$program" ] && programs+=("$program")
done
# The tools' and the menus' programs play whole runs and open every menu:
# started first, they do not hold up the end.
order=()
for program in "${programs[@]}"; do
    case $(basename "$program") in tools_tests | menus_tests) order=("$program" "${order[@]}") ;; *) order+=("$program") ;; esac
done
running=0
for program in "${order[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
        wait -n || true
        running=$((running - 1))
    fi
    name=$(basename "$program")
    (
        status=0
        "$program" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 >"$logs/$name.log" 2>&1 || status=$?
        echo "$status" >"$logs/$name.status"
    ) &
    running=$((running + 1))
done
wait
failed=()
for program in "${programs[@]}"; do
    name=$(basename "$program")
    if [ "$(cat "$logs/$name.status" 2>/dev/null || echo missing)" = 0 ]; then
        echo "$name: $(grep -E '^\[  PASSED  \]' "$logs/$name.log" || echo passed)"
    else
        failed+=("$name")
        echo "$name: FAILED with seed $seed"
        cat "$logs/$name.log"
    fi
done
[ ${#failed[@]} -eq 0 ] || { echo "order-dependent failures in: ${failed[*]} (seed $seed)"; exit 1; }
