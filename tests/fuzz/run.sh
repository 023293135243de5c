#!/usr/bin/env bash
# Fuzzes the saved-game readers with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer (clang), starting from the inputs kept in
# tests/fuzz/corpus/ and a year's saved game.
#
#   tests/fuzz/run.sh [libFuzzer options]     e.g. -max_total_time=600 -jobs=2
#
# What it finds is written to build/fuzz/findings/; keep an input that found
# a fault, once mended, in tests/fuzz/corpus/, where CTest replays it.
set -euo pipefail
cd "$(dirname "$0")/../.."

scripts/setup.sh clang libclang-rt-14-dev

build=build/fuzz
sanitizers="-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer" -DKESTRAVA_FUZZ=ON -DKESTRAVA_BENCH=OFF > /dev/null
cmake --build "$build" -j"$(nproc)" --target kestrava_saved_game_fuzz

mkdir -p "$build/corpus" "$build/findings"
cp -n tests/fuzz/corpus/* tests/frame/same-game/year.zvq "$build/corpus/"
# The words a saved game is made of, so that mutations find the sections.
dictionary="$build/saved-game.dict"
grep -ho '^<[^>]*>\|^[A-Za-z() 0-9]*=' tests/frame/same-game/year.zvq tests/fuzz/corpus/* | sort -u |
  sed 's/\\/\\\\/g; s/"/\\"/g; s/.*/"&"/' > "$dictionary"

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# From the build folder, where libFuzzer's workers write their logs.
cd "$build"
exec bin/kestrava_saved_game_fuzz -dict=saved-game.dict -artifact_prefix=findings/ \
  -timeout=10 -rss_limit_mb=4096 "$@" corpus
