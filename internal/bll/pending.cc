// Driver operations whose implementation is not part of this build yet: reload, commands,
// batch commands and tag writes. Their routes and handlers exist; each
// operation answers 501 with code 130010099 until it lands, and is removed from this file
// then.
#include <fmt/format.h>

#include "internal/bll/driver.h"

namespace tavren::bll {

errors::Error ErrNotYetAvailable(std::string_view operation) {
  return errors::NewResponse(501, 130010099, nlohmann::json{{"operation", operation}},
                             fmt::format("该操作尚未开放: {}", operation));
}

errors::Error Driver::Reload(const Context&, const std::string&, const std::string&, const std::string&) {
  return ErrNotYetAvailable("重载配置");
}

errors::Result<nlohmann::json> Driver::Run(const Context&, const std::string&, const std::string&,
                                           const std::string&, const std::string&, const entity::Command&) {
  return errors::Fail(ErrNotYetAvailable("执行指令"));
}

errors::Result<std::string> Driver::BatchRun(const Context&, const std::string&, const std::string&,
                                             const std::string&, const std::string&, const entity::BatchRunConfig&) {
  return errors::Fail(ErrNotYetAvailable("批量执行指令"));
}

errors::Result<nlohmann::json> Driver::GetBatchRunLog(const std::string&) {
  return errors::Fail(ErrNotYetAvailable("批量执行日志"));
}

errors::Result<nlohmann::json> Driver::writeTag(const Context&, const std::string&, const std::string&,
                                                const std::string&, const std::string&, const entity::WriteTag&) {
  return errors::Fail(ErrNotYetAvailable("写数据点"));
}

}  // namespace tavren::bll
