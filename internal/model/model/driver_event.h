// DriverEvent: the store of driver events (table "driver_event").
//
// Every operation takes the project whose records it works on. Thread safety: shared by
// every task; holds no state of its own. Operations block on the database.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apiclient/client.h"
#include "apiclient/data_aquisition.h"
#include "internal/model/entity/records.h"
#include "internal/model/model/list_pages.h"
#include "internal/model/model/record_ops.h"
#include "service/context/context.h"
#include "service/errors/errors.h"
#include "service/redisdb/redisdb.h"
#include "service/sqlstore/sqlstore.h"

namespace tavren::model {

// Update, Replace, Delete and Get by id come from RecordModel.
class DriverEvent : public RecordModel<entity::DriverEvent> {
 public:
  DriverEvent(std::shared_ptr<sqlstore::Client> db, std::shared_ptr<redisdb::Client> redis,
              std::shared_ptr<apiclient::Client> grpc_client,
              std::shared_ptr<apiclient::DataAquisitionClient> data_aquisition);

  // Saves the event, giving it a new ObjectID when it has none (written back into
  // `record`). No record: 130020008 "数据为空".
  [[nodiscard]] errors::Error Create(const Context& ctx, const std::string& project, entity::DriverEvent* record);
  // (count, events). Texts under the filter's "time" object must read as
  // "YYYY-MM-DD HH:MM:SS", else the plain error "时间范围字段格式错误:<reason>".
  [[nodiscard]] errors::Result<std::pair<std::int64_t, std::vector<entity::DriverEvent>>> Query(
      const Context& ctx, const std::string& project, sqlstore::QueryOption q);
  // Query read page by page.
  [[nodiscard]] errors::Result<RecordList<entity::DriverEvent>> QueryPages(const Context& ctx,
                                                                          const std::string& project,
                                                                          sqlstore::QueryOption q);

  // What flow triggering of reported events reads: Redis caches and the platform.
  const std::shared_ptr<redisdb::Client> RedisDB;
  const std::shared_ptr<apiclient::Client> GrpcClient;
  const std::shared_ptr<apiclient::DataAquisitionClient> DataAquisitionClient;
};

}  // namespace tavren::model
