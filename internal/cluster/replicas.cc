/*
 * Wires the cluster parts in the order they depend on each other: the address, then ownership,
 * which reads it, then the remote side, which uses ownership.
 */
#include "internal/cluster/replicas.h"

namespace tavren::cluster {

std::shared_ptr<Replicas> Replicas::New(std::shared_ptr<etcd::Client> etcd, const std::string& server_name,
                                        const std::string& secret, const std::string& advertise) {
  auto r = std::make_shared<Replicas>();
  r->Address = std::make_shared<AdvertisedAddress>(advertise);
  // The callback shares the address object and asks it anew on each run, so a later change there
  // is seen.
  r->Owners = std::make_shared<Ownership>(std::move(etcd), Ownership::Options{.server_name = server_name},
                                          [address = r->Address] { return address->Get(); });
  r->Remote = std::make_shared<RemoteReplicas>(r->Owners, secret);
  return r;
}

}  // namespace tavren::cluster
