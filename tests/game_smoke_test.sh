#!/usr/bin/env bash
# game_smoke.sh on a stand-in for the game that comes up (it logs the
# drawing's first line) but ignores SIGTERM: the script kills it once the
# bound it gives the end has passed and fails with its own words, instead of
# waiting on it for ever.
set -u
script=$(realpath "$(dirname "$0")/game_smoke.sh")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/game" <<'GAME'
#!/bin/sh
trap '' TERM
echo "quillmarch info: GL: a stand-in" >&2
while :; do sleep 0.2; done
GAME
chmod +x "$work/game"
status=0
limit=120
QM_SMOKE_END_PATIENCE=3 timeout "$limit" "$script" "$work/game" >"$work/out" 2>&1 || status=$?
if [ "$status" -ne 1 ] || ! grep -q "did not end within 3 s of SIGTERM" "$work/out"; then
    cat "$work/out"
    echo "expected status 1 and the bound named, got status $status (124: still waiting after $limit s)"
    exit 1
fi
