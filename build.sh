#!/usr/bin/env bash
# Builds and runs the game or its tests on Debian, installing what is missing.
#   ./build.sh run [game folder]   build (release) and start the game in the folder
#                                  that holds "data_r" and "save" (default: here)
#   ./build.sh demo [folder]       build (release), write a sample game folder (placeholder
#                                  pictures and help files; default: ./demo) and start the game in it;
#                                  run again, it rewrites the sample data but keeps every save slot
#                                  file already there (sample saves go only into empty slots 1-3)
#   ./build.sh release             build the release (the game and the tools) without starting it
#   ./build.sh test                build (debug) and run the whole test suite
#   ./build.sh sanitize            build with address+undefined sanitizers and run the tests
#   ./build.sh thread              build the battle and export tests with the thread sanitizer and
#                                  run the special conditions' texts on a worker thread while the
#                                  game plays, and the export's files written on its writer thread
#   ./build.sh fuzz [seconds]      build the file-reader fuzzers with clang and run each briefly
#   ./build.sh exportcheck         build (debug), export the sample game's adventure record in
#                                  each help mode (easy, then detailed) and check its pages with a
#                                  tolerant HTML5 parser
#   ./build.sh browsercheck [dir]  the same two exports opened in headless Chromium and clicked
#                                  through; a screenshot per menu link into dir (the detailed
#                                  mode's into dir/detailed; default: build/browsercheck)
#   ./build.sh bench [args]        build and run the benchmarks (args go to the benchmark binary,
#                                  e.g. --benchmark_filter=...), then print their summary
#   ./build.sh deps                install what every command CI runs needs, and nothing else
#                                  (CI installs first, then runs commands side by side)
# QM_WERROR=ON (as CI sets it) makes every build fail on a compiler warning.
# QM_JOBS sets how many compilers and tests run at once (default: one a
# processor); CI gives each of the commands it runs side by side a share.
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ cmake ninja-build pkg-config libsdl2-dev libepoxy-dev libfreetype-dev
          libfontconfig-dev libpng-dev libvorbis-dev libgtest-dev libbenchmark-dev
          libgl1-mesa-dri fonts-ipafont-gothic fonts-ipafont-mincho ccache lld
          xvfb xdotool)  # the window keys tried on a real X server
case "${1:-}" in fuzz | deps) packages+=(clang libclang-rt-14-dev) ;; esac
[ "${1:-}" = bench ] && packages+=(python3)
# The exported site's HTML check runs the system's Python with Debian's HTML5
# parser: exportcheck, and the suite's own test of the check, which is skipped
# without them.
case "${1:-test}" in test | sanitize | exportcheck | deps) packages+=(python3 python3-html5lib) ;; esac
case "${1:-}" in browsercheck | deps) packages+=(chromium) ;; esac
# Node.js with its own npm may come from outside Debian (whose nodejs package
# then conflicts with Debian's npm): Debian's are installed only when missing.
if [ "${1:-}" = browsercheck ] || [ "${1:-}" = deps ]; then
    command -v node >/dev/null || packages+=(nodejs)
    command -v npm >/dev/null || packages+=(npm)
fi

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The sample game's adventure record, exported into a new folder ($1) in a
# help mode ($2: easy or detailed; the detailed one adds a skill's times,
# range, area and target rows).
export_sample() {
    cmake --preset debug "${werror[@]}" >/dev/null
    cmake --build --preset debug -j "$jobs" --target make_sample_data export_record
    rm -rf "$1" && mkdir -p "$1"
    build/debug/tools/make_sample_data "$1" >/dev/null
    build/debug/tools/export_record "$1" 0 "$2"
}

# The folder named for run or demo is checked before anything is installed or
# built: a game folder must exist, a sample folder must be made.
case "${1:-}" in
run)
    folder="${2:-.}"
    [ -d "$folder" ] || { echo "$0 run: no game folder \"$folder\" (it holds \"data_r\" and \"save\")" >&2; exit 1; }
    ;;
demo)
    folder="${2:-demo}"
    mkdir -p "$folder" 2>/dev/null || { echo "$0 demo: the sample folder \"$folder\" cannot be made" >&2; exit 1; }
    ;;
esac

jobs=${QM_JOBS:-$(nproc)}
# Passed on every configure, so a build folder never keeps an earlier run's choice.
werror=(-DQM_WERROR="${QM_WERROR:-OFF}")
install_missing
case "${1:-test}" in
run)
    cmake --preset release "${werror[@]}" >/dev/null
    cmake --build --preset release -j "$jobs"
    game=$(realpath build/release/src/quillmarch)
    cd "$folder"
    exec "$game"
    ;;
demo)
    cmake --preset release "${werror[@]}" >/dev/null
    cmake --build --preset release -j "$jobs"
    game=$(realpath build/release/src/quillmarch)
    build/release/tools/make_sample_data "$folder"
    cd "$folder"
    exec "$game"
    ;;
release)
    cmake --preset release "${werror[@]}" >/dev/null
    cmake --build --preset release -j "$jobs"
    ;;
test)
    cmake --preset debug "${werror[@]}" >/dev/null
    cmake --build --preset debug -j "$jobs"
    ctest --preset debug -j "$jobs"
    ;;
exportcheck)
    bash tests/check_export_html_test.sh
    for mode in easy detailed; do
        export_sample "build/debug/export_check_$mode" "$mode"
        /usr/bin/python3 tests/check_export_html.py --help-mode "$mode" "build/debug/export_check_$mode"
    done
    ;;
browsercheck)
    started=$SECONDS
    shots="${2:-build/browsercheck}"
    (cd tests/browser && npm ci --no-audit --no-fund --loglevel=error)
    for mode in easy detailed; do
        export_sample "build/debug/browser_check_$mode" "$mode"
        dir=$shots
        if [ "$mode" = detailed ]; then dir=$shots/detailed; fi
        node tests/browser/check_export.js --help-mode "$mode" "build/debug/browser_check_$mode" "$dir"
    done
    echo "browser check step: $((SECONDS - started)) s"
    ;;
sanitize)
    cmake --preset sanitize "${werror[@]}" >/dev/null
    cmake --build --preset sanitize -j "$jobs"
    ctest --preset sanitize -j "$jobs"
    ;;
thread)
    cmake --preset thread "${werror[@]}" >/dev/null
    cmake --build --preset thread -j "$jobs"
    ctest --preset thread -j "$jobs"
    ;;
fuzz)
    CMAKE_BUILD_PARALLEL_LEVEL=$jobs bash fuzz/run.sh "${2:-20}" build/fuzz
    ;;
deps)
    ;;
bench)
    cmake --preset bench "${werror[@]}" >/dev/null
    cmake --build --preset bench -j "$jobs"
    # The run's own output (the table and the game's log lines) goes to a
    # file; the summary beside the targets is read from its JSON results.
    results=build/bench/results.json
    echo "running the benchmarks (output in build/bench/bench.log)..."
    SDL_VIDEODRIVER=offscreen LP_NUM_THREADS="${LP_NUM_THREADS:-2}" build/bench/bench/quillmarch_bench \
        --benchmark_out="$results" --benchmark_out_format=json "${@:2}" >build/bench/bench.log 2>&1 ||
        { echo "the benchmark run stopped; its last lines:" >&2; tail -n 20 build/bench/bench.log >&2; exit 1; }
    python3 bench/summary.py "$results"
    ;;
*)
    echo "usage: $0 run [game folder] | demo [folder] | release | test | sanitize | thread | fuzz [seconds] | bench [args]" \
         "| exportcheck | browsercheck [screenshot folder] | deps" >&2
    exit 2
    ;;
esac
