// The gRPC server of the application host.
//
// InitGrpcServer configures the unary interceptor chain (the middlewares of `Grpc`, then
// recovery, then the error translator when the locale folder exists), the message size
// limit, the unary deadline, keep-alive enforcement and the memory bound, and adds the
// router's services, the standard health service (the empty service name reports SERVING)
// and server reflection. Start binds and listens; the callback API serves every call, so an
// open stream holds no thread.
//
// Stop, in order: health reports NOT_SERVING and new calls are refused (StopAccepting);
// unary calls in flight may finish within the grace; then every stream is ended at once
// (GrpcIRouter::EndStreams: driver streams never end by themselves, and waiting for them
// would always take the whole grace); what is left at the deadline is cancelled.
//
// Thread safety: Start, StopAccepting, Stop and Port may be called from any thread; Stop is
// safe twice and before Start.
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "service/app/routers.h"
#include "service/app/unary.h"
#include "service/config/settings.h"
#include "service/errors/errors.h"

namespace grpc {
class Server;
class ServerBuilder;
}  // namespace grpc

namespace tavren::app {

// The gRPC router with the middlewares that run outermost in the unary chain (the token
// middleware). `Chain` is the chain the router's unary handlers serve through
// (ServeUnary); InitGrpcServer fills it before the server starts, and it must outlive the
// server. When null, InitGrpcServer creates one (for routers without unary calls).
struct Grpc {
  std::shared_ptr<GrpcIRouter> Router;
  std::vector<UnaryMiddleware> Middlewares;
  std::shared_ptr<UnaryChain> Chain;
};

struct GrpcServerOptions {
  // Streams one connection may have open at once.
  int max_concurrent_streams = 64;
  // Memory all connections together may use for buffers before the server pushes back
  // (smaller flow-control windows, refused new streams).
  std::size_t memory_quota = std::size_t{1} << 30;
  // The shortest interval between client pings without data that the server accepts.
  std::chrono::milliseconds min_ping_interval{1000};
  // The server's own pings that detect dead peers.
  std::chrono::milliseconds keepalive_time{30000};
  std::chrono::milliseconds keepalive_timeout{10000};
};

// Largest message received and sent for a `Limit` setting in MiB (16 MiB when 0).
int MessageSizeLimit(int limit_mib);
// "host:port" for listening; the host in square brackets when it contains ":", "[::]" when
// empty (every interface).
std::string ListenAddress(const std::string& host, int port);

class GrpcServer {
 public:
  ~GrpcServer();
  GrpcServer(const GrpcServer&) = delete;
  GrpcServer& operator=(const GrpcServer&) = delete;

  // Binds and starts serving. Fails when the address cannot be bound or when already started
  // or stopped.
  [[nodiscard]] errors::Error Start();
  // The port actually listened on (0 before Start).
  int Port() const;
  // The configured host.
  const std::string& Host() const { return host_; }
  // Refuses new calls from now on (health NOT_SERVING); calls in flight go on until
  // `deadline`, when whatever is left is cancelled. Does not wait. Safe twice.
  void StopAccepting(std::chrono::system_clock::time_point deadline);
  // StopAccepting (with the deadline `grace` from now, unless already begun), waits up to the
  // deadline for the unary calls in flight, ends the streams and returns once every call has
  // ended. Safe twice and before Start.
  void Stop(std::chrono::milliseconds grace = std::chrono::seconds(10));

 private:
  friend errors::Result<std::unique_ptr<GrpcServer>> InitGrpcServer(const config::Config&, Grpc,
                                                                     GrpcServerOptions);
  GrpcServer() = default;

  config::GRPCServerConfig settings_;
  GrpcServerOptions options_;
  std::string host_;
  Grpc grpc_;
  mutable std::mutex mu_;  // guards everything below
  std::unique_ptr<grpc::Server> server_;
  int port_ = 0;
  bool started_ = false;
  bool stopped_ = false;         // Stop has begun
  bool refusing_ = false;        // StopAccepting has begun
  std::chrono::system_clock::time_point deadline_;  // of the stop, once refusing_
  std::thread shutdown_;         // runs grpc::Server::Shutdown, which blocks until every call ended
};

// Builds the gRPC server from `Server.GRPC`, `LocaleDir` and `grpc`. Fails when the locale
// folder exists but cannot be loaded.
[[nodiscard]] errors::Result<std::unique_ptr<GrpcServer>> InitGrpcServer(const config::Config& app, Grpc grpc,
                                                                         GrpcServerOptions options = {});

}  // namespace tavren::app
