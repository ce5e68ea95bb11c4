#!/usr/bin/env bash
# Runs clang-tidy (the root .clang-tidy: bugprone and performance checks) over the game, the
# engine, the tools and the benchmarks: scripts/tidy.sh [PRESET] [FILE...]
# It reads build/PRESET/compile_commands.json (default dev), configuring the preset if needed,
# and prints what the checks find; FILE arguments are patterns of the files to check.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=dev
if [ "$#" -gt 0 ] && [ -f "CMakePresets.json" ] && grep -q "\"name\": \"$1\"" CMakePresets.json; then
  preset="$1"
  shift
fi
if ! command -v run-clang-tidy >/dev/null; then
  echo "tidy.sh: clang-tidy is missing (apt-get install clang-tidy)" >&2
  exit 2
fi
if [ ! -f "build/$preset/compile_commands.json" ]; then
  cmake --preset "$preset" >/dev/null
fi
# The compile commands are gcc's: clang skips the warning options it does not know.
args=(-p "build/$preset" -quiet -extra-arg=-Wno-unknown-warning-option -j "$(nproc)")
if [ "$#" -gt 0 ]; then
  run-clang-tidy "${args[@]}" "$@"
else
  run-clang-tidy "${args[@]}" "$PWD/(src|tools|bench)/.*\.cpp$"
fi
