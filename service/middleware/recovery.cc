#include "service/errors/stack.h"
#include "service/httpx/respond.h"
#include "service/logger/logger.h"
#include "service/middleware/middleware.h"

namespace tavren::middleware {
namespace {

void Recovered(httpx::Request& r, std::string_view what) {
  // The stack of the recovering frame: the failed handler's frames are already unwound, the
  // chain that ran it is what remains.
  std::string stack = errors::Stack::Capture(1).Format();
  logger::WithContext(r.Context()).WithField("stack", std::move(stack)).Errorf("[panic]: {}", what);
  r.ResponseBody().clear();
  httpx::ResError(r, errors::ErrInternalServer);
}

}  // namespace

httpx::HandlerFunc Recovery() {
  return [](httpx::Request& r) {
    try {
      r.Next();
    } catch (const std::exception& ex) {
      Recovered(r, ex.what());
    } catch (...) {
      Recovered(r, "unknown failure");
    }
  };
}

}  // namespace tavren::middleware
