// FlowSchema: a flow as the platform's flow store answers it, with the keys flow
// triggering reads.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/errors/errors.h"

namespace tavren::flow {

// The trigger types of the flows this service starts.
inline constexpr const char* kCmdFlowType = "指令事件";
inline constexpr const char* kDriverEventFlowType = "驱动事件";

struct FlowSchema {
  std::string ID;              // "id"
  std::string Type;            // "type": trigger type
  nlohmann::json Settings;     // "settings": trigger settings; an object (empty when absent)
  std::string Status;          // "status": runs only when "published"
  bool Invalid = false;        // "invalid"
  bool Disable = false;        // "disable"
  bool IsDelete = false;       // "isDelete"
  nlohmann::json PublishFlow;  // "publishFlow": the published definition, a list (empty when absent)
  std::string StartTime;       // "startTime": empty when absent
  std::string EndTime;         // "endTime": empty when absent
};

// The keys the flow store is asked for (the projection of the flow query).
const std::vector<std::string>& FlowFields();

// Reads one flow. Absent or null keys keep their defaults; a key of another kind, a flow
// that is not an object or has no text "id", is an error that names the key: such a flow is
// never started, since its flags cannot be trusted.
errors::Result<FlowSchema> ReadFlow(const nlohmann::json& j);

}  // namespace tavren::flow
