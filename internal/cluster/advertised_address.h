// The address other replicas dial to reach this one: `Cluster.Advertise` when set, else the
// bound gRPC address with an unspecified host ("", "0.0.0.0", "::") replaced by the address
// of an active non-loopback interface (app::InterfaceAddress; "127.0.0.1" when there is
// none). Known once the gRPC server is bound.
//
// Thread safety: Bind and Get may be called from any thread.
#pragma once

#include <functional>
#include <mutex>
#include <string>

namespace tavren::cluster {

class AdvertisedAddress {
 public:
  explicit AdvertisedAddress(std::string configured) : configured_(std::move(configured)) {}

  // The bound gRPC server: its configured host and its port (0 until it listens).
  void Bind(std::string host, std::function<int()> port);
  // The address; empty while not known.
  std::string Get() const;

 private:
  const std::string configured_;
  mutable std::mutex mu_;  // guards the members below
  std::string host_;
  std::function<int()> port_;
  mutable std::string resolved_;
};

}  // namespace tavren::cluster
