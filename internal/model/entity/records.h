// The five stored records.
//
// Each record is flat: nested structures are JSON text, times are time points. Each has
// one table definition (`Table()`: columns, SQL types by kind, indexes, comments) that the
// store uses both to create the table and to read and write rows, and `ToRow`/`FromRow`
// to exchange rows with the store (FromRow takes the texts of the store's row, sqlstore::Row,
// rather than copying them; it also reads the row's JSON form). A row holds a key only for a set field: a non-empty text, an engaged optional.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "service/sqlstore/row.h"
#include "service/sqlstore/table.h"
#include "service/timex/timex.h"

namespace tavren::entity {

using timex::TimePoint;

// A configured driver instance.
struct DriverInstance {
  std::string ID;
  std::string Name;
  std::string GroupId;
  std::string DriverType;
  std::optional<bool> IsDriverTemplate;
  std::string RunMode;  // "one", "cluster" or "node"
  std::string UserId;
  std::optional<bool> Disable;
  std::string Device;       // JSON text
  std::string Template;     // JSON text
  std::string Distributed;  // "all", "average" or "customized"
  std::string AutoReload;   // JSON text of DriverInstanceAutoReload
  std::optional<TimePoint> CreateTime;

  static const char* TableName() { return "driver_instance"; }
  static const sqlstore::TableDef& Table();
  nlohmann::json ToRow() const;
  static DriverInstance FromRow(sqlstore::Row row);
  static DriverInstance FromRow(const nlohmann::json& row);
};

// An instruction sent to a driver: a command or a tag write.
struct DriverInstruct {
  std::string ID;
  std::string User;
  std::string Table_;     // column `table` (named with a `_` beside the static Table())
  std::string TableData;  // JSON array of record ids
  std::string Command;    // JSON text of a Command
  std::string Tag;        // JSON text of a WriteTag
  std::optional<TimePoint> Time;

  static const char* TableName() { return "driver_instruct"; }
  static const sqlstore::TableDef& Table();
  nlohmann::json ToRow() const;
  static DriverInstruct FromRow(sqlstore::Row row);
  static DriverInstruct FromRow(const nlohmann::json& row);
};

// One progress entry of an instruction, keyed by its serial number.
struct DriverInstructLog {
  std::string ID;
  std::string Type;
  std::string SerialNo;
  std::string Status;
  std::string Desc;
  std::optional<TimePoint> Time;

  static const char* TableName() { return "driver_instruct_log"; }
  static const sqlstore::TableDef& Table();
  nlohmann::json ToRow() const;
  static DriverInstructLog FromRow(sqlstore::Row row);
  static DriverInstructLog FromRow(const nlohmann::json& row);
};

// Relates an instruction to a serial number.
struct DriverInstructRelation {
  std::string ID;
  std::string InstructID;
  std::string SerialNo;

  static const char* TableName() { return "driver_instruct_relations"; }
  static const sqlstore::TableDef& Table();
  nlohmann::json ToRow() const;
  static DriverInstructRelation FromRow(sqlstore::Row row);
  static DriverInstructRelation FromRow(const nlohmann::json& row);
};

// An event reported by a driver.
struct DriverEvent {
  std::string ID;
  std::string Event;
  std::string Table_;  // column `table`
  std::string TableData;
  std::string Data;
  std::string DataType;  // one of the kDataType tags
  std::optional<TimePoint> Time;

  static const char* TableName() { return "driver_event"; }
  static const sqlstore::TableDef& Table();
  nlohmann::json ToRow() const;
  static DriverEvent FromRow(sqlstore::Row row);
  static DriverEvent FromRow(const nlohmann::json& row);
};

// The type tags of stored event data.
inline constexpr const char* kDataTypeString = "string";
inline constexpr const char* kDataTypeArray = "array";
inline constexpr const char* kDataTypeObject = "object";
inline constexpr const char* kDataTypeFloat32 = "float32";
inline constexpr const char* kDataTypeFloat64 = "float64";
inline constexpr const char* kDataTypeBool = "bool";
inline constexpr const char* kDataTypeInt = "int";

// The JSON form of a stored record: the row's keys, times as RFC 3339 text.
void to_json(nlohmann::json& j, const DriverInstance& r);
void to_json(nlohmann::json& j, const DriverInstruct& r);
void to_json(nlohmann::json& j, const DriverInstructLog& r);
void to_json(nlohmann::json& j, const DriverInstructRelation& r);
void to_json(nlohmann::json& j, const DriverEvent& r);

}  // namespace tavren::entity
