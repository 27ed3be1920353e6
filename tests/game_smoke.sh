#!/usr/bin/env bash
# The real program, off screen: it starts in an empty game folder, runs, ends
# on SIGTERM like a closed window, exits 0 and leaves "save/global" behind.
# Given the sample-data tool as well, the folder is the sample folder first:
# the same run over the sample pictures, maps and scripts, with no warning or
# error logged on the way.
set -euo pipefail
game=$1
sample_tool=${2:-}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
if [ -n "$sample_tool" ]; then
    "$sample_tool" . > /dev/null || { echo "the sample folder could not be written" >&2; exit 1; }
fi
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" 2> log &
pid=$!
# SIGTERM ends the game like a closed window only once its window is up: wait
# for the drawing's first line, as long as a sanitizer build on a busy machine
# may take to get there (one took 12 s), then let it run a moment. A game that
# ends first, or never gets there, fails the test with its log.
patience=${QM_SMOKE_PATIENCE:-240}
deadline=$((SECONDS + patience))
until grep -q "^quillmarch info: GL:" log 2>/dev/null; do
    if ! kill -0 "$pid" 2>/dev/null; then
        cat log >&2
        echo "the game ended before its window was up" >&2
        exit 1
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
        kill -KILL "$pid"
        cat log >&2
        echo "the window was not up after $patience s" >&2
        exit 1
    fi
    sleep 0.1
done
sleep 1
kill -0 "$pid"  # still running
kill -TERM "$pid"
# The end gets a bound of its own: a game that does not end on SIGTERM fails
# the test with its log (killed, not waited on for ever). A sanitized build
# ends in seconds, a leak check included, however busy the machine.
end_patience=${QM_SMOKE_END_PATIENCE:-60}
end_deadline=$((SECONDS + end_patience))
# The game, this script's child, stays a zombie until waited on: it has
# ended once its state reads Z.
ended() {
    local state
    state=$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -d' ' -f1) || return 0
    [ -z "$state" ] || [ "$state" = Z ] || [ "$state" = X ]
}
until ended; do
    if [ "$SECONDS" -ge "$end_deadline" ]; then
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        cat log >&2
        echo "the game did not end within $end_patience s of SIGTERM" >&2
        exit 1
    fi
    sleep 0.1
done
status=0
wait "$pid" || status=$?
cat log >&2
[ "$status" -eq 0 ] || { echo "exit status $status" >&2; exit 1; }
[ "$(stat -c %s save/global)" -eq 8 ] || { echo "save/global missing or wrong size" >&2; exit 1; }
od -An -tu4 save/global | grep -q "100 *100" || { echo "unexpected volumes" >&2; exit 1; }
if [ -n "$sample_tool" ] && grep -Eq "^quillmarch (warning|error):" log; then
    echo "the sample folder's start logs a warning or an error" >&2
    exit 1
fi
