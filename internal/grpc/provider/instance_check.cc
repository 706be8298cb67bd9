/*
 * Admits a start stream only if its service id names a stored instance, and leaves the instance's
 * group in the session for later hooks.
 */
#include "internal/grpc/provider/instance_check.h"

namespace tavren::provider {

errors::Error InstanceCheck::OnConnect(const Context& ctx, StartSession& session) {
  auto instance = instances_->Get(ctx, session.Meta.ProjectId, session.Meta.ServiceId);
  if (!instance) return errors::Newf("查询实例错误,{}", instance.error().Text());
  // A successful read with an empty ID counts as not found.
  if (instance->ID.empty()) return errors::Newf("查询实例错误,{}", errors::ErrNotFound.Text());
  session.State = instance->GroupId;
  return {};
}

}  // namespace tavren::provider
