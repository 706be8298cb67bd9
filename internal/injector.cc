#include "internal/injector.h"

#include <vector>

#include "internal/config/config.h"

namespace tavren::internal {
namespace {

// The HTTP route table until the service's routes are part of the build: every path under
// "/driver" answers the not-found error through the whole request chain.
class PrefixOnlyRouter final : public app::IRouter {
 public:
  std::string Prefixes() const override { return "/driver"; }
  errors::Error Register(httpx::Router&) override { return {}; }
};

// The gRPC router until the driver service is part of the build: the server still answers
// health checking and reflection.
class EmptyGrpcRouter final : public app::GrpcIRouter {
 public:
  errors::Error Register(grpc::ServerBuilder&) override { return {}; }
};

// Clean-ups of the resources built so far, run newest first.
class Cleanups {
 public:
  void Add(std::function<void()> f) {
    if (f) fns_.push_back(std::move(f));
  }
  std::function<void()> Release() {
    return [fns = std::move(fns_)] {
      for (auto it = fns.rbegin(); it != fns.rend(); ++it) (*it)();
    };
  }
  void RunNow() { Release()(); }

 private:
  std::vector<std::function<void()>> fns_;
};

}  // namespace

std::tuple<std::shared_ptr<redisdb::Client>, std::function<void()>, errors::Error> InitRedisDB() {
  return redisdb::NewRedisDB(config::C.App.Redis);
}

std::tuple<Injector, std::function<void()>, errors::Error> BuildInjector() {
  const auto& c = config::C.App;
  Injector inj;
  Cleanups cleanups;

  // 1. Redis.
  auto [redis, redis_cleanup, redis_err] = InitRedisDB();
  if (redis_err) {
    if (redis_cleanup) redis_cleanup();
    cleanups.RunNow();
    return {Injector{}, [] {}, redis_err};
  }
  inj.RedisDB = redis;
  cleanups.Add(redis_cleanup);

  // 3. etcd.
  auto [etcd_client, etcd_cleanup, etcd_err] = etcd::New(c.Etcd);
  if (etcd_err) {
    cleanups.RunNow();
    return {Injector{}, [] {}, etcd_err};
  }
  inj.Client = etcd_client;
  cleanups.Add(etcd_cleanup);

  // The object graph.
  inj.GrpcChain = std::make_shared<app::UnaryChain>();
  inj.HttpRouter = std::make_shared<PrefixOnlyRouter>();
  inj.GrpcRouter = std::make_shared<EmptyGrpcRouter>();

  return {std::move(inj), cleanups.Release(), {}};
}

}  // namespace tavren::internal
