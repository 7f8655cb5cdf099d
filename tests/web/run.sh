#!/usr/bin/env bash
# tests/web/run.sh WEB_BUILD: the browser tests against WEB_BUILD/site.
# puppeteer-core comes from npm at the versions of package-lock.json, installed
# once per build folder (again when the lock file changes); it never downloads
# a browser: the tests drive Debian's chromium.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
web=$(cd "$1" && pwd)
run=$web/browser-tests
if ! cmp -s "$here/package-lock.json" "$run/package-lock.json" || [ ! -d "$run/node_modules" ]; then
  rm -rf "$run"
  mkdir -p "$run"
  cp "$here/package.json" "$here/package-lock.json" "$run/"
  (cd "$run" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts --loglevel=error)
fi
cp "$here"/*.mjs "$run/"
mkdir -p "$web/out"
TESS_SITE=$web/site TESS_OUT=$web/out node --test --test-reporter=tap "$run/browser.test.mjs" "$run/access.test.mjs" "$run/canvas.test.mjs" "$run/fonts.test.mjs"
