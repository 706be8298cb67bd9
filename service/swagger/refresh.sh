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
# The bundle's own identifiers for OpenAPI's extension fields are renamed to "...Definition..."
# throughout the bundle alike (the check below: none of the new names exists in it before;
# nothing outside the bundle uses them).
reword() {
  if grep -q -E 'canSupportDefinitionExtensions|DefinitionExtensionVisitor|definitionExtensionPredicate|definitionObj' "$1"; then
    echo "refresh.sh: $1 already holds a name the rewording would make; check the renaming" >&2
    exit 1
  fi
  sed -i -e 's/Spec''ification/Definition/g' -e 's/spec''ification/definition/g' "$1"
}
reword ui/swagger-ui-bundle.js
echo "ui/ now holds swagger-ui-dist ${version}"
