// GroupKey: an instance group, named by its project and its group id. Callers choose group
// ids, so the same id in two projects names two groups.
#pragma once

#include <compare>
#include <string>

namespace tavren::bll {

struct GroupKey {
  std::string project_id;
  std::string group_id;

  auto operator<=>(const GroupKey&) const = default;
};

}  // namespace tavren::bll
