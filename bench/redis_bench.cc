// Get/Set throughput of the Redis client from 16 threads, against a redis-server started
// on a free loopback port (or the server named by the first argument, "host:port").
// Prints ops/s for each phase; also a 100-command pipeline per round trip.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "service/redisdb/redisdb.h"
#include "tests/support/redis_server.h"

using namespace tavren;

namespace {

// Measures one client shared by sixteen threads: main connects it, then runs Phase four times in
// sequence, and each run starts its own threads and joins them after about three seconds. The Set
// phase comes first because it writes the keys that the two Get phases and the pipeline phase
// read.
constexpr int kThreads = 16;
constexpr auto kPhase = std::chrono::seconds(3);

// Calls `op(thread, i)` from all threads at once, so `op` must tolerate concurrent use; false
// counts as a failure but still enters the rate. With `ops_per_call` 100, 3000 calls in 3 s print
// as 100000 ops/s.
template <class Op>
void Phase(const char* name, Op op, int ops_per_call = 1) {
  std::atomic<bool> stop{false};
  std::atomic<long long> done{0}, failed{0};
  std::vector<std::thread> threads;
  auto start = std::chrono::steady_clock::now();
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      long long n = 0, bad = 0;
      for (long long i = 0; !stop.load(std::memory_order_relaxed); ++i) {
        if (!op(t, i)) ++bad;
        ++n;
      }
      // Added once per thread, so the shared counters cause no contention during the timed loop.
      done += n;
      failed += bad;
    });
  }
  std::this_thread::sleep_for(kPhase);
  stop = true;
  for (auto& th : threads) th.join();
  // Read after the joins, so calls still running when `stop` was set have their time counted too.
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%-22s %10.0f ops/s  (%lld calls, %lld failed, %d threads)\n", name,
              static_cast<double>(done.load()) * ops_per_call / secs, done.load(), failed.load(), kThreads);
}

}  // namespace

int main(int argc, char** argv) {
  std::unique_ptr<testing::RedisServer> server;
  config::RedisConfig settings;
  if (argc > 1) {
    settings.Addrs = {argv[1]};
  } else {
    server = std::make_unique<testing::RedisServer>();
    settings.Addrs = {server->address()};
  }
  auto [client, cleanup, err] = redisdb::NewRedisDB(settings);
  if (err) {
    std::fprintf(stderr, "%s\n", err.Text().c_str());
    return 1;
  }
  const Context ctx = Context::Background();
  const std::string value(64, 'x');
  // Gives each thread its own 1000 keys, reused in a cycle: thread 3 at i = 1005 uses "bench:3:5".
  auto key = [](int t, long long i) { return "bench:" + std::to_string(t) + ":" + std::to_string(i % 1000); };

  Phase("Set", [&](int t, long long i) { return client->Set(ctx, key(t, i), value).has_value(); });
  Phase("Get", [&](int t, long long i) { return client->Get(ctx, key(t, i)).has_value(); });
  Phase("Get (with deadline)", [&](int t, long long i) {
    auto [c, cancel] = WithTimeout(ctx, std::chrono::seconds(5));
    bool ok = client->Get(c, key(t, i)).has_value();
    cancel();
    return ok;
  });
  Phase("Pipeline 100 x Get", [&](int t, long long i) {
    redisdb::Pipeliner p = client->Pipeline();
    for (int k = 0; k < 100; ++k) p.Get(key(t, i + k));
    return p.Exec(ctx).has_value();
  }, 100);
  cleanup();
  return 0;
}
