// BatchLogMirror: the batch log shared by every replica, one Redis hash per batch.
//
// The key is "<prefix><project>:<batch id>" (the service's prefix is
// "<ServerName>:batchRunLog:"), its fields the record ids (or "batchRun") and its values the
// outcomes, as in BatchRunLog. Each write sets the hash's expiry to `expiry` from then, so a
// batch is kept `expiry` after its last outcome (at least as long as the local log keeps it).
//
// Writes never hold up a batch: Record queues the outcome and one task of the shared
// executor per batch sends what is queued (HSET and PEXPIRE in one transaction), so a slow
// or unreachable Redis costs the batch nothing. A failed send is logged and its outcomes
// stay queued; they go with the batch's next outcome (the replica running the batch answers
// reads from its own copy meanwhile, see Driver::GetBatchRunLog).
//
// Thread safety: every member may be called from any thread. One mutex guards the queues; it
// is never held across a Redis call.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "service/context/context.h"
#include "service/errors/errors.h"
#include "service/redisdb/redisdb.h"

namespace tavren::bll {

class BatchLogMirror : public std::enable_shared_from_this<BatchLogMirror> {
 public:
  // Every Redis call (one send, one read) ends after this at the latest.
  static constexpr std::chrono::seconds kCallTimeout{5};

  BatchLogMirror(std::shared_ptr<redisdb::Client> redis, std::string prefix, std::chrono::milliseconds expiry);

  // The Redis key of a batch.
  std::string Key(const std::string& project_id, const std::string& batch_id) const;
  // Queues `outcome` of `field` for the batch's hash and starts a send unless one runs.
  void Record(const std::string& project_id, const std::string& batch_id, const std::string& field,
              const std::string& outcome);
  // The batch's hash (empty when there is none); Redis's error when it cannot be read.
  [[nodiscard]] errors::Result<std::map<std::string, std::string>> Read(const Context& ctx,
                                                                        const std::string& project_id,
                                                                        const std::string& batch_id) const;

 private:
  struct Pending {
    std::map<std::string, std::string> fields;  // outcomes not sent yet
    bool sending = false;                       // a send task runs for the batch
  };
  // Sends the batch's queued outcomes until none is left or a send fails.
  void send(const std::string& key);

  const std::shared_ptr<redisdb::Client> redis_;
  const std::string prefix_;
  const std::chrono::milliseconds expiry_;
  std::mutex mu_;
  std::map<std::string, Pending> pending_;  // guarded by mu_; by Redis key
};

}  // namespace tavren::bll
