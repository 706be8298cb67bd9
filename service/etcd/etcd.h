// The etcd client: etcd's v3 gRPC API (key-value reads and writes, transactions, leases with
// keep-alive, prefix watches, etcd's lock service) with user name and password authentication and fail-over across the
// configured endpoints.
//
// Thread safety: a Client, a KeepAlive and a Watcher may be used from any thread at the
// same time. Unary operations block the calling thread (run them on the shared executor,
// never on an I/O thread); they end early when the caller's Context ends.
//
// Authentication: with `Username` set, the client obtains a token at connect time and
// sends it as the "token" metadata of every call; when etcd reports the token invalid
// (expired, or the server restarted), the client authenticates again and repeats the call
// once.
//
// Fail-over: each endpoint has its own channel. A call that finds the current endpoint
// unavailable moves to the next one and is repeated there, once per endpoint. Keep-alive
// and watch streams reopen on the next endpoint when their stream breaks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "service/config/loader.h"
#include "service/config/settings.h"
#include "service/context/context.h"
#include "service/errors/errors.h"

namespace tavren::etcd {

using LeaseID = std::int64_t;

struct KeyValue {
  std::string key;
  std::string value;
  std::int64_t create_revision = 0;
  std::int64_t mod_revision = 0;
  std::int64_t version = 0;
  LeaseID lease = 0;  // 0: no lease
};

struct GetResponse {
  std::vector<KeyValue> kvs;  // sorted by key
  std::int64_t revision = 0;  // store revision the read saw; watch from revision+1 to miss nothing
};

struct Event {
  enum class Type { kPut, kDelete };
  Type type = Type::kPut;
  KeyValue kv;  // for kDelete only the key and mod_revision are set
};

struct Lease {
  LeaseID id = 0;
  std::int64_t ttl = 0;  // seconds granted by the server
};

// One condition of a transaction, on one key.
struct Compare {
  enum class Target { kVersion, kCreateRevision, kModRevision, kValue, kLease };
  enum class Result { kEqual, kGreater, kLess, kNotEqual };

  std::string key;
  Target target = Target::kVersion;
  Result result = Result::kEqual;
  std::int64_t number = 0;  // the version, revision or lease compared with
  std::string value;        // the value compared with (kValue)

  // The key's value `result` `value`.
  static Compare Value(std::string key, Result result, std::string value) {
    return Compare{std::move(key), Target::kValue, result, 0, std::move(value)};
  }
  // The key's creation revision `result` `revision`; (kEqual, 0): the key does not exist.
  static Compare CreateRevision(std::string key, Result result, std::int64_t revision) {
    return Compare{std::move(key), Target::kCreateRevision, result, revision, {}};
  }
};

// One request of a transaction.
struct Op {
  enum class Kind { kGet, kPut, kDelete };

  Kind kind = Kind::kGet;
  std::string key;
  std::string value;  // kPut
  LeaseID lease = 0;  // kPut: 0 for none
  bool prefix = false;  // kGet, kDelete: every key starting with `key`

  static Op Get(std::string key, bool prefix = false) { return Op{Kind::kGet, std::move(key), {}, 0, prefix}; }
  static Op Put(std::string key, std::string value, LeaseID lease = 0) {
    return Op{Kind::kPut, std::move(key), std::move(value), lease, false};
  }
  static Op Delete(std::string key, bool prefix = false) { return Op{Kind::kDelete, std::move(key), {}, 0, prefix}; }
};

struct TxnResponse {
  bool succeeded = false;     // every condition held: the `then` requests ran
  std::int64_t revision = 0;  // store revision after the transaction
  // One entry per request of the branch that ran, in order: what a kGet read (kvs empty
  // for the others; `revision` is the transaction's).
  std::vector<GetResponse> results;
};

// Keeps one lease alive until stopped. Destroying the handle stops it.
class KeepAlive {
 public:
  virtual ~KeepAlive() = default;
  // Stops refreshing (the lease then expires on its own unless revoked). Waits for the
  // refresh task to end, except when called from inside the `on_lost` callback. Safe twice.
  virtual void Stop() = 0;
};

// Delivers the changes under one prefix until stopped. Destroying the handle stops it.
class Watcher {
 public:
  virtual ~Watcher() = default;
  // Stops delivery; no callback runs after Stop returns (except when Stop is called from
  // inside the callback itself). Safe twice.
  virtual void Stop() = 0;
};

class Client {
 public:
  virtual ~Client() = default;

  // Reads one key, or every key that starts with `key` when `prefix` is set.
  [[nodiscard]] virtual errors::Result<GetResponse> Get(const Context& ctx, std::string_view key,
                                                        bool prefix = false) = 0;
  // Stores `value` under `key`, attached to `lease` when not 0.
  [[nodiscard]] virtual errors::Error Put(const Context& ctx, std::string_view key, std::string_view value,
                                          LeaseID lease = 0) = 0;
  // Deletes one key, or every key under the prefix; returns the number deleted.
  [[nodiscard]] virtual errors::Result<std::int64_t> Delete(const Context& ctx, std::string_view key,
                                                            bool prefix = false) = 0;

  // Runs `then` when every condition of `compare` holds, else `otherwise`, as one atomic
  // step of the store.
  [[nodiscard]] virtual errors::Result<TxnResponse> Txn(const Context& ctx, const std::vector<Compare>& compare,
                                                        const std::vector<Op>& then,
                                                        const std::vector<Op>& otherwise = {}) = 0;

  // etcd's lock service: waits until the caller holds the lock `name` under `lease` (the
  // oldest waiter holds it; the hold ends with the lease) or `ctx` ends, and returns the key
  // that stands for the hold. The key is `name` + "/" + the lease in lower-case hex, so one
  // lease asking twice for one lock gets the same hold: callers serialise their own asks.
  [[nodiscard]] virtual errors::Result<std::string> Lock(const Context& ctx, std::string_view name,
                                                         LeaseID lease) = 0;
  // Releases the hold `key` (a key Lock answered).
  [[nodiscard]] virtual errors::Error Unlock(const Context& ctx, std::string_view key) = 0;

  // Grants a lease of `ttl_seconds`.
  [[nodiscard]] virtual errors::Result<Lease> Grant(const Context& ctx, std::int64_t ttl_seconds) = 0;
  // Revokes a lease; every key attached to it is deleted.
  [[nodiscard]] virtual errors::Error Revoke(const Context& ctx, LeaseID id) = 0;
  // Refreshes `lease` (about every third of its TTL) on a task of its own. `on_lost` runs
  // once, on that task, when the lease is gone (revoked, expired, or not refreshed before its
  // TTL ran out); the handle then does nothing more. It does not run after Stop.
  [[nodiscard]] virtual std::unique_ptr<KeepAlive> KeepAliveLease(
      const Lease& lease, std::function<void(const errors::Error&)> on_lost) = 0;

  // Watches every key under `prefix`, from `start_revision` (0: from now). `on_events` runs
  // on the watch's own task, one batch at a time, in revision order. A broken stream is
  // reopened from the revision after the last one delivered.
  [[nodiscard]] virtual std::unique_ptr<Watcher> Watch(
      std::string prefix, std::int64_t start_revision,
      std::function<void(const std::vector<Event>&)> on_events) = 0;

  // Ends every stream and refuses further calls. Safe twice.
  virtual errors::Error Close() = 0;
};

// Connects to `settings.Endpoints` (blocking: until one endpoint is ready, at most
// `DialTimeout` seconds, 5 when 0) and authenticates when a user name is set.
// No endpoints: "etcdclient: no available endpoints". The clean-up closes the client and
// logs "etcd close error: %s" on failure.
std::tuple<std::shared_ptr<Client>, std::function<void()>, errors::Error> New(const config::EtcdConfig& settings);
// As New, without a clean-up; the caller closes the client.
std::pair<std::shared_ptr<Client>, errors::Error> NewConn(const config::EtcdConfig& settings);

// Reads every key under `prefix` as one settings document each (the remote settings
// pass): connects with `settings`, reads, closes.
errors::Result<std::vector<config::Document>> ReadDocuments(const config::EtcdConfig& settings,
                                                            const std::string& prefix);

// The end of the key range that holds exactly the keys starting with `prefix`.
std::string PrefixRangeEnd(std::string_view prefix);

}  // namespace tavren::etcd
