// Finding the platform's service instances in the etcd registry.
//
// Instances are registered under "/microservices/<name>/<id>" with a JSON record
// {id, name, version, metadata, endpoints ["grpc://host:port", ...]}. A `Registry` watches
// the instances of one service name and reports the full list after every change;
// `NodeFilter` decides which of them a client may call.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "service/config/settings.h"
#include "service/errors/errors.h"

namespace tavren::apiclient {

inline constexpr std::string_view kRegistryPrefix = "/microservices";

struct ServiceInstance {
  std::string id;
  std::string name;
  std::string version;
  std::map<std::string, std::string> metadata;
  std::vector<std::string> endpoints;

  // "host:port" of the first "grpc://" endpoint, or nullopt when there is none.
  std::optional<std::string> GrpcAddress() const;
};

// Decodes one registry value. Null metadata values read as empty texts.
errors::Result<ServiceInstance> DecodeInstance(std::string_view json);
// The registry key of an instance: "/microservices/<name>/<id>".
std::string InstanceKey(std::string_view name, std::string_view id);
// Encodes an instance as the registry stores it (keys id, name, version, metadata, endpoints).
std::string EncodeInstance(const ServiceInstance& instance);

// The node filter of one service: its entry in `Services` when that has metadata, else
// the shared `Metadata`. Empty filter metadata lets every instance pass; otherwise an
// instance passes only when its own metadata is non-empty and each of its keys is in the
// filter with an equal value.
class NodeFilter {
 public:
  NodeFilter() = default;
  explicit NodeFilter(std::map<std::string, std::string> metadata) : metadata_(std::move(metadata)) {}
  static NodeFilter For(const config::APIConfig& settings, const std::string& service);

  bool Pass(const std::map<std::string, std::string>& instance_metadata) const;
  const std::map<std::string, std::string>& Metadata() const { return metadata_; }

 private:
  std::map<std::string, std::string> metadata_;
};

// Metadata as the log lines show it: map[k1:v1 k2:v2], keys in order.
std::string MapText(const std::map<std::string, std::string>& m);

// Ends a watch when destroyed; after destruction no more callbacks run.
class WatchHandle {
 public:
  virtual ~WatchHandle() = default;
};

// The discovery reader: watches the instances of service names.
//
// Thread safety: Watch may be called from any thread. Callbacks of one watch never run
// concurrently with each other; they run on a thread of the registry, never on the caller's.
class Registry {
 public:
  using OnChange = std::function<void(std::vector<ServiceInstance>)>;
  // Calls `on_change` with the current instances of `service` before returning, and again
  // with the full list after every change. Fails when the registry cannot be read.
  virtual errors::Result<std::unique_ptr<WatchHandle>> Watch(const std::string& service, OnChange on_change) = 0;
  virtual ~Registry() = default;
};

}  // namespace tavren::apiclient
