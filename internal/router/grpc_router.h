// GrpcRouter: adds the driver service, and the other services given (the internal service
// between replicas), to the application's gRPC server.
#pragma once

#include <memory>
#include <vector>

#include "internal/grpc/provider/driver_provider.h"
#include "service/app/routers.h"

namespace tavren::router {

class GrpcRouter final : public app::GrpcIRouter {
 public:
  explicit GrpcRouter(std::shared_ptr<provider::DriverProvider> provider,
                      std::vector<std::shared_ptr<grpc::Service>> others = {})
      : provider_(std::move(provider)), others_(std::move(others)) {}
  errors::Error Register(grpc::ServerBuilder& builder) override;
  // Ends the driver streams (the server is stopping).
  void EndStreams() override { provider_->EndStreams(); }

 private:
  std::shared_ptr<provider::DriverProvider> provider_;
  std::vector<std::shared_ptr<grpc::Service>> others_;
};

}  // namespace tavren::router
