/*
 * Gates the handler chain on the caller's token. Skip rules run first, then the token is parsed,
 * and an spm token is exchanged for a project token before the chain goes on. A refusal writes an
 * error answer and returns without calling Next.
 */
#include "service/middleware/token.h"

#include "service/httpx/respond.h"

namespace tavren::middleware {
namespace {

// A token bound to one project opens that project only.
const errors::Error& kErrForeignProject = errors::Forever(
    errors::NewResponse(401, auth::kCodeTokenInvalid, nullptr, "请求项目id与认证中项目id不一致"));

}  // namespace

httpx::HandlerFunc TokenMiddleware(std::shared_ptr<auth::Auther> auther, std::string root_user,
                                   std::vector<Skipper> skippers) {
  return [auther = std::move(auther), root_user = std::move(root_user),
          skippers = std::move(skippers)](httpx::Request& r) {
    for (const auto& skip : skippers) {
      if (skip(r)) {
        r.Next();
        return;
      }
    }
    std::string project = httpx::GetProjectID(r);
    std::string token = httpx::GetToken(r);
    if (token.empty()) {
      if (r.OnTableRoute()) {
        httpx::ResError(r, errors::ErrNotToken);
        return;
      }
      r.Next();
      return;
    }
    auto claims = auther->ParseUserID(r.Context(), token);
    if (!claims) {
      httpx::ResError(r, claims.error());
      return;
    }
    // The type is tested before the project, so an spm token is not compared with the request's
    // project; the new token is issued for that project instead.
    if (claims->Custom.tokenType == auth::kTokenTypeSpm) {
      auto issued = auther->GenerateToken(r.Context(), std::string(auth::kTokenTypeProject), project, root_user);
      if (!issued) {
        httpx::ResError(r, issued.error());
        return;
      }
      // Replaced before Next, so handlers that read the header find the project token.
      r.SetRequestHeader("Authorization", "Bearer " + issued->access_token);
    } else if (claims->ProjectID != project) {
      httpx::ResError(r, kErrForeignProject);
      return;
    }
    r.Next();
  };
}

}  // namespace tavren::middleware
