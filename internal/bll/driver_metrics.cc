/*
 * Counts driver operations in the process-wide metrics registry and exposes the state of
 * connections and queues there. Finished work is pushed as it happens by the Count functions and
 * CommandCount, whose outcome labels come from OutcomeOf, while connection and queue figures are
 * pulled by callbacks at each scrape. The callbacks hold weak pointers, so the metrics do not keep
 * the objects they watch alive. Metric families and fixed series are kept in function-local
 * statics, created once on first use.
 */
#include "internal/bll/driver_metrics.h"

#include <array>
#include <string>
#include <vector>

#include "service/metrics/metrics.h"

namespace tavren::bll {
namespace {

using metrics::Default;

// Indexed by the numeric value of RequestOutcome, so the order must match the enum: kTimeout is 2
// and gives "timeout". A new enum value needs its name at the same position.
constexpr std::array<std::string_view, 4> kRequestOutcomes{"ok", "driver_error", "timeout", "no_stream"};
// Indexed by CommandOp in the same way: kTag is 1 and gives "tag".
constexpr std::array<std::string_view, 3> kOps{"command", "tag", "batch"};

// Series of the fixed label sets are looked up once.
struct RequestSeries {
  // Indexed as total[kind][outcome]. The pointers refer to series owned by the registry and are
  // not freed here.
  std::array<std::array<metrics::Counter*, kRequestOutcomes.size()>, model::kStreamKinds> total{};
  std::array<metrics::Histogram*, model::kStreamKinds> duration{};
  RequestSeries() {
    auto& t = Default().CounterFamily("driver_requests_total", "Requests sent to drivers, by stream kind and outcome.",
                                      {"kind", "outcome"});
    auto& d = Default().HistogramFamily("driver_request_duration_seconds",
                                        "Time from sending a request to a driver to its answer or failure.", {"kind"});
    // Visits every pair of kind and outcome, so a pair that never occurs has its series as well.
    for (std::size_t k = 0; k < model::kStreamKinds; ++k) {
      for (std::size_t o = 0; o < kRequestOutcomes.size(); ++o)
        total[k][o] = &t.With({model::kStreamNames[k], kRequestOutcomes[o]});
      duration[k] = &d.With({model::kStreamNames[k]});
    }
  }
};

metrics::Family<metrics::Counter>& Commands() {
  // The initialisation of a local static runs once even when several threads arrive together;
  // later calls reuse the reference. The accessors below work the same way.
  static auto& f = Default().CounterFamily("driver_commands_total",
                                           "Commands, tag writes and batch commands, by operation and outcome.",
                                           {"op", "outcome"});
  return f;
}

metrics::Family<metrics::Gauge>& Running() {
  static auto& f = Default().GaugeFamily("driver_commands_running",
                                         "Commands, tag writes and batch commands in progress.", {"op"});
  return f;
}

metrics::Family<metrics::Counter>& Pushes() {
  static auto& f = Default().CounterFamily("driver_pushes_total", "Configuration pushes to drivers, by outcome.",
                                           {"outcome"});
  return f;
}

metrics::Family<metrics::Counter>& Reloads() {
  static auto& f = Default().CounterFamily("driver_reloads_total", "Reloads of instance groups, by outcome.",
                                           {"outcome"});
  return f;
}

metrics::Counter& Coalesced() {
  // Without labels there is just one series, so the static holds the counter itself instead of its
  // family; calling the function is enough to create it.
  static auto& c = Default()
                       .CounterFamily("driver_reloads_coalesced_total",
                                      "Reload requests answered by a reload another request of the group asked for.", {})
                       .With({});
  return c;
}

metrics::Counter& DroppedEventFlows() {
  static auto& c = Default()
                       .CounterFamily("driver_event_flows_dropped_total",
                                      "Reported driver events whose flows were not triggered: the queue was full.")
                       .With({});
  return c;
}

// One sample per stream kind.
std::vector<metrics::Sample> PerKindSamples(const model::PerKind& values) {
  std::vector<metrics::Sample> out;
  for (std::size_t k = 0; k < model::kStreamKinds; ++k)
    out.push_back({{std::string(model::kStreamNames[k])}, static_cast<double>(values[k])});
  return out;
}

// Sums `figure` over the registered processes.
template <class F>
model::PerKind SumOver(const std::weak_ptr<model::DriverService>& weak, F figure) {
  model::PerKind sum{};
  // The locked pointer keeps the registry alive for the whole loop. When the registry is gone the
  // sum stays zero for each kind.
  auto registry = weak.lock();
  if (!registry) return sum;
  for (const auto& [_, service] : registry->ServiceMap()) {
    const auto v = figure(*service);
    // Adds position by position: two processes with 2 and 3 pending requests of one kind give 5
    // for that kind.
    for (std::size_t k = 0; k < sum.size(); ++k) sum[k] += v[k];
  }
  return sum;
}

}  // namespace

void CountRequest(model::StreamKind kind, RequestOutcome outcome, std::chrono::steady_clock::duration took) {
  // Built at the first request and reused, so later requests need no lookup by label. `kind`
  // indexes the arrays directly and must be below kStreamKinds.
  static const RequestSeries series;
  const auto k = static_cast<std::size_t>(kind);
  series.total[k][static_cast<std::size_t>(outcome)]->Inc();
  // Observed in seconds as a fraction, so 250 ms is recorded as 0.25. The time is recorded for
  // failed requests too, as the histogram has no outcome label.
  series.duration[k]->Observe(std::chrono::duration<double>(took).count());
}

std::string_view OutcomeOf(const errors::Error& err) {
  if (!err) return "ok";
  // Walks from the outermost error towards its root and stops at the first listed code. An error
  // with code 130010034 whose cause has 130010028 passes the default branch, moves to the cause
  // and gives "timeout". The returned views point at string literals and stay valid.
  for (auto e = err; e; e = e.Cause()) {
    const auto* record = e.Response();
    if (!record) continue;
    switch (record->Code) {
      case 130010029:
      case 130010030:
        return "driver_error";
      case 130010028:
        return "timeout";
      case 130010012:
      case 130010026:
      case 130010027:
        return "no_stream";
      default:
        // Leaves only the switch; the loop goes on with the next cause.
        break;
    }
  }
  return "error";
}

RequestOutcome RequestOutcomeOf(const errors::Error& err) {
  const auto outcome = OutcomeOf(err);
  if (outcome == "ok") return RequestOutcome::kOk;
  if (outcome == "driver_error") return RequestOutcome::kDriverError;
  if (outcome == "timeout") return RequestOutcome::kTimeout;
  // RequestOutcome has no value for "error", so an error without a listed code is counted as
  // kNoStream as well.
  return RequestOutcome::kNoStream;
}

void CountPush(const errors::Error& err) { Pushes().With({OutcomeOf(err)}).Inc(); }

void CountReload(const errors::Error& err) { Reloads().With({OutcomeOf(err)}).Inc(); }

void CountCoalescedReloads(std::size_t n) {
  if (n > 0) Coalesced().Inc(static_cast<double>(n));
}

// Raises the running gauge that the destructor lowers. Copying is deleted in the class, so each
// increase has one decrease.
CommandCount::CommandCount(CommandOp op) : op_(op) { Running().With({kOps[static_cast<std::size_t>(op)]}).Inc(); }

CommandCount::~CommandCount() {
  // Reached without a recorded outcome when the operation leaves early, for example by an
  // exception. The plain error has none of the listed codes and counts as "error".
  if (!recorded_) Record(errors::Error::New("ended without an outcome"));
  Running().With({kOps[static_cast<std::size_t>(op_)]}).Dec();
}

void CommandCount::Record(const errors::Error& err) {
  // The first outcome wins: after Done, the destructor adds no second count.
  if (recorded_) return;
  recorded_ = true;
  Commands().With({kOps[static_cast<std::size_t>(op_)], OutcomeOf(err)}).Inc();
}

void ExposeRegistry(std::weak_ptr<model::DriverService> registry) {
  // Listed in every scrape, also before their operations first run.
  Pushes();
  Reloads();
  Coalesced();
  Commands();
  Running();
  auto& r = Default();
  // Each callback keeps its own weak pointer and locks it per scrape; once the registry is
  // destroyed the gauge reads 0.
  r.GaugeFunc("driver_connected", "Driver processes connected.", {}, [registry] {
    auto reg = registry.lock();
    return std::vector<metrics::Sample>{{{}, reg ? static_cast<double>(reg->ServiceMap().size()) : 0.0}};
  });
  // This gauge and the two below go over the processes separately, so figures in one scrape can
  // come from slightly different moments.
  r.GaugeFunc("driver_streams_open", "Open driver streams of the connected processes, by kind.", {"kind"},
              [registry] { return PerKindSamples(SumOver(registry, [](auto& s) { return s.StreamsOpen(); })); });
  r.GaugeFunc("driver_pending_requests", "Requests sent to drivers and waiting for their answer, by stream kind.",
              {"kind"}, [registry] { return PerKindSamples(SumOver(registry, [](auto& s) { return s.Pending(); })); });
  r.GaugeFunc("driver_write_queue_depth", "Requests queued for writing on driver streams, by stream kind.", {"kind"},
              [registry] { return PerKindSamples(SumOver(registry, [](auto& s) { return s.WriteQueued(); })); });
}

void CountDroppedEventFlow() { DroppedEventFlows().Inc(); }

void ExposeEventFlowQueue(std::weak_ptr<const BoundedQueue> queue) {
  DroppedEventFlows();  // listed from the start, at 0
  // Reads 0 once the queue is destroyed, as the callback holds only a weak pointer to it.
  Default().GaugeFunc("driver_event_flows_waiting", "Reported driver events waiting for flow triggering.", {},
                      [queue] {
                        auto q = queue.lock();
                        return std::vector<metrics::Sample>{{{}, q ? static_cast<double>(q->Waiting()) : 0.0}};
                      });
}

}  // namespace tavren::bll
