// What flow triggering needs from the platform: the flow store, record and table reads, and
// the flow engine. The composition root adapts the platform client to these (the service's
// adapter: internal/flow_platform.h); tests may give fakes.
//
// Each read hands the answer's `result` JSON to a Decoder; the decoder's error, and any
// failure of the call, comes back as the operation's error in the platform client's words
// (flow triggering puts its own prefix in front). Nothing here retries.
//
// Thread safety: implementations are shared by every task and called concurrently. Every
// operation blocks the calling thread for the remote call.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "service/context/context.h"
#include "service/errors/errors.h"

namespace tavren::flow {

// Where an answer's `result` JSON is decoded. Returns an error when the bytes do not fit.
using Decoder = std::function<errors::Error(std::string_view json)>;

// The platform's flow store.
class FlowStore {
 public:
  virtual ~FlowStore() = default;
  // The flows a query option selects (a JSON list, or null for none).
  [[nodiscard]] virtual errors::Error QueryFlows(const Context& ctx, const std::string& project,
                                                 const nlohmann::json& query, const Decoder& result) = 0;
  // Writes the fields of `data` into the flow.
  [[nodiscard]] virtual errors::Error UpdateFlow(const Context& ctx, const std::string& project,
                                                 const std::string& id, const nlohmann::json& data) = 0;
};

// Records and table documents of the platform's core service.
class PlatformData {
 public:
  virtual ~PlatformData() = default;
  // One record of a table.
  [[nodiscard]] virtual errors::Error GetRecord(const Context& ctx, const std::string& project,
                                                const std::string& table, const std::string& id,
                                                const Decoder& result) = 0;
  // The records of a table that a query option selects.
  [[nodiscard]] virtual errors::Error QueryRecords(const Context& ctx, const std::string& project,
                                                   const std::string& table, const nlohmann::json& query,
                                                   const Decoder& result) = 0;
  // The table document (with its "schema").
  [[nodiscard]] virtual errors::Error GetTable(const Context& ctx, const std::string& project,
                                               const std::string& table, const Decoder& result) = 0;
};

// The platform's flow engine.
class FlowEngine {
 public:
  virtual ~FlowEngine() = default;
  // Starts a flow: `config` the JSON text of its definition, `element` the JSON bytes of the
  // triggering element, `variables` an object. The engine's job id is not needed.
  [[nodiscard]] virtual errors::Error Run(const Context& ctx, const std::string& project, const std::string& config,
                                          const std::string& element, const nlohmann::json& variables) = 0;
};

// The three, as flow triggering receives them; none may be null.
struct Platform {
  std::shared_ptr<FlowStore> Flows;
  std::shared_ptr<PlatformData> Data;
  std::shared_ptr<FlowEngine> Engine;
};

}  // namespace tavren::flow
