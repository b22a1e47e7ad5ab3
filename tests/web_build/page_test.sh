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
  if ! (cd "$tools" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund >npm.log 2>&1); then
    # A machine that cannot reach the npm registry (no network, or a proxy whose certificate it
    # does not trust) cannot install puppeteer-core: the page is not tested there (exit 77,
    # ctest's skip), and says why. Any other failure of npm is a failure.
    reason=$(grep -o -E 'code (ENOTFOUND|EAI_AGAIN|ECONNREFUSED|ECONNRESET|ETIMEDOUT|ENETUNREACH|SELF_SIGNED_CERT_IN_CHAIN|UNABLE_TO_GET_ISSUER_CERT_LOCALLY|UNABLE_TO_VERIFY_LEAF_SIGNATURE|CERT_[A-Z_]+)' \
      "$tools/npm.log" | head -1 || true)
    if [ -n "$reason" ]; then
      echo "page_test: the npm registry cannot be reached from here (${reason#code }): puppeteer-core is not installed and the page is not tested"
      exit 77
    fi
    echo "page_test: npm ci failed (see $tools/npm.log)"
    tail -20 "$tools/npm.log"
    exit 1
  fi
fi
NODE_PATH=$tools/node_modules exec "$node" "$here/page_test.js" "$dist" "$sim" "$build/page-test-work"
