#!/usr/bin/env bash
# build.sh checks the folder it is given before it installs or builds
# anything: a game folder that does not exist (run) or a sample folder that
# cannot be made (demo) is named in the script's own words, and it stops with
# status 1. On a machine that has nothing installed, the commands that run the
# test suite install what its tests need, so that none of them is skipped.
# Stand-ins first on the path: cmake notes any build it is asked for and
# fails, which ends the run there (its arguments kept); dpkg-query finds no package installed;
# apt-get notes what it is asked to do; sudo runs the command it is given.
set -u
script=$(realpath "$(dirname "$0")/../build.sh")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
printf '#!/bin/sh\necho "$*" >>"%s/built"\nexit 1\n' "$work" >"$work/bin/cmake"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho "$*" >>"%s/apt"\n' "$work" >"$work/bin/apt-get"
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/cmake" "$work/bin/dpkg-query" "$work/bin/apt-get" "$work/bin/sudo"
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

# installs <command> <package>...: "build.sh <command>" asks apt to install
# each package before it builds.
installs() {
    local command=$1
    shift
    rm -f "$work/apt" "$work/built"
    PATH="$work/bin:$PATH" "$script" "$command" >"$work/out" 2>&1 </dev/null
    local asked
    asked=" $(grep '^install ' "$work/apt" 2>/dev/null) "
    for package in "$@"; do
        if [[ "$asked" != *" $package "* ]]; then
            echo "build.sh $command: $package is not installed before the build; apt was asked:" >&2
            cat "$work/apt" >&2 2>/dev/null
            failures=$((failures + 1))
        fi
    done
    [ -e "$work/built" ] || { echo "build.sh $command: no build after the install" >&2; failures=$((failures + 1)); }
}

refused run "$work/missing" "no game folder \"$work/missing\""
refused run "$work/plain-file" "no game folder \"$work/plain-file\""
refused demo "$work/plain-file/demo" "\"$work/plain-file/demo\" cannot be made"
# The suite's checks that are skipped without a package: the exported site's
# HTML check (Debian's Python and its HTML5 parser) and the window keys on a
# real X server (Xvfb and xdotool).
installs test python3 python3-html5lib xvfb xdotool
installs sanitize python3 python3-html5lib xvfb xdotool

# CI installs first what all its commands need, then runs them side by side
# (two installers at once would fail on the package manager's lock): deps
# installs the packages of every command CI runs and builds nothing.
rm -f "$work/apt" "$work/built"
PATH="$work/bin:$PATH" "$script" deps >"$work/out" 2>&1 </dev/null
asked=" $(grep '^install ' "$work/apt" 2>/dev/null) "
for package in g++ cmake ninja-build python3-html5lib xvfb xdotool clang libclang-rt-14-dev chromium; do
    if [[ "$asked" != *" $package "* ]]; then
        echo "build.sh deps: $package is not installed; apt was asked:" >&2
        cat "$work/apt" >&2 2>/dev/null
        failures=$((failures + 1))
    fi
done
[ -e "$work/built" ] && { echo "build.sh deps: it went on to build" >&2; failures=$((failures + 1)); }

# With QM_WERROR=ON, as CI runs them, each build is configured to fail on a
# compiler warning; without it, to warn only (a build folder keeps no
# earlier run's choice).
configured() {
    rm -f "$work/built"
    env $1 PATH="$work/bin:$PATH" "$script" $2 >"$work/out" 2>&1 </dev/null
    if ! grep -qF -- "-DQM_WERROR=$3" "$work/built" 2>/dev/null; then
        echo "build.sh $2 with $1: not configured with QM_WERROR=$3; cmake was asked:" >&2
        cat "$work/built" >&2 2>/dev/null
        failures=$((failures + 1))
    fi
}
for command in test sanitize thread release exportcheck fuzz; do
    configured QM_WERROR=ON "$command" ON
    configured QM_WERROR= "$command" OFF
done
[ "$failures" -eq 0 ]
