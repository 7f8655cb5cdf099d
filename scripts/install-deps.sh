#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests, the benchmarks and the
# end-to-end runs need. Idempotent: does nothing when everything is present.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  fonts-noto-cjk fonts-material-design-icons-iconfont python3-fonttools
  libsqlite3-dev libtweeny-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils qqwing hyperfine
  # reads the share screen's QR code back from a screenshot
  zbar-tools
  python3
  desktop-file-utils appstream man-db file
  # the browser build (make web; Emscripten's link runs binaryen's wasm-opt) and its tests in headless Chromium
  emscripten binaryen nodejs node-acorn chromium
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# npm comes with some builds of nodejs and is a package of its own in Debian's.
command -v npm >/dev/null 2>&1 || missing+=(npm)
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
