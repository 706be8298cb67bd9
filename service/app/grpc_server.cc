/*
 * Builds a gRPC server from settings, runs it once and shuts it down within a deadline.
 * InitGrpcServer completes the unary chain and copies the settings into the object; Start turns
 * them into builder options, binds the port and stores the running server. Stop goes through
 * StopAccepting, which runs the blocking Shutdown on a thread of its own, then waits for unary
 * calls, ends the streams and joins that thread. The mutex guards the server pointer, the thread
 * and the flags, but is released before the long waits. The flags are never reset, so a stopped
 * object cannot be started again.
 */
#include "service/app/grpc_server.h"

#include <filesystem>
#include <system_error>

#include <grpcpp/ext/proto_server_reflection_plugin.h>
#include <grpcpp/grpcpp.h>
#include <grpcpp/health_check_service_interface.h>
#include <grpcpp/resource_quota.h>

#include "service/logger/logger.h"
#include "service/middleware/grpc_middleware.h"

namespace tavren::app {

// The shift turns MiB into bytes: 4 becomes 4 << 20 = 4194304. The largest value shifted is 2047
// (2146435072 bytes); 2048 << 20 would be 2^31, one more than int holds. Negative settings count
// as 0.
int MessageSizeLimit(int limit_mib) {
  if (limit_mib <= 0) limit_mib = 16;
  // Larger limits than gRPC's int can carry are clamped.
  if (limit_mib >= 2048) return std::numeric_limits<int>::max();
  return limit_mib << 20;
}

std::string ListenAddress(const std::string& host, int port) {
  std::string h = host.empty() ? "[::]" : host;
  // A host that already has brackets is left alone: "::1" and "[::1]" with port 9000 both give
  // "[::1]:9000".
  if (h.find(':') != std::string::npos && h.front() != '[') h = "[" + h + "]";
  return h + ":" + std::to_string(port);
}

// With no grace, calls in flight are cancelled at once, unless an earlier StopAccepting already
// fixed a later deadline.
GrpcServer::~GrpcServer() { Stop(std::chrono::milliseconds(0)); }

errors::Error GrpcServer::Start() {
  std::lock_guard lock(mu_);
  if (started_ || stopped_) return errors::Error::New("grpc server: already started or stopped");
  // Set before the bind, so a Start that fails cannot be repeated on the same object.
  started_ = true;

  // Both calls are process-wide and must come before the builder, which picks up registered
  // plugins when it is constructed.
  grpc::EnableDefaultHealthCheckService(true);
  grpc::reflection::InitProtoReflectionServerBuilderPlugin();
  grpc::ServerBuilder builder;
  std::string address = ListenAddress(settings_.Host, settings_.Port);
  int selected = 0;
  // BuildAndStart fills `selected`: with port 0 it is the port the system picked, and it stays 0
  // when the bind fails.
  builder.AddListeningPort(address, grpc::InsecureServerCredentials(), &selected);
  // A port in use is an error, not a port shared with another process.
  builder.AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);

  int limit = MessageSizeLimit(settings_.Limit);
  builder.SetMaxReceiveMessageSize(limit);
  builder.SetMaxSendMessageSize(limit);

  // Drivers may ping every few seconds, also between calls, without being cut off.
  builder.AddChannelArgument(GRPC_ARG_HTTP2_MIN_RECV_PING_INTERVAL_WITHOUT_DATA_MS,
                             static_cast<int>(options_.min_ping_interval.count()));
  builder.AddChannelArgument(GRPC_ARG_KEEPALIVE_PERMIT_WITHOUT_CALLS, 1);
  // Zero means no limit here, as it does for the pings without data below.
  builder.AddChannelArgument(GRPC_ARG_HTTP2_MAX_PING_STRIKES, 0);
  // The server's own pings find peers that went away without closing.
  builder.AddChannelArgument(GRPC_ARG_KEEPALIVE_TIME_MS, static_cast<int>(options_.keepalive_time.count()));
  builder.AddChannelArgument(GRPC_ARG_KEEPALIVE_TIMEOUT_MS, static_cast<int>(options_.keepalive_timeout.count()));
  builder.AddChannelArgument(GRPC_ARG_HTTP2_MAX_PINGS_WITHOUT_DATA, 0);
  // Memory: a bounded number of streams per connection, fixed flow-control windows (no
  // bandwidth-delay probing that grows them), and one quota for all buffers.
  builder.AddChannelArgument(GRPC_ARG_MAX_CONCURRENT_STREAMS, options_.max_concurrent_streams);
  builder.AddChannelArgument(GRPC_ARG_HTTP2_BDP_PROBE, 0);
  // The builder takes its own reference to the quota, so this local may go out of scope.
  grpc::ResourceQuota quota("tavren-grpc");
  quota.Resize(options_.memory_quota);
  builder.SetResourceQuota(quota);

  // Services must be on the builder before BuildAndStart. An error leaves server_ null, so a later
  // Stop has nothing to shut down.
  if (grpc_.Router) {
    if (auto e = grpc_.Router->Register(builder)) return e;
  }
  auto server = builder.BuildAndStart();
  if (!server || selected == 0) {
    return errors::Newf("listen tcp {}: cannot bind the gRPC server", address);
  }
  if (auto* health = server->GetHealthCheckService()) health->SetServingStatus(true);
  server_ = std::move(server);
  port_ = selected;
  return {};
}

int GrpcServer::Port() const {
  std::lock_guard lock(mu_);
  return port_;
}

void GrpcServer::StopAccepting(std::chrono::system_clock::time_point deadline) {
  std::lock_guard lock(mu_);
  // The first deadline wins; later calls, the one from Stop included, do not change it.
  if (refusing_ || !server_) return;
  refusing_ = true;
  deadline_ = deadline;
  if (auto* health = server_->GetHealthCheckService()) health->SetServingStatus(false);
  // Shutdown refuses new calls at once, then blocks until every call has ended (streams
  // included) or the deadline cancels them: it runs beside the stop's other steps.
  try {
    // The thread borrows the raw pointer. Stop moves the owning pointer, which leaves the server
    // where it is, and joins this thread before destroying it.
    shutdown_ = std::thread([server = server_.get(), deadline] { server->Shutdown(deadline); });
  } catch (const std::system_error& e) {
    logger::Errorf("grpc server: cannot start the shutdown thread ({}); calls are refused once streams end",
                   e.what());
  }
}

void GrpcServer::Stop(std::chrono::milliseconds grace) {
  StopAccepting(std::chrono::system_clock::now() + grace);
  std::unique_ptr<grpc::Server> server;
  std::thread shutdown;
  std::chrono::system_clock::time_point deadline;
  {
    std::lock_guard lock(mu_);
    if (stopped_) return;
    // Also set when the server never started, so that Start is refused from then on.
    stopped_ = true;
    // Taking server and thread out under the lock lets the waits below run without it, so Port
    // does not block meanwhile.
    server = std::move(server_);
    shutdown = std::move(shutdown_);
    deadline = deadline_;
  }
  if (!server) return;
  // Unary calls go first, so the streams stay open until those calls are done or the deadline
  // passes. With a 10 s grace and the last unary call ending after 2 s, the streams end at 2 s.
  grpc_.Chain->Calls().WaitIdle(deadline);
  if (grpc_.Router) grpc_.Router->EndStreams();
  if (shutdown.joinable()) {
    shutdown.join();
  } else {
    // Reached when the shutdown thread could not be started; the streams have been told to end by
    // now, so this need not wait for them until the deadline.
    server->Shutdown(deadline);
  }
  server->Wait();
}

errors::Result<std::unique_ptr<GrpcServer>> InitGrpcServer(const config::Config& app, Grpc grpc,
                                                           GrpcServerOptions options) {
  // Stop uses the chain without a null check, so it has to exist even for a router without unary
  // calls.
  if (!grpc.Chain) grpc.Chain = std::make_shared<UnaryChain>();
  auto& chain = *grpc.Chain;
  for (auto& mw : grpc.Middlewares) chain.Use(mw);
  // The order of Use is the order of nesting: recovery encloses the translator and the handlers.
  chain.Use(middleware::UnaryRecovery());
  std::error_code ec;
  // With the error_code overload a folder that cannot be examined counts as absent and does not
  // throw.
  if (!app.LocaleDir.empty() && std::filesystem::is_directory(app.LocaleDir, ec)) {
    auto translator = middleware::UnaryError(app.LocaleDir);
    if (!translator) return errors::Fail(translator.error());
    chain.Use(std::move(*translator));
  }
  if (app.Server.GRPC.Timeout > 0) chain.SetDeadline(std::chrono::seconds(app.Server.GRPC.Timeout));

  // The constructor is private, so std::make_unique could not call it; this function is a friend.
  std::unique_ptr<GrpcServer> server(new GrpcServer());
  server->settings_ = app.Server.GRPC;
  server->options_ = options;
  server->host_ = app.Server.GRPC.Host;
  server->grpc_ = std::move(grpc);
  return server;
}

}  // namespace tavren::app
