#include "service/flow/driver_event.h"

#include <cmath>

namespace tavren::flow {

using nlohmann::json;

namespace {

void Text(const json& j, const char* key, std::string& out) {
  if (auto it = j.find(key); it != j.end() && !it->is_null()) it->get_to(out);
}

}  // namespace

void from_json(const json& j, DriverEvent& e) {
  if (!j.is_object()) {
    throw json::type_error::create(302, "type must be object, but is " + std::string(j.type_name()), &j);
  }
  e = {};
  Text(j, "table", e.Table);
  Text(j, "id", e.ID);
  Text(j, "eventId", e.EventId);
  if (auto it = j.find("time"); it != j.end() && !it->is_null()) {
    if (it->is_number_float()) {
      const double t = it->get<double>();
      if (std::trunc(t) != t || std::abs(t) > 9.2e18) {
        throw json::type_error::create(302, "time must be a whole number of milliseconds", &*it);
      }
    }
    e.Time = it->get<std::int64_t>();
  }
  if (auto it = j.find("data"); it != j.end()) e.Data = *it;
}

void to_json(json& j, const DriverEvent& e) {
  j = json{{"table", e.Table}, {"id", e.ID}, {"eventId", e.EventId}, {"data", e.Data}};
  if (e.Time) j["time"] = *e.Time;
}

}  // namespace tavren::flow
