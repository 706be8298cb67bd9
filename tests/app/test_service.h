// A small driver.DriverService for host tests: Event answers through the server's unary
// chain, its behaviour chosen by the request's project:
//   "echo"   the reply's result is the request's data
//   "record" fails with a numbered error record (code 130020001, status 400, Data {"id"})
//   "server" fails with a 500 record wrapping a cause
//   "plain"  fails with a plain error
//   "panic"  throws
//   "deadline" answers the seconds left on the call's Context ("none" without deadline)
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include <grpcpp/grpcpp.h>

#include "driver.grpc.pb.h"
#include "service/app/routers.h"
#include "service/app/unary.h"

namespace tavren::testing {

class TestDriverService final : public driver::DriverService::CallbackService {
 public:
  explicit TestDriverService(std::shared_ptr<app::UnaryChain> chain) : chain_(std::move(chain)) {}

  grpc::ServerUnaryReactor* Event(grpc::CallbackServerContext* ctx, const driver::Request* request,
                                  driver::Response* response) override {
    return app::ServeUnary(*chain_, ctx, "/driver.DriverService/Event", request, response, [](app::UnaryCall& call) {
      const auto* req = static_cast<const driver::Request*>(call.request);
      auto* reply = static_cast<driver::Response*>(call.reply);
      reply->set_status(true);
      reply->set_code(200);
      const std::string& mode = req->project();
      if (mode == "record") {
        return call.Fail(errors::NewResponse(400, 130020001, nlohmann::json{{"id", "e1"}}, "事件不存在"));
      }
      if (mode == "server") {
        return call.Fail(errors::WrapResponseWithField(errors::Error::New("disk on fire"), 500, "", 130020002,
                                                       nullptr, "保存事件失败"));
      }
      if (mode == "plain") return call.Fail(errors::Error::New("plain failure"));
      if (mode == "panic") throw std::runtime_error("handler exploded");
      if (mode == "deadline") {
        // Seconds left on the call's Context, rounded up; "none" without a deadline.
        auto d = call.ctx.Deadline();
        reply->set_result(d ? std::to_string(std::chrono::ceil<std::chrono::seconds>(*d - Context::Clock::now()).count())
                            : "none");
        return grpc::Status::OK;
      }
      reply->set_result(req->data());
      return grpc::Status::OK;
    });
  }

 private:
  std::shared_ptr<app::UnaryChain> chain_;
};

class TestGrpcRouter final : public app::GrpcIRouter {
 public:
  // `end_streams`: what the stopping server's EndStreams does (nothing when empty).
  explicit TestGrpcRouter(std::shared_ptr<app::UnaryChain> chain, std::function<void()> end_streams = {})
      : service_(std::move(chain)), end_streams_(std::move(end_streams)) {}
  errors::Error Register(grpc::ServerBuilder& builder) override {
    builder.RegisterService(&service_);
    return {};
  }
  void EndStreams() override {
    if (end_streams_) end_streams_();
  }

 private:
  TestDriverService service_;
  std::function<void()> end_streams_;
};

}  // namespace tavren::testing
