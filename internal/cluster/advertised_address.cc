#include "internal/cluster/advertised_address.h"

#include <fmt/format.h>

#include "service/app/app.h"

namespace tavren::cluster {

void AdvertisedAddress::Bind(std::string host, std::function<int()> port) {
  std::lock_guard lock(mu_);
  host_ = std::move(host);
  port_ = std::move(port);
}

std::string AdvertisedAddress::Get() const {
  if (!configured_.empty()) return configured_;
  std::lock_guard lock(mu_);
  if (!resolved_.empty() || !port_) return resolved_;
  const int port = port_();
  if (port <= 0) return {};
  // "grpc://host:port" with the host made dialable; the scheme is not part of the address.
  const std::string url = app::EndpointURL("grpc", host_, port);
  resolved_ = url.substr(url.find("://") + 3);
  return resolved_;
}

}  // namespace tavren::cluster
