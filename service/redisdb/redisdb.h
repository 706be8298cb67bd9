// Redis client: one interface, two implementations (a single server and a Redis cluster).
//
// `NewRedisDB` builds the client from the `Redis` settings: `Type` "cluster" (any case)
// gives the cluster client over every address of `Addrs`, anything else a single-server
// client on the first address. Both keep a pool of connections per server (`PoolSize`
// each, 10 per CPU core when 0), authenticate with `Password` when set, and use 10-second
// dial, read and write timeouts.
//
// Commands block the calling thread until the reply arrives (callers run on the shared
// executor). Every command takes a Context: a command is never started on an ended
// context, and a context that ends while a command waits for its reply aborts the wait
// (the connection is then discarded, since its reply stream is out of step).
//
// Replies: a missing key or field ("nil") is std::nullopt, distinct from an empty value.
// Error replies of the server ("WRONGTYPE ...", "ERR ...") fail the command with the
// server's text.
//
// Cluster: keys map to hash slots (CRC16 of the key, or of the part between the first
// "{" and the next "}" when that part is not empty), slots to masters through the map
// read with CLUSTER SLOTS. MOVED redirects refresh the map and retry; ASK redirects retry
// once on the named node after ASKING. Multi-key commands (Del, Exists) are split per
// slot and their counts summed. A pipeline sends one batch per node; a transaction
// (TxPipeline) must keep all its keys in one slot (use a hash tag such as "{user:1}")
// and is refused otherwise.
//
// Thread safety: a Client is safe for concurrent use by any number of threads; each
// connection serves one caller at a time. A Pipeliner is used by one thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "service/config/settings.h"
#include "service/context/context.h"
#include "service/errors/errors.h"

namespace tavren::redisdb {

// One reply of the server.
struct Reply {
  enum class Kind { kNil, kString, kStatus, kInteger, kArray, kError };

  Kind kind = Kind::kNil;
  std::string str;              // kString, kStatus and kError
  long long integer = 0;        // kInteger
  std::vector<Reply> elements;  // kArray

  bool IsNil() const { return kind == Kind::kNil; }
  bool IsError() const { return kind == Kind::kError; }

  // The error reply as an Error carrying the server's text; empty for other kinds.
  errors::Error Err() const;

  // Typed reads. An error reply fails with its text; a reply of an unexpected kind fails
  // with "redis: unexpected reply ...".
  errors::Result<std::optional<std::string>> String() const;  // bulk or status; nil → nullopt
  errors::Result<long long> Integer() const;
  errors::Result<bool> Bool() const;  // integer (non-zero) or status "OK"
  errors::Result<std::vector<std::optional<std::string>>> Strings() const;  // array of bulk/nil
  errors::Result<std::map<std::string, std::string>> StringMap() const;     // flat field/value array
};

// A command: the command name followed by its arguments, each sent as one binary-safe string.
using Args = std::vector<std::string>;
// Field/value pairs of a hash, in the order they are sent.
using FieldValues = std::vector<std::pair<std::string, std::string>>;

// Commands queued on the caller's side and sent in one round trip per server by Exec.
//
// Each queueing call returns the index of the command's reply in the vector Exec returns.
// Exec sends what is queued and empties the queue, so a Pipeliner can be reused.
// A pipeline (Client::Pipeline) keeps each command's error reply in its own Reply; Exec
// fails only when a round trip itself fails (connection, ended context). A transaction
// (Client::TxPipeline) wraps the commands in MULTI/EXEC: they are applied all or none, and
// Exec fails when the server aborts the transaction.
class Pipeliner {
 public:
  using ExecFn = std::function<errors::Result<std::vector<Reply>>(const Context&, std::vector<Args>)>;

  explicit Pipeliner(ExecFn exec) : exec_(std::move(exec)) {}

  std::size_t Do(Args args);
  std::size_t Get(const std::string& key);
  std::size_t HGet(const std::string& key, const std::string& field);
  std::size_t HMGet(const std::string& key, const std::vector<std::string>& fields);
  std::size_t Del(const std::vector<std::string>& keys);
  std::size_t HDel(const std::string& key, const std::vector<std::string>& fields);
  // `expiration` zero: no expiry.
  std::size_t Set(const std::string& key, const std::string& value,
                  std::chrono::milliseconds expiration = std::chrono::milliseconds::zero());
  std::size_t HSet(const std::string& key, const FieldValues& values);
  std::size_t HMSet(const std::string& key, const FieldValues& values);
  std::size_t HSetNX(const std::string& key, const std::string& field, const std::string& value);
  std::size_t SetNX(const std::string& key, const std::string& value,
                    std::chrono::milliseconds expiration = std::chrono::milliseconds::zero());
  std::size_t HGetAll(const std::string& key);
  std::size_t Exists(const std::vector<std::string>& keys);

  std::size_t Len() const { return queued_.size(); }
  // Drops what is queued without sending it.
  void Discard() { queued_.clear(); }

  // Sends every queued command and reads each reply, in queue order.
  [[nodiscard]] errors::Result<std::vector<Reply>> Exec(const Context& ctx);

 private:
  ExecFn exec_;
  std::vector<Args> queued_;
};

// The Redis client. See the top of this file for the contract shared by the commands.
class Client {
 public:
  virtual ~Client() = default;

  // GET: the value, or nullopt when the key does not exist.
  [[nodiscard]] virtual errors::Result<std::optional<std::string>> Get(const Context& ctx, const std::string& key) = 0;
  // HGET: the field's value, or nullopt when the key or the field does not exist.
  [[nodiscard]] virtual errors::Result<std::optional<std::string>> HGet(const Context& ctx, const std::string& key,
                                                                        const std::string& field) = 0;
  // HMGET: one entry per field, in order; nullopt for missing fields.
  [[nodiscard]] virtual errors::Result<std::vector<std::optional<std::string>>> HMGet(
      const Context& ctx, const std::string& key, const std::vector<std::string>& fields) = 0;
  // DEL: the number of keys removed.
  [[nodiscard]] virtual errors::Result<long long> Del(const Context& ctx, const std::vector<std::string>& keys) = 0;
  // HDEL: the number of fields removed.
  [[nodiscard]] virtual errors::Result<long long> HDel(const Context& ctx, const std::string& key,
                                                       const std::vector<std::string>& fields) = 0;
  // SET, with an expiry when `expiration` is above zero (whole milliseconds).
  [[nodiscard]] virtual errors::Result<void> Set(const Context& ctx, const std::string& key, const std::string& value,
                                                 std::chrono::milliseconds expiration) = 0;
  // HSET: the number of fields that were new.
  [[nodiscard]] virtual errors::Result<long long> HSet(const Context& ctx, const std::string& key,
                                                       const FieldValues& values) = 0;
  // HMSET: sets every field.
  [[nodiscard]] virtual errors::Result<void> HMSet(const Context& ctx, const std::string& key,
                                                   const FieldValues& values) = 0;
  // HSETNX: true when the field was set (it did not exist).
  [[nodiscard]] virtual errors::Result<bool> HSetNX(const Context& ctx, const std::string& key,
                                                    const std::string& field, const std::string& value) = 0;
  // SET NX, with an expiry when `expiration` is above zero: true when the key was set.
  [[nodiscard]] virtual errors::Result<bool> SetNX(const Context& ctx, const std::string& key,
                                                   const std::string& value, std::chrono::milliseconds expiration) = 0;
  // HGETALL: every field and value (empty when the key does not exist).
  [[nodiscard]] virtual errors::Result<std::map<std::string, std::string>> HGetAll(const Context& ctx,
                                                                                   const std::string& key) = 0;
  // EXISTS: how many of the keys exist (a key named twice counts twice).
  [[nodiscard]] virtual errors::Result<long long> Exists(const Context& ctx, const std::vector<std::string>& keys) = 0;

  // Any other command. The key, for routing in a cluster, is the first argument after the
  // command name, except for commands that take no key (PING, INFO, ...). An error reply
  // fails the call.
  [[nodiscard]] virtual errors::Result<Reply> Do(const Context& ctx, const Args& args) = 0;

  // A pipeline and a transaction (see Pipeliner).
  virtual Pipeliner Pipeline() = 0;
  virtual Pipeliner TxPipeline() = 0;

  // Closes every connection. Commands after Close fail with "redis: client is closed";
  // a second Close returns that error too.
  virtual errors::Error Close() = 0;

  // Conveniences without an expiry.
  [[nodiscard]] errors::Result<void> Set(const Context& ctx, const std::string& key, const std::string& value) {
    return Set(ctx, key, value, std::chrono::milliseconds::zero());
  }
  [[nodiscard]] errors::Result<bool> SetNX(const Context& ctx, const std::string& key, const std::string& value) {
    return SetNX(ctx, key, value, std::chrono::milliseconds::zero());
  }
  // HSET of one field.
  [[nodiscard]] errors::Result<long long> HSet(const Context& ctx, const std::string& key, const std::string& field,
                                               const std::string& value) {
    return HSet(ctx, key, FieldValues{{field, value}});
  }
};

// Builds the client and sends PING. Returns (client, clean-up, error). On failure the
// client is null, the error is "Redis客户端Ping错误: <cause>" (or the settings error when
// `Addrs` is empty), and the clean-up may still be called. The clean-up closes the client
// and logs "redis close error: <text>" when closing fails; it never fails itself.
std::tuple<std::shared_ptr<Client>, std::function<void()>, errors::Error> NewRedisDB(
    const config::RedisConfig& settings);

}  // namespace tavren::redisdb
