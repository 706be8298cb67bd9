// Finding a command or tag definition in device settings.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "internal/model/entity/documents.h"
#include "service/context/context.h"
#include "service/errors/errors.h"

namespace tavren::script {
class Runner;
}

namespace tavren::bll {

// The first object of `list` whose `key` is the text `value` (exact); nullptr when none.
inline const nlohmann::json* FindByText(const nlohmann::json& list, const char* key, const std::string& value) {
  if (!list.is_array()) return nullptr;
  for (const auto& item : list) {
    if (!item.is_object()) continue;
    auto it = item.find(key);
    if (it != item.end() && it->is_string() && it->get_ref<const std::string&>() == value) return &item;
  }
  return nullptr;
}

// A copy of the definition whose `key` is `value`, looked up in the table's list first and
// in the record's own list second. None, or an empty one: the numbered error `code`.
inline errors::Result<nlohmann::json> FindDefinition(const nlohmann::json& table_list,
                                                     const nlohmann::json& record_list, const char* key,
                                                     const std::string& value, int code, const char* not_found) {
  const nlohmann::json* found = FindByText(table_list, key, value);
  if (!found) found = FindByText(record_list, key, value);
  if (!found || found->empty()) return errors::Fail(errors::New400Response(code, not_found));
  return *found;
}

// Finds the command's definition (the table's commands first, the record's second) and sets
// its "params": converted by the number definition when the definition has one, else the
// command's own parameters (`own_params` says which). 130010041, or 130010020 for a null
// parameter under a number definition.
errors::Result<nlohmann::json> command(const entity::TableStruct& table, const entity::TableDataSchema& record,
                                       const entity::Command& cmd, bool& own_params);

// Runs the definition's parameter script over each parameter; 130010035 on a failure (the
// parameters replaced before it stay replaced).
errors::Error RunParamsScript(const Context& ctx, script::Runner* runner, nlohmann::json& definition);

}  // namespace tavren::bll
