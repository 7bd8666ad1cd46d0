#!/usr/bin/env bash
# Installs what is missing, builds the Release configuration and starts the game in a window.
# Extra arguments go to the game (for example --fullscreen, or --screenshot shot.png --frames 60).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target shop
exec ./build/release/app/shop "$@"
