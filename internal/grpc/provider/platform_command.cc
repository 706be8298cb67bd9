/*
 * Identifies who makes a platform command call and for which project, from the call's metadata.
 */
#include "internal/grpc/provider/platform_command.h"

namespace tavren::provider {

// The first failing check decides the error: the project is tested last, so a bad token is
// reported even when the project is missing too.
errors::Result<PlatformCaller> ReadPlatformCaller(auth::Auther& auth, const app::UnaryCall& call) {
  if (!call.HasMetadata()) return errors::Fail(errors::Error::New("无法获取元数据"));
  const std::string token = call.FirstMetadata("authorization").value_or("");
  if (token.empty()) return errors::Fail(errors::Error::New("无Token认证信息"));
  auto claims = auth.ParseUserID(call.ctx, token);
  if (!claims) return errors::Fail(claims.error());
  PlatformCaller caller{.project_id = call.FirstMetadata("x-request-project").value_or(""),
                        .user_id = claims->UserID};
  if (caller.project_id.empty()) return errors::Fail(errors::Error::New("无项目信息"));
  return caller;
}

}  // namespace tavren::provider
