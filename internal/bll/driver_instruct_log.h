// DriverInstructLog: the business layer of instruct log entries, and the handling of the
// progress reports drivers send through CommandLog.
//
// Every operation takes the project whose entries it works on. Thread safety: shared by
// every task; holds no state of its own. Operations block on the database.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "internal/model/entity/documents.h"
#include "internal/model/entity/schemas.h"
#include "internal/model/model/driver_instruct_log.h"
#include "service/context/context.h"
#include "service/errors/errors.h"
#include "service/sqlstore/query.h"
#include "service/timex/timex.h"

namespace tavren::bll {

struct DriverInstructLogOptions {
  // The setting Service.CloseDriverInstruct: drivers' progress reports are not stored.
  bool CloseDriverInstruct = false;
  // "Now" for reports without a time; the system clock when unset.
  timex::Clock Clock;
  // How long saving a report may take (the setting Service.Timeout), also when the driver's
  // call has no deadline; zero: the call's context alone.
  std::chrono::milliseconds Timeout{0};
};

class DriverInstructLog {
 public:
  explicit DriverInstructLog(std::shared_ptr<model::DriverInstructLog> log_model,
                             DriverInstructLogOptions options = {});

  // Stores the entry; `s.ID` is then the stored id (the one given, or a new ObjectID).
  [[nodiscard]] errors::Error Create(const Context& ctx, const std::string& project,
                                     entity::DriverInstructLogSchema& s);
  [[nodiscard]] errors::Error Update(const Context& ctx, const std::string& project, const std::string& id,
                                     entity::DriverInstructLogSchema& s);
  [[nodiscard]] errors::Error Replace(const Context& ctx, const std::string& project, const std::string& id,
                                      entity::DriverInstructLogSchema& s);
  // An id that is not stored gives an empty entry.
  [[nodiscard]] errors::Result<entity::DriverInstructLogSchema> Get(const Context& ctx, const std::string& project,
                                                                    const std::string& id);
  [[nodiscard]] errors::Result<std::pair<std::int64_t, std::vector<entity::DriverInstructLogSchema>>> Query(
      const Context& ctx, const std::string& project, const sqlstore::QueryOption& q);
  // Query a page at a time (model::ListPages).
  [[nodiscard]] errors::Result<model::ListPages<entity::DriverInstructLogSchema>> QueryPages(
      const Context& ctx, const std::string& project, const sqlstore::QueryOption& q);
  [[nodiscard]] errors::Error Delete(const Context& ctx, const std::string& project, const std::string& id);

  // A driver's progress report: stored as an entry of type "驱动" at the report's time
  // (milliseconds; the time of arrival when absent or not positive), unless
  // CloseDriverInstruct is set. The serial number is not checked against the relations. An
  // entry not saved within Timeout is logged with its content and the error returned.
  [[nodiscard]] errors::Error Handler(const Context& ctx, const std::string& project, const entity::Log& log);

  const std::shared_ptr<model::DriverInstructLog> DriverInstructLogModel;

 private:
  const DriverInstructLogOptions options_;
};

}  // namespace tavren::bll
