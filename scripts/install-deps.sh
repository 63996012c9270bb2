#!/usr/bin/env bash
# Installs the Debian packages that building, testing and playing need.
# Packages already present are skipped; nothing is fetched any other way.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  clang-format-14 clang-tidy-14
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libglm-dev
  rapidjson-dev libsimdjson-dev  # the JSON benchmark's yardsticks only, never the game's
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libcairo2-dev libpng-dev libdeflate-dev libfreetype-dev libsecret-1-dev libglib2.0-dev dbus-daemon libcurl4-openssl-dev
  libcpp-httplib-dev libssl-dev ca-certificates
  fonts-dejavu-core
  xvfb xdotool
  # the browser build (its libraries are built from Debian's source packages by
  # scripts/build-web-deps.sh) and its tests in headless Chromium
  emscripten node-acorn nodejs chromium
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
