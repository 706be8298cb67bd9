#include "internal/model/entity/records.h"

namespace tavren::entity {

using nlohmann::json;
using sqlstore::Column;
using sqlstore::ColumnType;
using sqlstore::TableDef;

namespace {

Column Id(int size, std::string comment) {
  return {.name = "id", .size = size, .not_null = true, .primary = true, .comment = std::move(comment)};
}
Column Text(std::string name, bool not_null, std::string comment, bool json = false) {
  return {.name = std::move(name), .not_null = not_null, .comment = std::move(comment), .json = json};
}
Column Indexed(std::string name, std::string index, std::string comment) {
  return {.name = std::move(name), .not_null = true, .index = std::move(index), .comment = std::move(comment)};
}
Column Bool(std::string name, std::string comment) {
  return {.name = std::move(name), .type = ColumnType::kBool, .comment = std::move(comment)};
}
Column TimeCol(std::string name, std::string index, std::string comment) {
  return {.name = std::move(name), .type = ColumnType::kTime, .not_null = true, .index = std::move(index),
          .comment = std::move(comment), .default_now = true};
}

void PutText(json& row, const char* key, const std::string& v) {
  if (!v.empty()) row[key] = v;
}
void PutBool(json& row, const char* key, const std::optional<bool>& v) {
  if (v) row[key] = *v;
}
void PutTime(json& row, const char* key, const std::optional<TimePoint>& v) {
  if (v) row[key] = timex::FormatLocal(*v, true);
}
// Takes the text out of the row (rows are read once, into their record).
std::string GetText(json& row, const char* key) {
  auto it = row.find(key);
  return it != row.end() && it->is_string() ? std::move(it->get_ref<std::string&>()) : std::string();
}
std::optional<bool> GetBool(const json& row, const char* key) {
  auto it = row.find(key);
  if (it == row.end() || !it->is_boolean()) return std::nullopt;
  return it->get<bool>();
}
std::optional<TimePoint> GetTime(const json& row, const char* key) {
  auto it = row.find(key);
  if (it == row.end() || !it->is_string()) return std::nullopt;
  auto t = timex::ParseLocal(it->get<std::string>());
  if (!t) return std::nullopt;
  return *t;
}

// The JSON form: the row with its times as RFC 3339 text.
json WithRfc3339(json row, const TableDef& def) {
  for (const auto& c : def.columns) {
    if (c.type != ColumnType::kTime) continue;
    if (auto t = GetTime(row, c.name.c_str())) row[c.name] = timex::FormatRFC3339(*t);
  }
  return row;
}

}  // namespace

const TableDef& DriverInstance::Table() {
  static const TableDef def{
      TableName(),
      {
          {.name = "id", .not_null = true, .primary = true, .comment = "驱动实例唯一标识"},
          {.name = "name", .not_null = true, .unique = true, .comment = "驱动实例名称"},
          Text("groupId", true, "驱动实例组唯一标识"),
          Text("driverType", true, "驱动类型"),
          Bool("IsDriverTemplate", "是否是驱动模板"),
          Text("runMode", true, "运行模式(one:单实例,cluster:集群,node:集群节点)"),
          {.name = "userId", .size = 24, .comment = "用户id"},
          Bool("disable", "禁用状态"),
          Text("device", false, "设备配置", true),
          Text("template", false, "模板配置", true),
          Text("distributed", true, "驱动实例分布"),
          Text("autoReload", false, "自动重载", true),
          TimeCol("createTime", "", "驱动实例创建时间"),
      }};
  return def;
}

json DriverInstance::ToRow() const {
  json row = json::object();
  PutText(row, "id", ID);
  PutText(row, "name", Name);
  PutText(row, "groupId", GroupId);
  PutText(row, "driverType", DriverType);
  PutBool(row, "IsDriverTemplate", IsDriverTemplate);
  PutText(row, "runMode", RunMode);
  PutText(row, "userId", UserId);
  PutBool(row, "disable", Disable);
  PutText(row, "device", Device);
  PutText(row, "template", Template);
  PutText(row, "distributed", Distributed);
  PutText(row, "autoReload", AutoReload);
  PutTime(row, "createTime", CreateTime);
  return row;
}

DriverInstance DriverInstance::FromRow(json row) {
  DriverInstance r;
  r.ID = GetText(row, "id");
  r.Name = GetText(row, "name");
  r.GroupId = GetText(row, "groupId");
  r.DriverType = GetText(row, "driverType");
  r.IsDriverTemplate = GetBool(row, "IsDriverTemplate");
  r.RunMode = GetText(row, "runMode");
  r.UserId = GetText(row, "userId");
  r.Disable = GetBool(row, "disable");
  r.Device = GetText(row, "device");
  r.Template = GetText(row, "template");
  r.Distributed = GetText(row, "distributed");
  r.AutoReload = GetText(row, "autoReload");
  r.CreateTime = GetTime(row, "createTime");
  return r;
}

const TableDef& DriverInstruct::Table() {
  static const TableDef def{TableName(),
                            {
                                Id(30, "唯一标识"),
                                Text("user", true, "用户ID"),
                                Text("table", false, "表名"),
                                Text("tableData", false, "工作表数据ID数组", true),
                                Text("command", false, "指令数据", true),
                                Text("tag", false, "数据点", true),
                                TimeCol("time", "idx_time", "创建时间"),
                            }};
  return def;
}

json DriverInstruct::ToRow() const {
  json row = json::object();
  PutText(row, "id", ID);
  PutText(row, "user", User);
  PutText(row, "table", Table_);
  PutText(row, "tableData", TableData);
  PutText(row, "command", Command);
  PutText(row, "tag", Tag);
  PutTime(row, "time", Time);
  return row;
}

DriverInstruct DriverInstruct::FromRow(json row) {
  DriverInstruct r;
  r.ID = GetText(row, "id");
  r.User = GetText(row, "user");
  r.Table_ = GetText(row, "table");
  r.TableData = GetText(row, "tableData");
  r.Command = GetText(row, "command");
  r.Tag = GetText(row, "tag");
  r.Time = GetTime(row, "time");
  return r;
}

const TableDef& DriverInstructLog::Table() {
  static const TableDef def{TableName(),
                            {
                                Id(30, "唯一标识"),
                                Text("type", true, "类型"),
                                Indexed("serialNo", "idx_serialno", "流水号"),
                                Text("status", true, "状态"),
                                Text("desc", false, "描述"),
                                TimeCol("time", "idx_time", "创建时间"),
                            }};
  return def;
}

json DriverInstructLog::ToRow() const {
  json row = json::object();
  PutText(row, "id", ID);
  PutText(row, "type", Type);
  PutText(row, "serialNo", SerialNo);
  PutText(row, "status", Status);
  PutText(row, "desc", Desc);
  PutTime(row, "time", Time);
  return row;
}

DriverInstructLog DriverInstructLog::FromRow(json row) {
  DriverInstructLog r;
  r.ID = GetText(row, "id");
  r.Type = GetText(row, "type");
  r.SerialNo = GetText(row, "serialNo");
  r.Status = GetText(row, "status");
  r.Desc = GetText(row, "desc");
  r.Time = GetTime(row, "time");
  return r;
}

const TableDef& DriverInstructRelation::Table() {
  static const TableDef def{TableName(),
                            {
                                Id(30, "唯一标识"),
                                Text("instructid", true, "驱动指令id"),
                                Indexed("serialNo", "idx_serialno", "流水号"),
                            }};
  return def;
}

json DriverInstructRelation::ToRow() const {
  json row = json::object();
  PutText(row, "id", ID);
  PutText(row, "instructid", InstructID);
  PutText(row, "serialNo", SerialNo);
  return row;
}

DriverInstructRelation DriverInstructRelation::FromRow(json row) {
  DriverInstructRelation r;
  r.ID = GetText(row, "id");
  r.InstructID = GetText(row, "instructid");
  r.SerialNo = GetText(row, "serialNo");
  return r;
}

const TableDef& DriverEvent::Table() {
  // Event lists sort by time, newest first: `time` carries an index here too.
  static const TableDef def{TableName(),
                            {
                                Id(30, "唯一标识"),
                                Text("event", true, "事件ID"),
                                Text("table", true, "表id"),
                                Text("tableData", true, "记录ID"),
                                Text("data", false, "事件数据"),
                                Text("dataType", false, "事件数据类型"),
                                TimeCol("time", "idx_time", "创建时间"),
                            }};
  return def;
}

json DriverEvent::ToRow() const {
  json row = json::object();
  PutText(row, "id", ID);
  PutText(row, "event", Event);
  PutText(row, "table", Table_);
  PutText(row, "tableData", TableData);
  PutText(row, "data", Data);
  PutText(row, "dataType", DataType);
  PutTime(row, "time", Time);
  return row;
}

DriverEvent DriverEvent::FromRow(json row) {
  DriverEvent r;
  r.ID = GetText(row, "id");
  r.Event = GetText(row, "event");
  r.Table_ = GetText(row, "table");
  r.TableData = GetText(row, "tableData");
  r.Data = GetText(row, "data");
  r.DataType = GetText(row, "dataType");
  r.Time = GetTime(row, "time");
  return r;
}

void to_json(json& j, const DriverInstance& r) { j = WithRfc3339(r.ToRow(), DriverInstance::Table()); }
void to_json(json& j, const DriverInstruct& r) { j = WithRfc3339(r.ToRow(), DriverInstruct::Table()); }
void to_json(json& j, const DriverInstructLog& r) { j = WithRfc3339(r.ToRow(), DriverInstructLog::Table()); }
void to_json(json& j, const DriverInstructRelation& r) { j = r.ToRow(); }
void to_json(json& j, const DriverEvent& r) { j = WithRfc3339(r.ToRow(), DriverEvent::Table()); }

}  // namespace tavren::entity
