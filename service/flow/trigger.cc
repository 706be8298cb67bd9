/*
 * Matches one event against the flows of its trigger type and starts those that fit. Both
 * operations check their input, read the flows and the record through the cache, then loop: gate,
 * match on the flow's settings, build the trigger data, start. Within the loop, a mismatch moves
 * on to the next flow, whereas a returned error ends the event, and flows started before it stay
 * started. Instruction events also need the table's columns, for finding departments and
 * formatting filters.
 */
#include "service/flow/trigger.h"

#include <optional>

#include "service/flow/columns.h"
#include "service/logger/logger.h"

namespace tavren::flow {
namespace {

using nlohmann::json;

// The value under `key` when it is of `kind`, else null.
const json* Get(const json& j, const char* key, json::value_t kind) {
  // A value of another kind counts as absent, so callers can treat malformed settings as a
  // mismatch without handling exceptions.
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it != j.end() && it->type() == kind ? &*it : nullptr;
}
const json* Text(const json& j, const char* key) { return Get(j, key, json::value_t::string); }
const json* Object(const json& j, const char* key) { return Get(j, key, json::value_t::object); }
const json* List(const json& j, const char* key) { return Get(j, key, json::value_t::array); }

// A JSON value as text: a text as it is, anything else in its JSON form.
std::string AsText(const json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

errors::Error CheckCmdPayload(const json& payload) {
  // Only the presence of tableDataId is checked, because a record id may be any JSON value.
  if (!payload.is_object() || !payload.contains("tableDataId"))
    return errors::Error::New("数据消息中tableDataId字段不存在或类型错误");
  if (!Text(payload, "tableId")) return errors::Error::New("数据消息中tableId字段不存在或类型错误");
  const json* command = Object(payload, "command");
  if (!command) return errors::Error::New("数据消息中command字段不存在或类型错误");
  if (!Text(*command, "name")) return errors::Error::New("数据消息中command对象中name字段不存在或类型错误");
  if (!Text(payload, "cmdStatus")) return errors::Error::New("数据消息中cmdStatus字段不存在或类型错误");
  return {};
}

// The department ids of a record: the list under its (first) field that relates to
// departments.
std::vector<std::string> DepartmentsOf(const json& record, const ColumnMap& columns) {
  std::vector<std::string> out;
  for (const auto& [key, value] : record.items()) {
    auto c = columns.find(key);
    // A field counts when its column relates to "dept" through either attribute; keys without a
    // known column are passed over.
    if (c == columns.end() || (c->second.RelateTo != "dept" && c->second.RelateField != "dept")) continue;
    if (value.is_array()) {
      for (const auto& d : value) out.push_back(AsText(d));
    }
    // Stops at the first department field even when its value is not a list. JSON objects iterate
    // in key order here, so of "a" and "b", both relating to departments, only "a" is used.
    break;
  }
  return out;
}

// Whether the flow selects the record; an error ends the evaluation of the event.
errors::Result<bool> SelectsRecord(const Context& ctx, PlatformData& data,
                                   const std::string& project, const std::string& table, const json& record_id,
                                   const FlowSchema& flow, const ColumnMap& columns, timex::TimePoint now) {
  const json* select_type = Text(flow.Settings, "selectType");
  const std::string type = select_type ? select_type->get<std::string>() : std::string();
  if (type == "记录选择" || type == "设备选择") {
    const json* listed = List(flow.Settings, "selectRecord");
    if (!listed) return false;
    // A missing list only skips this flow, but an empty one is an error that ends the whole event.
    if (listed->empty()) return errors::Fail(errors::Error::New("记录选择长度为0"));
    for (const auto& r : *listed) {
      // Ids are compared as JSON values, so a listed "7" does not match a record id of 7.
      if (r.is_object() && r.contains("id") && r["id"] == record_id) return true;
    }
    return false;
  }
  if (type == "范围定义" || type == "触发条件") {
    const json* query = Object(flow.Settings, "query");
    if (!query) return false;
    // Works on a copy: the flow's own settings must stay as they are, since they are later sent to
    // the engine as "_config".
    json filter = *query;
    FormatTableDataFilterInMap(filter, columns, flow.ID, now);
    json found;
    if (auto err = data.QueryRecords(ctx, project, table, json{{"filter", std::move(filter)}},
                                       [&found](std::string_view text) -> errors::Error {
                                         // Without exceptions, bad text yields a discarded value,
                                         // which is not an array and so falls into the same error
                                         // as any other non-list answer, null included.
                                         found = json::parse(text, nullptr, /*allow_exceptions=*/false);
                                         if (!found.is_array()) return errors::Error::New("a list of records expected");
                                         return {};
                                       })) {
      return errors::Fail(err);
    }
    // The flow is selected only if the event's record is among those the filter returned.
    for (const auto& r : found) {
      if (r.is_object() && r.contains("id") && r["id"] == record_id) return true;
    }
    return false;
  }
  // Any other selectType, or none, places no limit on the record.
  return true;
}

// "YYYY-MM-DD HH:MM:SS" of a driver event's time: seconds up to 10^12, milliseconds above.
std::string EventTime(const std::optional<std::int64_t>& time, timex::TimePoint now) {
  if (!time) return timex::FormatLocal(now);
  const std::int64_t t = *time;
  // 1700000000000 becomes 1700000000, while 1700000000 is used as it is; exactly 10^12 still
  // counts as seconds.
  return timex::FormatLocalSeconds(t > 1000000000000LL ? t / 1000 : t);
}

}  // namespace

// cache_ is built from platform_ and clock_, and members are initialised in declaration order, so
// both must stay declared before it in the class.
Trigger::Trigger(std::shared_ptr<redisdb::Client> redis, Platform platform, TriggerOptions options)
    : platform_(std::move(platform)),
      clock_(options.Clock ? std::move(options.Clock) : timex::SystemClock()),
      cache_(std::move(redis), platform_.Flows, platform_.Data, clock_) {}

bool Trigger::passGate(const Context& ctx, FlowKind kind, const std::string& project, const std::string& type,
                       const FlowSchema& flow) {
  // The lambda captures by reference, which holds because PassGate calls it only before returning.
  return PassGate(ctx, kind, project, flow, clock_(), [&](const std::string& id) -> errors::Error {
    // The store is written first; if that fails, the cached flow is left unmarked and the error
    // goes back to the gate for logging.
    if (auto err = platform_.Flows->UpdateFlow(ctx, project, id, json{{"invalid", true}})) return err;
    cache_.MarkFlowInvalid(project, type, id);
    return {};
  });
}

void Trigger::start(const Context& ctx, FlowKind kind, const std::string& project, const FlowSchema& flow,
                    const std::string& trigger_type, TriggerRecord record) {
  const auto log = logger::WithContext(ctx);
  const bool cmd = kind == FlowKind::kCmd;
  // Each start draws its own stamp, so several flows started by one event get different start
  // times.
  auto err = StartFlow(ctx, *platform_.Engine, flow.PublishFlow, project, cmd ? "command" : "driverEvent", flow.ID,
                       trigger_type, std::move(record), stamps_.Next(clock_()));
  // The error ends here, in the log, which lets the caller's loop go on to the next flow.
  if (err) {
    cmd ? log.Errorf("流程({})推进到下一阶段失败:{}", flow.ID, err.Text())
        : log.Errorf("流程[{}]推进到下一阶段失败:{}", flow.ID, err.Text());
  } else if (cmd) {
    log.Debugf("流程({})推进到下一阶段成功", flow.ID);
  }
}

errors::Error Trigger::TriggerExecCmdFlow(const Context& ctx, const std::string& project,
                                          const std::string& trigger_type, const std::string& user_id,
                                          const json& payload) {
  // Must come first: the lookups below use operator[] on a const payload, which requires the key
  // to exist.
  if (auto err = CheckCmdPayload(payload)) return err;
  // Kept as JSON for comparing with ids in settings and query answers; the cache lookup and
  // messages use its text form.
  const json& record_id = payload["tableDataId"];
  const std::string table = payload["tableId"].get<std::string>();
  const std::string cmd_name = payload["command"]["name"].get<std::string>();
  const std::string& cmd_status = payload["cmdStatus"].get_ref<const std::string&>();
  const auto log = logger::WithContext(ctx);

  auto flows = cache_.FlowsByType(project, kCmdFlowType);
  if (!flows) return errors::Newf("获取执行指令流程失败: {}", flows.error().Text());
  auto record = cache_.Record(ctx, project, table, AsText(record_id));
  if (!record) {
    return errors::Newf("获取当前模型({})的资产({})失败:{}", table, AsText(record_id), record.error().Text());
  }
  auto columns = getTableSchemaColsNameMap(ctx, cache_, project, table);
  if (!columns) {
    log.Errorf("工作表({})中解析工作表字段失败:{}", table, columns.error().Text());
    return errors::Newf("工作表({})中解析工作表字段失败:{}", table, columns.error().Text());
  }
  // Worked out once before the loop, as the departments depend on the record and not on the flow.
  const auto departments = DepartmentsOf(**record, *columns);

  for (const auto& flow : **flows) {
    // The gate runs before any matching, so a flow past its end time is marked invalid even when
    // this event does not concern it.
    if (!passGate(ctx, FlowKind::kCmd, project, kCmdFlowType, flow)) continue;
    const json* flow_table = Object(flow.Settings, "table");
    const json* flow_table_id = flow_table ? Text(*flow_table, "id") : nullptr;
    // A flow whose settings name no table is skipped, not treated as fitting every table.
    if (!flow_table_id || *flow_table_id != table) continue;
    auto selected = SelectsRecord(ctx, *platform_.Data, project, table, record_id, flow, *columns, clock_());
    // Selection is tested before status and command name, so a failing query ends the event even
    // if this flow would not have matched on those.
    if (!selected) return selected.error();
    if (!*selected) continue;
    const json* status = Text(flow.Settings, "cmdStatus");
    if (!status || *status != cmd_status) continue;
    const json* commands = List(flow.Settings, "command");
    if (!commands) continue;
    bool named = false;
    // One entry with the sent name is enough; entries that are not objects or lack a text name are
    // passed over.
    for (const auto& c : *commands) {
      const json* name = Text(c, "name");
      if (name && *name == cmd_name) {
        named = true;
        break;
      }
    }
    if (!named) continue;

    json department = json::object();
    // Keyed by id, so a department listed twice appears once; with no departments the object stays
    // empty.
    for (const auto& d : departments) department[d] = json{{"id", d}, {"_tableName", "dept"}};
    // The time is that of processing, as no time is read from the payload. Nested lists of pairs
    // that begin with a text become JSON objects.
    json data{{"time", timex::FormatLocal(clock_())},
              {"#$table", {{"id", table}, {"_tableName", "table"}}},
              {"#$department", std::move(department)},
              {"#$tableData", {{"id", record_id}, {"_tableName", table}}},
              {"cmdName", cmd_name}};
    start(ctx, FlowKind::kCmd, project, flow, trigger_type, TriggerRecord{user_id, std::move(data), flow.Settings});
  }
  return {};
}

errors::Error Trigger::TriggerExecDriverEvent(const Context& ctx, const std::string& project,
                                              const DriverEvent& event) {
  if (event.Table.empty()) return errors::Error::New("表id为空");
  if (event.ID.empty()) return errors::Error::New("设备id为空");
  if (event.EventId.empty()) return errors::Error::New("事件id为空");
  const auto log = logger::WithContext(ctx);

  auto flows = cache_.FlowsByType(project, kDriverEventFlowType);
  if (!flows) return errors::Newf("获取驱动事件流程失败: {}", flows.error().Text());
  // The record's content is not used; the read makes an event for a record that cannot be read
  // fail before any flow starts.
  if (auto record = cache_.Record(ctx, project, event.Table, event.ID); !record) {
    return errors::Newf("获取当前表[{}]资产[{}]失败:{}", event.Table, event.ID, record.error().Text());
  }

  for (const auto& flow : **flows) {
    if (!passGate(ctx, FlowKind::kDriverEvent, project, kDriverEventFlowType, flow)) continue;
    bool target = false;
    // "tableData" takes precedence: if it names record "r2", an event of "r1" does not match, even
    // when "table" fits. The table is consulted only when "tableData" is not an object.
    if (const json* record = Object(flow.Settings, "tableData")) {
      const json* id = Text(*record, "id");
      target = id && *id == event.ID;
    } else if (const json* table = Object(flow.Settings, "table")) {
      const json* id = Text(*table, "id");
      target = id && *id == event.Table;
    }
    if (!target) {
      log.Infof("非事件触发资产或模型");
      continue;
    }
    const json* flow_event = Object(flow.Settings, "event");
    if (!flow_event) continue;
    const json* event_id = Text(*flow_event, "id");
    // Reached only by a flow that targets this record or table. Unlike a missing "event", which
    // skips the flow, this ends the event, and later flows are not looked at.
    if (!event_id) return errors::Error::New("节点配置中事件id格式错误");
    if (*event_id != event.EventId) continue;

    json data{{"time", EventTime(event.Time, clock_())},
              {"#$table", {{"id", event.Table}, {"_tableName", "table"}}},
              {"#$tableData", {{"id", event.ID}, {"_tableName", event.Table}}}};
    // The driver's data goes under the event id as key, and is null when the event carried none.
    data[event.EventId] = event.Data;
    // Driver events have neither trigger type nor user, so both reach the engine as empty texts.
    start(ctx, FlowKind::kDriverEvent, project, flow, "", TriggerRecord{"", std::move(data), flow.Settings});
  }
  return {};
}

}  // namespace tavren::flow
