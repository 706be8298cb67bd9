// The OpenAPI 2.0 document of the HTTP API, written by hand in openapi.json beside this file
// and carried inside the binary. The API document viewer shows it (App.Swagger).
#pragma once

#include <span>
#include <string_view>

namespace tavren::apidoc {

struct File {
  std::string_view name;
  std::string_view data;
};

// openapi.json (generated at build time).
std::span<const File> Files();

// The document's JSON text.
inline std::string_view Document() { return Files().front().data; }

}  // namespace tavren::apidoc
