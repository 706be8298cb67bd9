// DriverProvider: the gRPC service driver.DriverService. Serves the six driver streams
// (callback reactors: no thread is held by an open stream) and the unary calls; unary
// handlers run through the server's interceptor chain on the shared executor.
#pragma once

#include <functional>
#include <memory>

#include "apiclient/client.h"
#include "driver.grpc.pb.h"
#include "internal/bll/driver.h"
#include "internal/bll/driver_event.h"
#include "internal/bll/driver_instruct_log.h"
#include "internal/grpc/provider/start_hooks.h"
#include "internal/grpc/provider/stream_reactor.h"
#include "service/app/unary.h"
#include "service/auth/auth.h"

namespace tavren::provider {

struct DriverProviderDeps {
  std::shared_ptr<bll::Driver> DriverBll;
  // The start stream's checks and reloads; nullptr: none.
  std::shared_ptr<StartHooks> Hooks;
  StreamOptions Streams;
  // Where drivers' events and instruction progress reports go; a report call answers
  // UNIMPLEMENTED while its object is missing.
  std::shared_ptr<bll::DriverEvent> DriverEventBll;
  std::shared_ptr<bll::DriverInstructLog> DriverInstructLogBll;
  // The platform's command calls check their token again with it; a platform command call
  // answers UNIMPLEMENTED while it is missing.
  std::shared_ptr<auth::Auther> Auth;
  // Where UpdateTableData goes; the call answers UNIMPLEMENTED while it is missing.
  std::shared_ptr<apiclient::Client> Platform;
  // Called after each heartbeat of a registered process (it must not block); unset: nothing.
  std::function<void()> OnHeartbeat;
};

namespace detail {
using S = driver::DriverService;
// The unary calls typed; the six streams raw: their reactors encode requests and parse
// answers themselves (see StreamReactor).
using DriverServiceBase = S::WithCallbackMethod_HealthCheck<S::WithCallbackMethod_Event<
    S::WithCallbackMethod_CommandLog<S::WithCallbackMethod_UpdateTableData<S::WithRawCallbackMethod_SchemaStream<
        S::WithRawCallbackMethod_StartStream<S::WithRawCallbackMethod_RunStream<S::WithRawCallbackMethod_WriteTagStream<
            S::WithRawCallbackMethod_BatchRunStream<S::WithRawCallbackMethod_DebugStream<
                S::WithCallbackMethod_BatchCommand<S::WithCallbackMethod_ChangeCommand<S::Service>>>>>>>>>>>>;
}  // namespace detail

class DriverProvider final : public detail::DriverServiceBase {
 public:
  using StreamReactorBase = grpc::ServerBidiReactor<grpc::ByteBuffer, grpc::ByteBuffer>;

  // `chain` is the server's interceptor chain; it must outlive the server.
  DriverProvider(DriverProviderDeps deps, const app::UnaryChain& chain);

  StreamReactorBase* SchemaStream(grpc::CallbackServerContext* ctx) override;
  StreamReactorBase* StartStream(grpc::CallbackServerContext* ctx) override;
  StreamReactorBase* RunStream(grpc::CallbackServerContext* ctx) override;
  StreamReactorBase* WriteTagStream(grpc::CallbackServerContext* ctx) override;
  StreamReactorBase* BatchRunStream(grpc::CallbackServerContext* ctx) override;
  StreamReactorBase* DebugStream(grpc::CallbackServerContext* ctx) override;

  // Heartbeat: SERVING with the errors recorded for the driver since its last heartbeat, or
  // SERVICE_UNKNOWN with one Health error when the service id is not registered.
  grpc::ServerUnaryReactor* HealthCheck(grpc::CallbackServerContext* ctx, const driver::HealthCheckRequest* request,
                                        driver::HealthCheckResponse* response) override;

  // The platform's command calls. Like every unary call they pass the server's interceptor
  // chain, and so the token check; then they read the token and project from the call's
  // metadata again ("无法获取元数据", "无Token认证信息", the token checker's error,
  // "无项目信息"), decode `data` ("unmarshal req data err,<why>") and run the operation with
  // trigger type "service". BatchCommand answers the batch id as a JSON string in `result`.
  grpc::ServerUnaryReactor* BatchCommand(grpc::CallbackServerContext* ctx, const api::CreateRequest* request,
                                         api::Response* response) override;
  // Runs the command of `data` (`id` is not read); the result is the run result as JSON.
  grpc::ServerUnaryReactor* ChangeCommand(grpc::CallbackServerContext* ctx, const api::UpdateRequest* request,
                                          api::Response* response) override;
  // A driver's update of a platform record (`data`: {"table", "id", "data"}); the result is
  // the updated record as the platform answered it.
  grpc::ServerUnaryReactor* UpdateTableData(grpc::CallbackServerContext* ctx, const driver::Request* request,
                                            driver::Response* response) override;

  // A driver's event (`data`: the driver-event document), stored and handed to flow
  // triggering. Answers status true, code 200; a document that does not decode or a
  // failing handler fails the call with its error.
  grpc::ServerUnaryReactor* Event(grpc::CallbackServerContext* ctx, const driver::Request* request,
                                  driver::Response* response) override;
  // A driver's progress report of an instruction (`data`: the Log document), stored as an
  // instruct log entry; answers as Event.
  grpc::ServerUnaryReactor* CommandLog(grpc::CallbackServerContext* ctx, const driver::Request* request,
                                       driver::Response* response) override;

  // The answer to a heartbeat (the unary call without gRPC around it).
  driver::HealthCheckResponse healthCheck(const Context& ctx, const std::string& service_id);

  // Ends every open driver stream at once with UNAVAILABLE "server stopping", and every
  // stream opened later (the server is stopping).
  void EndStreams() { open_streams_->EndAll(); }

 private:
  template <model::StreamKind K>
  auto open(grpc::CallbackServerContext* ctx) {
    return StreamReactor<K>::Open(ctx, deps_.DriverBll->Service, deps_.Hooks, deps_.Streams, open_streams_);
  }

  // Serves a report call: decodes `data` into a Doc and hands it to `handle`.
  template <class Doc, class Handle>
  grpc::ServerUnaryReactor* serveReport(grpc::CallbackServerContext* ctx, std::string method,
                                        const driver::Request* request, driver::Response* response, bool available,
                                        Handle handle);

  // Serves a platform command call: the token and project checks, decoding `data` into a
  // Doc and `operation`(ctx, project, user, doc), whose result is answered as JSON.
  template <class Doc, class Operation>
  grpc::ServerUnaryReactor* serveCommand(grpc::CallbackServerContext* ctx, std::string method,
                                         const google::protobuf::Message* request, const std::string& data,
                                         api::Response* response, Operation operation);

  DriverProviderDeps deps_;
  const app::UnaryChain& chain_;
  const std::shared_ptr<OpenStreams> open_streams_ = std::make_shared<OpenStreams>();
};

}  // namespace tavren::provider
