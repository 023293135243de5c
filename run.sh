#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and starts it. Arguments are
# passed to the game: a saved game (.zvq) or a tuning file (.mth).
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh

build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRAVA_TESTS=OFF -DKESTRAVA_BENCH=OFF > /dev/null
cmake --build "$build" -j"$(nproc)"
exec "$build/bin/kestrava" "$@"
