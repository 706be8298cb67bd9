// The viewer's page and files, carried inside the binary (generated at build time from
// index.html and ui/).
#pragma once

#include <span>
#include <string_view>

namespace tavren::swagger {

struct File {
  std::string_view name;  // "index.html", "ui/swagger-ui.css"
  std::string_view data;
};

std::span<const File> Files();

}  // namespace tavren::swagger
