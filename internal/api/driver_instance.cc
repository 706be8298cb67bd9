/*
 * Creates an instance for the token's user through CreateWith; the callback takes the record by
 * reference because CreateWith answers its ID afterwards.
 */
#include "internal/api/driver_instance.h"

#include "internal/api/request_values.h"

namespace tavren::api {

void DriverInstance::Create(httpx::Request& r) const {
  CreateWith(r, [this](httpx::Request& req, const std::string& project, entity::DriverInstanceSchema& s) {
    auto user = UserID(*Auth, req);
    if (!user) return user.error();
    return DriverInstanceBll->Base->Create(req.Context(), project, *user, s);
  });
}

}  // namespace tavren::api
