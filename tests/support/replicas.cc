/*
 * Starts each replica from the one stored options_, so a restarted replica gets the same settings
 * as the rest.
 */
#include "tests/support/replicas.h"

namespace tavren::testing {

// Reads env, which must therefore stay declared before options_ in the class.
Replicas::Replicas(Options options) : options_(env.DriverOptions(options.database)) {
  options_.extra_app = std::move(options.extra_app);
  options_.extra_settings = std::move(options.extra_settings);
  for (std::size_t i = 0; i < options.count; ++i) replicas_.push_back(std::make_unique<DriverProcess>(options_));
}

void Replicas::Kill(std::size_t i) { replicas_.at(i)->Kill(); }

DriverProcess& Replicas::Restart(std::size_t i) {
  auto& slot = replicas_.at(i);
  // The old process object goes first, so the two never overlap.
  slot.reset();
  slot = std::make_unique<DriverProcess>(options_);
  return *slot;
}

}  // namespace tavren::testing
