#!/usr/bin/env bash
# Each layer includes only itself and the layers below it: the platform sees
# nothing of the game, the sound front-end only the platform, the window
# framework only those two; in the game, the model (record, characters,
# catalogue, save files, macros) sees nothing of the modes above it, the modes
# nothing of the field, battle, windows, menus or start-up, and nothing but
# start-up (and main) includes start-up. Only the platform includes the
# libraries it wraps.
#
# Every include form counts: quoted or angled, indented, "# include", and
# paths with "." or ".." steps, which are resolved against the including
# file's folder before the check. Prints every include that breaks the order.
set -u
src="${1:?usage: check_layers.sh <src folder>}"
src=$(cd "$src" && pwd -P)
status=0

# The project folders an include may name, by their first path step.
project_top='^(platform|sound|ui|game|data|field|battle|windows|menus|export|app)/'
# Libraries only the platform may see.
wrapped='^(SDL2?/|SDL\.h|GL/|epoxy/|ft2build\.h|freetype/|fontconfig/|png\.h|vorbis/|ogg/|iconv\.h)'

# Prints "file:line:target" for every include in the files under a folder.
# A quoted include is looked up beside the including file first, then from
# the source root, as the compiler does; an angled one from the root. Each
# place it may name is printed, with "." and ".." steps resolved; a path that
# climbs out of the source tree is printed as "^outside".
includes_of() {
    local folder=$1
    [ -d "$src/$folder" ] || return 0
    grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$src/$folder" |
    awk -v src="$src/" -v top="$project_top" '
        function normal(path,    n, parts, out, depth, i) {
            n = split(path, parts, "/")
            depth = 0
            for (i = 1; i <= n; i++) {
                if (parts[i] == "" || parts[i] == ".") continue
                if (parts[i] == "..") { if (depth == 0) return "^outside"; depth--; continue }
                out[++depth] = parts[i]
            }
            path = ""
            for (i = 1; i <= depth; i++) path = path (i > 1 ? "/" : "") out[i]
            return path
        }
        {
            file = $0; sub(/:.*/, "", file)
            rest = substr($0, length(file) + 2)
            line = rest; sub(/:.*/, "", line)
            text = substr(rest, length(line) + 2)
            match(text, /[<"][^>"]*[>"]/)
            target = substr(text, RSTART + 1, RLENGTH - 2)
            quoted = substr(text, RSTART, 1) == "\""
            name = substr(file, length(src) + 1)
            dir = name; sub(/\/[^\/]*$/, "", dir)
            if (quoted) print name ":" line ":" normal(dir "/" target)
            if (!quoted || target ~ top || target ~ /(^|\/)\.\.?\//) print name ":" line ":" normal(target)
        }'
}

check() {  # check <layer folder> <allowed folders...>
    local layer=$1; shift
    local allowed
    allowed=$(IFS='|'; echo "$*")
    local entry target
    while IFS= read -r entry; do
        [ -n "$entry" ] || continue
        target=${entry##*:}
        if [[ $target == "^outside" ]]; then
            echo "layer break: $entry (climbs out of the source tree)"
            status=1
        elif [[ $target =~ $project_top ]]; then
            if ! [[ $target =~ ^($allowed)/ ]]; then
                echo "layer break: $entry"
                status=1
            fi
        elif [[ $target =~ $wrapped && $layer != platform ]]; then
            echo "layer break: $entry (only the platform sees this library)"
            status=1
        fi
    done < <(includes_of "$layer")
}

check platform platform
check sound platform sound
check ui platform sound ui
model=(game/record game/character game/catalogue game/save game/macro)
for folder in "${model[@]}"; do
    check "$folder" platform sound ui "${model[@]}"
done
check game/modes platform sound ui "${model[@]}" game/modes
game=(platform sound ui "${model[@]}" game/modes data field battle windows menus export)
for folder in data field battle windows menus export; do
    check "$folder" "${game[@]}"
done
check app "${game[@]}" app
[ $status -eq 0 ] && echo "layers in order"
exit $status
