/*
 * Answers calls from other replicas by running them on the driver object of this process. The
 * entry points pass their fixed method path and a handler to one shared function, which checks the
 * caller's signature inside the interceptor chain and only then runs the handler. A handler casts
 * the untyped request and reply back to the types its entry point passed in, calls the driver and
 * fills the reply.
 */
#include "internal/cluster/replica_service.h"

#include "internal/cluster/outcome_codec.h"
#include "internal/cluster/replica_auth.h"
#include "service/logger/logger.h"

namespace tavren::cluster {
namespace {

namespace pb = driver::cluster;

// A number this build does not know falls to the default branch, so a request from a replica with
// more kinds is turned down instead of being run as something else.
std::optional<model::StreamKind> KindOf(pb::Kind kind) {
  switch (kind) {
    case pb::START: return model::StreamKind::kStart;
    case pb::RUN: return model::StreamKind::kRun;
    case pb::WRITE_TAG: return model::StreamKind::kWriteTag;
    case pb::BATCH_RUN: return model::StreamKind::kBatchRun;
    case pb::DEBUG: return model::StreamKind::kDebug;
    default: return std::nullopt;
  }
}

}  // namespace

grpc::ServerUnaryReactor* ReplicaService::Serve(grpc::CallbackServerContext* ctx, const char* method,
                                                const google::protobuf::Message* request,
                                                google::protobuf::Message* reply, app::UnaryHandler handler) {
  // The lambda keeps method as a bare pointer, so callers must pass text that lives as long as the
  // handler may run; the entry points pass string literals.
  return app::ServeUnary(chain_, ctx, method, request, reply,
                         [this, method, handler = std::move(handler)](app::UnaryCall& call) {
                           const auto auth = call.FirstMetadata(kReplicaAuthKey);
                           // The path is part of what was signed, so a value made for Schema does
                           // not verify for Dispatch, and both sides must spell the path alike.
                           if (!auth || !VerifyReplicaCall(secret_, method, *auth)) {
                             logger::WithContext(call.ctx).Warnf("refused {}: not an authenticated replica", method);
                             return grpc::Status(grpc::StatusCode::UNAUTHENTICATED, "not an authenticated replica");
                           }
                           return handler(call);
                         });
}

grpc::ServerUnaryReactor* ReplicaService::Dispatch(grpc::CallbackServerContext* ctx,
                                                   const pb::DispatchRequest* request, pb::Outcome* reply) {
  return Serve(ctx, "/driver.cluster.Replica/Dispatch", request, reply, [this](app::UnaryCall& call) {
    const auto* req = static_cast<const pb::DispatchRequest*>(call.request);
    auto kind = KindOf(req->kind());
    if (!kind) return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, "no such request kind");
    // A failed result does not become a gRPC error: it is encoded in the reply and the status
    // stays OK, so the caller can tell a failed request from a refused or broken call.
    auto result = driver_->DispatchHere(call.ctx, *kind, req->service_id(), req->request());
    *static_cast<pb::Outcome*>(call.reply) = EncodeOutcome(result);
    return grpc::Status::OK;
  });
}

grpc::ServerUnaryReactor* ReplicaService::Schema(grpc::CallbackServerContext* ctx, const pb::SchemaRequest* request,
                                                 pb::Outcome* reply) {
  return Serve(ctx, "/driver.cluster.Replica/Schema", request, reply, [this](app::UnaryCall& call) {
    const auto* req = static_cast<const pb::SchemaRequest*>(call.request);
    auto schema = driver_->SchemaHere(call.ctx, req->project(), req->driver_id());
    // The typed schema is turned into JSON and an error is carried over, which gives the encoder
    // one result type for both cases.
    errors::Result<nlohmann::json> result = schema ? errors::Result<nlohmann::json>(nlohmann::json(*schema))
                                                   : errors::Result<nlohmann::json>(errors::Fail(schema.error()));
    *static_cast<pb::Outcome*>(call.reply) = EncodeOutcome(result);
    return grpc::Status::OK;
  });
}

grpc::ServerUnaryReactor* ReplicaService::Drivers(grpc::CallbackServerContext* ctx,
                                                  const pb::DriversRequest* request, pb::DriversReply* reply) {
  return Serve(ctx, "/driver.cluster.Replica/Drivers", request, reply, [this](app::UnaryCall& call) {
    const auto* req = static_cast<const pb::DriversRequest*>(call.request);
    auto* out = static_cast<pb::DriversReply*>(call.reply);
    // Both answers travel as JSON text, so the caller has to parse each field.
    out->set_drivers(nlohmann::json(driver_->FindDrivers(req->project())).dump());
    out->set_status(driver_->DriverStatus(req->project()).dump());
    return grpc::Status::OK;
  });
}

grpc::ServerUnaryReactor* ReplicaService::TellStartError(grpc::CallbackServerContext* ctx,
                                                         const pb::StartErrorRequest* request,
                                                         pb::StartErrorReply* reply) {
  return Serve(ctx, "/driver.cluster.Replica/TellStartError", request, reply, [this](app::UnaryCall& call) {
    const auto* req = static_cast<const pb::StartErrorRequest*>(call.request);
    // No reply field is set, so OK says no more than that the message was handed to the driver.
    driver_->TellStartErrorHere(req->project(), req->driver_id(), req->message());
    return grpc::Status::OK;
  });
}

}  // namespace tavren::cluster
