// Reading an instance group: the instance that carries the group's settings.
#pragma once

#include <string_view>
#include <vector>

#include "internal/model/entity/schemas.h"

namespace tavren::bll {

// The group's "one" or "cluster" instance (the last such in the list), nullptr when none.
inline const entity::DriverInstanceSchema* GroupHead(const std::vector<entity::DriverInstanceSchema>& instances) {
  const entity::DriverInstanceSchema* head = nullptr;
  for (const auto& i : instances)
    if (i.RunMode == "one" || i.RunMode == "cluster") head = &i;
  return head;
}

}  // namespace tavren::bll
