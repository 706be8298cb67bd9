// Running the service process: start, wait for a stop signal, clean up.
#pragma once

#include <functional>
#include <utility>

#include "service/context/context.h"
#include "service/errors/errors.h"

namespace tavren::app {

// Starts the service; returns its clean-up (run once at stop) or the start-up error.
using StartFunc = std::function<std::pair<std::function<void()>, errors::Error>()>;

// Blocks SIGHUP, SIGINT, SIGTERM and SIGQUIT for every thread (call before any thread
// starts, so that a signal during start-up is held until the wait).
void SubscribeSignals();

// Runs `start`. On failure returns its error at once. Otherwise waits for signals: SIGHUP
// is only logged; SIGINT, SIGTERM and SIGQUIT run the clean-up, log "服务退出", pause one
// second and end the process with status 0 (this function then does not return).
errors::Error Run(const Context& ctx, const StartFunc& start);

}  // namespace tavren::app
