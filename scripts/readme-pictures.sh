#!/usr/bin/env bash
# Makes the README's pictures (docs/screenshots/) from the demo tour's screenshots, so anyone can
# make them again after the art changes: scripts/readme-pictures.sh [dev|asan|release]
# It builds the preset, plays the tour headless at its usual window size (the tour holds fingers
# at screen points) and scales four of its stops down to 480x360 with rsvg-convert, the tool the
# art is cooked with. Nothing is drawn over them: what they show is what the game drew.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
bash scripts/deps.sh
bash scripts/build.sh "$preset"

shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "build/$preset/princecastle" --headless \
  --content "build/$preset/content" --script content/tour/tour.json --screenshots "$shots" \
  --data "$shots/data" --size 1024x768 >/dev/null

# Tour stop -> README picture (the same names, so the README's links stay).
pictures=(03_title 06_map 10_stable_horse_eats 12_stable_dog 25_kitchen_soup 37_armour_helmet_1 45_bedroom_wardrobe 55_archery_ride)
mkdir -p docs/screenshots
for name in "${pictures[@]}"; do
  [ -f "$shots/$name.png" ] || { echo "the tour wrote no $name.png" >&2; exit 1; }
  # rsvg-convert scales a picture only inside an SVG; the wrapper holds the screenshot at its size.
  cat >"$shots/$name.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="1024" height="768">
  <image width="1024" height="768" xlink:href="$name.png"/>
</svg>
SVG
  rsvg-convert --width 480 --height 360 "$shots/$name.svg" -o "docs/screenshots/$name.png"
done
echo "README pictures written to docs/screenshots/: ${pictures[*]}"
