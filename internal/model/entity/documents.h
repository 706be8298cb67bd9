// Documents exchanged with drivers, callers and the operation service, with their JSON
// forms. Reading is lenient about absent keys (they keep their defaults) and strict about
// kinds: a key of the wrong kind throws nlohmann::json::exception, which the caller
// catches where it decodes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "internal/model/entity/driver.h"  // Driver: a connected driver, {"id", "name"}

namespace tavren::entity {

using nlohmann::json;

// --- instructions ---------------------------------------------------------------------

struct ElectronicSignature {
  std::string Username;
  std::vector<std::string> Authorizer;
  std::string CauseDescription;
};

struct Command {
  std::string Table;
  std::string TableData;  // record id
  std::string Name;       // command name
  int Retry = 0;
  json Params;  // null when the caller sent none: the definition's own "params" then stay
  std::string ParamsScript;
  std::vector<ElectronicSignature> Signatures;
  std::vector<std::string> Authorizers;
};

struct WriteTag {
  std::string Table;
  std::string TableData;
  std::string ID;  // tag id
  json Params;     // any JSON value
};

struct BatchRunConfig {
  std::string TableId;
  std::vector<std::string> TableDataIds;
  std::string Query;
  std::string Type;
  Command Command_;  // key "command"
  std::vector<ElectronicSignature> Signatures;
  std::vector<std::string> Authorizers;
};

// A driver's progress report of an instruction.
struct Log {
  std::string SerialNo;
  std::string Status;
  std::optional<std::int64_t> Time;  // milliseconds since the epoch
  std::string Desc;
};

// A driver's request to update a platform record.
struct DriverTableData {
  std::string Table;
  std::string ID;
  json Data = json::object();
};

// --- configuration pushed to drivers -----------------------------------------------------

struct DeviceSchema {
  std::string Driver;   // driver type
  std::string GroupId;  // instance group id
  json Settings = json::object();
  json Tags = json::array();
  json Commands = json::array();
  json Events = json::array();
};

struct TableDataSchemaConfig {
  std::string ID;  // record id
  std::string Name;
  DeviceSchema Device;
  bool Disable = false;
  bool Off = false;
};

// A platform record as the platform returns it: the device settings under "_settings" →
// "device". Written in the same form.
struct TableDataSchema {
  std::string ID;
  std::string Name;
  DeviceSchema Device;
  bool Disable = false;
  bool Off = false;
};

struct TableSchema {
  std::string ID;  // table id
  DeviceSchema Device;
  std::vector<TableDataSchemaConfig> Devices;
};

// The part of a platform table that command and tag-write handling reads.
struct TableStruct {
  std::string ID;
  DeviceSchema Device;
};

struct DriverInstanceConfig {
  std::string ID;  // instance id
  std::string Name;
  std::string DriverType;
  json Device = json::object();
  std::vector<TableSchema> Tables;
};

struct DriverInstanceAutoReload {
  bool Enable = false;
  std::string CronExpression;
  std::string Method;  // internal: how the reload runs; never in JSON
};

// --- driver packages ---------------------------------------------------------------------

struct DriverInfo {
  std::string Name;
  std::string DriverId;
  std::string DriverType;
  std::string Description;
  std::string Version;
  std::string LocalVersion;
  std::string Url;
  std::string GroupName;  // never in JSON
};

struct DriverInstallParam {
  std::string ID;
  std::string ProjectId;
  std::string Url;
  std::string InstanceId;
};

struct DownloadStage {
  double Progress = 0;
  std::string Url;
  std::string Err;
};
struct InstallStage {
  double Progress = 0;
  std::string Name;
  std::string Err;
};
struct RunStage {
  double Progress = 0;
  std::string Name;
  std::string OutInfo;
  std::string Err;
};
struct InstallInfo {
  std::string ID;
  std::string Err;
  std::optional<DownloadStage> Download;
  std::optional<InstallStage> Install;
  std::optional<RunStage> Run;
};

// --- small documents -----------------------------------------------------------------------

struct ServiceJson {
  std::string Name;
  std::string State;
};
// The operation service's list of deployed services.
struct ServiceInfo {
  std::string RunEnv;
  std::vector<ServiceJson> Services;
};

// An error answer of the operation service: {"error": {"code", "message"}}.
struct ErrorResult {
  std::int64_t Code = 0;
  std::string Message;
};

struct IDResult {
  std::string ID;
};

#define TAVREN_ENTITY_JSON(T)                 \
  void to_json(json& j, const T& v);          \
  void from_json(const json& j, T& v);
TAVREN_ENTITY_JSON(ElectronicSignature)
TAVREN_ENTITY_JSON(Command)
TAVREN_ENTITY_JSON(WriteTag)
TAVREN_ENTITY_JSON(BatchRunConfig)
TAVREN_ENTITY_JSON(Log)
TAVREN_ENTITY_JSON(DriverTableData)
TAVREN_ENTITY_JSON(DeviceSchema)
TAVREN_ENTITY_JSON(TableDataSchemaConfig)
TAVREN_ENTITY_JSON(TableDataSchema)
TAVREN_ENTITY_JSON(TableSchema)
TAVREN_ENTITY_JSON(TableStruct)
TAVREN_ENTITY_JSON(DriverInstanceConfig)
TAVREN_ENTITY_JSON(DriverInstanceAutoReload)
TAVREN_ENTITY_JSON(DriverInfo)
TAVREN_ENTITY_JSON(DriverInstallParam)
TAVREN_ENTITY_JSON(DownloadStage)
TAVREN_ENTITY_JSON(InstallStage)
TAVREN_ENTITY_JSON(RunStage)
TAVREN_ENTITY_JSON(InstallInfo)
TAVREN_ENTITY_JSON(ServiceJson)
TAVREN_ENTITY_JSON(ServiceInfo)
TAVREN_ENTITY_JSON(ErrorResult)
TAVREN_ENTITY_JSON(IDResult)
#undef TAVREN_ENTITY_JSON

}  // namespace tavren::entity
