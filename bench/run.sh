#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them.
#
#   bench/run.sh [Google Benchmark options]   wall-clock: median, min and max per scenario
#   bench/run.sh --instructions[=regex]       instructions per operation, counted by callgrind
#
# Wall-clock figures move with whatever else the machine is doing; the
# instruction counts do not.
set -euo pipefail
cd "$(dirname "$0")/.."

instructions=""
if [[ "${1:-}" == --instructions* ]]; then
  instructions="$1"
  shift
  scripts/setup.sh valgrind
else
  scripts/setup.sh
fi

build=build/bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKESTRAVA_TESTS=OFF -DKESTRAVA_BENCH=ON > /dev/null
cmake --build "$build" -j"$(nproc)" --target kestrava_bench
bench="$build/bin/kestrava_bench"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

if [ -z "$instructions" ]; then
  exec "$bench" "$@"
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out" "$bench" "$instructions" 2> "$out/valgrind.log" ||
  { cat "$out/valgrind.log" >&2; exit 1; }
# Each scenario is one dump named "<scenario> x<operations>".
printf '%-52s %16s\n' "scenario" "instructions/op"
for dump in "$out"/callgrind.out.*; do
  awk '/^desc: Trigger: Client Request: / { sub(/^desc: Trigger: Client Request: /, ""); label = $0 }
       /^summary: / { total = $2 }
       END { if (label == "") exit
             runs = label; sub(/.* x/, "", runs); name = label; sub(/ x[0-9]+$/, "", name)
             printf "%-52s %16.0f\n", name, total / runs }' "$dump"
done | sort
