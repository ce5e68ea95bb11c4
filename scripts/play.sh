#!/usr/bin/env bash
# Installs what is missing, builds and plays: a window where a display exists,
# otherwise the headless demo tour, which writes screenshots and a summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# Only what playing needs: the game and its cooked content, not the tests and benchmarks.
bash scripts/build.sh release --target princecastle pc_art pc_sounds pc_documents pc_content_check
bin=build/release/princecastle
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin" --content build/release/content "$@"
fi
out="${PC_TOUR_DIR:-$PWD/build/tour}"
# The tour plays a fresh install each time (stored settings would bring the rating prompt up).
rm -rf "$out/data"
mkdir -p "$out"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bin" --headless --content build/release/content \
  --script content/tour/tour.json --screenshots "$out" --trace "$out/trace.jsonl" --data "$out/data" "$@"
echo "No display found, so the demo tour ran headless. Screenshots and summary: $out"
