#!/usr/bin/env bash
# Each layer includes only itself and the layers below it: the platform sees
# nothing of the game, the sound front-end only the platform, the window
# framework only those two; in the game, the model (record, characters,
# catalogue, save files, macros) sees nothing of the modes above it, and the
# modes nothing of the field, battle, windows, menus or the frame driver.
# Prints every include that breaks the order.
set -u
src="${1:?usage: check_layers.sh <src folder>}"
status=0
check() {  # check <layer folder> <allowed folders...>
    local layer=$1; shift
    local allowed
    allowed=$(IFS='|'; echo "$*")
    local breaks
    breaks=$(grep -rnE --include='*.h' --include='*.cpp' '^#include "' "$src/$layer" |
             grep -vE ":#include \"($allowed)/")
    if [ -n "$breaks" ]; then
        echo "$breaks" | sed 's/^/layer break: /'
        status=1
    fi
}
check platform platform
check sound platform sound
check ui platform sound ui
model=(game/record game/character game/catalogue game/save game/macro)
for folder in "${model[@]}"; do
    check "$folder" platform sound ui "${model[@]}"
done
check game/modes platform sound ui "${model[@]}" game/modes
[ $status -eq 0 ] && echo "layers in order"
exit $status
