// The platform client: the service's access to the platform's core, account (spm), flow
// and flow-engine services over gRPC.
//
// Instances are found through the etcd registry (watched, not read per call) and filtered
// by the node filter of the `API` settings; calls are spread round-robin over the passing
// instances. Every call carries exactly two metadata entries: "x-request-project" (the
// project, "default" when empty) and "authorization" (the service's own access token).
// Documents travel as JSON inside bytes fields; an answer with `status` false becomes an
// error whose text is the answer's `info` (or "响应不成功, <detail>" when `info` is empty).
//
// Thread safety: a Client is shared by every handler and background task; all operations
// may be called concurrently. Operations block the calling thread for the remote call, so
// they must run on the shared executor, never on an I/O thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "service/context/context.h"
#include "service/errors/errors.h"

namespace tavren::apiclient {

// Where an answer's `result` JSON is decoded. Returns an error when the bytes do not fit.
using Decoder = std::function<errors::Error(std::string_view json)>;

// A decoder into `out` through nlohmann's conversions (from_json of T); wrong shapes and
// malformed JSON become errors, never exceptions. `out` must outlive the call.
template <class T>
Decoder Into(T& out) {
  return [&out](std::string_view json) -> errors::Error {
    try {
      nlohmann::json::parse(json).get_to(out);
      return {};
    } catch (const std::exception& e) {
      return errors::Error::New(e.what());
    }
  };
}

// The flow engine's answer to a run.
struct RunResult {
  std::string job;
};

// What the service needs from the platform. Each operation takes the caller's context and
// the project first; `result`, when set, receives the answer's `result` JSON. Operations
// return the raw `result` bytes unless said otherwise. Refusals named per operation happen
// before any remote call.
class Client {
 public:
  virtual ~Client() = default;

  // core.TableSchemaService/Get: the table document. Refuses an empty id ("id为空").
  [[nodiscard]] virtual errors::Result<std::string> GetTableSchema(const Context& ctx, const std::string& project,
                                                                   const std::string& id, const Decoder& result = {}) = 0;
  // core.TableSchemaService/QueryDeviceByDriverAndGroup: the tables of a driver type and
  // instance group with their records. Refuses an empty group ("groupId is empty").
  [[nodiscard]] virtual errors::Result<std::string> QueryTableSchemaDeviceByDriverAndGroup(
      const Context& ctx, const std::string& project, const std::string& driver, const std::string& group,
      const Decoder& result = {}) = 0;
  // core.TableDataService/Query: records of a table. Refuses an empty table ("表为空").
  [[nodiscard]] virtual errors::Result<std::string> QueryTableData(const Context& ctx, const std::string& project,
                                                                   const std::string& table, const nlohmann::json& query,
                                                                   const Decoder& result = {}) = 0;
  // core.TableDataService/QueryByTableId. Refuses an empty table id ("记录id为空").
  [[nodiscard]] virtual errors::Result<std::string> QueryTableDataByTableId(const Context& ctx,
                                                                            const std::string& project,
                                                                            const std::string& table,
                                                                            const nlohmann::json& query,
                                                                            const Decoder& result = {}) = 0;
  // core.TableDataService/Get. Refuses an empty table ("表为空") or id ("id为空").
  [[nodiscard]] virtual errors::Result<std::string> GetTableData(const Context& ctx, const std::string& project,
                                                                 const std::string& table, const std::string& id,
                                                                 const Decoder& result = {}) = 0;
  // core.TableDataService/Update. Refuses an empty table ("表为空"), null data
  // ("更新数据为空") or an empty id ("id为空").
  [[nodiscard]] virtual errors::Result<std::string> UpdateTableData(const Context& ctx, const std::string& project,
                                                                    const std::string& table, const std::string& id,
                                                                    const nlohmann::json& data,
                                                                    const Decoder& result = {}) = 0;
  // core.UserService/Get. Refuses an empty id ("id为空").
  [[nodiscard]] virtual errors::Result<std::string> GetUser(const Context& ctx, const std::string& project,
                                                            const std::string& id, const Decoder& result = {}) = 0;
  // core.UserService/Query.
  [[nodiscard]] virtual errors::Result<std::string> QueryUser(const Context& ctx, const std::string& project,
                                                              const nlohmann::json& query,
                                                              const Decoder& result = {}) = 0;
  // core.LogService/Create: the answer carries the new entry's id. Refuses null data
  // ("插入数据为空").
  [[nodiscard]] virtual errors::Result<std::string> CreateLog(const Context& ctx, const std::string& project,
                                                              const nlohmann::json& data,
                                                              const Decoder& result = {}) = 0;
  // core.DeptService/Get. Refuses an empty id ("id为空").
  [[nodiscard]] virtual errors::Result<std::string> GetDept(const Context& ctx, const std::string& project,
                                                            const std::string& id, const Decoder& result = {}) = 0;
  // core.SystemVariableService/Get. Refuses an empty id ("id为空").
  [[nodiscard]] virtual errors::Result<std::string> GetSystemVariable(const Context& ctx, const std::string& project,
                                                                      const std::string& id,
                                                                      const Decoder& result = {}) = 0;
  // flow.FlowService/Query: returns the answer's `count`. An unsuccessful answer is a
  // numbered error (status 400, the answer's code, "响应不成功, <detail>").
  [[nodiscard]] virtual errors::Result<std::int64_t> QueryFlow(const Context& ctx, const std::string& project,
                                                               const nlohmann::json& query,
                                                               const Decoder& result = {}) = 0;
  // flow.FlowService/Update. Refuses an empty id ("id为空") or null data ("更新数据为空").
  [[nodiscard]] virtual errors::Result<std::string> UpdateFlow(const Context& ctx, const std::string& project,
                                                               const std::string& id, const nlohmann::json& data,
                                                               const Decoder& result = {}) = 0;
  // engine.EngineService/Run: starts a flow. The project is sent as given, even when empty.
  [[nodiscard]] virtual errors::Result<RunResult> Run(const Context& ctx, const std::string& project,
                                                      const std::string& config, const std::string& element,
                                                      const nlohmann::json& variables) = 0;
};

}  // namespace tavren::apiclient
