/*
 * Converts the documents exchanged with drivers, callers and the operation service to and from
 * JSON, as pairs of to_json and from_json that nlohmann::json picks by argument type. Nested
 * documents follow by themselves: reading a DriverInstanceConfig calls the readers of its tables,
 * their devices and the device schemas in turn. The helpers at the top decide what an absent, null
 * or wrongly typed key does. A throw in an inner document ends the whole read and leaves the
 * target filled only up to that key.
 */
#include "internal/model/entity/documents.h"

#include "service/jsonx/jsonx.h"

namespace tavren::entity {

namespace {

// Without this check, find() on an array, a text or a number just finds nothing, and such input
// would pass as a document with no keys set. The exception is the library's own type error, so a
// caller catches it together with those from get_to. For [1] the message says that the type must
// be object, but is array.
void RequireObject(const json& j) {
  if (!j.is_object()) throw json::type_error::create(302, "type must be object, but is " + std::string(j.type_name()), &j);
}
// Reads `key` into `out` when present and not null; a wrong kind throws.
template <class T>
void Get(const json& j, const char* key, T& out) {
  RequireObject(j);
  // Null counts as absent, so {"settings": null} keeps the {} default of DeviceSchema. A null
  // inside a list is not skipped: {"devices": [null]} throws, since each element must itself be an
  // object.
  if (auto it = j.find(key); it != j.end() && !it->is_null()) it->get_to(out);
}
// Copies the value whatever its kind. An explicit null replaces what `out` held, where Get would
// keep it.
void GetAny(const json& j, const char* key, json& out) {
  RequireObject(j);
  if (auto it = j.find(key); it != j.end()) out = *it;
}
// Integers are read strictly (jsonx::Integer): a float, a boolean, a text or a value out of
// range throws instead of being cast.
template <std::integral T>
void GetInteger(const json& j, const char* key, T& out) {
  RequireObject(j);
  if (auto v = jsonx::FindInteger<T>(j, key)) out = *v;
}
// For nested documents whose presence carries meaning: absent or null leaves `out` as it is, while
// {} yields a T with its defaults. It makes no object check of its own, so a Get on the same `j`
// has to come first, as in InstallInfo.
template <class T>
void GetOptional(const json& j, const char* key, std::optional<T>& out) {
  if (auto it = j.find(key); it != j.end() && !it->is_null()) out = it->get<T>();
}
void PutIfSet(json& j, const char* key, const std::string& v) {
  if (!v.empty()) j[key] = v;
}

}  // namespace

void to_json(json& j, const ElectronicSignature& v) {
  j = {{"username", v.Username}, {"authorizer", v.Authorizer}, {"causeDescription", v.CauseDescription}};
}
void from_json(const json& j, ElectronicSignature& v) {
  Get(j, "username", v.Username);
  Get(j, "authorizer", v.Authorizer);
  Get(j, "causeDescription", v.CauseDescription);
}

void to_json(json& j, const Command& v) {
  // Params is written even when it is null. The reader skips null, so "none sent" survives a round
  // trip.
  j = {{"table", v.Table},   {"tableData", v.TableData},       {"name", v.Name},
       {"retry", v.Retry},   {"params", v.Params},             {"paramsScript", v.ParamsScript},
       {"signatures", v.Signatures}, {"authorizers", v.Authorizers}};
}
void from_json(const json& j, Command& v) {
  Get(j, "table", v.Table);
  Get(j, "tableData", v.TableData);
  Get(j, "name", v.Name);
  // 3 is accepted; 2.5, true and "3" throw.
  GetInteger(j, "retry", v.Retry);
  Get(j, "params", v.Params);
  Get(j, "paramsScript", v.ParamsScript);
  Get(j, "signatures", v.Signatures);
  Get(j, "authorizers", v.Authorizers);
}

void to_json(json& j, const WriteTag& v) {
  j = {{"table", v.Table}, {"tableData", v.TableData}, {"id", v.ID}, {"params", v.Params}};
}
void from_json(const json& j, WriteTag& v) {
  Get(j, "table", v.Table);
  Get(j, "tableData", v.TableData);
  Get(j, "id", v.ID);
  // Null is a value that can be written to a tag, so it is not filtered out here as it is for the
  // other keys.
  GetAny(j, "params", v.Params);
}

void to_json(json& j, const BatchRunConfig& v) {
  j = {{"tableId", v.TableId}, {"tableDataIds", v.TableDataIds}, {"query", v.Query},
       {"type", v.Type},       {"command", v.Command_},          {"signatures", v.Signatures},
       {"authorizers", v.Authorizers}};
}
void from_json(const json& j, BatchRunConfig& v) {
  Get(j, "tableId", v.TableId);
  Get(j, "tableDataIds", v.TableDataIds);
  Get(j, "query", v.Query);
  Get(j, "type", v.Type);
  // Without this key the batch keeps a default Command with an empty name. The signatures and
  // authorizers read below belong to the batch and are not merged with those inside the command.
  Get(j, "command", v.Command_);
  Get(j, "signatures", v.Signatures);
  Get(j, "authorizers", v.Authorizers);
}

void to_json(json& j, const Log& v) {
  j = {{"serialNo", v.SerialNo}, {"status", v.Status}, {"desc", v.Desc}};
  // An unset time gives no key at all; a 0 would read back as the epoch itself.
  if (v.Time) j["time"] = *v.Time;
}
void from_json(const json& j, Log& v) {
  Get(j, "serialNo", v.SerialNo);
  Get(j, "status", v.Status);
  // Assigned directly, so a missing time clears one that `v` already had, whereas the other keys
  // keep their old value.
  v.Time = jsonx::FindInteger<std::int64_t>(j, "time");
  Get(j, "desc", v.Desc);
}

void to_json(json& j, const DriverTableData& v) { j = {{"table", v.Table}, {"id", v.ID}, {"data", v.Data}}; }
void from_json(const json& j, DriverTableData& v) {
  Get(j, "table", v.Table);
  Get(j, "id", v.ID);
  Get(j, "data", v.Data);
}

void to_json(json& j, const DeviceSchema& v) {
  j = {{"driver", v.Driver}, {"groupId", v.GroupId}, {"settings", v.Settings},
       {"tags", v.Tags},     {"commands", v.Commands}, {"events", v.Events}};
}
// The json members (settings, tags, commands, events) take a value of any kind as it stands; only
// null is held back, which keeps their empty object or array.
void from_json(const json& j, DeviceSchema& v) {
  Get(j, "driver", v.Driver);
  Get(j, "groupId", v.GroupId);
  Get(j, "settings", v.Settings);
  Get(j, "tags", v.Tags);
  Get(j, "commands", v.Commands);
  Get(j, "events", v.Events);
}

void to_json(json& j, const TableDataSchemaConfig& v) {
  j = {{"id", v.ID}, {"name", v.Name}, {"device", v.Device}, {"disable", v.Disable}, {"off", v.Off}};
}
// The device is read from the top level here. A record in the platform's own form, with
// "_settings", would decode without error but leave Device at its defaults; TableDataSchema reads
// that form.
void from_json(const json& j, TableDataSchemaConfig& v) {
  Get(j, "id", v.ID);
  Get(j, "name", v.Name);
  Get(j, "device", v.Device);
  Get(j, "disable", v.Disable);
  Get(j, "off", v.Off);
}

void to_json(json& j, const TableDataSchema& v) {
  j = {{"id", v.ID}, {"name", v.Name}, {"_settings", {{"device", v.Device}}}, {"disable", v.Disable}, {"off", v.Off}};
}
void from_json(const json& j, TableDataSchema& v) {
  Get(j, "id", v.ID);
  Get(j, "name", v.Name);
  // A "_settings" that is absent, null or not an object is passed over and Device keeps its
  // defaults. Inside an object the strict rule applies again: {"_settings": {"device": 1}} throws.
  if (auto it = j.find("_settings"); it != j.end() && it->is_object()) Get(*it, "device", v.Device);
  Get(j, "disable", v.Disable);
  Get(j, "off", v.Off);
}

void to_json(json& j, const TableSchema& v) { j = {{"id", v.ID}, {"device", v.Device}, {"devices", v.Devices}}; }
void from_json(const json& j, TableSchema& v) {
  Get(j, "id", v.ID);
  Get(j, "device", v.Device);
  Get(j, "devices", v.Devices);
}

void to_json(json& j, const TableStruct& v) { j = {{"id", v.ID}, {"device", v.Device}}; }
// Other keys are ignored, so a complete table document can be read into this smaller struct.
void from_json(const json& j, TableStruct& v) {
  Get(j, "id", v.ID);
  Get(j, "device", v.Device);
}

void to_json(json& j, const DriverInstanceConfig& v) {
  j = {{"id", v.ID}, {"name", v.Name}, {"driverType", v.DriverType}, {"device", v.Device}, {"tables", v.Tables}};
}
void from_json(const json& j, DriverInstanceConfig& v) {
  Get(j, "id", v.ID);
  Get(j, "name", v.Name);
  Get(j, "driverType", v.DriverType);
  Get(j, "device", v.Device);
  Get(j, "tables", v.Tables);
}

void to_json(json& j, const DriverInstanceAutoReload& v) {
  j = {{"enable", v.Enable}, {"cronExpression", v.CronExpression}};
}
// Method has no key, so a read leaves whatever the object already held there.
void from_json(const json& j, DriverInstanceAutoReload& v) {
  Get(j, "enable", v.Enable);
  Get(j, "cronExpression", v.CronExpression);
}

void to_json(json& j, const DriverInfo& v) {
  j = {{"name", v.Name},       {"driverId", v.DriverId}, {"driverType", v.DriverType},
       {"description", v.Description}, {"version", v.Version}, {"localVersion", v.LocalVersion},
       {"url", v.Url}};
}
void from_json(const json& j, DriverInfo& v) {
  Get(j, "name", v.Name);
  Get(j, "driverId", v.DriverId);
  Get(j, "driverType", v.DriverType);
  Get(j, "description", v.Description);
  Get(j, "version", v.Version);
  Get(j, "localVersion", v.LocalVersion);
  Get(j, "url", v.Url);
}

void to_json(json& j, const DriverInstallParam& v) {
  j = {{"id", v.ID}, {"projectId", v.ProjectId}, {"url", v.Url}, {"instanceId", v.InstanceId}};
}
void from_json(const json& j, DriverInstallParam& v) {
  Get(j, "id", v.ID);
  Get(j, "projectId", v.ProjectId);
  Get(j, "url", v.Url);
  Get(j, "instanceId", v.InstanceId);
}

void to_json(json& j, const DownloadStage& v) {
  j = {{"progress", v.Progress}, {"url", v.Url}};
  PutIfSet(j, "err", v.Err);
}
void from_json(const json& j, DownloadStage& v) {
  // Whole numbers are accepted as well: 50 is read as 50.0.
  Get(j, "progress", v.Progress);
  Get(j, "url", v.Url);
  Get(j, "err", v.Err);
}
void to_json(json& j, const InstallStage& v) {
  j = {{"progress", v.Progress}, {"name", v.Name}};
  PutIfSet(j, "err", v.Err);
}
void from_json(const json& j, InstallStage& v) {
  Get(j, "progress", v.Progress);
  Get(j, "name", v.Name);
  Get(j, "err", v.Err);
}
void to_json(json& j, const RunStage& v) {
  j = {{"progress", v.Progress}, {"name", v.Name}, {"outInfo", v.OutInfo}};
  PutIfSet(j, "err", v.Err);
}
void from_json(const json& j, RunStage& v) {
  Get(j, "progress", v.Progress);
  Get(j, "name", v.Name);
  Get(j, "outInfo", v.OutInfo);
  Get(j, "err", v.Err);
}

// A stage without a value gets no key, which keeps "not reported" apart from a stage standing at
// progress 0.
void to_json(json& j, const InstallInfo& v) {
  j = {{"id", v.ID}};
  PutIfSet(j, "err", v.Err);
  if (v.Download) j["download"] = *v.Download;
  if (v.Install) j["install"] = *v.Install;
  if (v.Run) j["run"] = *v.Run;
}
void from_json(const json& j, InstallInfo& v) {
  Get(j, "id", v.ID);
  Get(j, "err", v.Err);
  GetOptional(j, "download", v.Download);
  GetOptional(j, "install", v.Install);
  GetOptional(j, "run", v.Run);
}

void to_json(json& j, const ServiceJson& v) { j = {{"name", v.Name}, {"state", v.State}}; }
void from_json(const json& j, ServiceJson& v) {
  Get(j, "name", v.Name);
  Get(j, "state", v.State);
}
void to_json(json& j, const ServiceInfo& v) { j = {{"runEnv", v.RunEnv}, {"services", v.Services}}; }
void from_json(const json& j, ServiceInfo& v) {
  Get(j, "runEnv", v.RunEnv);
  Get(j, "services", v.Services);
}

void to_json(json& j, const ErrorResult& v) { j = {{"error", {{"code", v.Code}, {"message", v.Message}}}}; }
void from_json(const json& j, ErrorResult& v) {
  RequireObject(j);  // a refusal that is JSON but no object is as unreadable as one that is no JSON
  // An "error" of another kind is passed over: {"error": "busy"} leaves a fresh result at code 0
  // with an empty message.
  if (auto it = j.find("error"); it != j.end() && it->is_object()) {
    Get(*it, "code", v.Code);
    Get(*it, "message", v.Message);
  }
}

void to_json(json& j, const IDResult& v) { j = {{"id", v.ID}}; }
void from_json(const json& j, IDResult& v) { Get(j, "id", v.ID); }

}  // namespace tavren::entity
