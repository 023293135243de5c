#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds every test with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs them all through CTest.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh

build=build/test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKESTRAVA_SANITIZE=ON > /dev/null
cmake --build "$build" -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions="$PWD/tests/support/lsan.supp":print_suppressions=0
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
