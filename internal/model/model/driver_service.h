// The connection registry: the driver processes connected right now.
//
// A `Service` is one driver process, keyed by its service id (the driver instance id). It
// holds the six streams the process opened and, per stream, the request table that matches
// answers to waiting senders. The six streams arrive as separate calls in any order; the
// first creates the Service, the others join it.
//
// When a process reconnects (or a second process of the same id connects) before its old
// streams have ended, the new streams join the same Service in a newer generation; when a
// stream ends, the streams of its generation and older ones leave, and the newer connection
// stays registered (see Service::Join, DriverService::Leave).
//
// Locks: DriverService::lock_, then Service::lock_ (only while a stream joins or leaves). Request
// table locks and the DriverError lock are never held together with another lock. No lock is
// held while a sender waits.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "internal/grpc/metadata/metadata.h"
#include "internal/model/entity/driver.h"
#include "internal/model/model/request_table.h"
#include "internal/model/model/stream_kind.h"
#include "service/errors/errors.h"

namespace tavren::model {

using metadata::MetaData;

// 130010012: no registered process matches.
errors::Error ErrServiceNotFound();

template <StreamKind K>
using StreamOf = Stream<typename StreamTraits<K>::Request>;
template <StreamKind K>
using TableOf = RequestTable<typename StreamTraits<K>::Answer>;

// The outcome of the latest configuration push to a process.
struct PushRecord {
  std::chrono::system_clock::time_point time;
  bool ok = false;
  std::string error;  // empty when ok
};

// Per stream kind, in slot order.
using PerKind = std::array<std::size_t, kStreamKinds>;

class Service {
 public:
  explicit Service(MetaData meta) : meta_(std::move(meta)), connected_at_(std::chrono::system_clock::now()) {}
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  // The metadata of the stream that created the Service; later streams do not change it.
  const MetaData& Meta() const { return meta_; }
  // When the first stream of the process connected.
  std::chrono::system_clock::time_point ConnectedAt() const { return connected_at_; }

  // What operators see of the process: its latest heartbeat and configuration push.
  void RecordHeartbeat(std::chrono::system_clock::time_point at = std::chrono::system_clock::now()) {
    std::lock_guard lock(status_mu_);
    last_heartbeat_ = at;
  }
  void RecordPush(bool ok, std::string error) {
    std::lock_guard lock(status_mu_);
    last_push_ = PushRecord{std::chrono::system_clock::now(), ok, std::move(error)};
  }
  std::optional<std::chrono::system_clock::time_point> LastHeartbeat() const {
    std::lock_guard lock(status_mu_);
    return last_heartbeat_;
  }
  std::optional<PushRecord> LastPush() const {
    std::lock_guard lock(status_mu_);
    return last_push_;
  }

  // Requests waiting for their answer, per stream kind.
  PerKind Pending() {
    return std::apply([](auto&... slot) { return PerKind{slot.table.Size()...}; }, slots_);
  }
  // Per stream kind: whether a stream fills the slot, and requests queued for writing on it.
  PerKind StreamsOpen() const {
    std::shared_lock lock(lock_);
    return std::apply([](const auto&... slot) { return PerKind{(slot.stream ? 1u : 0u)...}; }, slots_);
  }
  PerKind WriteQueued() const {
    // The streams are asked outside lock_: each takes a lock of its own.
    auto streams = [&] {
      std::shared_lock lock(lock_);
      return std::apply([](const auto&... slot) { return std::tuple{slot.stream...}; }, slots_);
    }();
    return std::apply([](const auto&... stream) { return PerKind{(stream ? stream->Queued() : 0u)...}; }, streams);
  }

  // Puts `stream` in the slot of kind K (replacing what it held); returns the slot's table.
  template <StreamKind K>
  TableOf<K>& Add(std::shared_ptr<StreamOf<K>> stream) {
    Join<K>(std::move(stream));
    return Table<K>();
  }

  // Puts `stream` in the slot of kind K and returns the generation it joined. A stream that
  // replaces a stream of the current generation starts the next one: a new connection of
  // the process is joining. Streams that fill empty slots, or replace streams of an older
  // generation, join the current one.
  template <StreamKind K>
  std::uint64_t Join(std::shared_ptr<StreamOf<K>> stream) {
    std::unique_lock lock(lock_);
    auto& slot = std::get<static_cast<std::size_t>(K)>(slots_);
    if (slot.stream && slot.generation == generation_) ++generation_;
    slot.stream = std::move(stream);
    slot.generation = generation_;
    return generation_;
  }

  // Empties the slots whose streams joined in `generation` or before. True when no slot
  // holds a stream any more.
  bool LeaveUpTo(std::uint64_t generation) {
    std::unique_lock lock(lock_);
    bool empty = true;
    std::apply([&](auto&... slot) { ((slot.generation <= generation ? slot.stream.reset() : void(empty = false)), ...); },
               slots_);
    return empty;
  }
  // The stream in slot K; empty when none has connected.
  template <StreamKind K>
  std::shared_ptr<StreamOf<K>> Stream() const {
    std::shared_lock lock(lock_);
    return std::get<static_cast<std::size_t>(K)>(slots_).stream;
  }
  // The request table of slot K; created with the Service and never replaced.
  template <StreamKind K>
  TableOf<K>& Table() {
    return std::get<static_cast<std::size_t>(K)>(slots_).table;
  }

  // Named forms of the slot operations.
  SchemaRequest& AddSchemaStreamServer(std::shared_ptr<StreamOf<StreamKind::kSchema>> s) { return Add<StreamKind::kSchema>(std::move(s)); }
  StartRequest& AddStartStreamServer(std::shared_ptr<StreamOf<StreamKind::kStart>> s) { return Add<StreamKind::kStart>(std::move(s)); }
  RunRequest& AddRunStreamServer(std::shared_ptr<StreamOf<StreamKind::kRun>> s) { return Add<StreamKind::kRun>(std::move(s)); }
  WriteTagRequest& AddWriteTagStreamServer(std::shared_ptr<StreamOf<StreamKind::kWriteTag>> s) { return Add<StreamKind::kWriteTag>(std::move(s)); }
  BatchRunRequest& AddBatchRunStreamServer(std::shared_ptr<StreamOf<StreamKind::kBatchRun>> s) { return Add<StreamKind::kBatchRun>(std::move(s)); }
  DebugRequest& AddDebugStreamServer(std::shared_ptr<StreamOf<StreamKind::kDebug>> s) { return Add<StreamKind::kDebug>(std::move(s)); }

  SchemaRequest& GetSchemaRequest() { return Table<StreamKind::kSchema>(); }
  StartRequest& GetStartRequest() { return Table<StreamKind::kStart>(); }
  RunRequest& GetRunRequest() { return Table<StreamKind::kRun>(); }
  WriteTagRequest& GetWriteTagRequest() { return Table<StreamKind::kWriteTag>(); }
  BatchRunRequest& GetBatchRunRequest() { return Table<StreamKind::kBatchRun>(); }
  DebugRequest& GetDebugRequest() { return Table<StreamKind::kDebug>(); }

 private:
  template <StreamKind K>
  struct Slot {
    std::shared_ptr<StreamOf<K>> stream;  // guarded by Service::lock_
    std::uint64_t generation = 0;         // guarded by Service::lock_: when `stream` joined
    TableOf<K> table;                     // has its own lock
  };

  const MetaData meta_;
  const std::chrono::system_clock::time_point connected_at_;
  mutable std::mutex status_mu_;  // guards the two records below; held with no other lock
  std::optional<std::chrono::system_clock::time_point> last_heartbeat_;
  std::optional<PushRecord> last_push_;
  mutable std::shared_mutex lock_;  // guards the six stream pointers and the generations
  std::uint64_t generation_ = 1;    // guarded by lock_: the newest connection's generation
  std::tuple<Slot<StreamKind::kSchema>, Slot<StreamKind::kStart>, Slot<StreamKind::kRun>,
             Slot<StreamKind::kWriteTag>, Slot<StreamKind::kBatchRun>, Slot<StreamKind::kDebug>>
      slots_;
};

// Where a stream joined: its Service and the generation it joined in (see Service::Join).
struct Joined {
  std::shared_ptr<Service> service;
  std::uint64_t generation = 0;
};

class DriverService {
 public:
  // Finds or creates the Service of meta.ServiceId (a new one takes `meta` as its Meta) and
  // puts `stream` in its slot of kind K.
  template <StreamKind K>
  Joined Join(const MetaData& meta, std::shared_ptr<StreamOf<K>> stream) {
    std::lock_guard lock(lock_);
    auto& entry = services_[meta.ServiceId];
    if (!entry) entry = std::make_shared<Service>(meta);
    return {entry, entry->Join<K>(std::move(stream))};
  }
  template <StreamKind K>
  std::shared_ptr<Service> Add(const MetaData& meta, std::shared_ptr<StreamOf<K>> stream) {
    return Join<K>(meta, std::move(stream)).service;
  }

  std::shared_ptr<Service> AddSchemaStreamServer(const MetaData& m, std::shared_ptr<StreamOf<StreamKind::kSchema>> s) { return Add<StreamKind::kSchema>(m, std::move(s)); }
  std::shared_ptr<Service> AddStartStreamServer(const MetaData& m, std::shared_ptr<StreamOf<StreamKind::kStart>> s) { return Add<StreamKind::kStart>(m, std::move(s)); }
  std::shared_ptr<Service> AddRunStreamServer(const MetaData& m, std::shared_ptr<StreamOf<StreamKind::kRun>> s) { return Add<StreamKind::kRun>(m, std::move(s)); }
  std::shared_ptr<Service> AddWriteTagStreamServer(const MetaData& m, std::shared_ptr<StreamOf<StreamKind::kWriteTag>> s) { return Add<StreamKind::kWriteTag>(m, std::move(s)); }
  std::shared_ptr<Service> AddBatchRunStreamServer(const MetaData& m, std::shared_ptr<StreamOf<StreamKind::kBatchRun>> s) { return Add<StreamKind::kBatchRun>(m, std::move(s)); }
  std::shared_ptr<Service> AddDebugStreamServer(const MetaData& m, std::shared_ptr<StreamOf<StreamKind::kDebug>> s) { return Add<StreamKind::kDebug>(m, std::move(s)); }

  // Removes the entry of `service_id`, if any.
  void DeleteService(const std::string& service_id);

  // A stream that joined `service` in `generation` has ended: the process connection it
  // belongs to leaves. The streams of that generation and older ones leave their slots;
  // the entry goes when no stream is left. Streams of a newer connection of the same service
  // id stay registered, and nothing happens when the entry of `service_id` is no longer
  // `service` (it was removed and a later connection created a new one). Under the registry
  // lock, so a connection joining at the same time either finds the entry or creates a new
  // one, never one being taken apart. True when the entry was removed.
  bool Leave(const std::string& service_id, const Service* service, std::uint64_t generation);

  // The entry of `service_id`, or 130010012.
  errors::Result<std::shared_ptr<Service>> GetServiceById(const std::string& service_id);
  // Some entry whose Meta has this project and driver type, or 130010012.
  errors::Result<std::shared_ptr<Service>> GetService(const std::string& project_id, const std::string& driver_id);
  // One Driver per entry of the project (a driver type connected twice is listed twice).
  std::vector<entity::Driver> Drivers(const std::string& project_id);
  // A snapshot of the entries, to walk without the lock.
  std::unordered_map<std::string, std::shared_ptr<Service>> ServiceMap();

 private:
  // Taken exclusively by every operation.
  std::mutex lock_;
  std::unordered_map<std::string, std::shared_ptr<Service>> services_;  // guarded by lock_
};

}  // namespace tavren::model
