// The flow gate: whether a flow read from the store may start now.
#pragma once

#include <functional>
#include <string>

#include "service/context/context.h"
#include "service/errors/errors.h"
#include "service/flow/flow_schema.h"
#include "service/timex/timex.h"

namespace tavren::flow {

// Instruction flows and driver-event flows log the same checks in different words.
enum class FlowKind { kCmd, kDriverEvent };

// Marks a flow invalid in the flow store.
using MarkInvalid = std::function<errors::Error(const std::string& flow_id)>;

// True when the flow is published, not invalid, not disabled, has a definition, is not
// deleted, and `now` lies within its start and end times (whole seconds, local time). A flow
// that does not pass is logged with the reason; one whose end time has been reached is also
// marked invalid through `mark_invalid` (a failure is logged).
bool PassGate(const Context& ctx, FlowKind kind, const std::string& project, const FlowSchema& flow,
              timex::TimePoint now, const MarkInvalid& mark_invalid);

}  // namespace tavren::flow
