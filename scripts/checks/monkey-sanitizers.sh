#!/usr/bin/env bash
# The monkey test in a build with AddressSanitizer and UndefinedBehaviorSanitizer: random user
# events over every tab, stopping at the first memory error, undefined behaviour or broken
# invariant. MONKEY_EVENTS sets the number of events (default 2000).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${SANITIZE_BUILD_DIR:-$root/build-sanitize}
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
fi
# Without precompiled headers: every file compiles as written, so a missing #include shows here.
cmake -G Ninja -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCORVANTA_SANITIZE=ON -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target monkey
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$build/tests/monkey/monkey" --events "${MONKEY_EVENTS:-2000}"
