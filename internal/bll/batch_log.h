// BatchRunLog: the in-memory progress log of batch commands, (project, batch id) -> result
// map.
//
// A batch belongs to the project that started it: its project is part of its identity, so
// the same id read in another project is an unknown batch. A batch's result map maps a
// record id (or "batchRun" for a batch sent in one request) to the outcome of its latest
// attempt. The map enters the log with its first outcome, so a batch read before any
// outcome gives an empty map. Expire removes the entry a fixed time
// later; the timers are deadlines of Contexts, all served by the one process-wide deadline
// thread, so no thread sleeps per batch. An outcome recorded after the removal stores the
// map again and arms a new removal the same time later, so no entry stays forever.
//
// Thread safety: every member may be called from any thread. Locks: one for the log, one
// per batch for its result map, one for the pending removals; never two at once.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "service/context/context.h"

namespace tavren::bll {

class BatchRunLog {
 public:
  // The outcomes of one batch, written by the batch's own tasks.
  class Result;

  explicit BatchRunLog(Context::Clock::duration expiry);
  // Cancels the removals still pending, waiting for one that is running.
  ~BatchRunLog();
  BatchRunLog(const BatchRunLog&) = delete;
  BatchRunLog& operator=(const BatchRunLog&) = delete;

  // What names a batch: the project that started it and its id.
  using Key = std::pair<std::string, std::string>;  // project id, batch id

  // A new batch's result map; not in the log until its first outcome.
  std::shared_ptr<Result> Open(const std::string& project_id, const std::string& batch_id);
  // Records `outcome` under `key` in the batch's map and stores the map in the log.
  void Record(const std::shared_ptr<Result>& batch, const std::string& key, const std::string& outcome);
  // Removes the batch's entry `expiry` from now.
  void Expire(const std::shared_ptr<Result>& batch);
  // A copy of the batch's map; empty when the project has no such batch (unknown, started
  // by another project, or expired).
  std::map<std::string, std::string> Get(const std::string& project_id, const std::string& batch_id) const;

  Context::Clock::duration expiry() const { return expiry_; }

 private:
  struct Removal;
  void remove(const std::shared_ptr<Result>& batch, std::uint64_t removal_id);

  const Context::Clock::duration expiry_;
  mutable std::mutex mu_;
  std::map<Key, std::shared_ptr<Result>> batches_;  // guarded by mu_
  std::mutex removals_mu_;
  std::map<std::uint64_t, std::unique_ptr<Removal>> removals_;  // guarded by removals_mu_
  std::uint64_t next_removal_ = 1;                              // guarded by removals_mu_
};

class BatchRunLog::Result {
 public:
  explicit Result(Key key) : key_(std::move(key)) {}
  const std::string& project() const { return key_.first; }
  const std::string& id() const { return key_.second; }

 private:
  friend class BatchRunLog;
  const Key key_;
  mutable std::mutex mu_;
  std::map<std::string, std::string> outcomes_;  // guarded by mu_
  bool expired_ = false;                         // guarded by the log's mu_
};

}  // namespace tavren::bll
