// What the joins of the record lists ask the platform.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tavren::bll {

// The query option for `id` and `name` of the documents whose id is one of `ids`.
inline nlohmann::json IdNameQuery(const std::vector<std::string>& ids) {
  return {{"filter", {{"id", ids}}}, {"project", {{"id", 1}, {"name", 1}}}};
}

}  // namespace tavren::bll
