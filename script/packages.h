// The JavaScript library bundles carried inside the binary (generated at build time from
// the committed files of script/packages/).
#pragma once

#include <span>
#include <string_view>

namespace tavren::script {

struct Package {
  std::string_view name;    // "packages/lodash.js"
  std::string_view source;  // the bundle's text
};

// Every carried bundle, in the order environments load them. The data is static.
std::span<const Package> Packages();

}  // namespace tavren::script
