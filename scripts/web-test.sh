#!/usr/bin/env bash
# Builds the browser build (preset "web") and runs its tests in headless Chromium against
# the test game server, which serves the page too. Needs the desktop build's test server
# (build/tests/gameserver/mz-test-server: ./test.sh or `cmake --build --preset default`).
#
#   scripts/web-test.sh [--shots DIR]
#
# The browser build's libraries are cached in MZ_WEB_DEPS (default build-web/deps); CI
# keeps them outside its fresh clone, so that only a change of their recipe builds them
# again (a few minutes).
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in emcc node chromium; do
  if ! command -v "$tool" >/dev/null; then
    echo "web-test: '$tool' is missing (scripts/install-deps.sh installs emscripten, nodejs and chromium)" >&2
    exit 1
  fi
done
server=build/tests/gameserver/mz-test-server
if [ ! -x "$server" ]; then
  echo "web-test: $server is missing: build the default preset first" >&2
  exit 1
fi
# Debian's emscripten runs its JavaScript tools on node, with Debian's acorn.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
configure=(cmake --preset web)
if [ -n "${MZ_WEB_DEPS:-}" ]; then
  configure+=("-DMZ_WEB_DEPS=$MZ_WEB_DEPS")
fi
"${configure[@]}" >/dev/null
cmake --build --preset web
echo "web-test: marlop-zennik.wasm $(stat -c %s build-web/web/marlop-zennik.wasm) bytes," \
  "marlop-zennik.data $(stat -c %s build-web/web/marlop-zennik.data) bytes," \
  "marlop-zennik.js $(stat -c %s build-web/web/marlop-zennik.js) bytes"
node tests/web/run-web-tests.mjs --server "$server" --web build-web/web "$@"
