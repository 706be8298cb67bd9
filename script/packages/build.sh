#!/usr/bin/env bash
# Rebuilds the seven library bundles in this folder from package-lock.json.
# The service's build never runs this: it embeds the committed bundles.
set -euo pipefail
cd "$(dirname "$0")"
npm ci --no-audit --no-fund
node app.js
