#!/usr/bin/env bash
# build.sh checks the folder it is given before it installs or builds
# anything: a game folder that does not exist (run) or a sample folder that
# cannot be made (demo) is named in the script's own words, and it stops with
# status 1. A stand-in cmake first on the path notes any build it is asked for.
set -u
script=$(realpath "$(dirname "$0")/../build.sh")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
printf '#!/bin/sh\ntouch "%s/built"\nexit 1\n' "$work" >"$work/bin/cmake"
chmod +x "$work/bin/cmake"
: >"$work/plain-file"
failures=0

# refused <command> <folder> <words the message must hold>
refused() {
    rm -f "$work/built"
    local status=0
    PATH="$work/bin:$PATH" "$script" "$1" "$2" >"$work/out" 2>&1 </dev/null || status=$?
    local fault=""
    if [ -e "$work/built" ]; then
        fault="it went on to build"
    elif [ "$status" -ne 1 ]; then
        fault="exit status $status, expected 1"
    elif ! grep -qF "$3" "$work/out"; then
        fault="no \"$3\" in its message"
    fi
    if [ -n "$fault" ]; then
        echo "build.sh $1 $2: $fault; its output:" >&2
        cat "$work/out" >&2
        failures=$((failures + 1))
    fi
}

refused run "$work/missing" "no game folder \"$work/missing\""
refused run "$work/plain-file" "no game folder \"$work/plain-file\""
refused demo "$work/plain-file/demo" "\"$work/plain-file/demo\" cannot be made"
[ "$failures" -eq 0 ]
