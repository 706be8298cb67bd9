#include "internal/injector.h"

#include <vector>

#include "internal/config/config.h"
#include "internal/etcd_group_guard.h"
#include "internal/flow_platform.h"
#include "service/app/grpc_server.h"
#include "internal/bll/driver_instruct.h"
#include "internal/grpc/provider/driver_provider.h"
#include "internal/grpc/provider/group_reload.h"
#include "internal/model/model/driver_event.h"
#include "internal/model/model/driver_instruct.h"
#include "internal/model/model/driver_instruct_log.h"
#include "internal/router/grpc_router.h"
#include "internal/router/router.h"
#include "script/js_runner.h"
#include "service/ids/ids.h"

namespace tavren::internal {
namespace {

// Clean-ups of the resources built so far, run newest first; those added with AddFirst run
// before all others.
class Cleanups {
 public:
  void Add(std::function<void()> f) {
    if (f) fns_.push_back(std::move(f));
  }
  // For what runs work on the other resources (the scheduler's jobs use the store and the
  // platform client): it stops before any of them is released.
  void AddFirst(std::function<void()> f) {
    if (f) first_.push_back(std::move(f));
  }
  std::function<void()> Release() {
    return [first = std::move(first_), fns = std::move(fns_)] {
      for (auto it = first.rbegin(); it != first.rend(); ++it) (*it)();
      for (auto it = fns.rbegin(); it != fns.rend(); ++it) (*it)();
    };
  }
  void RunNow() { Release()(); }

 private:
  std::vector<std::function<void()>> first_;
  std::vector<std::function<void()>> fns_;
};

// The operation service's settings.
apiclient::OperationOptions OperationOptions() {
  const auto& o = config::C.Operation;
  return apiclient::OperationOptions{.Schema = o.Schema, .Host = o.Host, .PrivateKey = o.PrivateKey,
                                     .PlainText = o.PlainText};
}

}  // namespace

std::tuple<std::shared_ptr<redisdb::Client>, std::function<void()>, errors::Error> InitRedisDB() {
  return redisdb::NewRedisDB(config::C.App.Redis);
}

std::tuple<std::shared_ptr<apiclient::Client>, std::function<void()>, errors::Error> InitAPIClient(
    std::shared_ptr<etcd::Client> etcd) {
  return apiclient::NewClient(std::move(etcd), config::C.App.API);
}

std::tuple<std::shared_ptr<sqlstore::Client>, std::function<void()>, errors::Error> InitDB() {
  auto db = sqlstore::NewDB(config::C.App.Database);
  if (!db) return {nullptr, [] {}, db.error()};
  return {db->first, db->second, {}};
}

std::tuple<Injector, std::function<void()>, errors::Error> BuildInjector() {
  const auto& c = config::C.App;
  Injector inj;
  Cleanups cleanups;

  // A failed step releases what the earlier steps built.
  auto fail = [&cleanups](errors::Error err) {
    cleanups.RunNow();
    return std::tuple<Injector, std::function<void()>, errors::Error>{Injector{}, [] {}, std::move(err)};
  };

  // 1. Redis. A client that failed its ping has a clean-up too; the other steps answer a
  // failure with one that does nothing.
  auto [redis, redis_cleanup, redis_err] = InitRedisDB();
  cleanups.Add(redis_cleanup);
  if (redis_err) return fail(redis_err);
  inj.RedisDB = redis;

  // 2. The token authenticator.
  inj.Auth = auth::NewAuth(redis, c.JWTAuth);

  // 3. etcd.
  auto [etcd_client, etcd_cleanup, etcd_err] = etcd::New(c.Etcd);
  cleanups.Add(etcd_cleanup);
  if (etcd_err) return fail(etcd_err);
  inj.Client = etcd_client;
  // Revoked before the client closes, so that other replicas take this one's groups at once.
  inj.Session = std::make_shared<etcd::Session>(etcd_client, std::chrono::seconds(config::C.Service.ReplicaLease));
  cleanups.Add([session = inj.Session] { session->Revoke(); });

  // 4. The scheduler, running from here on.
  auto [scheduler, cron_cleanup] = cron::InitCron();
  inj.Cron = scheduler;
  cleanups.AddFirst(cron_cleanup);

  // 5. The platform client.
  auto [api, api_cleanup, api_err] = InitAPIClient(etcd_client);
  cleanups.Add(api_cleanup);
  if (api_err) return fail(api_err);
  inj.APIClient = api;

  // 6. The SQL store.
  auto [db, db_cleanup, db_err] = InitDB();
  cleanups.Add(db_cleanup);
  if (db_err) return fail(db_err);
  inj.DB = db;

  if (auto e = BuildObjects(inj)) return fail(e);
  return {std::move(inj), cleanups.Release(), {}};
}

errors::Error BuildObjects(Injector& inj) {
  const auto& c = config::C.App;
  // The object graph.
  inj.GrpcChain = std::make_shared<app::UnaryChain>();
  auto instance_model = std::make_shared<model::DriverInstance>(inj.DB, inj.APIClient, config::C.Service.UserFields);
  // One operation service client for the instances and the driver packages. An encrypted
  // signing key ends the start here (no passphrase can be given).
  auto ops = apiclient::OperationClient::New(OperationOptions());
  if (!ops) return ops.error();
  auto operation = std::move(*ops);
  auto instance_base = std::make_shared<bll::DriverInstanceBase>(instance_model, operation);
  auto instruct_model = std::make_shared<model::DriverInstruct>(inj.DB, inj.RedisDB, inj.APIClient);
  auto instruct_log_model = std::make_shared<model::DriverInstructLog>(inj.DB, inj.RedisDB);
  auto instruct_bll = std::make_shared<bll::DriverInstruct>(instruct_model, instruct_log_model);
  inj.DriverInstructLogBll = std::make_shared<bll::DriverInstructLog>(
      instruct_log_model, bll::DriverInstructLogOptions{.CloseDriverInstruct = config::C.Service.CloseDriverInstruct,
                                                        .Clock = {},
                                                        .Timeout = std::chrono::seconds(config::C.Service.Timeout)});
  auto cache_cli = std::make_shared<apiclient::DataAquisitionClient>(inj.APIClient);
  // One flow trigger (and so one set of in-process caches) for commands and driver events.
  inj.FlowTrigger = std::make_shared<flow::Trigger>(inj.RedisDB, FlowPlatform::Over(cache_cli, inj.APIClient));
  // The parameter scripts' libraries are carried in the binary; compiling them cannot fail
  // unless the build is broken.
  auto programs = script::Programs::Load();
  if (!programs) return programs.error();
  // Several replicas: only with a shared secret, and only when etcd is there to hold the
  // ownership keys (BuildInjector always has it; the fuzz harness's graph has not).
  if (config::C.Cluster.Enabled() && inj.Client) {
    inj.Replicas = cluster::Replicas::New(inj.Client, c.ServerName, config::C.Cluster.Secret,
                                          config::C.Cluster.Advertise);
  }
  auto runner = std::make_shared<script::JsRunner>(
      *programs, script::RunnerOptions::FromSettings(config::C.Service.ScriptTimeout,
                                                     config::C.Service.ScriptMemoryLimit));
  inj.DriverBll = bll::NewDriver(bll::DriverDeps{
      .DriverInstanceBaseBll = instance_base,
      .CacheCli = cache_cli,
      .Cron = inj.Cron,
      .DriverInstructBll = instruct_bll,
      .DriverInstructLogBll = inj.DriverInstructLogBll,
      .Platform = inj.APIClient,
      .Script = runner,
      .TriggerExecCmdFlow =
          [flows = inj.FlowTrigger](const Context& ctx, const std::string& project, const std::string& trigger_type,
                                    const std::string& user_id, const nlohmann::json& payload) {
            return flows->TriggerExecCmdFlow(ctx, project, trigger_type, user_id, payload);
          },
      .Settings = bll::CommandOptions{.CloseDriverInstruct = config::C.Service.CloseDriverInstruct,
                                      .CloseLogWithService = config::C.Service.CloseLogWithService,
                                      .MaxRetry = config::C.Service.MaxRetry},
      .BatchLogExpiry = std::chrono::seconds(config::C.Service.BatchLogExpiry),
      .SharedBatchLog = inj.RedisDB ? std::make_shared<bll::BatchLogMirror>(
                                          inj.RedisDB, c.ServerName + ":batchRunLog:",
                                          std::chrono::seconds(config::C.Service.BatchLogExpiry))
                                    : nullptr,
      .BatchConcurrency = static_cast<std::size_t>(config::C.Service.BatchConcurrency),
      .BatchDriverConcurrency = static_cast<std::size_t>(config::C.Service.BatchDriverConcurrency),
      .BatchQueue = static_cast<std::size_t>(config::C.Service.BatchQueue),
      .BatchTimeout = std::chrono::seconds(config::C.Service.Timeout),
      .OutcomeTimeout = std::chrono::seconds(config::C.Service.Timeout),
      .ReloadTimeout = std::chrono::seconds(config::C.Service.Timeout),
      .Guard = inj.Session ? std::make_shared<EtcdGroupGuard>(inj.Session, "/" + c.ServerName + "/", ids::NewUUID())
                           : nullptr,
      .Routes = inj.RedisDB ? std::make_shared<bll::SharedRoutes>(inj.RedisDB, c.ServerName + ":srvIdConfig:")
                            : nullptr,
      .Operation = operation,
      .Remote = inj.Replicas ? inj.Replicas->Remote : nullptr,
  });
  auto instance_bll = std::make_shared<bll::DriverInstance>(bll::DriverInstance{instance_base, inj.DriverBll});
  auto event_model = std::make_shared<model::DriverEvent>(inj.DB, inj.RedisDB, inj.APIClient, cache_cli);
  inj.DriverEventBll = std::make_shared<bll::DriverEvent>(
      event_model, bll::DriverEventOptions{
                       .Trigger = [flows = inj.FlowTrigger](const Context& ctx, const std::string& project,
                                                            const flow::DriverEvent& event) {
                         return flows->TriggerExecDriverEvent(ctx, project, event);
                       },
                       .FlowConcurrency = static_cast<std::size_t>(config::C.Service.EventFlowConcurrency),
                       .FlowQueueSize = static_cast<std::size_t>(config::C.Service.EventFlowQueueSize),
                       .Clock = {},
                   });
  inj.HttpRouter = std::make_shared<router::Router>(
      std::make_shared<api::Driver>(inj.Auth, inj.DriverBll),
      std::make_shared<api::DriverInstance>(inj.Auth, instance_bll),
      std::make_shared<api::DriverInstruct>(instruct_bll),
      std::make_shared<api::DriverInstructLog>(inj.DriverInstructLogBll),
      std::make_shared<api::DriverEvent>(inj.DriverEventBll));
  provider::DriverProviderDeps provider_deps;
  provider_deps.DriverBll = inj.DriverBll;
  provider_deps.DriverEventBll = inj.DriverEventBll;
  provider_deps.DriverInstructLogBll = inj.DriverInstructLogBll;
  provider_deps.Auth = inj.Auth;
  provider_deps.Platform = inj.APIClient;
  auto group_reload = std::make_shared<provider::GroupReload>(instance_model, inj.DriverBll);
  provider_deps.Hooks = group_reload;
  std::vector<std::shared_ptr<grpc::Service>> internal_services;
  if (inj.Replicas) {
    provider_deps.Hooks = std::make_shared<cluster::OwnershipHooks>(group_reload, inj.Replicas->Owners);
    provider_deps.OnHeartbeat = [owners = inj.Replicas->Owners] { owners->Retry(); };
  }
  // The internal service refuses every call without a secret; it is served all the same, so
  // that a replica missing the setting answers other replicas UNAUTHENTICATED, not
  // UNIMPLEMENTED.
  internal_services.push_back(
      std::make_shared<cluster::ReplicaService>(inj.DriverBll, config::C.Cluster.Secret, *inj.GrpcChain));
  provider_deps.Streams.max_message_bytes = static_cast<std::size_t>(app::MessageSizeLimit(c.Server.GRPC.Limit));
  auto provider = std::make_shared<provider::DriverProvider>(std::move(provider_deps), *inj.GrpcChain);
  inj.GrpcRouter = std::make_shared<router::GrpcRouter>(provider, std::move(internal_services));
  inj.Stopping = [cron = inj.Cron, group_reload, replicas = inj.Replicas] {
    (void)cron->Stop();  // runs in progress go on; no new one starts
    group_reload->Stop();
    // First of all: other replicas stop sending requests here.
    if (replicas) {
      auto [ctx, cancel] = WithTimeout(Context::Background(), std::chrono::seconds(3));
      replicas->Owners->Withdraw(ctx);
      cancel();
    }
  };
  return {};
}

}  // namespace tavren::internal
