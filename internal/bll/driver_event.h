// DriverEvent: the business layer of driver events: storing the events drivers report and
// handing them to flow triggering, and the event records of the HTTP API, whose get and
// list expand the event's table and record from the platform.
//
// Every operation takes the project whose events it works on. Thread safety: shared by
// every task; its only state is the queue of events waiting for flow triggering, safe for
// concurrent use. Operations block on the database and the platform.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "internal/model/entity/schemas.h"
#include "internal/model/model/driver_event.h"
#include "service/context/context.h"
#include "service/errors/errors.h"
#include "service/executor/bounded_queue.h"
#include "service/flow/driver_event.h"
#include "service/sqlstore/query.h"
#include "service/timex/timex.h"

namespace tavren::bll {

// Starts the flows a reported event triggers. Runs on a task of its own with a background
// context; its error is logged, never reported to the driver.
using DriverEventTrigger =
    std::function<errors::Error(const Context& ctx, const std::string& project, const flow::DriverEvent& event)>;

struct DriverEventOptions {
  // Flow triggering of reported events (the service's: flow::Trigger::TriggerExecDriverEvent);
  // unset: events are only logged at debug level.
  DriverEventTrigger Trigger;
  // Events whose flows are evaluated at once (`Service.EventFlowConcurrency`), and events
  // that may wait for a free place (`Service.EventFlowQueueSize`); an event beyond both is
  // stored and answered but not triggered (logged and counted). 0 counts as 1.
  std::size_t FlowConcurrency = 16;
  std::size_t FlowQueueSize = 10000;
  // "Now" for reports without a time; the system clock when unset.
  timex::Clock Clock;
};

class DriverEvent {
 public:
  explicit DriverEvent(std::shared_ptr<model::DriverEvent> event_model, DriverEventOptions options = {});

  // A reported event: reads its table from the platform (130020009 when it cannot), stores
  // it (time cut to the whole second; the time of arrival when absent or not positive),
  // then queues its flow triggering and returns without waiting for it. When the queue is
  // full the event's flows are dropped with an error log naming the event; the report still
  // succeeds, since the event is stored.
  [[nodiscard]] errors::Error Handler(const Context& ctx, const std::string& project, const flow::DriverEvent& event);

  // Stores the event; `s.ID` is then the stored id (the one given, or a new ObjectID).
  [[nodiscard]] errors::Error Create(const Context& ctx, const std::string& project, entity::DriverEventSchema& s);
  [[nodiscard]] errors::Error Update(const Context& ctx, const std::string& project, const std::string& id,
                                     entity::DriverEventSchema& s);
  [[nodiscard]] errors::Error Replace(const Context& ctx, const std::string& project, const std::string& id,
                                      entity::DriverEventSchema& s);
  // The event with its full table document and record (130020013, 130020014 when they
  // cannot be read). An id that is not stored gives an empty event.
  [[nodiscard]] errors::Result<entity::DriverEventSchema> Get(const Context& ctx, const std::string& project,
                                                              const std::string& id);
  // (count, events), each event's record expanded when the platform still has it.
  [[nodiscard]] errors::Result<std::pair<std::int64_t, std::vector<entity::DriverEventSchema>>> Query(
      const Context& ctx, const std::string& project, const sqlstore::QueryOption& q);
  // Query a page at a time (model::ListPages): the records of each page are joined with
  // that page (one platform read per table and page).
  [[nodiscard]] errors::Result<model::ListPages<entity::DriverEventSchema>> QueryPages(
      const Context& ctx, const std::string& project, const sqlstore::QueryOption& q);
  [[nodiscard]] errors::Error Delete(const Context& ctx, const std::string& project, const std::string& id);

  const std::shared_ptr<model::DriverEvent> DriverEventModel;

 private:
  // The schemas of a page of events, their records joined.
  errors::Result<std::vector<entity::DriverEventSchema>> joinPage(const Context& ctx, const std::string& project,
                                                                  const std::vector<entity::DriverEvent>& records);

  const DriverEventTrigger trigger_;
  const timex::Clock clock_;
  // Flow triggering of reported events; exposed as a metric while it lives.
  const std::shared_ptr<BoundedQueue> flow_queue_;
};

}  // namespace tavren::bll
