// Starting a flow in the platform's flow engine.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "service/context/context.h"
#include "service/errors/errors.h"
#include "service/flow/platform.h"
#include "service/timex/timex.h"

namespace tavren::flow {

// Unique start times: the current time cut to the millisecond, with the nanoseconds below
// the millisecond replaced by (p mod 99) × 10000 + (c mod 9999), where p is a random byte
// chosen at construction and c a counter that starts at a random 32-bit value and grows by
// one for every start. Two starts in the same millisecond thus differ.
//
// Thread safety: Next may be called concurrently.
class StartStamps {
 public:
  StartStamps();
  timex::NanoTimePoint Next(timex::TimePoint now);

 private:
  const std::uint32_t p_;
  std::atomic<std::uint32_t> c_;
};

// What started a flow.
struct TriggerRecord {
  std::string User;       // the user id; empty for driver events
  nlohmann::json Data;    // the trigger data (an object); gets "__triggerType__" and "__user__"
  nlohmann::json Settings;  // the flow's settings, sent as the element's "_config"
};

// Starts one flow through the flow engine: configuration = the JSON text of the
// definition, element {"id": flow id, "type": element type, "_config": settings}, variables
// {"#project", "#startTimestamp" (RFC 3339 with the fraction, local zone), <flow id>: the
// trigger data}. Fails with "流程配置序列化错误,<cause>" or "流程触发失败:<cause>".
[[nodiscard]] errors::Error StartFlow(const Context& ctx, FlowEngine& engine,
                                      const nlohmann::json& publish_flow, const std::string& project,
                                      const std::string& element_type, const std::string& flow_id,
                                      const std::string& trigger_type, TriggerRecord record,
                                      timex::NanoTimePoint start);

}  // namespace tavren::flow
