/*
 * Converts service instance records between the registry's JSON and ServiceInstance, builds their
 * keys, and holds the two tests for using an instance: whether its metadata passes a filter and
 * whether it offers a gRPC address. Decoding is lenient about single fields, so a partly filled
 * record still yields an instance, and those later tests then judge what it lacks.
 */
#include "apiclient/discovery.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tavren::apiclient {

std::optional<std::string> ServiceInstance::GrpcAddress() const {
  constexpr std::string_view kScheme = "grpc://";
  for (const auto& e : endpoints) {
    if (e.starts_with(kScheme)) {
      std::string address = e.substr(kScheme.size());
      // Drop a path or query after host:port, if any.
      if (auto slash = address.find_first_of("/?"); slash != std::string::npos) address.resize(slash);
      if (!address.empty()) return address;
    }
  }
  return std::nullopt;
}

errors::Result<ServiceInstance> DecodeInstance(std::string_view json) {
  try {
    auto j = nlohmann::json::parse(json);
    if (!j.is_object()) return errors::Fail(errors::Error::New("service instance is not a JSON object"));
    ServiceInstance s;
    auto text = [&](const char* key, std::string& out) {
      // A missing key or a value that is not a string leaves the field empty instead of failing
      // the record.
      if (auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
    };
    text("id", s.id);
    text("name", s.name);
    text("version", s.version);
    if (auto it = j.find("metadata"); it != j.end() && it->is_object()) {
      // The key is kept even when its value is not a string, because NodeFilter::Pass checks the
      // instance's keys too.
      for (const auto& [k, v] : it->items()) s.metadata[k] = v.is_string() ? v.get<std::string>() : std::string();
    }
    if (auto it = j.find("endpoints"); it != j.end() && it->is_array()) {
      for (const auto& e : *it)
        if (e.is_string()) s.endpoints.push_back(e.get<std::string>());
    }
    return s;
  } catch (const std::exception& e) {
    return errors::Fail(errors::Newf("decode service instance: {}", e.what()));
  }
}

std::string InstanceKey(std::string_view name, std::string_view id) {
  return fmt::format("{}/{}/{}", kRegistryPrefix, name, id);
}

std::string EncodeInstance(const ServiceInstance& instance) {
  // nlohmann's ordered_json keeps the registry's key order: id, name, version, metadata, endpoints.
  nlohmann::ordered_json j;
  j["id"] = instance.id;
  j["name"] = instance.name;
  j["version"] = instance.version;
  // Empty metadata is written as null, which DecodeInstance skips as a non-object, so it reads
  // back as an empty map.
  j["metadata"] = instance.metadata.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(instance.metadata);
  j["endpoints"] = instance.endpoints;
  return j.dump();
}

std::string MapText(const std::map<std::string, std::string>& m) {
  std::string out = "map[";
  bool first = true;
  for (const auto& [k, v] : m) {
    if (!first) out += ' ';
    first = false;
    out += k + ":" + v;
  }
  return out + "]";
}

// The service's own metadata replaces the shared one and is not merged with it. An entry with
// empty metadata falls back to the shared filter, so it cannot turn filtering off for that
// service.
NodeFilter NodeFilter::For(const config::APIConfig& settings, const std::string& service) {
  if (auto it = settings.Services.find(service); it != settings.Services.end() && !it->second.Metadata.empty())
    return NodeFilter(it->second.Metadata);
  return NodeFilter(settings.Metadata);
}

bool NodeFilter::Pass(const std::map<std::string, std::string>& instance_metadata) const {
  if (metadata_.empty()) return true;
  // Without this check the loop below would have nothing to compare and would let an unlabelled
  // instance through.
  if (instance_metadata.empty()) return false;
  // The instance's keys must all be in the filter, not the reverse: filter {env:prod, zone:a}
  // passes {env:prod} but refuses {env:prod, rack:1}.
  for (const auto& [key, value] : instance_metadata) {
    auto it = metadata_.find(key);
    if (it == metadata_.end() || it->second != value) return false;
  }
  return true;
}

}  // namespace tavren::apiclient
