// The discovery reader over the etcd client: a prefix read of "/microservices/<name>/"
// followed by a watch from the revision after that read, so no change is missed.
#pragma once

#include <memory>

#include "apiclient/discovery.h"
#include "service/etcd/etcd.h"

namespace tavren::apiclient {

// `etcd` must outlive the registry and every watch it hands out.
std::unique_ptr<Registry> NewEtcdRegistry(std::shared_ptr<etcd::Client> etcd);

}  // namespace tavren::apiclient
