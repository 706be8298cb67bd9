// What commands and tag writes share: reading the table and the record, storing the
// instruct record with its relation, finding the serving instance, and the way out of an
// attempt (instruct log entry, flow trigger, platform operation log).
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "apiclient/client.h"
#include "internal/bll/driver_instruct.h"
#include "internal/bll/driver_instruct_log.h"
#include "internal/bll/instruct_outcome.h"
#include "service/logger/logger.h"
#include "service/timex/timex.h"

namespace tavren::bll {

// Without a bound, prepare_ stays a copy of the caller's context and cancel_prepare_ stays empty,
// which is why the destructor tests it before calling.
AttemptContexts::AttemptContexts(const Context& ctx, std::optional<Context::Clock::duration> bound)
    : base_(ctx), bound_(bound), prepare_(ctx) {
  if (bound_) std::tie(prepare_, cancel_prepare_) = WithTimeout(base_, *bound_);
}

// Ends the bounded contexts, including one handed out by Wait, so this object must outlive the
// work done under them.
AttemptContexts::~AttemptContexts() {
  if (cancel_prepare_) cancel_prepare_();
  if (cancel_wait_) cancel_wait_();
}

Context AttemptContexts::Wait() {
  if (!bound_) return base_;
  // Starts from base_ and not from prepare_, so time spent preparing is not taken off the wait:
  // with a bound of 10 s and 4 s of preparation, the wait still gets 10 s, subject to the caller's
  // own deadline.
  auto [wait, cancel] = WithTimeout(base_, *bound_);
  // The cancel of an earlier wait has to run before it is overwritten. A second call to Wait
  // therefore ends the context returned by the first.
  if (cancel_wait_) cancel_wait_();
  cancel_wait_ = std::move(cancel);
  return wait;
}

errors::Result<entity::TableStruct> Driver::readTable(const Context& ctx, const std::string& project_id,
                                                      const std::string& table_id) {
  entity::TableStruct table;
  // The platform's text is kept while the error gets the code 130010034, which tells callers that
  // reading the table failed.
  if (auto read = Platform->GetTableSchema(ctx, project_id, table_id, apiclient::Into(table)); !read) {
    return errors::Fail(errors::Wrapf(read.error(), 400, 130010034, "{}", read.error().Text()));
  }
  return table;
}

// Stores the instruct first, because the relation needs the id that Create writes into it.
// `instruct` is taken by value, so the caller's copy does not receive that id. When either write
// fails, outcome.instruct_log is left untouched.
errors::Error Driver::storeInstruct(const Context& ctx, const std::string& project_id,
                                    entity::DriverInstructSchema instruct, const std::string& serial_no,
                                    Outcome& outcome) {
  // Success without a log entry: outcome.instruct_log is not set here, so finish has no entry to
  // write on account of this call.
  if (Settings.CloseDriverInstruct) return {};
  if (auto e = DriverInstructBll->Create(ctx, project_id, instruct)) return errors::Wrapf(e, 400, 130010032, "{}", e);
  entity::DriverInstructRelation relation{.ID = {}, .InstructID = instruct.ID, .SerialNo = serial_no};
  if (auto e = DriverInstructLogBll->DriverInstructLogModel->CreateInstructLogRelation(ctx, project_id, &relation)) {
    return errors::Wrapf(e, 400, 130010033, "{}", e);
  }
  // Prepares the entry that finish completes. Status, Desc and Time are overwritten there with the
  // real result; Type and SerialNo are stored as set here.
  outcome.instruct_log = entity::DriverInstructLogSchema{
      .ID = {}, .Type = "驱动管理", .SerialNo = serial_no, .Status = "失败", .Desc = {}, .Time = instruct.Time};
  return {};
}

// Has three results: an error when the query fails, an empty optional when no row matches, and
// otherwise the first row. Callers must check both levels before using the record.
errors::Result<std::optional<entity::TableDataSchema>> Driver::readRecord(const Context& ctx,
                                                                          const std::string& project_id,
                                                                          const std::string& table_id,
                                                                          const std::string& record_id) {
  // For record "r1" the filter becomes {"id": "r1"}; the projection asks for only the id, name and
  // device fields.
  const nlohmann::json query{{"filter", {{"id", record_id}}}, {"project", {{"id", 1}, {"name", 1}, {"device", 1}}}};
  std::vector<entity::TableDataSchema> rows;
  if (auto read = Platform->QueryTableDataByTableId(ctx, project_id, table_id, query, apiclient::Into(rows)); !read) {
    return errors::Fail(read.error());
  }
  if (rows.empty()) return std::optional<entity::TableDataSchema>();
  return std::optional<entity::TableDataSchema>(std::move(rows.front()));
}

// Prefers the shared route and falls back to the local one. A shared hit is first remembered
// locally and then read back by the final Load, so both paths end at the same table. A failed read
// or a missing shared entry leaves the local route as it was.
std::optional<std::string> Driver::route(const Context& ctx, const std::string& project_id,
                                         const std::string& table_id) {
  if (sharedRoutes) {
    // Limits the Redis read to 5 seconds so that a slow server delays a command by a bounded time
    // before local routing takes over.
    auto [bounded, cancel] = WithTimeout(ctx, std::chrono::seconds(5));
    auto shared = sharedRoutes->Load(bounded, project_id, table_id);
    cancel();
    if (!shared) {
      logger::WithContext(ctx).Warnf("路由表读取Redis错误,按本地路由: {}", shared.error().Text());
    } else if (*shared) {
      // The first dereference opens the result, the second the optional inside it.
      srvIdConfig.Remember(project_id, table_id, **shared);
    }
  }
  return srvIdConfig.Load(SrvIdConfig::Key(project_id, table_id));
}

errors::Result<std::string> Driver::servingInstance(const Context& ctx, const std::string& project_id,
                                                    const std::string& table_id) {
  auto id = route(ctx, project_id, table_id);
  // Turns a missing route into an error response, so callers get either an instance id or a reason
  // they can return.
  if (!id) return errors::Fail(errors::New400Response(130010037, "未找到运行设备采集的驱动服务"));
  return *id;
}

void Driver::trigger(const Context& ctx, const std::string& trigger_type, const std::string& project_id,
                     const std::string& user_id, const std::string& table_id, const std::string& record_id,
                     const nlohmann::json& command, const std::string& status) {
  logger::WithContext(ctx).Debugf("查询指令,流程触发");
  const nlohmann::json payload{
      {"tableDataId", record_id}, {"tableId", table_id}, {"command", command}, {"cmdStatus", status}};
  // A failed trigger is logged and not returned, so it does not change the outcome of the command.
  if (auto e = TriggerExecCmdFlow(ctx, project_id, trigger_type, user_id, payload)) {
    logger::WithContext(ctx).Errorf("指令流程触发失败,{}", e.Text());
  }
}

errors::Error Driver::writeLog(const Context& ctx, const std::string& trigger_type, const std::string& project_id,
                               const nlohmann::json& log) {
  // Both conditions are needed: attempts of other trigger types are still logged with the setting
  // on. Skipping returns success, so finish does not report the log as unsaved.
  if (Settings.CloseLogWithService && trigger_type == "service") {
    logger::WithContext(ctx).Debugf("不保存指令日志");
    return {};
  }
  if (auto created = Platform->CreateLog(ctx, project_id, log); !created) {
    return errors::Wrapf(created.error(), 400, 130010044, "{}", created.error().Text());
  }
  return {};
}

// Takes the steps in a fixed order: instruct log entry, flow trigger, platform log. An empty `err`
// means the attempt succeeded. Failures of these steps are logged and not returned, and each step
// runs even if the one before it failed. The steps run one after another, so up to three times
// OutcomeTimeout can pass here.
void Driver::finish(const Context& ctx, const std::string& trigger_type, const std::string& project_id,
                    const std::string& user_id, Outcome& outcome, const errors::Error& err) {
  // Each write runs without the caller's cancellation and deadline (what happened is written
  // also when the caller has gone or the attempt's time is up) and has OutcomeTimeout of its
  // own, so that one write that hangs neither holds the attempt for ever nor starves the
  // next. What could not be written is logged with its content.
  const Context detached = WithoutCancel(ctx);
  auto write = [&](auto&& step) {
    auto [bounded, cancel] = WithTimeout(detached, OutcomeTimeout);
    step(bounded);
    cancel();
  };
  auto log = logger::WithContext(ctx);
  if (outcome.instruct_log) {
    // A reference, so the final status, text and time are set in the outcome itself; the time is
    // that of finishing and replaces the instruct's time set by storeInstruct.
    auto& entry = *outcome.instruct_log;
    entry.Status = err ? "失败" : "成功";
    entry.Desc = err ? err.Text() : outcome.success_desc;
    entry.Time = timex::FormatRFC3339(timex::Now());
    write([&](const Context& c) {
      if (auto e = DriverInstructLogBll->Create(c, project_id, entry)) {
        log.WithField("unsaved", nlohmann::json(entry).dump())
            .Errorf("保存项目[{}]、指令日志错误, {}", project_id, e.Text());
      }
    });
  }
  // Set before the last write, because outcome.log is sent as it stands and is also what gets
  // logged if that write fails.
  outcome.log["message"] = err ? fmt::format("<span style=\"color: red\">{}</span>", err.Text())
                               : std::string("<span style=\"color: green\">指令执行成功，下发指令前值为:<nil></span>");
  // A batch attempt starts no flow here but still gets its platform log below.
  if (!outcome.batch) {
    write([&](const Context& c) {
      trigger(c, trigger_type, project_id, user_id, outcome.table_id, outcome.record_id, outcome.document,
              err ? "fail" : "success");
    });
  }
  write([&](const Context& c) {
    auto e = writeLog(c, trigger_type, project_id, outcome.log);
    if (!e) return;
    auto unsaved = log.WithField("unsaved", outcome.log.dump());
    // tag_write is tested first, so an attempt with both flags set is reported as a tag write.
    // Single commands are logged as errors, the other two as warnings.
    if (outcome.tag_write) {
      unsaved.Warnf("保存写数据点执行日志错误, {}", e.Text());
    } else if (outcome.batch) {
      unsaved.Warnf("保存指令执行日志错误, {}", e.Text());
    } else {
      unsaved.Errorf("保存指令执行日志错误, {}", e.Text());
    }
  });
}

}  // namespace tavren::bll
