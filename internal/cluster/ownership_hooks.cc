/*
 * Adds ownership bookkeeping around another set of start hooks. OnConnect must come first, because
 * the id it gives the session is what OnRegistered claims and OnEnd releases.
 */
#include "internal/cluster/ownership_hooks.h"

#include "service/ids/ids.h"

namespace tavren::cluster {

errors::Error OwnershipHooks::OnConnect(const Context& ctx, provider::StartSession& session) {
  if (auto err = inner_->OnConnect(ctx, session)) return err;
  // Set after the wrapped hook accepts, so a refused stream gets no id here.
  session.ConnectionId = ids::NewUUID();
  return {};
}

void OwnershipHooks::OnRegistered(const provider::StartSession& session) {
  const auto& m = session.Meta;
  ownership_->Claim(m.ProjectId, m.ServiceId, m.DriverId, session.ConnectionId);
  inner_->OnRegistered(session);
}

void OwnershipHooks::OnEnd(const provider::StartSession& session) {
  const auto& m = session.Meta;
  ownership_->Release(m.ProjectId, m.ServiceId, session.ConnectionId);
  inner_->OnEnd(session);
}

}  // namespace tavren::cluster
