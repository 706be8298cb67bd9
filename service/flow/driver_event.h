// DriverEvent: an event a driver reports about one record of a platform table. This is the
// platform's shared driver-event document: drivers send it in the `data` of the Event call,
// and flow triggering for driver events receives it as it came in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace tavren::flow {

struct DriverEvent {
  std::string Table;                 // "table": table id
  std::string ID;                    // "id": record id
  std::string EventId;               // "eventId"
  std::optional<std::int64_t> Time;  // "time": milliseconds since the epoch; may be absent
  nlohmann::json Data;               // "data": any JSON value; null when absent
};

// Reading takes a JSON object, ignores unknown keys and leaves absent (or null) keys at
// their defaults; a key of the wrong kind, or a "time" that is not an integer literal of 64
// bits (jsonx::Integer), throws nlohmann::json::exception.
void from_json(const nlohmann::json& j, DriverEvent& e);
void to_json(nlohmann::json& j, const DriverEvent& e);

}  // namespace tavren::flow
