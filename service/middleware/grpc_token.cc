/*
 * Checks the token in a call's metadata before the call may go on. Skippers run first and can
 * bypass the check; otherwise the token is parsed and its type picks the path. One type is
 * exchanged for a project token, another must match the requested project, and the rest are
 * refused.
 */
#include "service/middleware/token.h"

namespace tavren::middleware {
namespace {

constexpr std::string_view kAuthorizationKey = "authorization";
constexpr std::string_view kProjectKey = "x-request-project";

grpc::Status Refuse(app::UnaryCall& call, std::string text) { return call.Fail(errors::Error::New(std::move(text))); }

}  // namespace

app::UnaryMiddleware UnaryTokenMiddleware(std::shared_ptr<auth::Auther> auther, std::string root_user,
                                     std::vector<UnarySkipper> skippers) {
  return [auther = std::move(auther), root_user = std::move(root_user), skippers = std::move(skippers)](
             app::UnaryCall& call, const app::UnaryHandler& next) -> grpc::Status {
    for (const auto& skip : skippers) {
      if (skip(call)) return next(call);
    }
    if (!call.HasMetadata()) return Refuse(call, "无法获取元数据");
    // An absent entry is treated like an empty one.
    std::string token = call.FirstMetadata(kAuthorizationKey).value_or("");
    std::string project = call.FirstMetadata(kProjectKey).value_or("");
    if (token.empty()) return Refuse(call, "元数据中无Token认证信息");
    auto claims = auther->ParseUserID(call.ctx, token);
    if (!claims) return call.Fail(claims.error());

    const std::string& type = claims->Custom.tokenType;
    if (type == auth::kTokenTypeSpm) {
      auto issued = auther->GenerateToken(call.ctx, std::string(auth::kTokenTypeProject), project, root_user);
      if (!issued) return call.Fail(issued.error());
      // The metadata is replaced before `next`, so later handlers see the newly issued project
      // token instead of the one that came in.
      call.metadata = app::Metadata{{std::string(kProjectKey), project},
                                    {std::string(kAuthorizationKey), issued->access_token}};
      return next(call);
    }
    if (type == auth::kTokenTypeProject) {
      if (project.empty()) return Refuse(call, "元数据中无项目id信息");
      // A project token is good only for the project named in its claims.
      if (project != claims->ProjectID) return Refuse(call, "元数据中项目id与认证中项目id不一致");
      return next(call);
    }
    return Refuse(call, "未知token类型");
  };
}

// Matches by prefix: "/a.B/" covers "/a.B/Get". An empty list skips nothing, while an empty prefix
// would skip every call.
UnarySkipper AllowOperationSkipper(std::vector<std::string> prefixes) {
  return [prefixes = std::move(prefixes)](const app::UnaryCall& call) {
    for (const auto& p : prefixes) {
      if (call.method.starts_with(p)) return true;
    }
    return false;
  };
}

}  // namespace tavren::middleware
