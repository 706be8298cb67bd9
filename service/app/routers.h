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
  // Ends every long-lived call (stream) of its services at once, without waiting for the
  // peers to close them; streams opened later end at once too. The stopping server calls it
  // once the requests and unary calls in flight have finished (or the grace has run out).
  virtual void EndStreams() {}
};

}  // namespace tavren::app
