// The object graph of the service, built in start-up order by BuildInjector.
#pragma once

#include <functional>
#include <utility>

#include "service/errors/errors.h"

namespace tavren::internal {

struct Injector {};

// Builds every resource and object; on failure the resources already built are released
// in reverse order. Returns (injector, clean-up, error).
std::tuple<Injector, std::function<void()>, errors::Error> BuildInjector();

}  // namespace tavren::internal
