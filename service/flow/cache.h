// The platform data that flow triggering reads, cached at three levels.
//
// Flows by trigger type: in process (key "<project>:<type>"), else the flow store (filter
// {"type": type}, every flow field), read with a background context since the entry serves
// every caller. A null answer is an empty list.
//
// Records and table documents: in process, then the Redis hashes that the platform's other
// services share, then the platform, whose answer is written back to Redis:
//
//   record          in process "<project>:<table>:<record>"
//                   Redis hash "<project>:<table>", field <record id>, value the record's JSON
//                   platform `GetData`
//   table document  in process "<project>:<table>"
//                   Redis hash "<project>:table", field <table id>, value the table's JSON
//                   platform `Get`, kind "table"
//
// In-process entries live 60 seconds (measured with the injected clock) from the moment they
// were filled; expired entries are swept at most once per lifetime, on a fill. Redis is a
// cache here: a Redis failure or a value that is not a JSON object is logged and read through
// to the platform; Redis entries get no expiry, because the hashes belong to the platform,
// whose services keep them current.
//
// Misses are coalesced per key: while one caller reads an entry from Redis and the platform,
// other callers missing the same key wait for its result (each within its own context)
// instead of reading it too.
//
// Thread safety: every operation may be called concurrently. Cached values are shared and
// never modified; callers get them as pointers to const.
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/context/context.h"
#include "service/errors/errors.h"
#include "service/flow/flow_schema.h"
#include "service/flow/platform.h"
#include "service/flow/single_flight.h"
#include "service/redisdb/redisdb.h"
#include "service/timex/timex.h"

namespace tavren::flow {

using Flows = std::vector<FlowSchema>;
using FlowsPtr = std::shared_ptr<const Flows>;
using DocPtr = std::shared_ptr<const nlohmann::json>;

// An in-process map whose entries expire `ttl` after they were put.
template <class V>
class ExpiringMap {
 public:
  ExpiringMap(timex::Clock clock, std::chrono::seconds ttl) : clock_(std::move(clock)), ttl_(ttl) {}

  // The live entry of `key`, or null.
  std::shared_ptr<const V> Get(const std::string& key) {
    const auto now = clock_();
    std::lock_guard lock(mu_);
    auto it = entries_.find(key);
    if (it == entries_.end() || now >= it->second.expires) return nullptr;
    return it->second.value;
  }
  void Put(const std::string& key, std::shared_ptr<const V> value) {
    const auto now = clock_();
    std::lock_guard lock(mu_);
    if (now >= next_sweep_) {
      std::erase_if(entries_, [&](const auto& e) { return now >= e.second.expires; });
      next_sweep_ = now + ttl_;
    }
    entries_[key] = Entry{std::move(value), now + ttl_};
  }
  // Replaces the value of a live entry, keeping its expiry; nothing when there is none.
  void Replace(const std::string& key, std::shared_ptr<const V> value) {
    const auto now = clock_();
    std::lock_guard lock(mu_);
    auto it = entries_.find(key);
    if (it != entries_.end() && now < it->second.expires) it->second.value = std::move(value);
  }

 private:
  struct Entry {
    std::shared_ptr<const V> value;
    timex::TimePoint expires;
  };
  const timex::Clock clock_;
  const std::chrono::seconds ttl_;
  std::mutex mu_;
  std::unordered_map<std::string, Entry> entries_;  // guarded by mu_
  timex::TimePoint next_sweep_{};                   // guarded by mu_
};

class Cache {
 public:
  static constexpr std::chrono::seconds kLifetime{60};

  // `clock` gives "now" for the in-process expiry (the system clock when unset).
  // `flows` and `data` must not be null.
  Cache(std::shared_ptr<redisdb::Client> redis, std::shared_ptr<FlowStore> flows, std::shared_ptr<PlatformData> data,
        timex::Clock clock = {}, std::chrono::seconds lifetime = kLifetime);

  // The flows of a trigger type in the store's order; flows that do not read (ReadFlow) are
  // logged and left out. Fails with "按类型查询流程错误,查询接口错误,<cause>".
  [[nodiscard]] errors::Result<FlowsPtr> FlowsByType(const std::string& project, const std::string& type);
  // Marks a cached flow invalid in process, so that later events of the entry's lifetime see
  // what the flow store now holds.
  void MarkFlowInvalid(const std::string& project, const std::string& type, const std::string& flow_id);

  // The record; fails with the platform's error.
  [[nodiscard]] errors::Result<DocPtr> Record(const Context& ctx, const std::string& project,
                                              const std::string& table, const std::string& id);
  // The table document; fails with the platform's error.
  [[nodiscard]] errors::Result<DocPtr> TableSchema(const Context& ctx, const std::string& project,
                                                   const std::string& table);

  // The Redis hash names of the two shared layouts.
  static std::string RecordHash(const std::string& project, const std::string& table);
  static std::string TableHash(const std::string& project);

 private:
  using PlatformRead = std::function<errors::Error(const Decoder&)>;
  // An in-process map with the coalescing of its misses.
  struct DocLevel {
    DocLevel(timex::Clock clock, std::chrono::seconds ttl) : local(std::move(clock), ttl) {}
    ExpiringMap<nlohmann::json> local;
    SingleFlight<DocPtr> misses;
  };
  errors::Result<FlowsPtr> ReadFlows(const std::string& key, const std::string& project, const std::string& type);
  errors::Result<DocPtr> ReadThrough(const Context& ctx, DocLevel& level, const std::string& local_key,
                                     const std::string& hash, const std::string& field, const PlatformRead& platform);
  errors::Result<DocPtr> ReadMiss(const Context& ctx, ExpiringMap<nlohmann::json>& local,
                                  const std::string& local_key, const std::string& hash, const std::string& field,
                                  const PlatformRead& platform);

  const std::shared_ptr<redisdb::Client> redis_;
  const std::shared_ptr<FlowStore> flow_store_;
  const std::shared_ptr<PlatformData> data_;
  ExpiringMap<Flows> flows_;
  SingleFlight<FlowsPtr> flow_misses_;
  DocLevel records_;
  DocLevel tables_;
};

}  // namespace tavren::flow
