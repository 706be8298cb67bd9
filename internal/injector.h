// The object graph of the service, built in start-up order by BuildInjector.
//
// Construction order of the resources (each returns a clean-up, run in reverse order at
// stop, or for the resources already built when a later step fails):
//   1. Redis client          InitRedisDB (Redis settings)
//   2. token authenticator   auth::NewAuth (the Redis client and the JWTAuth settings; holds no resource)
//   3. etcd client           etcd::New (Etcd settings), and this replica's lease session
//                            (granted on first use; revoked at stop)
//   4. cron scheduler        cron::InitCron (started when returned)
//   5. platform API client   InitAPIClient (the etcd client and the API settings)
//   6. SQL database client   InitDB (Database settings)
// The models, business objects, handlers and routers follow; none of them can fail, open a
// connection or start a task.
#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include "service/app/http_server.h"
#include "service/app/routers.h"
#include "service/app/unary.h"
#include "apiclient/new_client.h"
#include "internal/bll/driver.h"
#include "internal/bll/driver_event.h"
#include "internal/bll/driver_instruct_log.h"
#include "internal/cluster/replicas.h"
#include "service/auth/auth.h"
#include "service/cron/cron.h"
#include "service/errors/errors.h"
#include "service/etcd/etcd.h"
#include "service/etcd/session.h"
#include "service/flow/trigger.h"
#include "service/redisdb/redisdb.h"
#include "service/sqlstore/sqlstore.h"

namespace tavren::internal {

struct Injector {
  std::shared_ptr<auth::Auther> Auth;
  std::shared_ptr<etcd::Client> Client;
  // This replica's lease: reload locks and the lead of scheduled reloads (null without etcd).
  std::shared_ptr<etcd::Session> Session;
  std::shared_ptr<redisdb::Client> RedisDB;
  std::shared_ptr<cron::CustomCron> Cron;
  std::shared_ptr<apiclient::Client> APIClient;
  std::shared_ptr<sqlstore::Client> DB;
  // Flow triggering of command outcomes and driver events, with its caches.
  std::shared_ptr<flow::Trigger> FlowTrigger;
  std::shared_ptr<bll::DriverEvent> DriverEventBll;
  std::shared_ptr<bll::Driver> DriverBll;
  // Ownership keys and forwarding between replicas; nullptr without `Cluster.Secret`.
  std::shared_ptr<cluster::Replicas> Replicas;
  std::shared_ptr<bll::DriverInstructLog> DriverInstructLogBll;
  std::shared_ptr<app::IRouter> HttpRouter;
  std::shared_ptr<app::GrpcIRouter> GrpcRouter;
  // The unary interceptor chain the gRPC router's handlers serve through; the gRPC server
  // fills it before it starts.
  std::shared_ptr<app::UnaryChain> GrpcChain;
  // Run when the stop begins: no background work starts from then on (the scheduler's
  // jobs, the reloads of start streams connecting and ending), and the replica withdraws
  // its ownership keys.
  std::function<void()> Stopping;
};

// The Redis client from the loaded settings.
std::tuple<std::shared_ptr<redisdb::Client>, std::function<void()>, errors::Error> InitRedisDB();

// The platform client over the etcd registry with the API settings.
std::tuple<std::shared_ptr<apiclient::Client>, std::function<void()>, errors::Error> InitAPIClient(
    std::shared_ptr<etcd::Client> etcd);

// The SQL store from the Database settings.
std::tuple<std::shared_ptr<sqlstore::Client>, std::function<void()>, errors::Error> InitDB();

// Builds every resource and object from the loaded settings (config::C). On failure the
// resources already built are released in reverse order. Returns (injector, clean-up, error).
std::tuple<Injector, std::function<void()>, errors::Error> BuildInjector();

// The second half of BuildInjector: builds the models, business objects, handlers and
// routers of `inj` from the settings (config::C) over the resources already in it (Auth,
// RedisDB, Cron, APIClient, DB), which is how the fuzz harness of the HTTP chain gets the
// service's own graph over fakes. Starts nothing and opens no connection.
[[nodiscard]] errors::Error BuildObjects(Injector& inj);

}  // namespace tavren::internal
