// DriverInstructLog: the store of instruct log entries (table "driver_instruct_log") and of
// the relations between instructs and serial numbers (table "driver_instruct_relations").
//
// Every operation takes the project whose records it works on. Thread safety: shared by
// every task; holds no state of its own. Operations block on the database.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "internal/model/entity/records.h"
#include "internal/model/model/list_pages.h"
#include "internal/model/model/record_ops.h"
#include "service/context/context.h"
#include "service/errors/errors.h"
#include "service/redisdb/redisdb.h"
#include "service/sqlstore/sqlstore.h"

namespace tavren::model {

// Update, Replace, Delete and Get by id come from RecordModel.
class DriverInstructLog : public RecordModel<entity::DriverInstructLog> {
 public:
  DriverInstructLog(std::shared_ptr<sqlstore::Client> db, std::shared_ptr<redisdb::Client> redis);

  // Saves the entry, giving it a new ObjectID when it has none (written back into `record`).
  // No record: 130050008 "数据为空".
  [[nodiscard]] errors::Error Create(const Context& ctx, const std::string& project, entity::DriverInstructLog* record);
  // (count, entries). Texts under the filter's "time" object must read as
  // "YYYY-MM-DD HH:MM:SS" (else 130050009 wrapping the reason); "id" is always projected
  // unless the list is grouped.
  [[nodiscard]] errors::Result<std::pair<std::int64_t, std::vector<entity::DriverInstructLog>>> Query(
      const Context& ctx, const std::string& project, sqlstore::QueryOption q);
  // Query read page by page.
  [[nodiscard]] errors::Result<RecordList<entity::DriverInstructLog>> QueryPages(const Context& ctx,
                                                                                const std::string& project,
                                                                                sqlstore::QueryOption q);

  // Saves a relation, giving it a new ObjectID when it has none. No relation: 130050010
  // "关系数据为空".
  [[nodiscard]] errors::Error CreateInstructLogRelation(const Context& ctx, const std::string& project,
                                                        entity::DriverInstructRelation* relation);
  // (count, relations) of the filtered query, with the projection given.
  [[nodiscard]] errors::Result<std::pair<std::int64_t, std::vector<entity::DriverInstructRelation>>> QueryRelations(
      const Context& ctx, const std::string& project, const sqlstore::QueryOption& q);

  const std::shared_ptr<redisdb::Client> RedisDB;  // not used by these operations
};

}  // namespace tavren::model
