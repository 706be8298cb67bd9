/*
 * Builds one table of method, path and handler, then registers it row by row in a group under the
 * common prefix. The driver's own routes are written out, while each record family gets its rows
 * from a shared helper. Handlers share ownership of the API objects they call, so they do not
 * depend on the Router staying alive.
 */
#include "internal/router/router.h"

#include <functional>
#include <utility>
#include <vector>

namespace tavren::router {
namespace {

struct Route {
  const char* method;
  std::string path;
  httpx::HandlerFunc handler;
};

// A handler that calls `member` of the handler group `api` (a member of `Api` or of a base).
template <class Api, class Member>
httpx::HandlerFunc Bind(const std::shared_ptr<Api>& api, Member member) {
  // The shared pointer is captured by value, which keeps the handler group alive as long as the
  // handler.
  return [api, member](httpx::Request& r) { std::invoke(member, *api, r); };
}

// The six routes of a record family under `path`.
template <class Api>
void AddRecordRoutes(std::vector<Route>& routes, const std::string& path, const std::shared_ptr<Api>& api) {
  // `Api` must offer all six members under these names. For "/event", listing and creating use
  // "/event" and the rest use "/event/:id".
  routes.push_back({"GET", path, Bind(api, &Api::Query)});
  routes.push_back({"GET", path + "/:id", Bind(api, &Api::Get)});
  routes.push_back({"POST", path, Bind(api, &Api::Create)});
  routes.push_back({"PATCH", path + "/:id", Bind(api, &Api::Update)});
  routes.push_back({"PUT", path + "/:id", Bind(api, &Api::Replace)});
  routes.push_back({"DELETE", path + "/:id", Bind(api, &Api::Delete)});
}

}  // namespace

std::string Router::Prefixes() const { return "/driver"; }

errors::Error Router::Register(httpx::Router& router) {
  const auto& d = DriverAPI;
  // Paths are relative to the group made below, so "/driver/list" here is served as
  // "/driver/driver/list".
  std::vector<Route> routes = {
      {"POST", "/driver/:id/change/config", Bind(d, &api::Driver::Reload)},
      {"GET", "/driver/list", Bind(d, &api::Driver::FindDrivers)},
      {"GET", "/driver/status", Bind(d, &api::Driver::Status)},
      {"POST", "/driver/command", Bind(d, &api::Driver::Run)},
      {"POST", "/driver/batchRun", Bind(d, &api::Driver::BatchRun)},
      {"GET", "/driver/batchRunLog/:id", Bind(d, &api::Driver::GetBatchRunLog)},
      {"POST", "/driver/:id/tag", Bind(d, &api::Driver::WriteTag)},
      {"GET", "/driver/:id/schema", Bind(d, &api::Driver::Schema)},
      {"POST", "/driver/:id/debug", Bind(d, &api::Driver::Debug)},
      {"GET", "/driver", Bind(d, &api::Driver::Query)},
      {"GET", "/installInfo/:id", Bind(d, &api::Driver::GetInstallInfo)},
      {"POST", "/driver/install", Bind(d, &api::Driver::Install)},
  };
  AddRecordRoutes(routes, "/driverInstance", DriverInstanceAPI);
  AddRecordRoutes(routes, "/instruct", DriverInstructAPI);
  AddRecordRoutes(routes, "/instructLog", DriverInstructLogAPI);
  AddRecordRoutes(routes, "/event", DriveEventAPI);

  auto group = router.Group(Prefixes());
  for (auto& route : routes) {
    // The first route refused ends the loop with its error, and nothing here takes back the routes
    // already added. Moving the handler out is fine because its row is not read again.
    if (auto e = group.Handle(route.method, route.path, {std::move(route.handler)})) return e;
  }
  return {};
}

}  // namespace tavren::router
