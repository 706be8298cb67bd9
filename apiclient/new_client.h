// Building the platform client.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "apiclient/client.h"
#include "apiclient/discovery.h"
#include "apiclient/token.h"
#include "service/config/settings.h"
#include "service/etcd/etcd.h"

namespace tavren::apiclient {

struct ClientOptions {
  // Seconds since the epoch, compared with a token's `expiresAt`; the system clock when unset.
  Clock clock;
};

// The services the client connects to at construction, in this order. This service calls
// only core, spm, flow and flow-engine; the others are connected for parity with the
// platform's other services.
inline constexpr const char* kServices[] = {"spm",    "core",         "flow",        "warning",
                                            "driver", "data-service", "flow-engine", "report"};

// Builds the client over the etcd registry with the `API` settings (`Timeout` 0 becomes
// 120). Returns (client, clean-up, error); the clean-up closes every connection in
// construction order. Fails with "grpc.Dial error: <cause>" when a service's registry entries
// cannot be watched; a service that has no instance yet fails its calls, not the construction.
std::tuple<std::shared_ptr<Client>, std::function<void()>, errors::Error> NewClient(
    std::shared_ptr<etcd::Client> etcd, config::APIConfig settings, ClientOptions options = {});

// The same over any discovery reader; `registry` must outlive the client.
std::tuple<std::shared_ptr<Client>, std::function<void()>, errors::Error> NewClientWithRegistry(
    std::shared_ptr<Registry> registry, config::APIConfig settings, ClientOptions options = {});

// The settings as logged: every field except `AK` and `SK`.
std::string SettingsText(const config::APIConfig& settings);

}  // namespace tavren::apiclient
