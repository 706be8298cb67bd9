// ReplicaService: the internal gRPC service driver.cluster.Replica, on the gRPC port beside
// the driver service. Other replicas call it to reach the driver processes connected here.
// Every call must carry the replica authentication of the shared secret (replica_auth.h);
// anything else, and every call while this replica has no secret, is refused with
// UNAUTHENTICATED before any work. The calls run through the server's interceptor chain
// (not its token check: the internal methods are token free) on the shared executor, on a
// context that ends with the call (the caller's deadline).
#pragma once

#include <memory>
#include <string>

#include "cluster/cluster.grpc.pb.h"
#include "internal/bll/driver.h"
#include "service/app/unary.h"

namespace tavren::cluster {

// The methods of the internal service, for the token check's list of token-free calls.
inline const std::vector<std::string> kReplicaMethods = {
    "/driver.cluster.Replica/Dispatch",
    "/driver.cluster.Replica/Schema",
    "/driver.cluster.Replica/Drivers",
    "/driver.cluster.Replica/TellStartError",
};

class ReplicaService final : public driver::cluster::Replica::CallbackService {
 public:
  // `chain` is the server's interceptor chain; it must outlive the server.
  ReplicaService(std::shared_ptr<bll::Driver> driver, std::string secret, const app::UnaryChain& chain)
      : driver_(std::move(driver)), secret_(std::move(secret)), chain_(chain) {}

  grpc::ServerUnaryReactor* Dispatch(grpc::CallbackServerContext* ctx, const driver::cluster::DispatchRequest* request,
                                     driver::cluster::Outcome* reply) override;
  grpc::ServerUnaryReactor* Schema(grpc::CallbackServerContext* ctx, const driver::cluster::SchemaRequest* request,
                                   driver::cluster::Outcome* reply) override;
  grpc::ServerUnaryReactor* Drivers(grpc::CallbackServerContext* ctx, const driver::cluster::DriversRequest* request,
                                    driver::cluster::DriversReply* reply) override;
  grpc::ServerUnaryReactor* TellStartError(grpc::CallbackServerContext* ctx,
                                           const driver::cluster::StartErrorRequest* request,
                                           driver::cluster::StartErrorReply* reply) override;

 private:
  // Serves `method` through the chain once the caller is authenticated.
  grpc::ServerUnaryReactor* Serve(grpc::CallbackServerContext* ctx, const char* method,
                                  const google::protobuf::Message* request, google::protobuf::Message* reply,
                                  app::UnaryHandler handler);

  const std::shared_ptr<bll::Driver> driver_;
  const std::string secret_;
  const app::UnaryChain& chain_;
};

}  // namespace tavren::cluster
