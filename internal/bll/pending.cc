// Driver operations whose implementation is not part of this build yet: driver packages.
// Their routes and handlers exist; each operation answers 501 with code 130010099 until it
// lands, and is removed from this file then.
#include <fmt/format.h>

#include "internal/bll/driver.h"

namespace tavren::bll {

errors::Error ErrNotYetAvailable(std::string_view operation) {
  return errors::NewResponse(501, 130010099, nlohmann::json{{"operation", operation}},
                             fmt::format("该操作尚未开放: {}", operation));
}

errors::Result<std::pair<std::int64_t, std::vector<entity::DriverInfo>>> Driver::Query(const Context&,
                                                                                        const std::string&) {
  return errors::Fail(ErrNotYetAvailable("驱动包列表"));
}

errors::Result<entity::InstallInfo> Driver::GetInstallInfo(const Context&, const std::string&) {
  return errors::Fail(ErrNotYetAvailable("驱动安装进度"));
}

errors::Result<std::string> Driver::Install(const Context&, const entity::DriverInstallParam&) {
  return errors::Fail(ErrNotYetAvailable("安装驱动"));
}

}  // namespace tavren::bll
