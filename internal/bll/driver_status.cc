// The status of the connected driver processes, as operators see it.
#include <algorithm>

#include "internal/bll/driver.h"
#include "service/timex/timex.h"

namespace tavren::bll {
namespace {

// Ticks finer than a microsecond are dropped before formatting.
std::string TimeText(std::chrono::system_clock::time_point t) {
  return timex::FormatRFC3339(std::chrono::time_point_cast<std::chrono::microseconds>(t));
}

// Each key is present in the result: "lastHeartbeat" and "lastPush" start as null and stay so
// until the service has one to report, so a reader can tell "none yet" from a time.
nlohmann::json StatusOf(model::Service& service) {
  const auto& meta = service.Meta();
  nlohmann::json pending = nlohmann::json::object();
  const auto waiting = service.Pending();
  // Pairs names and counts by index, so kStreamNames must keep the order of what Pending()
  // returns.
  for (std::size_t k = 0; k < model::kStreamKinds; ++k) pending[std::string(model::kStreamNames[k])] = waiting[k];
  nlohmann::json out{{"serviceId", meta.ServiceId}, {"driverType", meta.DriverId},    {"driverName", meta.DriverName},
                     {"connectedAt", TimeText(service.ConnectedAt())}, {"lastHeartbeat", nullptr},
                     {"lastPush", nullptr},  {"pending", std::move(pending)}};
  if (auto beat = service.LastHeartbeat()) out["lastHeartbeat"] = TimeText(*beat);
  if (auto push = service.LastPush())
    out["lastPush"] = {{"time", TimeText(push->time)}, {"ok", push->ok}, {"error", push->error}};
  return out;
}

}  // namespace

// Covers the processes connected to this replica only. The shared pointers gathered first keep
// each service alive while its status is read, even if it leaves the registry meanwhile.
nlohmann::json Driver::DriverStatus(const std::string& project_id) {
  std::vector<std::shared_ptr<model::Service>> services;
  for (auto& [_, service] : Service->ServiceMap()) {
    if (service->Meta().ProjectId == project_id) services.push_back(service);
  }
  std::ranges::sort(services, {}, [](const auto& s) { return s->Meta().ServiceId; });
  nlohmann::json out = nlohmann::json::array();
  for (const auto& service : services) out.push_back(StatusOf(*service));
  return out;
}

namespace {

// `entries` with "replica" set on each.
void AppendFrom(nlohmann::json& out, const nlohmann::json& entries, const std::string& replica) {
  for (const auto& e : entries) {
    // Setting a string key on a number, string or array would throw, so such entries are skipped
    // and the rest still get through.
    if (!e.is_object()) continue;
    auto entry = e;
    entry["replica"] = replica;
    out.push_back(std::move(entry));
  }
}

}  // namespace

// Without Remote the local list is returned as it is, with no "replica" key. Otherwise this
// replica's entries come first, followed by the others' in the order Remote gives them.
nlohmann::json Driver::ClusterDrivers(const Context& ctx, const std::string& project_id) {
  nlohmann::json local = FindDrivers(project_id);
  if (!Remote) return local;
  nlohmann::json out = nlohmann::json::array();
  AppendFrom(out, local, Remote->Self());
  for (const auto& r : Remote->Drivers(ctx, project_id)) AppendFrom(out, r.Drivers, r.Replica);
  return out;
}

nlohmann::json Driver::ClusterDriverStatus(const Context& ctx, const std::string& project_id) {
  nlohmann::json local = DriverStatus(project_id);
  if (!Remote) return local;
  nlohmann::json out = nlohmann::json::array();
  AppendFrom(out, local, Remote->Self());
  for (const auto& r : Remote->Drivers(ctx, project_id)) AppendFrom(out, r.Status, r.Replica);
  // Joining sorted lists does not give a sorted one: a, c here and b, c elsewhere become a, b, c,
  // c, with this replica's c first because the sort is stable. An entry without "serviceId"
  // compares as an empty string and goes to the front.
  std::stable_sort(out.begin(), out.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
    return a.value("serviceId", std::string()) < b.value("serviceId", std::string());
  });
  return out;
}

}  // namespace tavren::bll
