// Metrics of the driver operations (exposed at <prefix>/metrics):
//   driver_requests_total{kind,outcome}, driver_request_duration_seconds{kind}: requests sent
//     to drivers by stream kind; outcome ok, driver_error, timeout or no_stream.
//   driver_pushes_total{outcome}: configuration pushes over the start stream.
//   driver_reloads_total{outcome}: reloads of an instance group.
//   driver_reloads_coalesced_total: reload requests answered by a reload another request of
//     the group asked for (requests made while one ran, served by the next together).
//   driver_commands_total{op,outcome}, driver_commands_running{op}: commands, tag writes and
//     batch commands (op command, tag, batch).
//   driver_connected, driver_streams_open{kind}, driver_pending_requests{kind},
//     driver_write_queue_depth{kind}: read from the connection registry when scraped.
//   driver_event_flows_dropped_total: reported driver events whose flows were not triggered
//     because the queue was full; driver_event_flows_waiting: events waiting in that queue.
// Operation outcomes other than ok name the dispatch failure found among the error's causes
// (driver_error, timeout, no_stream), else "error".
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string_view>

#include "internal/model/model/driver_service.h"
#include "internal/model/model/stream_kind.h"
#include "service/errors/errors.h"
#include "service/executor/bounded_queue.h"

namespace tavren::bll {

enum class RequestOutcome { kOk, kDriverError, kTimeout, kNoStream };

// One request sent to a driver (or not sent, for kNoStream) and how long it took.
void CountRequest(model::StreamKind kind, RequestOutcome outcome, std::chrono::steady_clock::duration took);
// The outcome of a failed dispatch, from its error (see OutcomeOf).
RequestOutcome RequestOutcomeOf(const errors::Error& err);
// One configuration push.
void CountPush(const errors::Error& err);
// One reload of an instance group: call with the reload's error (empty on success).
void CountReload(const errors::Error& err);
// `n` reload requests served by a reload that another request asked for.
void CountCoalescedReloads(std::size_t n);

// The outcome label of an operation's error (see the header comment).
std::string_view OutcomeOf(const errors::Error& err);

enum class CommandOp { kCommand, kTag, kBatch };

// Counts one command, tag write or batch command: running while the object lives, and its
// outcome when Done is given the operation's result. Usage, first and last line of the
// operation:
//   CommandCount counted(CommandOp::kCommand);
//   return counted.Done(run(...));
class CommandCount {
 public:
  explicit CommandCount(CommandOp op);
  ~CommandCount();
  CommandCount(const CommandCount&) = delete;
  CommandCount& operator=(const CommandCount&) = delete;

  // Records the outcome of `result` (an errors::Result or an errors::Error) and returns it.
  template <class R>
  R Done(R result) {
    if constexpr (std::is_same_v<std::remove_cvref_t<R>, errors::Error>) {
      Record(result);
    } else {
      Record(result ? errors::Error() : result.error());
    }
    return result;
  }

 private:
  void Record(const errors::Error& err);
  const CommandOp op_;
  bool recorded_ = false;
};

// Installs the gauges read from `registry` when scraped (replacing those of an earlier one).
void ExposeRegistry(std::weak_ptr<model::DriverService> registry);

// One reported driver event whose flows were dropped: the queue was full.
void CountDroppedEventFlow();
// Installs the gauge of the events waiting for flow triggering in `queue` (replacing that
// of an earlier queue).
void ExposeEventFlowQueue(std::weak_ptr<const BoundedQueue> queue);

}  // namespace tavren::bll
