#!/usr/bin/env bash
# Makes the promotion pictures of the README and docs/promotion.md (docs/screenshots/promo_*.png,
# 1024x768, two also at 2340x1080): the title with the top icon panel and the promotion button, the wall once its pictures
# are in, and the wall while they are still on their way (a slow server) or never come (a failing one). The game plays headless
# against the local promotion server; nothing is drawn over what it drew.
#   tools/promo_server/screenshots.sh [build folder, default build/dev]
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build/dev}"
shots="$(mktemp -d)"
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  rm -rf "$shots"
}
trap cleanup EXIT

# Starts the server with these switches and sets $root to its address.
serve() {
  [ -n "$server_pid" ] && kill "$server_pid" && wait "$server_pid" 2>/dev/null || true
  "$build/tools/promo_server/princecastle-promo-server" --root content/promo "$@" >"$shots/server.log" 2>&1 &
  server_pid=$!
  root=""
  for _ in $(seq 100); do
    root="$(sed -n 's/^listening on \(http[^ ]*\)$/\1/p' "$shots/server.log")"
    [ -n "$root" ] && return
    sleep 0.05
  done
  echo "the promotion server did not start" >&2
  exit 1
}

# Plays a script (JSON text) against $root, at the size given second (default 1024x768).
play() {
  printf '%s\n' "$1" >"$shots/script.json"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/princecastle" --headless --content "$build/content" \
    --script "$shots/script.json" --screenshots "$shots" --data "$shots/data" --size "${2:-1024x768}" --seed 3 \
    --start title --promo-root "$root" >/dev/null
}

# The title with its panel and button, then the wall with its pictures in: names $1 and $2, size $3.
title_and_wall() {
  play '[
  {"until": {"scene": "title"}, "timeout": 10},
  {"until": {"field": {"object": "@AiAdPanel", "component": "AiAdPanel", "name": "m_Shown"}, "equals": true}, "timeout": 20},
  {"until": {"log": "show"}, "timeout": 20},
  {"wait": 1.5},
  {"screenshot": "'"$1"'.png"},
  {"tap": {"object": "@AdButton._Button"}},
  {"until": {"field": {"object": "@AdView", "component": "AdView", "name": "m_Icons"}, "equals": 8}, "timeout": 5},
  {"wait": 1},
  {"screenshot": "'"$2"'.png"}
]' "$3"
}

serve
title_and_wall promo_title_panel promo_wall 1024x768
title_and_wall promo_title_panel_wide promo_wall_wide 2340x1080
# The wall's pictures on their way (the rings turn), and two that never come (placeholders only).
serve --slow 5000 --slow-only /ad2/Texture/icon_2 --slow-only /ad2/Texture/poster --fail icon_23 --fail icon_30
play '[
  {"until": {"scene": "title"}, "timeout": 10},
  {"until": {"log": "show"}, "timeout": 20},
  {"wait": 1},
  {"tap": {"object": "@AdButton._Button"}},
  {"wait": 2},
  {"screenshot": "promo_wall_loading.png"}
]'
mkdir -p docs/screenshots
for name in promo_title_panel promo_title_panel_wide promo_wall promo_wall_wide promo_wall_loading; do
  cp "$shots/$name.png" "docs/screenshots/$name.png"
done
echo "written: docs/screenshots/promo_{title_panel,title_panel_wide,wall,wall_wide,wall_loading}.png"
