// Answer rules of the simulated driver, read from a JSON file:
//
//   {
//     "run": [
//       {"table": "t1", "contains": "open", "result": {"ok": true}, "delay": 200},
//       {"error": "device offline", "code": 500}
//     ],
//     "schema": {"result": "{\"type\":\"object\"}"},
//     "debug": {"raw": "not json"},
//     "batchRun": {"silent": true},
//     "default": {"result": null}
//   }
//
// Keys are stream kinds ("schema", "start", "run", "writeTag", "batchRun", "debug") or
// "default"; a value is one rule or an array of them, tried in order. A rule matches when its
// optional "table" equals the request's table id and its optional "contains" occurs in the
// request's payload. It answers "result" (success), or "error" with "code" (default 500), or
// "raw" (sent as it is), or nothing ("silent"), after "delay" milliseconds. Without a matching
// rule the driver echoes the request: {"kind", "table", "records", "serialNo", "payload"}.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/driver_client.h"

namespace tavren::driversim {

struct Rule {
  std::optional<std::string> table;
  std::optional<std::string> contains;
  enum class Action { kResult, kError, kRaw, kSilent } action = Action::kResult;
  nlohmann::json result;
  int code = 500;
  std::string text;  // error text or raw document
  std::chrono::milliseconds delay{0};
};

class Rules {
 public:
  // Parses the rules document; throws std::runtime_error with a readable message.
  static Rules Parse(const nlohmann::json& doc);
  // The first matching rule for the request; nullopt: echo.
  std::optional<Rule> Match(const sdk::Request& request) const;

 private:
  std::map<std::string, std::vector<Rule>> by_kind_;
};

// The echo answer.
nlohmann::json Echo(const sdk::Request& request);

}  // namespace tavren::driversim
