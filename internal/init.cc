#include "internal/init.h"

#include <unistd.h>

#include <atomic>

#include "internal/apidoc/apidoc.h"
#include "internal/cluster/replica_service.h"
#include "internal/config/config.h"
#include "internal/injector.h"
#include "service/app/app.h"
#include "service/etcd/etcd.h"
#include "service/logger/logger.h"
#include "service/middleware/token.h"

namespace tavren::internal {
namespace {

// The calls drivers make (their report calls and their six streams) need no token.
const std::vector<std::string> kTokenFreeMethods = {
    "/driver.DriverService/HealthCheck",    "/driver.DriverService/Event",
    "/driver.DriverService/CommandLog",     "/driver.DriverService/UpdateTableData",
    "/driver.DriverService/SchemaStream",   "/driver.DriverService/StartStream",
    "/driver.DriverService/RunStream",      "/driver.DriverService/WriteTagStream",
    "/driver.DriverService/BatchRunStream", "/driver.DriverService/DebugStream",
};

}  // namespace

std::pair<std::function<void()>, errors::Error> Init(const Context& ctx, const std::vector<Option>& options) {
  Options o;
  for (const auto& apply : options) apply(o);

  // The remote settings pass reads the documents under App.EtcdConfig with the etcd client.
  config::SetRemoteReader(etcd::ReadDocuments);
  config::MustLoad(o.ConfigFile);
  config::PrintWithJSON();
  const auto& c = config::C;
  logger::WithContext(ctx).Infof("服务启动，运行模式：{}，版本号：{}，进程号：{}", c.App.RunMode, o.Version,
                                 static_cast<int>(::getpid()));

  auto [logger_cleanup, err] = logger::NewLogger(c.App.Log);
  if (err) return {nullptr, err};

  auto [injector, injector_cleanup, inj_err] = BuildInjector();
  if (inj_err) return {nullptr, inj_err};

  auto http_token = middleware::TokenMiddleware(injector.Auth, c.App.Root.UserName, {});
  // The internal calls between replicas authenticate with the cluster secret instead.
  auto token_free = kTokenFreeMethods;
  token_free.insert(token_free.end(), cluster::kReplicaMethods.begin(), cluster::kReplicaMethods.end());
  auto grpc_token = middleware::UnaryTokenMiddleware(injector.Auth, c.App.Root.UserName,
                                                     {middleware::AllowOperationSkipper(token_free)});
  app::Http http{injector.HttpRouter, {std::move(http_token)}, std::string(apidoc::Document())};
  app::Grpc grpc{injector.GrpcRouter, {std::move(grpc_token)}, injector.GrpcChain};
  app::AppOptions app_options;
  app_options.on_stopping = injector.Stopping;
  auto [application, app_cleanup, app_err] =
      app::InitAppWith(injector.Client, c.App, std::move(http), std::move(grpc), std::move(app_options));
  if (app_err) {
    injector_cleanup();
    return {nullptr, app_err};
  }
  // The default advertised address is the bound gRPC address: known once the server listens
  // (claims made before wait for it, see cluster::Ownership).
  if (injector.Replicas && application && application->Grpc()) {
    auto* server = application->Grpc();
    injector.Replicas->Address->Bind(server->Host(), [server] { return server->Port(); });
  }

  // Runs once, however often it is called.
  auto done = std::make_shared<std::atomic<bool>>(false);
  return {[done, app_cleanup, injector_cleanup, logger_cleanup] {
            if (done->exchange(true)) return;
            app_cleanup();
            injector_cleanup();
            logger_cleanup();
          },
          {}};
}

}  // namespace tavren::internal
