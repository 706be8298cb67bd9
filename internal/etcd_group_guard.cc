#include "internal/etcd_group_guard.h"

#include <fmt/format.h>

#include "service/logger/logger.h"

namespace tavren::internal {
namespace {

using namespace std::chrono_literals;

// Bound of each call that must not wait for the caller's deadline (release, resign, claim).
constexpr auto kCallBound = 5s;
// Bound of the read that tells whether etcd answers at all before the lock is asked for: the
// lock call cannot tell a holder that keeps the lock from an etcd that is gone.
constexpr auto kProbeBound = 1s;

class EtcdHold final : public bll::GroupGuard::Hold {
 public:
  EtcdHold(std::shared_ptr<etcd::Client> client, std::string key) : client_(std::move(client)), key_(std::move(key)) {}
  ~EtcdHold() override {
    auto [ctx, cancel] = WithTimeout(Context::Background(), kCallBound);
    // Not released: the hold ends with the lease.
    if (auto e = client_->Unlock(ctx, key_)) logger::Warnf("实例组重载锁释放错误: {}, {}", key_, e.Text());
    cancel();
  }

 private:
  const std::shared_ptr<etcd::Client> client_;
  const std::string key_;
};

}  // namespace

EtcdGroupGuard::EtcdGroupGuard(std::shared_ptr<etcd::Session> session, std::string prefix, std::string replica_id)
    : session_(std::move(session)), prefix_(std::move(prefix)), replica_id_(std::move(replica_id)) {}

std::string EtcdGroupGuard::key(const char* kind, const bll::GroupKey& group) const {
  return fmt::format("{}{}/{}/{}", prefix_, kind, group.project_id, group.group_id);
}

errors::Result<std::unique_ptr<bll::GroupGuard::Hold>> EtcdGroupGuard::Lock(const Context& ctx,
                                                                             const bll::GroupKey& group) {
  const std::string name = key("reloadLock", group);
  auto without_lock = [&](const errors::Error& why) -> errors::Result<std::unique_ptr<Hold>> {
    logger::WithContext(ctx).Warnf("实例组重载锁不可用,不加锁重载: {}, {}", name, why.Text());
    return std::unique_ptr<Hold>();
  };
  auto lease = session_->Lease(ctx);
  if (!lease) {
    if (ctx.Done()) return errors::Fail(errors::New400Response(130010028, "发送grpc请求响应超时"));
    return without_lock(lease.error());
  }
  {
    auto [probe_ctx, cancel] = WithTimeout(ctx, kProbeBound);
    auto probe = session_->client()->Get(probe_ctx, name);
    cancel();
    if (!probe) {
      if (ctx.Done()) return errors::Fail(errors::New400Response(130010028, "发送grpc请求响应超时"));
      return without_lock(probe.error());
    }
  }
  auto held = session_->client()->Lock(ctx, name, *lease);
  if (held) return std::unique_ptr<Hold>(std::make_unique<EtcdHold>(session_->client(), std::move(*held)));
  // The ask may have left its waiting key (or a hold granted as the call ended) behind; its
  // name is known, and nothing else of this process asks for this group's lock meanwhile.
  auto [bounded, cancel] = WithTimeout(Context::Background(), kCallBound);
  (void)session_->client()->Unlock(bounded, fmt::format("{}/{:x}", name, *lease));
  cancel();
  if (ctx.Done()) return errors::Fail(errors::New400Response(130010028, "发送grpc请求响应超时"));
  return without_lock(held.error());
}

bool EtcdGroupGuard::Leads(const Context& ctx, const bll::GroupKey& group) {
  const std::string leader = key("autoReloadLeader", group);
  auto [bounded, cancel] = WithTimeout(ctx, kCallBound);
  auto lease = session_->Lease(bounded);
  if (!lease) {
    cancel();
    logger::Warnf("定时重载项目: {}, 实例: {} 无法确定执行副本,本次跳过: {}", group.project_id, group.group_id,
                  lease.error().Text());
    return false;
  }
  using C = etcd::Compare;
  auto claimed = session_->client()->Txn(bounded, {C::CreateRevision(leader, C::Result::kEqual, 0)},
                                         {etcd::Op::Put(leader, replica_id_, *lease)}, {etcd::Op::Get(leader)});
  bool leads = false;
  if (claimed && claimed->succeeded) {
    leads = true;
  } else if (claimed && !claimed->results.empty() && !claimed->results[0].kvs.empty()) {
    const auto& kv = claimed->results[0].kvs[0];
    leads = kv.value == replica_id_;
    // Ours under a lease this replica has given up for lost: moved to the live one.
    if (leads && kv.lease != *lease) {
      auto moved = session_->client()->Txn(bounded, {C::Value(leader, C::Result::kEqual, replica_id_)},
                                           {etcd::Op::Put(leader, replica_id_, *lease)});
      leads = moved && moved->succeeded;
    }
  } else if (!claimed) {
    logger::Warnf("定时重载项目: {}, 实例: {} 无法确定执行副本,本次跳过: {}", group.project_id, group.group_id,
                  claimed.error().Text());
  }
  cancel();
  return leads;
}

void EtcdGroupGuard::Resign(const bll::GroupKey& group) {
  const std::string leader = key("autoReloadLeader", group);
  auto [ctx, cancel] = WithTimeout(Context::Background(), kCallBound);
  using C = etcd::Compare;
  auto done = session_->client()->Txn(ctx, {C::Value(leader, C::Result::kEqual, replica_id_)}, {etcd::Op::Delete(leader)});
  cancel();
  // Left for the lease to end.
  if (!done) logger::Warnf("定时重载执行副本释放错误: {}, {}", leader, done.error().Text());
}

}  // namespace tavren::internal
