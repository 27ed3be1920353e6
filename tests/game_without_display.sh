#!/usr/bin/env bash
# The real program started with no display and no video driver named: it says
# on standard error that there is no display and how to run off screen on
# purpose, and stops with status 1 at once, instead of running unseen (which
# looks like a hang from a remote shell). Naming the driver keeps the
# off-screen run (game_smoke.sh).
set -euo pipefail
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy timeout 120 "$game" 2> log || status=$?
cat log >&2
[ "$status" -eq 1 ] || { echo "exit status $status, expected 1" >&2; exit 1; }
grep -q "no display" log || { echo "no word of the missing display" >&2; exit 1; }
grep -q "SDL_VIDEODRIVER=offscreen" log || { echo "no word of how to run off screen" >&2; exit 1; }
if grep -q "GL:" log; then
    echo "the game went on to draw" >&2
    exit 1
fi
