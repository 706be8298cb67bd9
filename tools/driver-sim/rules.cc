/*
 * Parses a document of canned answers and picks one for a request. Parse fills by_kind_, keeping
 * the order of each rule array; Match only reads that map and returns a copy of the rule, and Echo
 * builds an answer from the request itself.
 */
#include "tools/driver-sim/rules.h"

#include <stdexcept>

namespace tavren::driversim {

namespace {

Rule ParseRule(const nlohmann::json& j) {
  if (!j.is_object()) throw std::runtime_error("a rule must be a JSON object, got " + j.dump());
  Rule r;
  if (j.contains("table")) r.table = j.at("table").get<std::string>();
  if (j.contains("contains")) r.contains = j.at("contains").get<std::string>();
  if (j.contains("delay")) r.delay = std::chrono::milliseconds(j.at("delay").get<long long>());
  // Silent wins over raw, and raw over error, so {"silent": true, "error": "x"} sends nothing; a
  // rule with none of them answers its result, or null without one.
  if (j.value("silent", false)) {
    r.action = Rule::Action::kSilent;
  } else if (j.contains("raw")) {
    r.action = Rule::Action::kRaw;
    r.text = j.at("raw").get<std::string>();
  } else if (j.contains("error")) {
    r.action = Rule::Action::kError;
    r.text = j.at("error").get<std::string>();
    r.code = j.value("code", 500);
  } else {
    r.result = j.value("result", nlohmann::json());
  }
  return r;
}

}  // namespace

Rules Rules::Parse(const nlohmann::json& doc) {
  if (!doc.is_object()) throw std::runtime_error("the rules document must be a JSON object");
  static const std::vector<std::string> kKeys = {"schema", "start", "run", "writeTag", "batchRun", "debug", "default"};
  Rules out;
  for (const auto& [key, value] : doc.items()) {
    if (std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end())
      throw std::runtime_error("unknown rules key \"" + key + "\"");
    auto& list = out.by_kind_[key];
    // Type errors from the JSON library get the key added; the runtime_error for a rule that is
    // not an object passes through unchanged.
    try {
      if (value.is_array()) {
        for (const auto& r : value) list.push_back(ParseRule(r));
      } else {
        list.push_back(ParseRule(value));
      }
    } catch (const nlohmann::json::exception& e) {
      throw std::runtime_error("rules for \"" + key + "\": " + e.what());
    }
  }
  return out;
}

std::optional<Rule> Rules::Match(const sdk::Request& request) const {
  // Default rules are also tried when the kind has rules but none matches. If "run" holds a rule
  // containing "open" and then an unconditional one, payload "close" gets the second and never
  // reaches default.
  for (const std::string& key : {std::string(sdk::KindName(request.kind)), std::string("default")}) {
    auto it = by_kind_.find(key);
    if (it == by_kind_.end()) continue;
    for (const auto& r : it->second) {
      if (r.table && *r.table != request.table_id) continue;
      if (r.contains && request.payload.find(*r.contains) == std::string::npos) continue;
      return r;
    }
  }
  return std::nullopt;
}

nlohmann::json Echo(const sdk::Request& request) {
  return {{"kind", sdk::KindName(request.kind)},
          {"table", request.table_id},
          {"records", request.record_ids},
          {"serialNo", request.serial_no},
          {"payload", request.payload}};
}

}  // namespace tavren::driversim
