#include "internal/injector.h"

namespace tavren::internal {

std::tuple<Injector, std::function<void()>, errors::Error> BuildInjector() {
  // The Redis client is the first resource of the graph; until it is part of the build the
  // start ends here, before anything else is constructed.
  return {Injector{}, [] {}, errors::Error::New("cannot reach Redis: no Redis client in this build")};
}

}  // namespace tavren::internal
