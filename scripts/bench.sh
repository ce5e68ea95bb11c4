#!/usr/bin/env bash
# Builds the release preset and runs the benchmarks; prints Google Benchmark's lines, then the
# figures as tables (copied into docs/performance.md).
#   scripts/bench.sh [--quick] [Google Benchmark flags, e.g. --benchmark_filter=frame/stable]
# --quick plays 10 s instead of a minute per scene and makes 10 round trips instead of 100.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=release
if [ ! -f "build/$preset/build.ninja" ]; then
  cmake --preset "$preset" >/dev/null
fi
if ! log=$(cmake --build --preset "$preset" --target pc_bench -j "$(nproc)" 2>&1); then
  echo "$log" >&2
  exit 1
fi
echo "Machine: $(nproc) cores; $(lscpu | sed -n 's/^Model name: *//p'); $(uname -sr)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
exec "build/$preset/bench/pc_bench" "$@"
