// Start-up: loads the settings, configures the logger, builds the object graph and
// hands it to the application host.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "service/context/context.h"
#include "service/errors/errors.h"

namespace tavren::internal {

struct Options {
  std::string ConfigFile;
  std::string Version;
};
using Option = std::function<void(Options&)>;

inline Option SetConfigFile(std::string path) {
  return [path = std::move(path)](Options& o) { o.ConfigFile = path; };
}
inline Option SetVersion(std::string version) {
  return [version = std::move(version)](Options& o) { o.Version = version; };
}

// Runs the start-up sequence. Returns the clean-up of the whole service, or the error.
std::pair<std::function<void()>, errors::Error> Init(const Context& ctx, const std::vector<Option>& options);

}  // namespace tavren::internal
