// What the application host needs from the route tables handed over at start-up.
#pragma once

#include <string>

#include "service/errors/errors.h"

namespace grpc {
class ServerBuilder;
}

namespace tavren::app {

// The gRPC router: adds its services to the server being built. The services must outlive
// the server.
class GrpcIRouter {
 public:
  virtual ~GrpcIRouter() = default;
  virtual errors::Error Register(grpc::ServerBuilder& builder) = 0;
};

}  // namespace tavren::app
