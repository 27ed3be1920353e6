#!/usr/bin/env bash
# Prints how much of one core the game uses while nothing moves on the title:
# the CPU time of all its threads (the game's, the sound mixer's and the
# software renderer's) over 5 s, read from /proc/PID/stat. It runs headless,
# as CI and a developer without a GPU do: SDL's offscreen video driver on Mesa
# llvmpipe with LP_NUM_THREADS=2 rasteriser threads, the dummy audio driver,
# and a temporary game folder filled by the sample tool of the same build
# (tools/make_sample_data beside src/): in an empty folder the title has no
# pictures to draw and its cost is understated. It builds nothing:
#
#   bench/idle-cpu.sh [game binary]        default build/release/src/quillmarch
#   bench/idle-cpu.sh --demo [game binary] the opening demo's first seconds instead
#
# A headless game cannot be clicked, so the title is reached the way a player
# who waits reaches it: the opening demo runs its course (16 pages of 6 s)
# first, which makes a run take about two minutes. --demo measures at once.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
wait_seconds=120   # the demo's 5760 frames at 60 a second (96 s), and a margin for a busy machine
what="the title"
if [ "${1:-}" = --demo ]; then
    wait_seconds=2  # past start-up
    what="the opening demo"
    shift
fi
game=${1:-$repo/build/release/src/quillmarch}
measure_seconds=5

if [ ! -x "$game" ]; then
    echo "no game binary at $game (build it: cmake --preset release && cmake --build --preset release)" >&2
    exit 2
fi
game=$(realpath "$game")
sample_tool=$(dirname "$game")/../tools/make_sample_data
if [ ! -x "$sample_tool" ]; then
    echo "no sample tool at $sample_tool (it is built with the game)" >&2
    exit 2
fi

folder=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill -TERM "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$folder"
}
trap cleanup EXIT

"$sample_tool" "$folder" >"$folder/sample.log" 2>&1 || {
    echo "the sample tool failed; its output:" >&2
    cat "$folder/sample.log" >&2
    exit 1
}

(cd "$folder" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2 exec "$game") \
    >"$folder/game.log" 2>&1 &
pid=$!

# utime + stime of the whole process in clock ticks; the fields after the
# command name, which is in parentheses and may hold spaces.
cpu_ticks() {
    local stat
    stat=$(cat "/proc/$pid/stat") || return 1
    stat=${stat##*) }
    awk '{ print $12 + $13 }' <<<"$stat"
}

now_ns() { date +%s%N; }

still_running() {
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "the game stopped; its output:" >&2
        cat "$folder/game.log" >&2
        exit 1
    fi
}

echo "waiting ${wait_seconds} s for $what ..." >&2
sleep "$wait_seconds"
still_running
ticks_before=$(cpu_ticks)
time_before=$(now_ns)
sleep "$measure_seconds"
still_running
ticks_after=$(cpu_ticks)
time_after=$(now_ns)

awk -v ticks=$((ticks_after - ticks_before)) -v hz="$(getconf CLK_TCK)" \
    -v ns=$((time_after - time_before)) -v what="$what" -v seconds="$measure_seconds" \
    'BEGIN { printf "idle CPU on %s: %.1f %% of one core (over %d s, LP_NUM_THREADS=2)\n",
             what, 100 * ticks / hz / (ns / 1e9), seconds }'
