#!/usr/bin/env bash
# Installs what is missing, builds the sanitized debug configuration and runs every test.
# SHOP_WEB_TESTS=on (CI's switch, in .ci/run) adds the web page and its browser test after them.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --test-dir build/debug --output-on-failure -j "$(nproc)" "$@"
if [ "${SHOP_WEB_TESTS:-off}" = on ]; then
  ./scripts/web.sh --ci
fi
