#!/usr/bin/env bash
# Builds every fuzz target with clang and runs each for a while, starting from
# the corpus its seed writer makes with our own encoders. A finding stops the
# script with the fuzzer's report; the input is kept next to the fuzzer. An
# input that runs longer than ten seconds is a finding too (a hang).
#   fuzz/run.sh [seconds per target, default 60] [build folder, default build/fuzz]
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${2:-$root/build/fuzz}")

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQM_FUZZ=ON -DQM_TESTS=OFF -DQM_BENCH=OFF -DQM_WERROR="${QM_WERROR:-OFF}" >/dev/null
cmake --build "$build" --target qm_fuzz

for fuzzer in "$build"/fuzz/*_fuzz; do
    name=$(basename "$fuzzer" _fuzz)
    corpus=$build/fuzz/corpus/$name
    mkdir -p "$corpus"
    seeds=$build/fuzz/${name}_seeds
    if [ -x "$seeds" ]; then "$seeds" "$corpus"; fi
    echo "fuzzing $name for ${seconds} s"
    "$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$build/fuzz/$name-" "$corpus"
done
