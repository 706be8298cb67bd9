// Real redis-server processes for tests: one server, or a cluster of three masters, on
// free loopback ports in temporary folders. Both stop (and remove their folders) when
// destroyed. Starting throws std::runtime_error with the server's log when it fails, so
// a test that needs Redis fails loudly.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/process.h"

namespace tavren::testing {

class RedisServer {
 public:
  // Starts redis-server on 127.0.0.1:<free port>; with `password` it requires AUTH.
  // With `cluster_enabled` the server runs in cluster mode (used by RedisCluster).
  explicit RedisServer(std::string password = {}, bool cluster_enabled = false);
  ~RedisServer();
  RedisServer(const RedisServer&) = delete;
  RedisServer& operator=(const RedisServer&) = delete;

  int port() const { return port_; }
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

  // Runs redis-cli against this server; returns its output without the trailing newline.
  // Throws when redis-cli fails.
  std::string Cli(const std::vector<std::string>& args) const;

  // Stops the server (the port stays unused until the test ends).
  void Stop();

 private:
  TempDir dir_;
  int port_ = 0;
  std::string password_;
  ChildProcess process_;
};

// Three masters (no replicas) made into a cluster with `redis-cli --cluster create`;
// returns once every node reports "cluster_state:ok" and the same slot layout.
class RedisCluster {
 public:
  explicit RedisCluster(std::string password = {});
  ~RedisCluster();

  std::vector<std::string> addresses() const;
  RedisServer& node(std::size_t i) { return *nodes_.at(i); }
  std::size_t size() const { return nodes_.size(); }

  // The node (index) that serves `slot`, read from the cluster itself.
  std::size_t OwnerOf(int slot);
  // Moves `slot` (with its keys) from its owner to node `to` with CLUSTER SETSLOT and
  // MIGRATE, the way redis-cli reshards, and waits until every node agrees.
  void MoveSlot(int slot, std::size_t to);
  // The node id of node `i`.
  std::string NodeID(std::size_t i);
  // Starts moving `slot` to node `to` (IMPORTING/MIGRATING) without finishing.
  void BeginMigration(int slot, std::size_t to);
  // Migrates one key of the slot being moved to node `to`.
  void MigrateKey(int slot, std::size_t to, const std::string& key);

 private:
  void WaitUntilConsistent();
  // Moves `keys` from node `from` to node `to` with one MIGRATE.
  void Migrate(std::size_t from, std::size_t to, const std::vector<std::string>& keys);
  std::vector<std::unique_ptr<RedisServer>> nodes_;
  std::string password_;
};

}  // namespace tavren::testing
