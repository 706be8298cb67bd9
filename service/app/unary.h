// Serving unary gRPC calls: every unary handler runs through the server's interceptor
// chain on the shared executor, never on a gRPC thread, and its Context ends when the call
// ends (client gone, deadline passed) or the server's unary deadline passes.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/message.h>
#include <grpcpp/grpcpp.h>

#include "service/app/in_flight.h"
#include "service/context/context.h"
#include "service/errors/errors.h"

namespace tavren::app {

// Incoming call metadata: lower-case keys, each with its values in order.
using Metadata = std::multimap<std::string, std::string, std::less<>>;

struct UnaryCall {
  grpc::CallbackServerContext* server_context = nullptr;
  std::string method;  // full method name, "/driver.DriverService/HealthCheck"
  Context ctx;
  const google::protobuf::Message* request = nullptr;
  google::protobuf::Message* reply = nullptr;
  // The error behind a failed status, so that interceptors (the error translator) see the
  // numbered record and not only its text. Set through Fail.
  errors::Error err;
  // When set, the incoming metadata the rest of the chain sees in place of the client's (an
  // interceptor replaced it: the token middleware does for service-issued tokens).
  std::optional<Metadata> metadata;

  // False when the call carries no metadata at all (neither replaced nor a server context).
  bool HasMetadata() const { return metadata.has_value() || server_context != nullptr; }
  // The first value of metadata `key` (lower case), nullopt when absent.
  std::optional<std::string> FirstMetadata(std::string_view key) const {
    if (metadata) {
      auto it = metadata->find(key);
      if (it == metadata->end()) return std::nullopt;
      return it->second;
    }
    if (server_context == nullptr) return std::nullopt;
    const auto& md = server_context->client_metadata();
    auto it = md.find(grpc::string_ref(key.data(), key.size()));
    if (it == md.end()) return std::nullopt;
    return std::string(it->second.data(), it->second.size());
  }

  // Records `e` as the call's error and returns the status it ends with (UNKNOWN with the
  // error's text). A handler returns `call.Fail(e)` to fail with an error record.
  grpc::Status Fail(errors::Error e) {
    err = std::move(e);
    return grpc::Status(grpc::StatusCode::UNKNOWN, err.Text());
  }
};

using UnaryHandler = std::function<grpc::Status(UnaryCall&)>;
// An interceptor: runs around `next` and may answer instead of it.
using UnaryMiddleware = std::function<grpc::Status(UnaryCall&, const UnaryHandler& next)>;

// The interceptor chain of one server, outermost first. Built before the server starts,
// read-only afterwards.
class UnaryChain {
 public:
  void Use(UnaryMiddleware middleware) { middlewares_.push_back(std::move(middleware)); }
  void SetDeadline(std::chrono::seconds deadline) { deadline_ = deadline; }
  std::chrono::seconds Deadline() const { return deadline_; }
  grpc::Status Invoke(UnaryCall& call, const UnaryHandler& handler) const;
  // The calls served through the chain (ServeUnary) that have not ended yet.
  InFlight& Calls() const { return calls_; }

 private:
  std::vector<UnaryMiddleware> middlewares_;
  std::chrono::seconds deadline_{0};  // 0: none
  mutable InFlight calls_;
};

// Starts serving one unary call: runs `handler` through `chain` on the shared executor and
// finishes the returned reactor with its status. Return the result from the callback
// service method. `chain` must outlive the call.
grpc::ServerUnaryReactor* ServeUnary(const UnaryChain& chain, grpc::CallbackServerContext* server_context,
                                     std::string method, const google::protobuf::Message* request,
                                     google::protobuf::Message* reply, UnaryHandler handler);

}  // namespace tavren::app
