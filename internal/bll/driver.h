// Driver: the driver operations of the service, and the shared state they use.
//
// Dispatch is the one way the service asks something of a driver process: pick the process
// from the registry, write a request with a fresh request id down the stream of its kind,
// wait on that request's one-answer slot until the answer comes back up the stream or the
// caller's Context ends, and turn the answer document into a result or a numbered error.
// Waiting holds no lock and blocks only the calling task (run it on the shared executor).
//
// Thread safety: every operation may run concurrently with any other.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "apiclient/data_aquisition.h"
#include "internal/bll/srv_id_config.h"
#include "internal/model/entity/documents.h"
#include "internal/model/entity/driver.h"
#include "internal/model/model/driver_error.h"
#include "internal/model/model/driver_service.h"
#include "service/context/context.h"
#include "service/cron/cron.h"
#include "service/errors/errors.h"

namespace tavren::bll {

class DriverInstanceBase;

// What NewDriver is built from. The instruct and instruct log operations join here as the
// operations that use them do.
struct DriverDeps {
  std::shared_ptr<DriverInstanceBase> DriverInstanceBaseBll;  // the stored instances
  std::shared_ptr<apiclient::DataAquisitionClient> CacheCli;  // the platform's cached data
  std::shared_ptr<cron::CustomCron> Cron;                     // the shared scheduler
};

// The answer of a driver operation that is not part of this build yet: status 501, code
// 130010099, naming the operation.
errors::Error ErrNotYetAvailable(std::string_view operation);

// A driver's answer document {"code", "error", "result"}. Numbers inside Result are doubles.
struct grpcResult {
  long long Code = 0;  // 200: success; a missing key reads as 0
  std::string Error;
  nlohmann::json Result;  // null when absent
};

// Decodes an answer document; the error's text says what is wrong with it.
errors::Result<grpcResult> DecodeGrpcResult(const std::string& message);

class Driver {
 public:
  explicit Driver(DriverDeps deps);

  // Pushes an instance configuration document over the start stream; the answer's result
  // is ignored.
  [[nodiscard]] errors::Error GrpcStart(const Context& ctx, const std::string& service_id, const std::string& config);
  [[nodiscard]] errors::Result<nlohmann::json> GrpcRun(const Context& ctx, const std::string& service_id,
                                                       const std::string& table_id, const std::string& id,
                                                       const std::string& serial_no, const std::string& command);
  [[nodiscard]] errors::Result<nlohmann::json> GrpcWriteTag(const Context& ctx, const std::string& service_id,
                                                            const std::string& table_id, const std::string& id,
                                                            const std::string& serial_no, const std::string& tag);
  [[nodiscard]] errors::Result<nlohmann::json> GrpcBatchRun(const Context& ctx, const std::string& service_id,
                                                            const std::string& table_id,
                                                            const std::vector<std::string>& ids,
                                                            const std::string& serial_no, const std::string& command);
  [[nodiscard]] errors::Result<nlohmann::json> GrpcDebug(const Context& ctx, const std::string& service_id,
                                                         const std::string& data);
  // The configuration schema text of some connected process of the driver type in the
  // project. Fails with plain errors (the registry's 130010012 passes unchanged).
  [[nodiscard]] errors::Result<std::string> GrpcSchema(const Context& ctx, const std::string& project_id,
                                                       const std::string& driver_id);
  // GrpcSchema with every failure wrapped as 130010013.
  [[nodiscard]] errors::Result<std::string> Schema(const Context& ctx, const std::string& project_id,
                                                   const std::string& driver_id);
  // Sends `data` to the debug stream of the group's first enabled instance that is not a
  // cluster node. 130030027 when the group has none of those, 130010012 when all are
  // disabled; the driver call's failures are wrapped as 130010013.
  [[nodiscard]] errors::Result<nlohmann::json> Debug(const Context& ctx, const std::string& project_id,
                                                     const std::string& group_id, const std::string& data);
  // The connected processes of the project.
  std::vector<entity::Driver> FindDrivers(const std::string& project_id);
  // One object per connected process of the project, ordered by service id: serviceId,
  // driverType, driverName, connectedAt, lastHeartbeat and lastPush ({time, ok, error}),
  // null before the first, and pending (requests waiting for an answer, by stream kind).
  nlohmann::json DriverStatus(const std::string& project_id);

  // Operations whose implementation is not part of this build yet; each answers
  // ErrNotYetAvailable.
  [[nodiscard]] errors::Error Reload(const Context& ctx, const std::string& origin, const std::string& project_id,
                                     const std::string& group_id);
  [[nodiscard]] errors::Result<nlohmann::json> Run(const Context& ctx, const std::string& trigger_type,
                                                   const std::string& client_ip, const std::string& project_id,
                                                   const std::string& user_id, const entity::Command& command);
  [[nodiscard]] errors::Result<std::string> BatchRun(const Context& ctx, const std::string& trigger_type,
                                                     const std::string& client_ip, const std::string& user_id,
                                                     const std::string& project_id,
                                                     const entity::BatchRunConfig& config);
  [[nodiscard]] errors::Result<nlohmann::json> GetBatchRunLog(const std::string& id);
  [[nodiscard]] errors::Result<nlohmann::json> writeTag(const Context& ctx, const std::string& trigger_type,
                                                        const std::string& client_ip, const std::string& project_id,
                                                        const std::string& user_id, const entity::WriteTag& tag);
  [[nodiscard]] errors::Result<std::pair<std::int64_t, std::vector<entity::DriverInfo>>> Query(
      const Context& ctx, const std::string& project_id);
  [[nodiscard]] errors::Result<entity::InstallInfo> GetInstallInfo(const Context& ctx, const std::string& id);
  [[nodiscard]] errors::Result<std::string> Install(const Context& ctx, const entity::DriverInstallParam& param);

  // Which instance serves each table of a project (see SrvIdConfig).
  SrvIdConfig srvIdConfig;
  // The connection registry and the errors kept for drivers' next health checks.
  const std::shared_ptr<model::DriverService> Service;
  const std::shared_ptr<model::DriverError> Error;
  // The batch log and the scheduled reload jobs join with the batch and auto-reload
  // operations, the instruct operations with theirs.
  const std::shared_ptr<DriverInstanceBase> DriverInstanceBaseBll;
  const std::shared_ptr<apiclient::DataAquisitionClient> CacheCli;
  const std::shared_ptr<cron::CustomCron> Cron;

 private:
  template <model::StreamKind K>
  errors::Result<nlohmann::json> dispatch(const Context& ctx, const std::string& service_id,
                                          typename model::StreamTraits<K>::Request request);
  // dispatch without the request metrics.
  template <model::StreamKind K>
  errors::Result<nlohmann::json> roundTrip(const Context& ctx, const std::string& service_id,
                                           typename model::StreamTraits<K>::Request request);
};

std::shared_ptr<Driver> NewDriver(DriverDeps deps = {});

}  // namespace tavren::bll
