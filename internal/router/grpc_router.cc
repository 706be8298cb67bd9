/*
 * Hands the builder raw pointers to services that gRPC does not own, so they must outlive the
 * server.
 */
#include "internal/router/grpc_router.h"

#include <grpcpp/grpcpp.h>

namespace tavren::router {

errors::Error GrpcRouter::Register(grpc::ServerBuilder& builder) {
  builder.RegisterService(provider_.get());
  for (const auto& service : others_) builder.RegisterService(service.get());
  return {};
}

}  // namespace tavren::router
