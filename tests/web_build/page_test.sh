#!/usr/bin/env bash
# page_test.sh -- runs page_test.js with puppeteer-core from npm, in the version package-lock.json
# locks, installed into the build folder (npm ci, only when the lock changed; it never downloads
# a browser: the test drives the machine's Chromium).
#   page_test.sh BUILD DIST WEB_SIM_JS NODE
set -euo pipefail
build=$1
dist=$2
sim=$3
node=$4
here=$(cd "$(dirname "$0")" && pwd)
tools=$build/page-tests
mkdir -p "$tools"
if ! cmp -s "$here/package-lock.json" "$tools/package-lock.json" || [ ! -d "$tools/node_modules/puppeteer-core" ]; then
  cp "$here/package.json" "$here/package-lock.json" "$tools/"
  (cd "$tools" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund >npm.log 2>&1) ||
    { echo "page_test: npm ci failed (see $tools/npm.log)"; tail -20 "$tools/npm.log"; exit 1; }
fi
NODE_PATH=$tools/node_modules exec "$node" "$here/page_test.js" "$dist" "$sim" "$build/page-test-work"
