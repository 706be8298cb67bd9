/*
 * Stores the events that drivers report, starts the flows that depend on them, and reads stored
 * events back with their table and record data. A reported event passes through Handler, which
 * settles its time, reads its table, saves it and only then queues the flow trigger on a bounded
 * queue. The caller gets its answer once the event is saved, whatever becomes of the flow. On the
 * way back, Get expands a single event, while the list queries join record data page by page with
 * reads grouped by table.
 */
#include "internal/bll/driver_event.h"

#include <fmt/ranges.h>

#include <exception>
#include <map>
#include <unordered_map>

#include "apiclient/client.h"
#include "internal/bll/driver_metrics.h"
#include "internal/bll/joins.h"
#include "internal/bll/report_time.h"
#include "internal/bll/schema_writes.h"
#include "internal/model/model/record_ops.h"
#include "service/executor/executor.h"
#include "service/logger/logger.h"

namespace tavren::bll {

using entity::DriverEventSchema;
using nlohmann::json;

namespace {

// Without a flow trigger (record-layer tests) the event is only logged; the service gives
// flow::Trigger::TriggerExecDriverEvent.
errors::Error NoFlowTrigger(const Context& ctx, const std::string& project, const flow::DriverEvent& event) {
  logger::WithContext(ctx).Debugf("no flow trigger: project {} table {} record {} event {}", project, event.Table,
                                  event.ID, event.EventId);
  return {};
}

}  // namespace

// An empty Trigger is replaced by the logging one, so Handler can call trigger_ without a check.
// The flow queue draws on the shared executor within the given concurrency and queue size, and is
// co-owned with whatever ExposeEventFlowQueue hands it to.
DriverEvent::DriverEvent(std::shared_ptr<model::DriverEvent> event_model, DriverEventOptions options)
    : DriverEventModel(std::move(event_model)),
      trigger_(options.Trigger ? std::move(options.Trigger) : DriverEventTrigger(NoFlowTrigger)),
      clock_(std::move(options.Clock)),
      flow_queue_(std::make_shared<BoundedQueue>(Executor::Shared(), options.FlowConcurrency, options.FlowQueueSize)) {
  ExposeEventFlowQueue(flow_queue_);
}

errors::Error DriverEvent::Handler(const Context& ctx, const std::string& project, const flow::DriverEvent& event) {
  auto log = logger::WithContext(ctx);
  // Settled first, so an event with an unusable time is refused before any platform call or write.
  auto time = ReportedTime(event.Time, clock_);
  if (!time) return time.error();

  json table;
  if (auto read = DriverEventModel->GrpcClient->GetTableSchema(ctx, project, event.Table, apiclient::Into(table));
      !read) {
    log.Errorf("查询项目[{}] 表[{}]事件信息错误, {}", project, event.Table, read.error().Text());
    return model::Wrap400(130020009, read.error());
  }
  DriverEventSchema s;
  s.Event = event.EventId;
  s.Table = std::move(table);
  s.TableData = json{{"id", event.ID}};
  s.Data = event.Data;
  // The stored time is written from the parsed value, while the flow below receives the event with
  // its time as reported.
  s.Time = timex::FormatRFC3339(*time);
  if (auto e = Create(ctx, project, s)) {
    log.Errorf("保存项目[{}]、事件信息错误, {}", project, e.Text());
    return e;
  }

  // The driver does not wait for the flows; they run on their own, past the driver's call,
  // on a bounded share of the executor (a flood of events must not hold a thread each).
  const bool queued = flow_queue_->TryPost([trigger = trigger_, project, event] {
    const Context background = Context::Background();
    errors::Error err;
    // Nobody waits for the task's result, so a thrown exception is turned into an error and logged
    // instead of escaping into the executor.
    try {
      err = trigger(background, project, event);
    } catch (const std::exception& e) {
      err = errors::Error::New(e.what());
    }
    if (err) logger::WithContext(background).Errorf("触发驱动事件流程错误,{}", err.Text());
  });
  // A full queue loses only the flow: the event is already stored and the driver still gets
  // success, so the log line and the counter are the only traces.
  if (!queued) {
    log.Errorf("驱动事件流程排队已满,丢弃事件流程触发:项目[{}] 表[{}] 资产[{}] 事件[{}]", project, event.Table, event.ID,
               event.EventId);
    CountDroppedEventFlow();
  }
  return {};
}

errors::Error DriverEvent::Create(const Context& ctx, const std::string& project, DriverEventSchema& s) {
  return CreateFromSchema(*DriverEventModel, ctx, project, s);
}

// Shares its conversion path with Replace; the two differ only in the model call made with the
// converted record.
errors::Error DriverEvent::Update(const Context& ctx, const std::string& project, const std::string& id,
                                  DriverEventSchema& s) {
  return WriteFromSchema(s, [&](auto record) { return DriverEventModel->Update(ctx, project, id, std::move(record)); });
}

errors::Error DriverEvent::Replace(const Context& ctx, const std::string& project, const std::string& id,
                                   DriverEventSchema& s) {
  return WriteFromSchema(s,
                         [&](auto record) { return DriverEventModel->Replace(ctx, project, id, std::move(record)); });
}

errors::Error DriverEvent::Delete(const Context& ctx, const std::string& project, const std::string& id) {
  return DriverEventModel->Delete(ctx, project, id);
}

errors::Result<DriverEventSchema> DriverEvent::Get(const Context& ctx, const std::string& project,
                                                   const std::string& id) {
  auto record = DriverEventModel->Get(ctx, project, id);
  if (!record) return errors::Fail(record.error());
  DriverEventSchema s;
  if (auto converted = s.FromEntity(&*record); !converted) return errors::Fail(converted.error());
  // An event without a table or record id has nothing to look up and is returned as converted.
  // Otherwise both reads must succeed: if either fails, Get fails and does not return a partly
  // expanded event.
  if (record->Table_.empty() || record->TableData.empty()) return s;

  auto& platform = *DriverEventModel->GrpcClient;
  json table;
  if (auto read = platform.GetTableSchema(ctx, project, record->Table_, apiclient::Into(table)); !read) {
    return errors::Fail(model::Wrap400(130020013, read.error()));
  }
  json data;
  if (auto read = platform.GetTableData(ctx, project, record->Table_, record->TableData, apiclient::Into(data));
      !read) {
    return errors::Fail(model::Wrap400(130020014, read.error()));
  }
  s.Table = std::move(table);
  s.TableData = std::move(data);
  return s;
}

errors::Result<std::pair<std::int64_t, std::vector<DriverEventSchema>>> DriverEvent::Query(
    const Context& ctx, const std::string& project, const sqlstore::QueryOption& q) {
  // Built on QueryPages, so the whole list gets the same joins as the paged one.
  return model::WholeList(QueryPages(ctx, project, q));
}

errors::Result<model::ListPages<DriverEventSchema>> DriverEvent::QueryPages(const Context& ctx,
                                                                            const std::string& project,
                                                                            const sqlstore::QueryOption& q) {
  auto found = DriverEventModel->QueryPages(ctx, project, q);
  if (!found) return errors::Fail(found.error());
  return model::Paginate<DriverEventSchema>(
      found->first, std::move(found->second),
      [this, ctx, project](const std::vector<entity::DriverEvent>& records) { return joinPage(ctx, project, records); });
}

errors::Result<std::vector<DriverEventSchema>> DriverEvent::joinPage(const Context& ctx, const std::string& project,
                                                                     const std::vector<entity::DriverEvent>& records) {
  // list[i] belongs to records[i] throughout; the joins below rely on the shared index.
  std::vector<DriverEventSchema> list(records.size());
  std::map<std::string, std::vector<std::string>> record_ids;  // table id -> record ids, in list order
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (auto converted = list[i].FromEntity(&records[i]); !converted) return errors::Fail(converted.error());
    if (!records[i].Table_.empty() && !records[i].TableData.empty()) {
      record_ids[records[i].Table_].push_back(records[i].TableData);
    }
  }
  if (record_ids.empty()) return list;

  logger::WithContext(ctx).Debugf("数据数组: {}", record_ids);
  auto& platform = *DriverEventModel->GrpcClient;
  // Reads go per table, not per event. Events on T1/r1, T1/r2 and T2/r9 give {T1: [r1, r2], T2:
  // [r9]}, so two rounds of reads serve three events. A failed read for one table fails the whole
  // page.
  for (const auto& [table_id, ids] : record_ids) {
    json table;
    if (auto read = platform.GetTableSchema(ctx, project, table_id, apiclient::Into(table)); !read) {
      return errors::Fail(model::Wrap400(130020013, read.error()));
    }
    json rows;
    if (auto read = platform.QueryTableDataByTableId(ctx, project, table_id, IdNameQuery(ids), apiclient::Into(rows));
        !read) {
      return errors::Fail(model::Wrap400(130020014, read.error()));
    }
    // An answer that is not an array counts as no rows, which leaves this table's events
    // unexpanded.
    if (!rows.is_array()) rows = json::array();
    std::unordered_map<std::string, json> by_id;
    for (const auto& row : rows) {
      if (auto it = row.find("id"); it != row.end() && it->is_string()) by_id[it->get<std::string>()] = row;
    }
    // Only the record is expanded: the event's table stays the object with its id.
    for (std::size_t i = 0; i < records.size(); ++i) {
      // Record ids are matched within their own table only, so equal ids in two tables do not get
      // mixed up. An event whose record was not returned stays in the list with the TableData from
      // its conversion.
      if (records[i].Table_ != table_id) continue;
      if (auto it = by_id.find(records[i].TableData); it != by_id.end()) list[i].TableData = it->second;
    }
  }
  return list;
}

}  // namespace tavren::bll
