#!/usr/bin/env bash
# Sets everything up, then starts the game from its program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [ -x build/dist/launcher ]; then
  exec build/dist/launcher
fi
# No prefs yet means full screen; a first run from here starts in a window.
[ -f build/dist/prefs ] || printf '\001\000\000\000\377\377\377\377' > build/dist/prefs
exec build/dist/game
