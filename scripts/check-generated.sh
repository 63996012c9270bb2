#!/usr/bin/env bash
# Fails when generated data that is checked in differs from what its generator writes now:
# the menu scene (assets/scenes/menu.json, tools/scenes/menu_scene.py, which takes the
# game and hub windows from windows_game.py and windows_hub.py) and the hub's row, prize
# and lamp templates (assets/templates/, tools/scenes/windows_hub.py). After changing a
# generator, run it and check its output in:
#   python3 tools/scenes/menu_scene.py && python3 tools/scenes/windows_hub.py
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 tools/scenes/menu_scene.py "$out/menu.json"
mkdir "$out/templates"
python3 tools/scenes/windows_hub.py "$out/templates"
status=0
if ! cmp -s "$out/menu.json" assets/scenes/menu.json; then
  echo "check-generated: assets/scenes/menu.json differs from what tools/scenes/menu_scene.py writes" >&2
  status=1
fi
for f in "$out"/templates/*.json; do
  name=$(basename "$f")
  if ! cmp -s "$f" "assets/templates/$name"; then
    echo "check-generated: assets/templates/$name differs from what tools/scenes/windows_hub.py writes" >&2
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "check-generated: the menu scene and $(ls "$out"/templates | wc -l) hub templates are as generated"
exit "$status"
