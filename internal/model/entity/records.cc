/*
 * Maps five record types to their SQL tables and to the JSON shown to callers. For each type,
 * Table() defines the columns, ToRow() builds a JSON row holding just the fields that are set, and
 * FromRow() fills a record from a stored row by column position. The to_json functions start from
 * ToRow() and, where a table has time columns, rewrite those as RFC 3339 text. A column name is
 * therefore spelled out in three places per type, the definition, ToRow and FromRow, and has to be
 * identical in all of them.
 */
#include "internal/model/entity/records.h"

namespace tavren::entity {

using nlohmann::json;
using sqlstore::Column;
using sqlstore::ColumnType;
using sqlstore::TableDef;

namespace {

// The key column of the tables other than DriverInstance, whose definition writes out its own id
// column without a size.
Column Id(int size, std::string comment) {
  return {.name = "id", .size = size, .not_null = true, .primary = true, .comment = std::move(comment)};
}
// In this function `json` is the flag and hides the JSON type of the same name. The flag marks the
// column only; the record's side still handles the content as plain text through PutText and Take.
Column Text(std::string name, bool not_null, std::string comment, bool json = false) {
  return {.name = std::move(name), .not_null = not_null, .comment = std::move(comment), .json = json};
}
// Index names recur between tables (idx_serialno in two, idx_time in three), so a name identifies
// an index only together with its table.
Column Indexed(std::string name, std::string index, std::string comment) {
  return {.name = std::move(name), .not_null = true, .index = std::move(index), .comment = std::move(comment)};
}
// Not marked not_null, unlike the time columns: the matching fields are optional, and PutBool
// gives an unset one no key.
Column Bool(std::string name, std::string comment) {
  return {.name = std::move(name), .type = ColumnType::kBool, .comment = std::move(comment)};
}
// Not null goes together with default_now because PutTime leaves the key out for a record without
// a time, and the column then has to supply the value.
Column TimeCol(std::string name, std::string index, std::string comment) {
  return {.name = std::move(name), .type = ColumnType::kTime, .not_null = true, .index = std::move(index),
          .comment = std::move(comment), .default_now = true};
}

// An empty text gets no key, in not_null columns too. A row thus cannot tell an empty field from
// an unset one: a log with an empty Desc has no "desc", and such a row carries no request to blank
// the column.
void PutText(json& row, const char* key, const std::string& v) {
  if (!v.empty()) row[key] = v;
}
// Only an unset value is left out; false is written, so {"disable": false} and a row without
// "disable" stay different.
void PutBool(json& row, const char* key, const std::optional<bool>& v) {
  if (v) row[key] = *v;
}
// Writes the local-time text that GetTime parses back. The two have to change together, or the
// JSON form would keep the stored text in place of RFC 3339.
void PutTime(json& row, const char* key, const std::optional<TimePoint>& v) {
  if (v) row[key] = timex::FormatLocal(*v, true);
}
// The positions of a record's columns in its table definition, by name, looked up once.
using Positions = std::vector<std::size_t>;

// Gives nothing for a missing key, a value that is not text, or text that does not parse, and
// never throws for these, so one odd time cannot spoil the whole record.
std::optional<TimePoint> GetTime(const json& row, const char* key) {
  auto it = row.find(key);
  if (it == row.end() || !it->is_string()) return std::nullopt;
  auto t = timex::ParseLocal(it->get<std::string>());
  if (!t) return std::nullopt;
  return *t;
}

// The JSON form: the row with its times as RFC 3339 text.
json WithRfc3339(json row, const TableDef& def) {
  // Going by the column types means that a time column added to a definition is converted without
  // a change here.
  for (const auto& c : def.columns) {
    if (c.type != ColumnType::kTime) continue;
    // A column without a readable time stays as it was, and no key is added for a missing one. The
    // time has passed through the text of FormatLocal, so the result is no more precise than that
    // text.
    if (auto t = GetTime(row, c.name.c_str())) row[c.name] = timex::FormatRFC3339(*t);
  }
  return row;
}

}  // namespace

const TableDef& DriverInstance::Table() {
  // Built on the first call, which C++ makes thread-safe for a local static, and kept until the
  // program ends, so callers may hold on to the reference. "IsDriverTemplate" starts with a
  // capital, unlike its neighbours, and the lookups by name below use that exact spelling.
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

// The device, template and autoReload settings go in as JSON strings, not as nested objects, and
// to_json passes them on in that form.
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

DriverInstance DriverInstance::FromRow(sqlstore::Row row) {
  // c[i] is the position in Table() of the i-th name in this list; c[4], for example, belongs to
  // "IsDriverTemplate". A name inserted in the middle shifts every later index below, while one
  // added at the end shifts none. The row must have its columns in the order of Table(), since
  // values are fetched by position alone.
  static const Positions c = sqlstore::ColumnPositions(
      Table(), {"id", "name", "groupId", "driverType", "IsDriverTemplate", "runMode", "userId", "disable", "device",
                "template", "distributed", "autoReload", "createTime"});
  DriverInstance r;
  r.ID = row.Take(c[0]);
  r.Name = row.Take(c[1]);
  r.GroupId = row.Take(c[2]);
  r.DriverType = row.Take(c[3]);
  // The optional fields go through RowBool and RowTime, while the text columns are taken as they
  // are.
  r.IsDriverTemplate = sqlstore::RowBool(row, c[4]);
  r.RunMode = row.Take(c[5]);
  r.UserId = row.Take(c[6]);
  r.Disable = sqlstore::RowBool(row, c[7]);
  r.Device = row.Take(c[8]);
  r.Template = row.Take(c[9]);
  r.Distributed = row.Take(c[10]);
  r.AutoReload = row.Take(c[11]);
  r.CreateTime = sqlstore::RowTime(row, c[12]);
  return r;
}

// Puts the JSON row into column order first, so both overloads share one list of fields.
DriverInstance DriverInstance::FromRow(const json& row) { return FromRow(sqlstore::RowFromJson(Table(), row)); }

const TableDef& DriverInstruct::Table() {
  // "tableData" is flagged as JSON here because it holds an array of record ids; in DriverEvent
  // the column of that name is a single id.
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
  // The field has a trailing underscore because Table is already the static method; the column is
  // plain "table".
  PutText(row, "table", Table_);
  PutText(row, "tableData", TableData);
  PutText(row, "command", Command);
  PutText(row, "tag", Tag);
  PutTime(row, "time", Time);
  return row;
}

DriverInstruct DriverInstruct::FromRow(sqlstore::Row row) {
  static const Positions c = sqlstore::ColumnPositions(
      Table(), {"id", "user", "table", "tableData", "command", "tag", "time"});
  DriverInstruct r;
  r.ID = row.Take(c[0]);
  r.User = row.Take(c[1]);
  r.Table_ = row.Take(c[2]);
  r.TableData = row.Take(c[3]);
  r.Command = row.Take(c[4]);
  r.Tag = row.Take(c[5]);
  r.Time = sqlstore::RowTime(row, c[6]);
  return r;
}

DriverInstruct DriverInstruct::FromRow(const json& row) { return FromRow(sqlstore::RowFromJson(Table(), row)); }

const TableDef& DriverInstructLog::Table() {
  // Several entries can share one serial number: the column is indexed but not unique, and each
  // entry has its own id.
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
  // A log without a time gets no "time" key, which leaves the value to the column's default.
  PutTime(row, "time", Time);
  return row;
}

DriverInstructLog DriverInstructLog::FromRow(sqlstore::Row row) {
  static const Positions c = sqlstore::ColumnPositions(Table(), {"id", "type", "serialNo", "status", "desc", "time"});
  DriverInstructLog r;
  r.ID = row.Take(c[0]);
  r.Type = row.Take(c[1]);
  r.SerialNo = row.Take(c[2]);
  r.Status = row.Take(c[3]);
  r.Desc = row.Take(c[4]);
  r.Time = sqlstore::RowTime(row, c[5]);
  return r;
}

DriverInstructLog DriverInstructLog::FromRow(const json& row) { return FromRow(sqlstore::RowFromJson(Table(), row)); }

const TableDef& DriverInstructRelation::Table() {
  // Links a serial number to the id of its instruction. Only serialNo is indexed, so the quick
  // direction is from a serial number to the instruction. Neither column is unique, so one
  // instruction can have several serial numbers.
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
  // The column is all lower case, unlike "serialNo", and FromRow looks it up in the same spelling.
  PutText(row, "instructid", InstructID);
  PutText(row, "serialNo", SerialNo);
  return row;
}

DriverInstructRelation DriverInstructRelation::FromRow(sqlstore::Row row) {
  static const Positions c = sqlstore::ColumnPositions(Table(), {"id", "instructid", "serialNo"});
  DriverInstructRelation r;
  r.ID = row.Take(c[0]);
  r.InstructID = row.Take(c[1]);
  r.SerialNo = row.Take(c[2]);
  return r;
}

DriverInstructRelation DriverInstructRelation::FromRow(const json& row) {
  return FromRow(sqlstore::RowFromJson(Table(), row));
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

// Data goes in as text whatever it contains, with DataType beside it as a separate column; neither
// is checked against the other here.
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

DriverEvent DriverEvent::FromRow(sqlstore::Row row) {
  // The seven names match c[0] to c[6] below; "time" comes last and is the one read through
  // RowTime.
  static const Positions c = sqlstore::ColumnPositions(
      Table(), {"id", "event", "table", "tableData", "data", "dataType", "time"});
  DriverEvent r;
  r.ID = row.Take(c[0]);
  r.Event = row.Take(c[1]);
  r.Table_ = row.Take(c[2]);
  r.TableData = row.Take(c[3]);
  r.Data = row.Take(c[4]);
  r.DataType = row.Take(c[5]);
  r.Time = sqlstore::RowTime(row, c[6]);
  return r;
}

DriverEvent DriverEvent::FromRow(const json& row) { return FromRow(sqlstore::RowFromJson(Table(), row)); }

void to_json(json& j, const DriverInstance& r) { j = WithRfc3339(r.ToRow(), DriverInstance::Table()); }
void to_json(json& j, const DriverInstruct& r) { j = WithRfc3339(r.ToRow(), DriverInstruct::Table()); }
void to_json(json& j, const DriverInstructLog& r) { j = WithRfc3339(r.ToRow(), DriverInstructLog::Table()); }
// This table has no time column, so the row is already in its final form.
void to_json(json& j, const DriverInstructRelation& r) { j = r.ToRow(); }
void to_json(json& j, const DriverEvent& r) { j = WithRfc3339(r.ToRow(), DriverEvent::Table()); }

}  // namespace tavren::entity
