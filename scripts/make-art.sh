#!/usr/bin/env bash
# Draws the game's pictures into data/ with the picture program in tools/art.
# Arguments: parts of file names to draw only those (default: all).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

build=build/art
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKESTRAVA_TESTS=OFF > /dev/null
cmake --build "$build" --target kestrava_art -j"$(nproc)"
QT_QPA_PLATFORM=offscreen "$build/bin/kestrava_art" data "$@"
