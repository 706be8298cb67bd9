// Batch commands: one command of a table run over many of its records, in one driver
// request ("all"), record by record in the background ("sync") or for all records at once
// on the bounded batch lane ("async"), with the per-record outcomes in the batch log.
#include <utility>
#include <vector>

#include "internal/bll/definitions.h"
#include "internal/bll/driver.h"
#include "internal/bll/driver_metrics.h"
#include "internal/bll/instruct_outcome.h"
#include "service/httpx/respond.h"
#include "service/ids/ids.h"
#include "service/logger/lazy.h"
#include "service/logger/logger.h"
#include "service/sqlstore/query.h"
#include "service/timex/timex.h"

namespace tavren::bll {

namespace {

constexpr const char* kOutcomeSucceeded = "指令执行成功！";
// Refused (HTTP 429) when the driver process serving the table has BatchQueue batches
// waiting for their records to start.
constexpr int kCodeBatchQueueFull = 130010051;
constexpr const char* kAllKey = "batchRun";

// The platform operation log entry written when a batch is refused.
nlohmann::json BatchLogEntry(const std::string& client_ip, const std::string& user_id,
                             const entity::BatchRunConfig& config) {
  return {{"type", "批量发送指令"},
          {"message", ""},
          {"table", {{"id", config.TableId}}},
          {"tableData", {{"ids", config.TableDataIds}}},
          {"user", {{"id", user_id}}},
          {"remoteAddr", client_ip},
          {"data", {{"name", config.Command_.Name}, {"params", config.Command_.Params}}},
          {"signatures", config.Signatures},
          {"authorizers", config.Authorizers}};
}

// The platform operation log entry of one request for all records of a batch.
nlohmann::json AllRecordsLogEntry(const std::string& client_ip, const std::string& user_id,
                                  const std::string& table_id, const std::vector<std::string>& ids,
                                  const entity::Command& cmd) {
  nlohmann::json records = nlohmann::json::array();
  for (const auto& id : ids) records.push_back({{"id", id}});
  return {{"type", "发送指令"},
          {"message", "发送指令"},
          {"table", {{"id", table_id}}},
          {"tableDatas", std::move(records)},
          {"user", {{"id", user_id}}},
          {"remoteAddr", client_ip},
          {"data", {{"name", cmd.Name}, {"params", cmd.Params}}}};
}

// The record ids of `query` in the table's records, in the order the platform returns them.
errors::Result<std::vector<std::string>> QueryRecordIds(apiclient::Client& platform, const Context& ctx,
                                                        const std::string& project_id, const std::string& table_id,
                                                        const std::string& query) {
  auto option = query.empty() ? errors::Result<sqlstore::QueryOption>(errors::Fail(errors::Error::New("查询条件为空")))
                              : sqlstore::ParseQueryOption(query);
  if (!option) return errors::Fail(errors::Wrapf(option.error(), 400, 130010016, "{}", option.error().Text()));
  std::vector<entity::TableDataSchema> records;
  auto found = platform.QueryTableDataByTableId(ctx, project_id, table_id, nlohmann::json(*option),
                                                apiclient::Into(records));
  if (!found) return errors::Fail(found.error());
  std::vector<std::string> ids;
  ids.reserve(records.size());
  for (auto& r : records) ids.push_back(std::move(r.ID));
  return ids;
}

}  // namespace

// What every record of a "sync" or "async" batch shares.
struct Driver::BatchJob {
  std::shared_ptr<BatchRunLog::Result> log;
  Context ctx;
  std::string trigger_type, client_ip, user_id, project_id, table_id;
  entity::Command command;
  std::vector<std::string> ids;
};

errors::Result<std::string> Driver::BatchRun(const Context& ctx, const std::string& trigger_type,
                                             const std::string& client_ip, const std::string& user_id,
                                             const std::string& project_id, const entity::BatchRunConfig& config) {
  CommandCount counted(CommandOp::kBatch);
  // Refused as an unreadable body is: before the batch exists, without a log entry.
  if (auto e = checkCommand(config.Command_)) return counted.Done(errors::Result<std::string>(errors::Fail(std::move(e))));
  auto refused = [&](errors::Error err) -> errors::Result<std::string> {
    auto entry = BatchLogEntry(client_ip, user_id, config);
    entry["message"] = err.Text();
    if (auto written = Platform->CreateLog(ctx, project_id, entry); !written) {
      logger::WithContext(ctx).Warnf("保存日志数据错误:{}", written.error().Text());
    }
    return counted.Done(errors::Result<std::string>(errors::Fail(std::move(err))));
  };

  entity::Command command = config.Command_;
  command.Signatures = config.Signatures;
  command.Authorizers = config.Authorizers;

  if (config.TableId.empty()) return refused(errors::New400Response(130010015, "指令配置中工作表id为空"));
  std::vector<std::string> ids = config.TableDataIds;
  if (ids.empty()) {
    auto found = QueryRecordIds(*Platform, ctx, project_id, config.TableId, config.Query);
    if (!found) return refused(found.error());
    ids = std::move(*found);
  }
  if (ids.empty()) return refused(errors::New400Response(130010017, "绑定的资产或者筛选出的资产为空"));
  // Checked before the batch is made, so that a refused batch arms no removal; the answer
  // is the same as checking it after.
  const std::string& mode = config.Type;
  if (mode != "all" && mode != "sync" && mode != "async") {
    return refused(errors::New400Response(130010018, "指令配置中类型未找到"));
  }

  auto job = std::make_shared<BatchJob>(BatchJob{
      .log = batchRunLog.Open(project_id, ids::NewUUID()),
      // The batch goes on after its caller has gone.
      .ctx = WithoutCancel(ctx),
      .trigger_type = trigger_type,
      .client_ip = client_ip,
      .user_id = user_id,
      .project_id = project_id,
      .table_id = config.TableId,
      .command = std::move(command),
      .ids = std::move(ids),
  });
  const std::string batch_id = job->log->id();

  if (mode == "all") {
    for (int n = job->command.Retry; n >= 0; --n) {
      auto result = batchRun(job->ctx, job->trigger_type, job->client_ip, job->user_id, job->project_id,
                             job->table_id, job->ids, job->command, BatchTimeout);
      recordOutcome(job->log, kAllKey, result ? kOutcomeSucceeded : result.error().Text());
      if (result) break;
    }
  } else {
    // "sync" runs its records one after another, "async" all at once; both within the share
    // of the lane that the driver process serving the table has.
    const bool accepted = batchLane->Submit(Lane::Job{
        .key = laneKey(ctx, project_id, config.TableId),
        .count = job->ids.size(),
        .unit = [self = shared_from_this(), job](std::size_t i) { self->batchRecord(*job, job->ids[i]); },
        .sequential = mode == "sync",
    });
    if (!accepted) {
      return refused(errors::NewResponse(429, kCodeBatchQueueFull, nlohmann::json::object(),
                                         "驱动待执行的批量指令过多，请稍后重试"));
    }
  }
  batchRunLog.Expire(job->log);
  return counted.Done(errors::Result<std::string>(batch_id));
}

void Driver::batchRecord(const BatchJob& job, const std::string& record_id) {
  for (int n = job.command.Retry; n >= 0; --n) {
    entity::Command command = job.command;
    command.Table = job.table_id;
    command.TableData = record_id;
    auto result =
        run(job.ctx, job.trigger_type, job.client_ip, job.user_id, job.project_id, std::move(command), BatchTimeout);
    recordOutcome(job.log, record_id, result ? kOutcomeSucceeded : result.error().Text());
    if (result) return;
  }
}

void Driver::recordOutcome(const std::shared_ptr<BatchRunLog::Result>& batch, const std::string& field,
                           const std::string& outcome) {
  batchRunLog.Record(batch, field, outcome);
  if (sharedBatchLog) sharedBatchLog->Record(batch->project(), batch->id(), field, outcome);
}

std::string Driver::laneKey(const Context& ctx, const std::string& project_id, const std::string& table_id) {
  // The serving process is known once the table has been routed; until then the batch's
  // records fail at once (130010037) and share their project's key.
  if (auto instance = route(ctx, project_id, table_id)) return "driver:" + *instance;
  return "project:" + project_id;
}

std::map<std::string, std::string> Driver::GetBatchRunLog(const Context& ctx, const std::string& project_id,
                                                          const std::string& id) {
  // The shared log holds what every replica recorded; this process's own copy is as new as
  // can be for the batches it runs, and all there is while Redis cannot be read.
  auto outcomes = batchRunLog.Get(project_id, id);
  if (sharedBatchLog) {
    auto shared = sharedBatchLog->Read(ctx, project_id, id);
    if (shared) {
      for (auto& [field, outcome] : outcomes) (*shared)[field] = std::move(outcome);
      outcomes = std::move(*shared);
    } else {
      logger::WithContext(ctx).Warnf("批量执行日志读取Redis错误: {}", shared.error().Text());
    }
  }
  if (outcomes.empty()) {
    logger::WithContext(ctx).Debugf("批量执行日志数据为空！");
  } else {
    logger::WithContext(ctx).Debugf("批量执行日志数据: {}\n", logger::Lazy([&] { return nlohmann::json(outcomes).dump(); }));
  }
  return outcomes;
}

errors::Result<nlohmann::json> Driver::batchRun(const Context& ctx, const std::string& trigger_type,
                                                const std::string& client_ip, const std::string& user_id,
                                                const std::string& project_id, const std::string& table_id,
                                                const std::vector<std::string>& ids, const entity::Command& cmd,
                                                std::optional<Context::Clock::duration> bound) {
  AttemptContexts attempt(ctx, bound);
  Outcome outcome;
  outcome.log = AllRecordsLogEntry(client_ip, user_id, table_id, ids, cmd);
  outcome.success_desc = "指令执行成功";
  outcome.batch = true;

  auto steps = [&]() -> errors::Result<nlohmann::json> {
    // The steps before the send (see AttemptContexts).
    const Context& prep = attempt.Prepare();
    const std::string serial_no = ids::NewUUID();
    entity::DriverInstructSchema instruct;
    instruct.ID = ids::NewObjectID();
    instruct.User = {{"id", user_id}};
    instruct.Table = {{"id", table_id}};
    instruct.TableData = nlohmann::json::array();
    for (const auto& id : ids) instruct.TableData.push_back({{"id", id}});
    instruct.Command_ = cmd;
    instruct.Time = timex::FormatRFC3339(timex::Now());
    if (auto e = storeInstruct(prep, project_id, std::move(instruct), serial_no, outcome)) return errors::Fail(e);

    auto table = readTable(prep, project_id, table_id);
    if (!table) return errors::Fail(table.error());
    // Only the table's own commands count: no record's settings are read.
    bool own_params = false;
    auto definition = command(*table, entity::TableDataSchema{}, cmd, own_params);
    if (!definition) return definition;
    auto script_err = RunParamsScript(prep, Script.get(), *definition);
    if (own_params) outcome.log["data"]["params"] = (*definition)["params"];
    if (script_err) return errors::Fail(script_err);
    logger::WithContext(prep).Debugf("处理后查询到的指令信息为: {}", logger::Lazy([&] { return definition->dump(); }));

    std::string encoded;
    try {
      encoded = httpx::EncodeJSON(*definition);
    } catch (const std::exception& e) {
      return errors::Fail(errors::Wrapf(errors::Error::New(e.what()), 400, 130010036, "{}", e.what()));
    }
    auto instance = servingInstance(prep, project_id, table_id);
    if (!instance) return errors::Fail(instance.error());
    return GrpcBatchRun(attempt.Wait(), *instance, table_id, ids, serial_no, encoded, project_id);
  };

  auto result = steps();
  finish(ctx, trigger_type, project_id, user_id, outcome, result ? errors::Error() : result.error());
  return result;
}

}  // namespace tavren::bll
