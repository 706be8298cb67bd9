/*
 * Runs unary gRPC calls on the executor and ties each one to a context. ServeUnary derives that
 * context from up to two deadlines and a cancel, creates the reactor that holds the cancel
 * functions, posts the handler chain and returns without waiting for it. The posted task finishes
 * the reactor, whose OnDone then releases what the call held.
 */
#include "service/app/unary.h"

#include "service/executor/executor.h"

namespace tavren::app {

grpc::Status UnaryChain::Invoke(UnaryCall& call, const UnaryHandler& handler) const {
  // Build next-handlers from the innermost outwards.
  UnaryHandler next = handler;
  // With middlewares A and B, the loop wraps B around the handler and then A around that, so a
  // call passes A, B, handler.
  for (auto it = middlewares_.rbegin(); it != middlewares_.rend(); ++it) {
    next = [mw = *it, inner = std::move(next)](UnaryCall& c) { return mw(c, inner); };
  }
  return next(call);
}

namespace {

// Ends the call's Context when gRPC reports the call cancelled; finishes once.
class UnaryReactor final : public grpc::ServerUnaryReactor {
 public:
  UnaryReactor(CancelFunc cancel, InFlight& calls) : cancel_(std::move(cancel)), calls_(calls) { calls_.Enter(); }
  void OnCancel() override { cancel_(); }
  void OnDone() override {
    cancel_();
    calls_.Leave();
    // OnDone is the last callback gRPC makes on a reactor, so it can delete itself here.
    delete this;
  }

 private:
  CancelFunc cancel_;
  InFlight& calls_;  // the chain's, which outlives the server
};

}  // namespace

grpc::ServerUnaryReactor* ServeUnary(const UnaryChain& chain, grpc::CallbackServerContext* server_context,
                                     std::string method, const google::protobuf::Message* request,
                                     google::protobuf::Message* reply, UnaryHandler handler) {
  Context base = Context::Background();
  CancelFunc cancel_deadline = [] {};
  if (chain.Deadline().count() > 0) {
    auto [c, cancel] = WithTimeout(base, chain.Deadline());
    base = c;
    cancel_deadline = cancel;
  }
  auto client_deadline = server_context->deadline();
  // A client that set no deadline shows up as time_point::max(), which must not be turned into a
  // timeout.
  if (client_deadline != std::chrono::system_clock::time_point::max()) {
    auto remaining = client_deadline - std::chrono::system_clock::now();
    // Nested in the chain's own timeout, so the earlier one counts: with 30 s there and 5 s left
    // to the client, the context ends after 5 s.
    auto [c, cancel] = WithTimeout(base, std::chrono::duration_cast<Context::Clock::duration>(remaining));
    base = c;
    auto outer = cancel_deadline;
    cancel_deadline = [outer, cancel] {
      cancel();
      outer();
    };
  }
  auto [ctx, cancel] = WithCancel(base);
  auto* reactor = new UnaryReactor(
      [cancel, cancel_deadline] {
        cancel();
        cancel_deadline();
      },
      chain.Calls());
  Executor::Shared().Post([&chain, reactor, server_context, method = std::move(method), request, reply,
                           handler = std::move(handler), ctx = ctx]() mutable {
    UnaryCall call{server_context, std::move(method), ctx, request, reply, {}, std::nullopt};
    grpc::Status status;
    try {
      status = chain.Invoke(call, handler);
    } catch (const std::exception& e) {
      status = grpc::Status(grpc::StatusCode::INTERNAL, e.what());
    }
    // OnDone may delete the reactor as soon as Finish is called, so nothing may touch it
    // afterwards.
    reactor->Finish(status);
  });
  return reactor;
}

}  // namespace tavren::app
