// One service's connection: the instances that pass the node filter, kept current by a
// registry watch, with one gRPC channel per instance address. Calls are spread
// round-robin over the passing instances.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <grpcpp/grpcpp.h>

#include "apiclient/discovery.h"
#include "service/context/context.h"

namespace tavren::apiclient {

class ServiceConn {
 public:
  // Starts watching `service`; fails when the registry cannot be read. Does not wait for
  // an instance: a service without instances fails its calls, not the dial.
  static errors::Result<std::shared_ptr<ServiceConn>> Dial(Registry& registry, std::string service,
                                                           NodeFilter filter);
  ~ServiceConn();

  // A channel to one passing instance, or UNAVAILABLE when none passes.
  grpc::Status Pick(const Context& ctx, std::shared_ptr<grpc::Channel>* channel);

  const std::string& Service() const { return service_; }
  // Closes the watch and drops the channels; later picks fail. Safe twice.
  void Close();

 private:
  struct Node {
    std::string address;
    std::map<std::string, std::string> metadata;
    std::shared_ptr<grpc::Channel> channel;
  };
  ServiceConn(std::string service, NodeFilter filter) : service_(std::move(service)), filter_(std::move(filter)) {}
  // Runs on the registry's watch thread.
  void Update(std::vector<ServiceInstance> instances);

  const std::string service_;
  const NodeFilter filter_;
  std::unique_ptr<WatchHandle> watch_;
  std::atomic<std::uint64_t> next_{0};
  std::mutex mu_;
  std::vector<Node> nodes_;  // guarded by mu_: the passing instances, in registry order
  bool closed_ = false;      // guarded by mu_
};

}  // namespace tavren::apiclient
