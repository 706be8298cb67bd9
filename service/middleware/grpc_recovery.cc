/*
 * Turns an exception thrown further down the chain into a logged INTERNAL status. It covers just
 * what runs inside `next`, so interceptors placed outside it are not protected.
 */
#include "service/errors/stack.h"
#include "service/logger/logger.h"
#include "service/middleware/grpc_middleware.h"

namespace tavren::middleware {

app::UnaryMiddleware UnaryRecovery() {
  return [](app::UnaryCall& call, const app::UnaryHandler& next) -> grpc::Status {
    auto recovered = [&](std::string_view what) {
      std::string stack = errors::Stack::Capture(1).Format();
      logger::WithContext(call.ctx).WithField("stack", std::move(stack)).Errorf("[panic]: {}", what);
      call.err = errors::ErrInternalServer;
      return grpc::Status(grpc::StatusCode::INTERNAL, errors::ErrInternalServer.Text());
    };
    try {
      return next(call);
    } catch (const std::exception& ex) {
      return recovered(ex.what());
    } catch (...) {
      // Reached for thrown values not derived from std::exception, which carry no what() text.
      return recovered("unknown failure");
    }
  };
}

}  // namespace tavren::middleware
