#!/usr/bin/env bash
# Copies the API document viewer's files from the npm package swagger-ui-dist, at the version
# pinned in package.json, into ui/. The service's build never runs this: it embeds the
# committed files. To move to another version: change package.json, run this, commit ui/.
set -euo pipefail
cd "$(dirname "$0")"
version=$(node -p 'require("./package.json").dependencies["swagger-ui-dist"]')
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "swagger-ui-dist@${version}" >/dev/null && tar xzf swagger-ui-dist-*.tgz)
for f in swagger-ui-bundle.js swagger-ui-bundle.js.LICENSE.txt swagger-ui.css favicon-32x32.png favicon-16x16.png \
         LICENSE NOTICE; do
  cp "$work/package/$f" ui/
done
echo "ui/ now holds swagger-ui-dist ${version}"
