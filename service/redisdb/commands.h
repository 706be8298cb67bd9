// The typed commands of Client built on one generic entry point (internal to the Redis
// client), the single-server and cluster implementations, and the cluster key slot.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "service/redisdb/conn.h"
#include "service/redisdb/redisdb.h"

namespace tavren::redisdb::detail {

// Command builders shared by Client and Pipeliner.
Args GetArgs(const std::string& key);
Args HGetArgs(const std::string& key, const std::string& field);
Args HMGetArgs(const std::string& key, const std::vector<std::string>& fields);
Args DelArgs(const std::vector<std::string>& keys);
Args HDelArgs(const std::string& key, const std::vector<std::string>& fields);
Args SetArgs(const std::string& key, const std::string& value, std::chrono::milliseconds expiration);
Args SetNXArgs(const std::string& key, const std::string& value, std::chrono::milliseconds expiration);
Args HSetArgs(const std::string& key, const FieldValues& values);
Args HMSetArgs(const std::string& key, const FieldValues& values);
Args HSetNXArgs(const std::string& key, const std::string& field, const std::string& value);
Args HGetAllArgs(const std::string& key);
Args ExistsArgs(const std::vector<std::string>& keys);

inline constexpr int kSlots = 16384;

// The cluster hash slot of a key: CRC16 (XMODEM) of the key, or of its hash tag (the
// text between the first "{" and the next "}" when not empty), modulo 16384.
int KeySlot(std::string_view key);

// The routing key of a command (the first key), or nullopt for commands without keys.
std::optional<std::string_view> CommandKey(const Args& args);

// Client's typed commands over `Do` (error replies fail) and `CountKeys` (a DEL or
// EXISTS over several keys, which a cluster splits per slot).
class CommandClient : public Client {
 public:
  using Client::HSet;
  using Client::Set;
  using Client::SetNX;

  errors::Result<std::optional<std::string>> Get(const Context& ctx, const std::string& key) override;
  errors::Result<std::optional<std::string>> HGet(const Context& ctx, const std::string& key,
                                                  const std::string& field) override;
  errors::Result<std::vector<std::optional<std::string>>> HMGet(const Context& ctx, const std::string& key,
                                                                const std::vector<std::string>& fields) override;
  errors::Result<long long> Del(const Context& ctx, const std::vector<std::string>& keys) override;
  errors::Result<long long> HDel(const Context& ctx, const std::string& key,
                                 const std::vector<std::string>& fields) override;
  errors::Result<void> Set(const Context& ctx, const std::string& key, const std::string& value,
                           std::chrono::milliseconds expiration) override;
  errors::Result<long long> HSet(const Context& ctx, const std::string& key, const FieldValues& values) override;
  errors::Result<void> HMSet(const Context& ctx, const std::string& key, const FieldValues& values) override;
  errors::Result<bool> HSetNX(const Context& ctx, const std::string& key, const std::string& field,
                              const std::string& value) override;
  errors::Result<bool> SetNX(const Context& ctx, const std::string& key, const std::string& value,
                             std::chrono::milliseconds expiration) override;
  errors::Result<std::map<std::string, std::string>> HGetAll(const Context& ctx, const std::string& key) override;
  errors::Result<long long> Exists(const Context& ctx, const std::vector<std::string>& keys) override;

 protected:
  // DEL or EXISTS (`cmd`) over keys; the single server sends one command.
  virtual errors::Result<long long> CountKeys(const Context& ctx, const Args& cmd);
};

// A client of one server.
class SingleClient final : public CommandClient, public std::enable_shared_from_this<SingleClient> {
 public:
  SingleClient(Address addr, Options opts);

  errors::Result<Reply> Do(const Context& ctx, const Args& args) override;
  Pipeliner Pipeline() override;
  Pipeliner TxPipeline() override;
  errors::Error Close() override;

 private:
  errors::Result<std::vector<Reply>> Run(const Context& ctx, const std::vector<Args>& cmds);
  std::shared_ptr<Pool> pool_;
  std::atomic<bool> closed_{false};
};

// A client of a Redis cluster.
class ClusterClient final : public CommandClient, public std::enable_shared_from_this<ClusterClient> {
 public:
  // Redirects followed for one command before giving up.
  static constexpr int kMaxRedirects = 8;

  ClusterClient(std::vector<Address> seeds, Options opts);

  errors::Result<Reply> Do(const Context& ctx, const Args& args) override;
  Pipeliner Pipeline() override;
  Pipeliner TxPipeline() override;
  errors::Error Close() override;

  // Reads the slot map (CLUSTER SLOTS) from the first node that answers, trying the
  // known masters, then the seed addresses.
  errors::Error LoadSlots(const Context& ctx);

  // The master that currently serves `slot` ("host:port"), empty when unknown.
  std::string NodeForSlot(int slot) const;

 protected:
  errors::Result<long long> CountKeys(const Context& ctx, const Args& cmd) override;

 private:
  struct SlotMap {
    std::vector<std::string> nodes;     // masters, "host:port"
    std::array<std::int16_t, kSlots> owner;  // index into nodes, -1 when unserved
  };

  std::shared_ptr<const SlotMap> Map() const;
  std::uint64_t Generation() const { return generation_.load(); }
  // Re-reads the slot map unless another caller did since `seen` was read.
  errors::Error Refresh(const Context& ctx, std::uint64_t seen);
  // Refresh, then `seen` moves to the generation now in use.
  void RefreshSeen(const Context& ctx, std::uint64_t& seen);
  // The node for a slot (nullopt: any node), falling back to any known node.
  std::string Route(const SlotMap& map, std::optional<int> slot);
  errors::Result<std::shared_ptr<Pool>> PoolFor(const std::string& addr);

  // A connection to `target`, the node of `slot`. When `target` cannot be dialled (nothing
  // was sent), the slot map is re-read and `target` moves to the slot's new node; the
  // result is then empty and the caller tries again there. Fails on any other error, on
  // the last attempt, and when the slot's node is still `target`.
  errors::Result<std::optional<Lease>> LeaseFor(const Context& ctx, std::optional<int> slot, bool last_attempt,
                                                std::string& target, std::uint64_t& seen);
  // One command, following redirects. Error replies other than redirects come back as
  // replies.
  errors::Result<Reply> RunOne(const Context& ctx, const Args& args);
  errors::Result<std::vector<Reply>> RunPipeline(const Context& ctx, const std::vector<Args>& cmds);
  errors::Result<std::vector<Reply>> RunTx(const Context& ctx, const std::vector<Args>& cmds);

  const std::vector<Address> seeds_;
  const Options opts_;

  mutable std::shared_mutex map_mu_;
  std::shared_ptr<const SlotMap> map_;  // guarded by map_mu_; never null
  std::atomic<std::uint64_t> generation_{0};
  std::mutex refresh_mu_;  // one slot-map read at a time

  std::mutex pools_mu_;
  std::unordered_map<std::string, std::shared_ptr<Pool>> pools_;  // guarded by pools_mu_
  bool closed_ = false;                                            // guarded by pools_mu_
  std::atomic<std::uint64_t> round_robin_{0};
};

// The redirect named by an error reply ("MOVED 3999 127.0.0.1:6381" or "ASK ...").
struct Redirect {
  bool ask = false;
  int slot = 0;
  std::string addr;
};
std::optional<Redirect> ParseRedirect(const Reply& r);

}  // namespace tavren::redisdb::detail
