#!/usr/bin/env bash
# The layer check must see every way an include can be written: each case
# below is a platform file reaching into the game, or a game file reaching a
# wrapped library, and each must be reported; the clean tree must pass.
set -u
check="$(dirname "$0")/check_layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

make_tree() {  # a small source tree with one file per layer folder
    rm -rf "$work/src"
    mkdir -p "$work/src"/{platform,sound,ui,game/record,game/modes,field,app}
    echo '#include "platform/Window.h"' >"$work/src/platform/Window.cpp"
    : >"$work/src/platform/Window.h"
    : >"$work/src/field/MapMode.h"
    : >"$work/src/app/Start.h"
    echo '#include "field/MapMode.h"' >"$work/src/app/Start.cpp"
}

expect() {  # expect <pass|fail> <name> <file> <line>
    local want=$1 name=$2 file=$3 line=$4
    make_tree
    mkdir -p "$(dirname "$work/src/$file")"
    printf '%s\n' "$line" >>"$work/src/$file"
    local got=pass
    bash "$check" "$work/src" >"$work/out" 2>&1 || got=fail
    if [ "$got" != "$want" ]; then
        echo "FAIL: $name: expected $want, got $got"
        sed 's/^/    /' "$work/out"
        failures=$((failures + 1))
    fi
}

expect pass "clean tree"            platform/Window.cpp '#include <vector>'
expect pass "a layer's own header"  platform/Window.cpp '#include "Window.h"'
expect pass "start-up sees the field" app/Start.cpp '#include "field/MapMode.h"'
expect fail "quoted include"        platform/Window.cpp '#include "field/MapMode.h"'
expect fail "angled include"        platform/Window.cpp '#include <field/MapMode.h>'
expect fail "indented include"      platform/Window.cpp '    #include "field/MapMode.h"'
expect fail "spaced hash"           platform/Window.cpp '#  include "field/MapMode.h"'
expect fail "dot-dot path"          platform/Window.cpp '#include "../field/MapMode.h"'
expect fail "dot-dot inside path"   platform/Window.cpp '#include "platform/../field/MapMode.h"'
expect fail "outside the tree"      platform/Window.cpp '#include "../../elsewhere/X.h"'
expect fail "the model sees a mode" game/record/Record.cpp '#include "game/modes/Mode.h"'
expect fail "the field sees start-up" field/MapMode.cpp '#include "app/Start.h"'
expect fail "the game sees SDL"     field/MapMode.cpp '#include <SDL2/SDL.h>'
expect pass "the platform sees SDL" platform/Window.cpp '#include <SDL2/SDL.h>'

[ $failures -eq 0 ] && echo "every include form checked"
exit $((failures > 0))
