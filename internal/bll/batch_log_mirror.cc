/*
 * Queues batch outcomes by Redis key and sends them from an executor task, so a caller waits for
 * no Redis call. Record adds the outcome and posts a task when the batch has none; that task takes
 * everything queued at once and repeats until the queue is empty or a call fails. Read asks Redis
 * directly and does not see outcomes still queued.
 */
#include "internal/bll/batch_log_mirror.h"

#include <vector>

#include "service/executor/executor.h"
#include "service/logger/logger.h"

namespace tavren::bll {

BatchLogMirror::BatchLogMirror(std::shared_ptr<redisdb::Client> redis, std::string prefix,
                               std::chrono::milliseconds expiry)
    : redis_(std::move(redis)), prefix_(std::move(prefix)), expiry_(expiry) {}

std::string BatchLogMirror::Key(const std::string& project_id, const std::string& batch_id) const {
  return prefix_ + project_id + ":" + batch_id;
}

void BatchLogMirror::Record(const std::string& project_id, const std::string& batch_id, const std::string& field,
                            const std::string& outcome) {
  std::string key = Key(project_id, batch_id);
  {
    std::lock_guard lock(mu_);
    auto& pending = pending_[key];
    pending.fields[field] = outcome;
    if (pending.sending) return;
    pending.sending = true;
  }
  // The task shares ownership of the mirror, so the mirror must itself be held by a shared_ptr.
  Executor::Shared().Post([self = shared_from_this(), key = std::move(key)] { self->send(key); });
}

void BatchLogMirror::send(const std::string& key) {
  for (;;) {
    std::map<std::string, std::string> fields;
    {
      std::lock_guard lock(mu_);
      auto it = pending_.find(key);
      if (it->second.fields.empty()) {
        // Erased under the same lock that saw the queue empty: an outcome recorded later makes a
        // new entry and posts its own task.
        pending_.erase(it);
        return;
      }
      fields.swap(it->second.fields);
    }
    redisdb::FieldValues values(fields.begin(), fields.end());
    auto tx = redis_->TxPipeline();
    tx.HSet(key, values);
    tx.Do({"PEXPIRE", key, std::to_string(expiry_.count())});
    auto [ctx, cancel] = WithTimeout(Context::Background(), kCallTimeout);
    auto sent = tx.Exec(ctx);
    cancel();
    if (sent) continue;
    logger::Warnf("批量执行日志写入Redis错误: {}, {}", key, sent.error().Text());
    // Kept for the next outcome's send, unless a newer outcome of the same field came.
    std::lock_guard lock(mu_);
    auto& pending = pending_[key];
    // merge skips fields already queued: if "a" failed for r1 while "b" was queued, "b" stays.
    pending.fields.merge(fields);
    pending.sending = false;
    return;
  }
}

errors::Result<std::map<std::string, std::string>> BatchLogMirror::Read(const Context& ctx,
                                                                        const std::string& project_id,
                                                                        const std::string& batch_id) const {
  auto [bounded, cancel] = WithTimeout(ctx, kCallTimeout);
  auto read = redis_->HGetAll(bounded, Key(project_id, batch_id));
  cancel();
  return read;
}

}  // namespace tavren::bll
