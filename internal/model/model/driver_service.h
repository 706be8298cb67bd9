// The connection registry: the driver processes connected right now.
//
// A `Service` is one driver process, keyed by its service id (the driver instance id). It
// holds the six streams the process opened and, per stream, the request table that matches
// answers to waiting senders. The six streams arrive as separate calls in any order; the
// first creates the Service, the others join it.
//
// Locks: DriverService::lock_, then Service::lock_ (only while a stream is added). Request
// table locks and the DriverError lock are never held together with another lock. No lock is
// held while a sender waits.
#pragma once

#include <memory>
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

class Service {
 public:
  explicit Service(MetaData meta) : meta_(std::move(meta)) {}
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  // The metadata of the stream that created the Service; later streams do not change it.
  const MetaData& Meta() const { return meta_; }

  // Puts `stream` in the slot of kind K (replacing what it held); returns the slot's table.
  template <StreamKind K>
  TableOf<K>& Add(std::shared_ptr<StreamOf<K>> stream) {
    std::unique_lock lock(lock_);
    std::get<static_cast<std::size_t>(K)>(slots_).stream = std::move(stream);
    return std::get<static_cast<std::size_t>(K)>(slots_).table;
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
    TableOf<K> table;                     // has its own lock
  };

  const MetaData meta_;
  mutable std::shared_mutex lock_;  // guards the six stream pointers
  std::tuple<Slot<StreamKind::kSchema>, Slot<StreamKind::kStart>, Slot<StreamKind::kRun>,
             Slot<StreamKind::kWriteTag>, Slot<StreamKind::kBatchRun>, Slot<StreamKind::kDebug>>
      slots_;
};

class DriverService {
 public:
  // Finds or creates the Service of meta.ServiceId (a new one takes `meta` as its Meta) and
  // puts `stream` in its slot of kind K.
  template <StreamKind K>
  std::shared_ptr<Service> Add(const MetaData& meta, std::shared_ptr<StreamOf<K>> stream) {
    std::lock_guard lock(lock_);
    auto& entry = services_[meta.ServiceId];
    if (!entry) entry = std::make_shared<Service>(meta);
    entry->Add<K>(std::move(stream));
    return entry;
  }

  std::shared_ptr<Service> AddSchemaStreamServer(const MetaData& m, std::shared_ptr<StreamOf<StreamKind::kSchema>> s) { return Add<StreamKind::kSchema>(m, std::move(s)); }
  std::shared_ptr<Service> AddStartStreamServer(const MetaData& m, std::shared_ptr<StreamOf<StreamKind::kStart>> s) { return Add<StreamKind::kStart>(m, std::move(s)); }
  std::shared_ptr<Service> AddRunStreamServer(const MetaData& m, std::shared_ptr<StreamOf<StreamKind::kRun>> s) { return Add<StreamKind::kRun>(m, std::move(s)); }
  std::shared_ptr<Service> AddWriteTagStreamServer(const MetaData& m, std::shared_ptr<StreamOf<StreamKind::kWriteTag>> s) { return Add<StreamKind::kWriteTag>(m, std::move(s)); }
  std::shared_ptr<Service> AddBatchRunStreamServer(const MetaData& m, std::shared_ptr<StreamOf<StreamKind::kBatchRun>> s) { return Add<StreamKind::kBatchRun>(m, std::move(s)); }
  std::shared_ptr<Service> AddDebugStreamServer(const MetaData& m, std::shared_ptr<StreamOf<StreamKind::kDebug>> s) { return Add<StreamKind::kDebug>(m, std::move(s)); }

  // Removes the entry of `service_id`, if any.
  void DeleteService(const std::string& service_id);

  // Removes the entry of `service_id` when `stream` still occupies slot K of it. A stream
  // that ended after a newer stream of its kind took its place (the driver reconnected, or
  // its old connection was found dead late) leaves the newer registration alone.
  template <StreamKind K>
  bool DeleteServiceOf(const std::string& service_id, const StreamOf<K>* stream) {
    std::lock_guard lock(lock_);
    auto it = services_.find(service_id);
    if (it == services_.end() || it->second->Stream<K>().get() != stream) return false;
    services_.erase(it);
    return true;
  }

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
