#!/usr/bin/env bash
# Prints what a frame costs in CPU, as a share of one core at 60 frames a
# second, on six scenes the game holds still or nearly so: the title, the
# quit menu over it (Escape on the title), the first field with the party
# standing, the field menu over the village (the seeded game), a member's
# status screen over it and a fight on the field. A headless game cannot be
# clicked or keyed, so the scenes are reached by the screenshot tool's
# scripted input; it runs the game's own start-up and frame driver, flat out
# rather than paced. Each scene runs twice,
# WARM frames and WARM + MEASURED frames, and the difference of the two runs'
# CPU time (all threads: the game's, the mixer's and the software renderer's,
# LP_NUM_THREADS=2) over MEASURED frames, times 60, is the share of a core the
# paced game spends there. Start-up costs vary by a few hundredths of a second
# from run to run, which on a frame that costs almost nothing is most of the
# difference: the pair runs ROUNDS times and the median is shown (near 0, a
# figure may come out a little below it). The peak resident size of the
# longer runs is shown beside it. It builds nothing:
#
#   bench/frame-cpu.sh [build folder]     default build/release
#
# bench/idle-cpu.sh measures the real, paced game on the title.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$repo/build/release}")
shot=$build/tools/screenshot
sample_tool=$build/tools/make_sample_data
warm=${WARM:-300}
measured=${MEASURED:-2400}
rounds=${ROUNDS:-3}

for tool in "$shot" "$sample_tool"; do
    if [ ! -x "$tool" ]; then
        echo "no $tool (build it: cmake --preset release && cmake --build --preset release)" >&2
        exit 2
    fi
done

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$sample_tool" "$folder" >"$folder/sample.log" 2>&1 || {
    echo "the sample tool failed; its output:" >&2
    cat "$folder/sample.log" >&2
    exit 1
}

# CPU seconds (user + system, all threads), peak kilobytes and the main
# thread's CPU seconds of one run. The main thread's share is read from /proc
# while the tool runs (the last reading before it ends, in 10 ms ticks): what
# it leaves out at the very end, a run of either length leaves out alike.
run() {
    local frames=$1
    shift
    (cd "$folder" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2 \
        exec /usr/bin/time -f '%U %S %M' -o "$folder/time" "$shot" "$folder/shot.png" "$frames" "$@" \
        >"$folder/run.log" 2>&1) &
    local runner=$! pid="" ticks=0 stat
    while kill -0 "$runner" 2>/dev/null; do
        [ -n "$pid" ] || pid=$(pgrep -P "$runner" -x screenshot || true)
        if [ -n "$pid" ] && stat=$(cat "/proc/$pid/task/$pid/stat" 2>/dev/null); then
            ticks=$(awk '{ sub(/^.*\) /, ""); print $12 + $13 }' <<<"$stat")
        fi
        sleep 0.02
    done
    wait "$runner" || {
        echo "the screenshot tool failed; its output:" >&2
        cat "$folder/run.log" >&2
        exit 1
    }
    awk -v main="$ticks" -v hz="$(getconf CLK_TCK)" '{ printf "%.3f %d %.3f\n", $1 + $2, $3, main / hz }' "$folder/time"
}

scene() {
    local name=$1
    shift
    local round short long results=""
    for ((round = 0; round < rounds; ++round)); do
        short=$(run "$warm" "$@")
        long=$(run $((warm + measured)) "$@")
        results+="$short $long"$'\n'
    done
    local peak median main
    peak=$(awk 'NF == 6 && $5 > peak { peak = $5 } END { print peak }' <<<"$results")
    median=$(awk 'NF == 6 { print $4 - $1 }' <<<"$results" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
    main=$(awk 'NF == 6 { print $6 - $3 }' <<<"$results" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
    awk -v cpu="$median" -v main="$main" -v peak="$peak" -v frames="$measured" -v name="$name" 'BEGIN {
        printf "%-12s %6.1f %% of a core at 60 frames a second (%.2f ms a frame; main thread %.1f %%), peak %d MB\n",
               name, 100 * cpu / frames * 60, 1000 * cpu / frames, 100 * main / frames * 60, peak / 1024
    }'
}

echo "CPU of a frame over $measured frames after $warm, median of $rounds (LP_NUM_THREADS=2, offscreen):"
scene title click:2
scene "quit menu" click:2 key:100:01
scene map mouse:1:512:384 party:2:5 map:3:5:0
scene "field menu" mouse:1:512:384 seed:2 map:3:0:4 menu:30:0:0
scene status mouse:1:512:384 seed:2 map:3:0:4 menu:30:30:0
scene fight mouse:1:512:384 party:2:5 map:3:5:2 option:3:16:1 option:3:18:2 select:200:21
