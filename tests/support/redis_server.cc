/*
 * Starts redis-server processes and drives them through redis-cli. RedisCluster keeps no slot
 * table of its own: node ids, slot owners and layouts are read back from the nodes through Cli
 * whenever they are needed. Moving a slot marks it on both nodes, transfers its keys, names the
 * new owner on every node and then waits until all layouts match. Failures surface as
 * std::runtime_error, mostly with the output of the command or server.
 */
#include "tests/support/redis_server.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace tavren::testing {

namespace {

// Empty lines are dropped, so an empty reply gives an empty list; MoveSlot relies on that to end
// its loop.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) out.push_back(line);
  }
  return out;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string f; in >> f;) out.push_back(f);
  return out;
}

// Polls `ready` every 20 ms until it holds or `limit` passes. Used where the server
// offers nothing to block on (cluster state spreading over the bus).
template <class F>
bool PollUntil(F ready, std::chrono::seconds limit) {
  auto give_up = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < give_up) {
    if (ready()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // One last look, so a condition that became true during the final sleep still counts.
  return ready();
}

}  // namespace

RedisServer::RedisServer(std::string password, bool cluster_enabled) : password_(std::move(password)) {
  std::string last_log;
  // A port found free can be taken before the server binds it: try a few.
  for (int attempt = 0; attempt < 3; ++attempt) {
    port_ = FreePort();
    std::string log = dir_ / ("redis-" + std::to_string(port_) + ".log");
    // Staying in the foreground keeps the server a direct child, which process_ can watch and
    // stop.
    std::vector<std::string> argv{"redis-server",   "--port",       std::to_string(port_), "--bind", "127.0.0.1",
                                  "--dir",          dir_.path(),    "--save",             "",       "--appendonly",
                                  "no",             "--protected-mode", "no",             "--daemonize", "no"};
    if (!password_.empty()) {
      argv.insert(argv.end(), {"--requirepass", password_, "--masterauth", password_});
    }
    if (cluster_enabled) {
      // By default the cluster bus uses the server port plus 10000, so port 60000 would need the
      // impossible 70000. A free port of its own avoids that.
      argv.insert(argv.end(), {"--cluster-enabled", "yes", "--cluster-config-file",
                               "nodes-" + std::to_string(port_) + ".conf", "--cluster-node-timeout", "5000",
                               "--cluster-port", std::to_string(FreePort())});
    }
    process_ = ChildProcess(argv, log);
    // An answering port is not enough: another process may have taken it, in which case this
    // server has exited.
    if (WaitForPort(port_, std::chrono::seconds(10)) && process_.Running()) return;
    process_.Stop();
    last_log = ReadFile(log);
  }
  throw std::runtime_error("cannot start redis-server (is the redis-server package installed?): " + last_log);
}

RedisServer::~RedisServer() { Stop(); }

void RedisServer::Stop() { process_.Stop(); }

std::string RedisServer::Cli(const std::vector<std::string>& args) const {
  std::vector<std::string> argv{"redis-cli", "-h", "127.0.0.1", "-p", std::to_string(port_)};
  // RunCommand merges standard error into the output, so redis-cli's password warning would end up
  // in replies that callers parse.
  if (!password_.empty()) argv.insert(argv.end(), {"-a", password_, "--no-auth-warning"});
  argv.insert(argv.end(), args.begin(), args.end());
  std::string out;
  int status = RunCommand(argv, &out);
  if (status != 0) throw std::runtime_error("redis-cli failed (" + std::to_string(status) + "): " + out);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

// ---- cluster ----

RedisCluster::RedisCluster(std::string password) : password_(std::move(password)) {
  for (int i = 0; i < 3; ++i) nodes_.push_back(std::make_unique<RedisServer>(password_, true));
  std::vector<std::string> argv{"redis-cli"};
  if (!password_.empty()) argv.insert(argv.end(), {"-a", password_, "--no-auth-warning"});
  argv.push_back("--cluster");
  argv.push_back("create");
  for (const auto& a : addresses()) argv.push_back(a);
  // Without --cluster-yes, redis-cli would ask for the layout to be confirmed.
  argv.insert(argv.end(), {"--cluster-replicas", "0", "--cluster-yes"});
  std::string out;
  if (int status = RunCommand(argv, &out); status != 0) {
    throw std::runtime_error("redis-cli --cluster create failed: " + out);
  }
  WaitUntilConsistent();
}

RedisCluster::~RedisCluster() = default;

std::vector<std::string> RedisCluster::addresses() const {
  std::vector<std::string> out;
  for (const auto& n : nodes_) out.push_back(n->address());
  return out;
}

std::string RedisCluster::NodeID(std::size_t i) { return node(i).Cli({"CLUSTER", "MYID"}); }

namespace {

// Slot ranges per node id from the CLUSTER NODES text of one node ("id -> ranges").
std::map<std::string, std::string> Layout(const std::string& nodes) {
  std::map<std::string, std::string> out;
  for (const std::string& line : Lines(nodes)) {
    auto f = Fields(line);
    // The first eight fields describe the node and its link; slot ranges start at index 8. A node
    // without slots has exactly eight and stays in the map with no ranges, so the node count
    // remains right.
    if (f.size() < 8) continue;
    std::string ranges;
    for (std::size_t i = 8; i < f.size(); ++i) {
      // Bracketed fields mark slots being imported or migrated. Only the nodes involved show them,
      // so keeping them would make layouts differ, and Contains could not parse them.
      if (f[i].front() != '[') ranges += f[i] + " ";
    }
    out[f[0]] = ranges;
  }
  return out;
}

// For "0-5460 7000", slot 7000 fails the first range and matches the second, where a missing dash
// makes both ends 7000.
bool Contains(const std::string& ranges, int slot) {
  for (const std::string& r : Fields(ranges)) {
    auto dash = r.find('-');
    int from = std::stoi(r.substr(0, dash));
    int to = dash == std::string::npos ? from : std::stoi(r.substr(dash + 1));
    if (slot >= from && slot <= to) return true;
  }
  return false;
}

}  // namespace

void RedisCluster::WaitUntilConsistent() {
  std::string last;
  bool ok = PollUntil(
      [&] {
        // The first node's layout is the reference for the others. Each node must also list as
        // many nodes as the cluster has, so a partial view that happens to be shared does not
        // pass.
        std::optional<std::map<std::string, std::string>> first;
        for (auto& n : nodes_) {
          last = n->Cli({"CLUSTER", "INFO"});
          if (last.find("cluster_state:ok") == std::string::npos) return false;
          auto layout = Layout(n->Cli({"CLUSTER", "NODES"}));
          if (layout.size() != nodes_.size()) return false;
          if (!first) {
            first = layout;
          } else if (*first != layout) {
            return false;
          }
        }
        return true;
      },
      std::chrono::seconds(30));
  if (!ok) throw std::runtime_error("redis cluster did not become consistent: " + last);
}

std::size_t RedisCluster::OwnerOf(int slot) {
  // Asks only node 0, so the answer is as current as that node's view. During an open migration
  // the slot still counts as the source's, which MigrateKey needs to find where the key lies.
  auto layout = Layout(node(0).Cli({"CLUSTER", "NODES"}));
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    auto it = layout.find(NodeID(i));
    if (it != layout.end() && Contains(it->second, slot)) return i;
  }
  throw std::runtime_error("no node serves slot " + std::to_string(slot));
}

void RedisCluster::BeginMigration(int slot, std::size_t to) {
  std::size_t from = OwnerOf(slot);
  if (from == to) throw std::runtime_error("slot already on the target node");
  std::string s = std::to_string(slot);
  // The target is prepared first: once the source is MIGRATING it answers ASK for keys it lacks,
  // and a target not yet IMPORTING would send the client back.
  node(to).Cli({"CLUSTER", "SETSLOT", s, "IMPORTING", NodeID(from)});
  node(from).Cli({"CLUSTER", "SETSLOT", s, "MIGRATING", NodeID(to)});
}

void RedisCluster::Migrate(std::size_t from, std::size_t to, const std::vector<std::string>& keys) {
  // After the port come the key argument, database 0 and a timeout of 5000 ms. KEYS has to be the
  // last option, because everything after it is taken as a key.
  std::vector<std::string> args{"MIGRATE", "127.0.0.1", std::to_string(node(to).port()), "", "0", "5000"};
  if (!password_.empty()) args.insert(args.end(), {"AUTH", password_});
  args.push_back("KEYS");
  args.insert(args.end(), keys.begin(), keys.end());
  std::string out = node(from).Cli(args);
  // redis-cli can exit with 0 although the server replied with an error, so the reply is checked
  // as well. NOKEY, sent when none of the keys exist, also counts as failure.
  if (out != "OK") throw std::runtime_error("MIGRATE failed: " + out);
}

void RedisCluster::MigrateKey(int slot, std::size_t to, const std::string& key) { Migrate(OwnerOf(slot), to, {key}); }

void RedisCluster::MoveSlot(int slot, std::size_t to) {
  std::size_t from = OwnerOf(slot);
  if (from != to) {
    std::string s = std::to_string(slot);
    BeginMigration(slot, to);
    // MIGRATE removes the keys from the source, so each pass sees only what is left: 250 keys take
    // passes of 100, 100 and 50, and a fourth finds none.
    for (;;) {
      auto keys = Lines(node(from).Cli({"CLUSTER", "GETKEYSINSLOT", s, "100"}));
      if (keys.empty()) break;
      Migrate(from, to, keys);
    }
    std::string id = NodeID(to);
    // The new owner first, so that it bumps its epoch and wins over the old owner's view.
    node(to).Cli({"CLUSTER", "SETSLOT", s, "NODE", id});
    node(from).Cli({"CLUSTER", "SETSLOT", s, "NODE", id});
    // The remaining nodes are told directly and need not wait for the news to spread over the bus.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      if (i != to && i != from) node(i).Cli({"CLUSTER", "SETSLOT", s, "NODE", id});
    }
  }
  // Runs even when the slot was already on the target, so the caller finds the nodes in agreement
  // either way.
  WaitUntilConsistent();
}

}  // namespace tavren::testing
