// GrpcRouter: adds the driver service to the application's gRPC server.
#pragma once

#include <memory>

#include "internal/grpc/provider/driver_provider.h"
#include "service/app/routers.h"

namespace tavren::router {

class GrpcRouter final : public app::GrpcIRouter {
 public:
  explicit GrpcRouter(std::shared_ptr<provider::DriverProvider> provider) : provider_(std::move(provider)) {}
  errors::Error Register(grpc::ServerBuilder& builder) override;
  // Ends the driver streams (the server is stopping).
  void EndStreams() override { provider_->EndStreams(); }

 private:
  std::shared_ptr<provider::DriverProvider> provider_;
};

}  // namespace tavren::router
