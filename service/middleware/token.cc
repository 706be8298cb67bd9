#include "service/middleware/token.h"

#include "service/httpx/respond.h"

namespace tavren::middleware {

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
    if (claims->Custom.tokenType == auth::kTokenTypeSpm) {
      auto issued = auther->GenerateToken(r.Context(), std::string(auth::kTokenTypeProject), project, root_user);
      if (!issued) {
        httpx::ResError(r, issued.error());
        return;
      }
      r.SetRequestHeader("Authorization", "Bearer " + issued->access_token);
    }
    r.Next();
  };
}

}  // namespace tavren::middleware
