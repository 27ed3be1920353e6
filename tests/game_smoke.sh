#!/usr/bin/env bash
# The real program, off screen: it starts in an empty game folder, runs, ends
# on SIGTERM like a closed window, exits 0 and leaves "save/global" behind.
set -euo pipefail
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" &
pid=$!
sleep 2
kill -0 "$pid"  # still running
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "exit status $status" >&2; exit 1; }
[ "$(stat -c %s save/global)" -eq 8 ] || { echo "save/global missing or wrong size" >&2; exit 1; }
od -An -tu4 save/global | grep -q "100 *100" || { echo "unexpected volumes" >&2; exit 1; }
