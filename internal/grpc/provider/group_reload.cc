#include "internal/grpc/provider/group_reload.h"

#include <any>
#include <string>

#include "service/logger/logger.h"

namespace tavren::provider {

errors::Error GroupReload::ReloadGroup(const StartSession& session) const {
  const auto* group = std::any_cast<std::string>(&session.State);
  // The reload bounds itself; waiting for the group's turn is not bounded, as the turns
  // before it are.
  return driver_->Reload(life_.first, "grpc", session.Meta.ProjectId, group ? *group : std::string());
}

void GroupReload::OnRegistered(const StartSession& session) {
  if (stopping_) return;
  if (auto err = ReloadGroup(session); err && !stopping_)
    logger::Errorf("start steam conn {},reload数据错误,{}", session.Meta.ServiceId, err.Text());
}

void GroupReload::OnEnd(const StartSession& session) {
  if (stopping_) return;
  if (auto err = ReloadGroup(session); err && !stopping_)
    logger::Errorf("清空start {} 缓存流后,重载配置错误, {}", session.Meta.ServiceId, err.Text());
}

}  // namespace tavren::provider
