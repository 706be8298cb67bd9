/*
 * Converts instruct log entries between their schema and stored forms and hands them to the log
 * model, which does the database work. Writes go through the shared schema helpers; reads convert
 * each stored record back with FromEntity. Handler is the path for drivers' reports: it settles
 * the report's time, builds an entry and stores it through the same Create as other callers. The
 * options are fixed at construction, so concurrent calls share no changing state here.
 */
#include "internal/bll/driver_instruct_log.h"

#include "internal/bll/report_time.h"
#include "internal/bll/schema_writes.h"
#include "service/logger/logger.h"

namespace tavren::bll {

using entity::DriverInstructLogSchema;

DriverInstructLog::DriverInstructLog(std::shared_ptr<model::DriverInstructLog> log_model,
                                     DriverInstructLogOptions options)
    : DriverInstructLogModel(std::move(log_model)), options_(std::move(options)) {}

errors::Error DriverInstructLog::Create(const Context& ctx, const std::string& project, DriverInstructLogSchema& s) {
  return CreateFromSchema(*DriverInstructLogModel, ctx, project, s);
}

errors::Error DriverInstructLog::Update(const Context& ctx, const std::string& project, const std::string& id,
                                        DriverInstructLogSchema& s) {
  // The lambda is generic because WriteFromSchema decides which record type it passes; project and
  // id are captured here since the helper knows only the schema.
  return WriteFromSchema(
      s, [&](auto record) { return DriverInstructLogModel->Update(ctx, project, id, std::move(record)); });
}

errors::Error DriverInstructLog::Replace(const Context& ctx, const std::string& project, const std::string& id,
                                         DriverInstructLogSchema& s) {
  return WriteFromSchema(
      s, [&](auto record) { return DriverInstructLogModel->Replace(ctx, project, id, std::move(record)); });
}

errors::Error DriverInstructLog::Delete(const Context& ctx, const std::string& project, const std::string& id) {
  return DriverInstructLogModel->Delete(ctx, project, id);
}

errors::Result<DriverInstructLogSchema> DriverInstructLog::Get(const Context& ctx, const std::string& project,
                                                               const std::string& id) {
  auto record = DriverInstructLogModel->Get(ctx, project, id);
  if (!record) return errors::Fail(record.error());
  DriverInstructLogSchema s;
  s.FromEntity(&*record);
  return s;
}

errors::Result<std::pair<std::int64_t, std::vector<DriverInstructLogSchema>>> DriverInstructLog::Query(
    const Context& ctx, const std::string& project, const sqlstore::QueryOption& q) {
  // Built from QueryPages, so the whole list and the paged list convert their records in the same
  // way.
  return model::WholeList(QueryPages(ctx, project, q));
}

errors::Result<model::ListPages<DriverInstructLogSchema>> DriverInstructLog::QueryPages(
    const Context& ctx, const std::string& project, const sqlstore::QueryOption& q) {
  auto found = DriverInstructLogModel->QueryPages(ctx, project, q);
  if (!found) return errors::Fail(found.error());
  // The converter turns one slice of records into schemas, keeping their number and order: the
  // list is sized first and filled by index, and an empty slice gives an empty list.
  return model::Paginate<DriverInstructLogSchema>(
      found->first, std::move(found->second),
      [](const std::vector<entity::DriverInstructLog>& records) -> errors::Result<std::vector<DriverInstructLogSchema>> {
        std::vector<DriverInstructLogSchema> list(records.size());
        for (std::size_t i = 0; i < list.size(); ++i) list[i].FromEntity(&records[i]);
        return list;
      });
}

errors::Error DriverInstructLog::Handler(const Context& ctx, const std::string& project, const entity::Log& log) {
  // Checked before the time is read, so with the setting on even a report with an unusable time
  // returns success.
  if (options_.CloseDriverInstruct) return {};
  errors::Error err;
  if (auto time = ReportedTime(log.Time, options_.Clock)) {
    DriverInstructLogSchema entry{.ID = "",
                                  .Type = "驱动",
                                  .SerialNo = log.SerialNo,
                                  .Status = log.Status,
                                  .Desc = log.Desc,
                                  .Time = timex::FormatRFC3339(*time)};
    // With a zero Timeout the call's own context is used with a cancel that does nothing, so the
    // code below can call cancel in both cases.
    auto [bounded, cancel] = options_.Timeout.count() > 0 ? WithTimeout(ctx, options_.Timeout)
                                                          : std::pair<Context, CancelFunc>(ctx, [] {});
    err = Create(bounded, project, entry);
    cancel();
    // The failure is logged through the call's context, not the bounded one, which is already
    // cancelled. The log line carries the whole entry so that its content can still be recovered.
    if (err) {
      logger::WithContext(ctx)
          .WithField("unsaved", nlohmann::json(entry).dump())
          .Errorf("保存项目[{}]、指令日志错误, {}", project, err.Text());
    }
  } else {
    // A report whose time cannot be read is not stored; the error goes back to the caller.
    err = time.error();
    logger::WithContext(ctx).Errorf("保存项目[{}]、指令日志错误, {}", project, err.Text());
  }
  return err;
}

}  // namespace tavren::bll
