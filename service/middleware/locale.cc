/*
 * Puts the bundle and the chosen language on the request before the rest of the chain runs, so
 * later handlers find both; the returned closure shares ownership of the bundle.
 */
#include "service/middleware/middleware.h"

namespace tavren::middleware {

httpx::HandlerFunc Localize(std::shared_ptr<const i18n::Bundle> bundle) {
  return [bundle = std::move(bundle)](httpx::Request& r) {
    std::string lang;
    if (auto q = r.FindQuery("lang")) {
      lang = *q;
    } else if (auto h = r.RequestHeaders().Find("x-request-locale")) {
      lang = *h;
    } else {
      lang = bundle->MatchAcceptLanguage(r.Header("Accept-Language"));
    }
    r.SetBundle(bundle);
    r.SetContext(r.Context().WithValue(std::string(kLang), lang));
    r.Next();
  };
}

}  // namespace tavren::middleware
