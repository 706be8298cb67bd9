/*
 * Converts driver events between JSON and DriverEvent; writing emits "time" only when it is set,
 * so an absent time stays absent across a round trip.
 */
#include "service/flow/driver_event.h"

#include "service/jsonx/jsonx.h"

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
  // Clears what a reused target still holds, since the reads below leave a field alone when its
  // key is absent.
  e = {};
  Text(j, "table", e.Table);
  Text(j, "id", e.ID);
  Text(j, "eventId", e.EventId);
  e.Time = jsonx::FindInteger<std::int64_t>(j, "time");
  if (auto it = j.find("data"); it != j.end()) e.Data = *it;
}

void to_json(json& j, const DriverEvent& e) {
  j = json{{"table", e.Table}, {"id", e.ID}, {"eventId", e.EventId}, {"data", e.Data}};
  if (e.Time) j["time"] = *e.Time;
}

}  // namespace tavren::flow
