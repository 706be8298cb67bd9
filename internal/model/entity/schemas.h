// The API forms of the stored records and the conversions between the two.
//
// A schema carries nested structures as JSON, references as objects (`user`, `table`,
// `tableData`) and times as text. `ToEntity` builds a new stored record from a schema;
// `FromEntity` fills the schema from a stored record and returns it. Conversion errors
// are numbered 400 errors naming the field.
//
// JSON: every key is left out when empty or absent (false booleans included), except
// `table` of DriverInstructSchema, which is always written (null when absent).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "internal/model/entity/documents.h"
#include "internal/model/entity/records.h"
#include "service/errors/errors.h"

namespace tavren::entity {

struct DriverInstanceSchema {
  std::string ID;
  std::string Name;
  std::string GroupId;
  std::string DriverType;
  std::string RunMode;
  std::string State;   // filled only by a query that asks for it
  json User;           // platform user object; null when absent
  bool Disable = false;
  bool IsDriverTemplate = false;
  // Whether the caller gave `disable` / `isDriverTemplate` (set by reading JSON that holds
  // the key, not null): an update writes a boolean only then, so that renaming a disabled
  // instance keeps it disabled. Not part of the JSON form.
  bool DisableSet = false;
  bool IsDriverTemplateSet = false;
  json Device;         // object; null when absent
  json Template;       // object; null when absent
  std::string CreateTime;
  std::string Url;     // carried, never filled here
  std::optional<DriverInstanceAutoReload> AutoReload;
  std::string Distributed;

  [[nodiscard]] errors::Result<DriverInstance> ToEntity() const;
  // On a JSON column that does not decode, the other fields are still filled.
  [[nodiscard]] errors::Result<DriverInstanceSchema*> FromEntity(const DriverInstance& r);
};

struct DriverInstructLogSchema {
  std::string ID;
  std::string Type;
  std::string SerialNo;
  std::string Status;
  std::string Desc;
  std::string Time;

  DriverInstructLog ToEntity() const;
  // A null record leaves the schema as it was.
  DriverInstructLogSchema* FromEntity(const DriverInstructLog* r);
};

struct DriverInstructSchema {
  std::string ID;
  json User;       // user object with `id`; null when absent
  json Table;      // table object with `id`; null when absent (still written)
  json TableData;  // array of objects with `id`; null when absent
  std::optional<Command> Command_;
  std::optional<WriteTag> Tag;
  std::vector<DriverInstructLogSchema> Logs;
  std::string Time;

  [[nodiscard]] errors::Result<DriverInstruct> ToEntity() const;
  // Fails with 130040012 "数据为空" for a null record.
  [[nodiscard]] errors::Result<DriverInstructSchema*> FromEntity(const DriverInstruct* r);
};

struct DriverEventSchema {
  std::string ID;
  std::string Event;
  json Table;      // table object with `id`; null when absent
  json TableData;  // object with `id`; null when absent
  json Data;       // any JSON value; null when absent
  std::string Time;

  [[nodiscard]] errors::Result<DriverEvent> ToEntity() const;
  // Fails with 130020008 "数据为空" for a null record.
  [[nodiscard]] errors::Result<DriverEventSchema*> FromEntity(const DriverEvent* r);
};

// The JSON text of a schema: byte for byte nlohmann::json's dump(-1, ' ', false,
// error_handler_t::replace) of its document form (to_json), written without building the
// document. Lists of instances and events are answered from it.
void AppendJSON(std::string& out, const DriverInstanceSchema& v);
void AppendJSON(std::string& out, const DriverEventSchema& v);

void to_json(json& j, const DriverInstanceSchema& v);
void from_json(const json& j, DriverInstanceSchema& v);
void to_json(json& j, const DriverInstructLogSchema& v);
void from_json(const json& j, DriverInstructLogSchema& v);
void to_json(json& j, const DriverInstructSchema& v);
void from_json(const json& j, DriverInstructSchema& v);
void to_json(json& j, const DriverEventSchema& v);
void from_json(const json& j, DriverEventSchema& v);

}  // namespace tavren::entity
