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

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "apiclient/data_aquisition.h"
#include "internal/bll/auto_reload.h"
#include "internal/bll/group_guard.h"
#include "internal/bll/group_table.h"
#include "internal/bll/group_turns.h"
#include "internal/bll/batch_log.h"
#include "internal/bll/batch_log_mirror.h"
#include "internal/bll/memory_trim.h"
#include "internal/bll/remote_dispatch.h"
#include "apiclient/operation.h"
#include "internal/bll/shared_routes.h"
#include "internal/bll/srv_id_config.h"
#include "internal/model/entity/documents.h"
#include "internal/model/entity/driver.h"
#include "internal/model/entity/schemas.h"
#include "internal/model/model/driver_error.h"
#include "internal/model/model/driver_service.h"
#include "service/context/context.h"
#include "service/cron/cron.h"
#include "service/errors/errors.h"
#include "service/executor/lane.h"

namespace tavren::script {
class Runner;
}

namespace tavren::bll {

class DriverInstanceBase;
class DriverInstruct;
class DriverInstructLog;

// Hands an instruction event to flow triggering and returns its error (which the caller
// logs; a command's own result never depends on it). Arguments: the caller's context, the
// project, the trigger type ("user", "service" or the "Request-Type" header), the user id
// and the payload {"tableDataId": record id, "tableId": table id, "command": the command
// document as a map, "cmdStatus": "send" | "success" | "fail"}. The service's is
// flow::Trigger::TriggerExecCmdFlow (see docs/flows.md).
using CmdFlowTrigger =
    std::function<errors::Error(const Context& ctx, const std::string& project, const std::string& trigger_type,
                                const std::string& user_id, const nlohmann::json& payload)>;

// Settings of the command path (the `Service` section).
struct CommandOptions {
  bool CloseDriverInstruct = false;  // no instruct record, relation or instruct log entry
  bool CloseLogWithService = false;  // no platform log entry for trigger type "service"
  int MaxRetry = 10;                 // the largest `retry` a command or batch may ask for
};

// What NewDriver is built from.
struct DriverDeps {
  std::shared_ptr<DriverInstanceBase> DriverInstanceBaseBll;  // the stored instances
  std::shared_ptr<apiclient::DataAquisitionClient> CacheCli;  // the platform's cached data
  std::shared_ptr<cron::CustomCron> Cron;                     // the shared scheduler
  std::shared_ptr<DriverInstruct> DriverInstructBll;          // instruct records (commands, tag writes)
  std::shared_ptr<DriverInstructLog> DriverInstructLogBll;    // instruct log entries and relations
  std::shared_ptr<apiclient::Client> Platform;                // tables, records, the operation log
  std::shared_ptr<script::Runner> Script;                     // parameter scripts
  CmdFlowTrigger TriggerExecCmdFlow;                          // unset: instruction events start no flow
  CommandOptions Settings;
  // Batch commands: how long a batch's log is kept; how many records of "sync" and "async"
  // batches run at once, all batches together and those of one driver process; how many
  // batches of one driver process may wait for their records to start (a further one is
  // refused, 130010051); and how long one attempt of a batch may prepare and may wait for
  // its driver (batches outlive their callers, so the caller gives no deadline).
  std::chrono::seconds BatchLogExpiry{3600};
  // The batch log every replica reads (Redis); unset: each process reads its own only.
  std::shared_ptr<BatchLogMirror> SharedBatchLog;
  std::size_t BatchConcurrency = 64;
  std::size_t BatchDriverConcurrency = 16;
  std::size_t BatchQueue = 64;
  std::chrono::seconds BatchTimeout{60};
  // How long each write of an attempt's outcome (instruct log entry, flow trigger, platform
  // log entry) may take. They run without the caller's cancellation, so that what happened
  // is written also when the caller has gone or the attempt's time is up.
  std::chrono::seconds OutcomeTimeout{60};
  // How long one reload may take, whoever asked for it, and one run of a scheduled reload.
  std::chrono::seconds ReloadTimeout{60};
  // Reloads of a group across the replicas and the replica that runs its scheduled reload;
  // unset: this process alone (every reload unlocked, every job fires).
  std::shared_ptr<GroupGuard> Guard;
  // The routing map every replica reads (Redis); unset: each process routes by its own.
  std::shared_ptr<SharedRoutes> Routes;
  std::shared_ptr<apiclient::OperationClient> Operation;      // driver packages; unset: 130010048
  // Driver processes connected to other replicas; unset: only this replica's are reached.
  std::shared_ptr<RemoteDispatch> Remote;
};

// What a reload pushes, one entry per instance, in the order of the group's instances.
using Assignment = std::vector<InstanceConfig>;


// A driver's answer document {"code", "error", "result"}. Numbers inside Result keep the
// kind the driver wrote (integer or float), so that answers relay them in the same form.
struct grpcResult {
  long long Code = 0;  // 200: success; a missing key reads as 0
  std::string Error;
  nlohmann::json Result;  // null when absent
};

// Decodes an answer document; the error's text says what is wrong with it.
errors::Result<grpcResult> DecodeGrpcResult(const std::string& message);

class Driver : public std::enable_shared_from_this<Driver> {
 public:
  explicit Driver(DriverDeps deps);

  // The driver requests. `project_id`: the project of the process; when it is given and the
  // process is not connected to this replica, the request goes to the replica that owns it
  // (Remote) and its answer is returned as that replica's dispatch gave it. Without it only
  // this replica's processes are reached (130010012 for others).
  //
  // Pushes an instance configuration document over the start stream; the answer's result
  // is ignored. Taken by value: a large configuration is moved into the request.
  [[nodiscard]] errors::Error GrpcStart(const Context& ctx, const std::string& service_id, std::string config,
                                        const std::string& project_id = {});
  [[nodiscard]] errors::Result<nlohmann::json> GrpcRun(const Context& ctx, const std::string& service_id,
                                                       const std::string& table_id, const std::string& id,
                                                       const std::string& serial_no, const std::string& command,
                                                       const std::string& project_id = {});
  [[nodiscard]] errors::Result<nlohmann::json> GrpcWriteTag(const Context& ctx, const std::string& service_id,
                                                            const std::string& table_id, const std::string& id,
                                                            const std::string& serial_no, const std::string& tag,
                                                            const std::string& project_id = {});
  [[nodiscard]] errors::Result<nlohmann::json> GrpcBatchRun(const Context& ctx, const std::string& service_id,
                                                            const std::string& table_id,
                                                            const std::vector<std::string>& ids,
                                                            const std::string& serial_no, const std::string& command,
                                                            const std::string& project_id = {});
  [[nodiscard]] errors::Result<nlohmann::json> GrpcDebug(const Context& ctx, const std::string& service_id,
                                                         const std::string& data, const std::string& project_id = {});
  // The configuration schema text of some connected process of the driver type in the
  // project, on this replica or (Remote) another. Fails with plain errors (the registry's
  // 130010012 passes unchanged).
  [[nodiscard]] errors::Result<std::string> GrpcSchema(const Context& ctx, const std::string& project_id,
                                                       const std::string& driver_id);
  // What another replica forwarded: the serialised driver request of `kind` for a process of
  // this replica, and the schema of a driver type held here. Never forwarded again.
  [[nodiscard]] errors::Result<nlohmann::json> DispatchHere(const Context& ctx, model::StreamKind kind,
                                                            const std::string& service_id, const std::string& request);
  [[nodiscard]] errors::Result<std::string> SchemaHere(const Context& ctx, const std::string& project_id,
                                                       const std::string& driver_id);
  // Records `message` as a Start error for this replica's processes of `driver_id` in the
  // project, told at their next heartbeat.
  void TellStartErrorHere(const std::string& project_id, const std::string& driver_id, const std::string& message);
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
  // FindDrivers and DriverStatus over every replica that owns processes of the project (see
  // RemoteDispatch::Drivers), each entry with the key "replica": the advertised address of
  // the replica holding it. Without Remote: this replica's, as FindDrivers and DriverStatus
  // give them. Status entries are ordered by service id.
  nlohmann::json ClusterDrivers(const Context& ctx, const std::string& project_id);
  nlohmann::json ClusterDriverStatus(const Context& ctx, const std::string& project_id);

  // Driver packages, through the operation service (signed requests, 60 s each). Failures:
  // 130010045 signing, 130010046 an answer that cannot be read, 130010047 a refusal (its
  // message), 130010048 the service not reached or not answering in time.

  // The installable packages of the project and their number.
  [[nodiscard]] errors::Result<std::pair<std::int64_t, std::vector<entity::DriverInfo>>> Query(
      const Context& ctx, const std::string& project_id);
  // The progress of installation `id`, its stages as the operation service gives them.
  [[nodiscard]] errors::Result<entity::InstallInfo> GetInstallInfo(const Context& ctx, const std::string& id);
  // Starts installing a package for `param.InstanceId` (130010049 without one, before any
  // request) and returns the installation id to follow.
  [[nodiscard]] errors::Result<std::string> Install(const Context& ctx, const entity::DriverInstallParam& param);


  // Reloads the configuration of instance group `group_id` of the project: reads its
  // instances and tables, (re)schedules its auto reload, shares the tables out among its
  // connected processes, on this replica and (Remote) the others, and pushes each its
  // configuration (routing in srvIdConfig the tables of each process that accepts it). With
  // origin "grpc" a failure is also recorded as a Start error for every process of the
  // project and the group's driver type connected here, for their next health check.
  //
  // Reloads of one group take turns (reloadTurns): a request made while a reload of the
  // group runs waits, with any others made meanwhile, for the one reload that follows, and
  // returns its error. The reload runs with a deadline of ReloadTimeout, holding the group's
  // lock across the replicas (waiting for it is part of that time); the caller stops waiting
  // when `ctx` ends (130010028).
  [[nodiscard]] errors::Error Reload(const Context& ctx, const std::string& origin, const std::string& project_id,
                                     const std::string& group_id);
  // One reload of the group, as Reload describes it, in the caller's turn; `tell_drivers`:
  // a failure is recorded for the drivers (some request had origin "grpc").
  [[nodiscard]] errors::Error reloadGroup(const Context& ctx, bool tell_drivers, const std::string& project_id,
                                          const std::string& group_id);
  // The group's tables with their enabled records, each as its text; 130010019 when the
  // platform fails.
  [[nodiscard]] errors::Result<std::vector<GroupTable>> query(const Context& ctx, const std::string& project_id,
                                                              const std::string& driver_type,
                                                              const std::string& group_id);
  // The push: shares `tables` out among the group's instances connected to any replica by
  // the first instance's `distributed` and sends each its configuration (through the holding
  // replica for another replica's); disabled connected instances get an empty table list.
  // 130010014 when no instance of the group is connected. Run it in
  // the group's turn (see Reload).
  [[nodiscard]] errors::Error reload(const Context& ctx, const std::string& project_id,
                                     const std::vector<entity::DriverInstanceSchema>& instances,
                                     const nlohmann::json& device, std::vector<GroupTable> tables);
  // Every enabled instance gets every table; each table is routed to the last instance.
  Assignment all(const std::vector<entity::DriverInstanceSchema>& enabled, const std::vector<GroupTable>& tables);
  // Consecutive runs of tables: T/E each, the last instance also the remainder; with more
  // instances than tables one table each and none for the rest. Each table is routed to the
  // instance that gets it.
  Assignment loadBalance(const std::vector<entity::DriverInstanceSchema>& enabled, std::vector<GroupTable> tables);
  // Pushes every configuration concurrently; an instance that accepts its configuration
  // gets its routes in srvIdConfig. The first failure (130010031) cancels the pushes still
  // waiting and is returned.
  [[nodiscard]] errors::Error reloadData(const Context& ctx, const std::string& project_id, Assignment assignment);
  // (Re)schedules the group's auto reload from its instances' settings.
  [[nodiscard]] errors::Error autoReload(const std::string& project_id, const std::string& group_id,
                                         const std::vector<entity::DriverInstanceSchema>& instances,
                                         const std::vector<GroupTable>& tables);

  // Runs a command: up to `retry`+1 attempts of `run`, stopping at the first success or
  // once `ctx` has ended (the caller no longer waits); the last attempt's result or error. A
  // negative `retry` runs nothing (null, no error). A command refused by checkCommand runs
  // nothing either.
  [[nodiscard]] errors::Result<nlohmann::json> Run(const Context& ctx, const std::string& trigger_type,
                                                   const std::string& client_ip, const std::string& project_id,
                                                   const std::string& user_id, const entity::Command& command);
  // One attempt of a command (also what a batch runs per record); note the user before the
  // project. It reads the table, stores the instruct record and its relation to a fresh
  // serial number, finds and converts the definition, runs the parameter script, sends the
  // definition to the instance serving the table and waits for the answer (until `ctx`
  // ends; with `bound`, the steps before the send and the wait for the driver each end
  // `bound` after they began). On every way out it saves the instruct log entry, triggers
  // the "success" or "fail" flows and writes the platform operation log, each on a context
  // of its own (see DriverDeps::OutcomeTimeout).
  [[nodiscard]] errors::Result<nlohmann::json> run(const Context& ctx, const std::string& trigger_type,
                                                   const std::string& client_ip, const std::string& user_id,
                                                   const std::string& project_id, entity::Command command,
                                                   std::optional<Context::Clock::duration> bound = std::nullopt);
  // Writes one tag value of one record, recorded as commands are (no conversion, no script,
  // no retry).
  [[nodiscard]] errors::Result<nlohmann::json> WriteTag(const Context& ctx, const std::string& trigger_type,
                                                        const std::string& client_ip, const std::string& project_id,
                                                        const std::string& user_id, const entity::WriteTag& tag);
  [[nodiscard]] errors::Result<nlohmann::json> writeTag(const Context& ctx, const std::string& trigger_type,
                                                        const std::string& client_ip, const std::string& project_id,
                                                        const std::string& user_id, const entity::WriteTag& tag);

  // Runs `config.command` over the records of `config`: by mode "all" in one driver request
  // (retried here; returns when done), "sync" record by record and "async" every record at
  // once, both on the batch lane under the driver process serving the table; the last two
  // return at once. Returns the batch id, whose outcomes GetBatchRunLog reads in the same
  // project. A refused batch (130010015 to 130010018, the record query's error, or 130010051
  // (HTTP 429) when the driver process has BatchQueue batches waiting) writes a platform log
  // entry; driver failures never fail the call, they are the batch's outcomes.
  [[nodiscard]] errors::Result<std::string> BatchRun(const Context& ctx, const std::string& trigger_type,
                                                     const std::string& client_ip, const std::string& user_id,
                                                     const std::string& project_id,
                                                     const entity::BatchRunConfig& config);
  // What a command from a caller must be beyond its JSON kinds, refused with the decode
  // error of the caller's request (400, 100020001): `params` an object (or absent), `retry`
  // at most Settings.MaxRetry.
  [[nodiscard]] errors::Error checkCommand(const entity::Command& command) const;
  // The outcomes of the project's batch `id` so far, by record id ("batchRun" for mode
  // "all"); empty when the project has no such batch (unknown, another project's), it has no
  // outcome yet or has expired.
  std::map<std::string, std::string> GetBatchRunLog(const Context& ctx, const std::string& project_id,
                                                    const std::string& id);
  // One driver request for `ids` (mode "all"): one instruct record listing them all.
  // `bound` as for `run`.
  [[nodiscard]] errors::Result<nlohmann::json> batchRun(const Context& ctx, const std::string& trigger_type,
                                                        const std::string& client_ip, const std::string& user_id,
                                                        const std::string& project_id, const std::string& table_id,
                                                        const std::vector<std::string>& ids,
                                                        const entity::Command& command,
                                                        std::optional<Context::Clock::duration> bound = std::nullopt);

  // Which instance serves each table of a project: the map the replicas share (may be
  // unset) and this process's copy of what it wrote and read (see SrvIdConfig).
  SrvIdConfig srvIdConfig;
  const std::shared_ptr<SharedRoutes> sharedRoutes;
  // The serving instance of a table: the newer of the shared route and this process's copy
  // (which takes the shared one); the copy alone while the shared map cannot be read.
  std::optional<std::string> route(const Context& ctx, const std::string& project_id,
                                   const std::string& table_id);
  // The connection registry and the errors kept for drivers' next health checks.
  const std::shared_ptr<model::DriverService> Service;
  const std::shared_ptr<model::DriverError> Error;
  // What the operations use (see DriverDeps).
  const std::shared_ptr<DriverInstanceBase> DriverInstanceBaseBll;
  const std::shared_ptr<apiclient::DataAquisitionClient> CacheCli;
  const std::shared_ptr<cron::CustomCron> Cron;
  const std::shared_ptr<DriverInstruct> DriverInstructBll;
  const std::shared_ptr<DriverInstructLog> DriverInstructLogBll;
  const std::shared_ptr<apiclient::Client> Platform;
  const std::shared_ptr<script::Runner> Script;
  // Flow triggering of instruction events; `trigger` calls it in the caller's task with the
  // caller's context. Never empty (a no-op when NewDriver was given none).
  const CmdFlowTrigger TriggerExecCmdFlow;
  const CommandOptions Settings;

  // The outcomes of batch commands (this process's own copy and the one shared by the
  // replicas, which may be unset), and the share of the executor their "sync" and "async"
  // records run on (keyed by driver process).
  BatchRunLog batchRunLog;
  const std::shared_ptr<BatchLogMirror> sharedBatchLog;
  const std::shared_ptr<Lane> batchLane;
  const std::chrono::seconds BatchTimeout;
  const std::chrono::seconds OutcomeTimeout;
  // The scheduled reload of each instance group.
  AutoReloadConfigMap AutoReloadConfig;
  // The deadline of a reload, and of a run of a scheduled reload (see DriverDeps).
  const std::chrono::seconds ReloadTimeout;
  // Reloads and scheduled reload runs of one group take turns, and hold the group's lock
  // across the replicas while they run (guarded).
  GroupTurns reloadTurns;
  const std::shared_ptr<GroupGuard> groupGuard;
  // Runs `work` holding the group's lock across the replicas (see GroupGuard), in the
  // group's turn; `work`'s error, or 130010028 when `ctx` ends while the lock is awaited.
  [[nodiscard]] errors::Error guarded(const Context& ctx, const GroupKey& group,
                                      const std::function<errors::Error()>& work);
  // Memory freed by reloads goes back to the system after them, at most every 10 s.
  MemoryTrim memoryTrim;
  const std::shared_ptr<apiclient::OperationClient> Operation;
  // Processes connected to other replicas; nullptr when this replica reaches only its own.
  const std::shared_ptr<RemoteDispatch> Remote;

 private:
  struct Outcome;
  // The way out of a command or tag-write attempt: saves the instruct log entry, triggers
  // the outcome's flows and writes the platform operation log.
  void finish(const Context& ctx, const std::string& trigger_type, const std::string& project_id,
              const std::string& user_id, Outcome& outcome, const errors::Error& err);
  // Hands an instruction event to TriggerExecCmdFlow; failures are logged.
  void trigger(const Context& ctx, const std::string& trigger_type, const std::string& project_id,
               const std::string& user_id, const std::string& table_id, const std::string& record_id,
               const nlohmann::json& command, const std::string& status);
  // Writes the platform operation log entry unless CloseLogWithService applies.
  [[nodiscard]] errors::Error writeLog(const Context& ctx, const std::string& trigger_type,
                                       const std::string& project_id, const nlohmann::json& log);
  // Steps commands and tag writes share. The table (130010034 wrapping a failed read).
  [[nodiscard]] errors::Result<entity::TableStruct> readTable(const Context& ctx, const std::string& project_id,
                                                              const std::string& table_id);
  // Stores the instruct record `instruct` and its relation to `serial_no` (130010032,
  // 130010033) and arms the saving of `outcome`'s instruct log entry; nothing when
  // CloseDriverInstruct is set.
  [[nodiscard]] errors::Error storeInstruct(const Context& ctx, const std::string& project_id,
                                            entity::DriverInstructSchema instruct, const std::string& serial_no,
                                            Outcome& outcome);
  // The first record `record_id` of the table with its id, name and device settings;
  // nullopt when there is none. The platform's error as it is.
  [[nodiscard]] errors::Result<std::optional<entity::TableDataSchema>> readRecord(const Context& ctx,
                                                                                  const std::string& project_id,
                                                                                  const std::string& table_id,
                                                                                  const std::string& record_id);
  // The serving instance of a table: 130010037 when none.
  [[nodiscard]] errors::Result<std::string> servingInstance(const Context& ctx, const std::string& project_id,
                                                            const std::string& table_id);
  struct BatchJob;
  // Records a batch's outcome in both logs.
  void recordOutcome(const std::shared_ptr<BatchRunLog::Result>& batch, const std::string& field,
                     const std::string& outcome);
  // Up to `retry` + 1 attempts of the batch's command on one record, each outcome logged.
  void batchRecord(const BatchJob& job, const std::string& record_id);
  // Whose share of the batch lane a batch of the table takes: the driver process serving it.
  std::string laneKey(const Context& ctx, const std::string& project_id, const std::string& table_id);

  // One driver request to the process `service_id`, counted in the request metrics. A
  // process not connected here is asked through Remote when `project_id` is given.
  template <model::StreamKind K>
  errors::Result<nlohmann::json> dispatch(const Context& ctx, const std::string& service_id,
                                          typename model::StreamTraits<K>::Request request,
                                          const std::string& project_id);
  // dispatch without the request metrics.
  template <model::StreamKind K>
  errors::Result<nlohmann::json> roundTrip(const Context& ctx, const std::string& service_id,
                                           typename model::StreamTraits<K>::Request request,
                                           const std::string& project_id);
};

std::shared_ptr<Driver> NewDriver(DriverDeps deps = {});

}  // namespace tavren::bll
