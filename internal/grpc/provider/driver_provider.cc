/*
 * Serves driver streams, heartbeats and driver reports. A stream call picks its kind at compile
 * time and returns a reactor that shares the hooks, the options and the set of open streams with
 * the others, which is how EndStreams reaches them later. A unary call goes through ServeUnary and
 * the interceptor chain; its handler gets untyped messages and casts them back to the types the
 * method was registered with. Event and CommandLog share one path that decodes the document and
 * differ in its type and in the object that receives it.
 */
#include "internal/grpc/provider/driver_provider.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "internal/model/entity/documents.h"
#include "service/jsonx/jsonx.h"
#include "service/flow/driver_event.h"
#include "service/logger/logger.h"

namespace tavren::provider {

using model::StreamKind;

DriverProvider::DriverProvider(DriverProviderDeps deps, const app::UnaryChain& chain)
    : deps_(std::move(deps)), chain_(chain) {
  // A default object replaces missing hooks, so every stream opened later is handed a non-null
  // one.
  if (!deps_.Hooks) deps_.Hooks = std::make_shared<StartHooks>();
}

// This and the five overrides after it differ only in the template argument of `open`, so each
// stream kind gets its own reactor type.
DriverProvider::StreamReactorBase* DriverProvider::SchemaStream(grpc::CallbackServerContext* ctx) {
  return open<StreamKind::kSchema>(ctx);
}
DriverProvider::StreamReactorBase* DriverProvider::StartStream(grpc::CallbackServerContext* ctx) {
  return open<StreamKind::kStart>(ctx);
}
DriverProvider::StreamReactorBase* DriverProvider::RunStream(grpc::CallbackServerContext* ctx) {
  return open<StreamKind::kRun>(ctx);
}
DriverProvider::StreamReactorBase* DriverProvider::WriteTagStream(grpc::CallbackServerContext* ctx) {
  return open<StreamKind::kWriteTag>(ctx);
}
DriverProvider::StreamReactorBase* DriverProvider::BatchRunStream(grpc::CallbackServerContext* ctx) {
  return open<StreamKind::kBatchRun>(ctx);
}
DriverProvider::StreamReactorBase* DriverProvider::DebugStream(grpc::CallbackServerContext* ctx) {
  return open<StreamKind::kDebug>(ctx);
}

driver::HealthCheckResponse DriverProvider::healthCheck(const Context& ctx, const std::string& service_id) {
  logger::WithContext(ctx).Debugf("收到服务 {} 健康检查心跳", service_id);
  driver::HealthCheckResponse out;
  auto service = deps_.DriverBll->Service->GetServiceById(service_id);
  if (!service) {
    logger::WithContext(ctx).Errorf("健康检查服务 {} 错误 {}", service_id, service.error().Text());
    // An unknown service is an answer, not a failed RPC: the body carries the status and one
    // error, and HealthCheck still returns OK. No heartbeat is recorded and OnHeartbeat is not
    // called on this path.
    out.set_status(driver::HealthCheckResponse::SERVICE_UNKNOWN);
    auto* e = out.add_errors();
    e->set_code(driver::Error::Health);
    e->set_message(service.error().Text());
    return out;
  }
  (*service)->RecordHeartbeat();
  // Runs after the heartbeat has been recorded, and on the thread that serves the call, so the
  // answer waits for it.
  if (deps_.OnHeartbeat) deps_.OnHeartbeat();
  out.set_status(driver::HealthCheckResponse::SERVING);
  // Recorded errors do not change the status: a driver with two of them gets SERVING and two
  // entries in the list.
  for (auto& e : deps_.DriverBll->Error->Get(service_id)) *out.add_errors() = std::move(e);
  return out;
}

grpc::ServerUnaryReactor* DriverProvider::HealthCheck(grpc::CallbackServerContext* ctx,
                                                      const driver::HealthCheckRequest* request,
                                                      driver::HealthCheckResponse* response) {
  // The lambda captures `this`, unlike the report calls, so the provider must outlive every
  // heartbeat still being served.
  return app::ServeUnary(chain_, ctx, "/driver.DriverService/HealthCheck", request, response,
                         [this](app::UnaryCall& call) {
                           auto* req = static_cast<const driver::HealthCheckRequest*>(call.request);
                           *static_cast<driver::HealthCheckResponse*>(call.reply) = healthCheck(call.ctx, req->service());
                           return grpc::Status::OK;
                         });
}

// `available` is worked out when the call arrives but tested inside the handler, so a call that is
// not served still goes through the chain before it gets UNIMPLEMENTED. `handle` is moved into the
// lambda because the handler may run after this function has returned; it must own whatever it
// uses.
template <class Doc, class Handle>
grpc::ServerUnaryReactor* DriverProvider::serveReport(grpc::CallbackServerContext* ctx, std::string method,
                                                      const driver::Request* request, driver::Response* response,
                                                      bool available, Handle handle) {
  return app::ServeUnary(chain_, ctx, std::move(method), request, response,
                         [available, handle = std::move(handle)](app::UnaryCall& call) {
                           if (!available) return grpc::Status(grpc::StatusCode::UNIMPLEMENTED, "not served here");
                           const auto* req = static_cast<const driver::Request*>(call.request);
                           Doc doc;
                           try {
                             jsonx::Parse(req->data()).get_to(doc);
                           } catch (const std::exception& e) {
                             return call.Fail(errors::Error::New(e.what()));
                           }
                           // An Error that tests true is a failure. On success the reply carries
                           // status and code, and `result` stays unset.
                           if (auto e = handle(call.ctx, req->project(), doc)) return call.Fail(e);
                           auto* reply = static_cast<driver::Response*>(call.reply);
                           reply->set_status(true);
                           reply->set_code(200);
                           return grpc::Status::OK;
                         });
}

grpc::ServerUnaryReactor* DriverProvider::Event(grpc::CallbackServerContext* ctx, const driver::Request* request,
                                                driver::Response* response) {
  // The null test and the lambda's copy of the pointer are taken together, and `bll` is
  // dereferenced only when the test held.
  return serveReport<flow::DriverEvent>(
      ctx, "/driver.DriverService/Event", request, response, deps_.DriverEventBll != nullptr,
      [bll = deps_.DriverEventBll](const Context& c, const std::string& project, const flow::DriverEvent& event) {
        return bll->Handler(c, project, event);
      });
}

grpc::ServerUnaryReactor* DriverProvider::CommandLog(grpc::CallbackServerContext* ctx,
                                                     const driver::Request* request, driver::Response* response) {
  // The same path as Event, with its own availability test: one report call can be served while
  // the other is not.
  return serveReport<entity::Log>(
      ctx, "/driver.DriverService/CommandLog", request, response, deps_.DriverInstructLogBll != nullptr,
      [bll = deps_.DriverInstructLogBll](const Context& c, const std::string& project, const entity::Log& log) {
        return bll->Handler(c, project, log);
      });
}

}  // namespace tavren::provider
