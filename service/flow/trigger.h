// Flow triggering: hands instruction events (a command sent, succeeded or failed) and driver
// events to the platform's flow engine, starting each published flow whose settings the event
// satisfies.
//
// For each event the flows of the trigger type are read (cache.h), passed through the gate
// (gate.h) in the order the flow store gave them, matched, and each matching flow is started
// once (start.h). A flow that is skipped or fails to start is logged and the next one is
// looked at; an operation fails only for bad input or a platform read that stops the whole
// evaluation. The only state left behind is a flow marked invalid because its end time passed.
//
// Thread safety: one Trigger serves the whole process; both operations may run concurrently
// (the same flow may then start for different events).
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "service/context/context.h"
#include "service/errors/errors.h"
#include "service/flow/cache.h"
#include "service/flow/driver_event.h"
#include "service/flow/gate.h"
#include "service/flow/platform.h"
#include "service/flow/start.h"
#include "service/redisdb/redisdb.h"
#include "service/timex/timex.h"

namespace tavren::flow {

struct TriggerOptions {
  // "Now" for the gate, the trigger data, the start times and the cache lifetimes; the
  // system clock when unset.
  timex::Clock Clock;
};

class Trigger {
 public:
  // Reads through `redis` (the platform's shared hashes) and `platform`, whose members must
  // not be null.
  Trigger(std::shared_ptr<redisdb::Client> redis, Platform platform, TriggerOptions options = {});

  // An instruction event. `payload`: {"tableDataId": record id (any JSON value), "tableId":
  // text, "command": object with a text "name", "cmdStatus": "send" | "success" | "fail"}.
  // Runs in the caller's task with the caller's context. Fails with the payload check's
  // error (a tag write, whose "command" has no "name", always does), when the flows, the
  // record or the table's columns cannot be read, when a listed-records flow has an empty
  // list ("记录选择长度为0"), or when a filtered-records flow's query fails.
  [[nodiscard]] errors::Error TriggerExecCmdFlow(const Context& ctx, const std::string& project,
                                                 const std::string& trigger_type, const std::string& user_id,
                                                 const nlohmann::json& payload);

  // A driver event. Fails when the table, record or event id is empty, when the flows or the
  // record cannot be read, or when a matching flow's event id is not text.
  [[nodiscard]] errors::Error TriggerExecDriverEvent(const Context& ctx, const std::string& project,
                                                     const DriverEvent& event);

  Cache& cache() { return cache_; }

 private:
  bool passGate(const Context& ctx, FlowKind kind, const std::string& project, const std::string& type,
                const FlowSchema& flow);
  void start(const Context& ctx, FlowKind kind, const std::string& project, const FlowSchema& flow,
             const std::string& trigger_type, TriggerRecord record);

  const Platform platform_;
  const timex::Clock clock_;
  Cache cache_;
  StartStamps stamps_;
};

}  // namespace tavren::flow
