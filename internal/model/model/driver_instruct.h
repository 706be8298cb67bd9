// DriverInstruct: the store of instruct records (table "driver_instruct").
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
#include "internal/model/entity/records.h"
#include "internal/model/model/list_pages.h"
#include "internal/model/model/record_ops.h"
#include "service/context/context.h"
#include "service/errors/errors.h"
#include "service/redisdb/redisdb.h"
#include "service/sqlstore/sqlstore.h"

namespace tavren::model {

// Update, Replace, Delete and Get by id come from RecordModel.
class DriverInstruct : public RecordModel<entity::DriverInstruct> {
 public:
  DriverInstruct(std::shared_ptr<sqlstore::Client> db, std::shared_ptr<redisdb::Client> redis,
                 std::shared_ptr<apiclient::Client> grpc_client);

  // Saves the record, giving it a new ObjectID when it has none (written back into
  // `record`). No record: 130040008 "数据为空".
  [[nodiscard]] errors::Error Create(const Context& ctx, const std::string& project, entity::DriverInstruct* record);
  // (count, records). Texts under the filter's "time" object must read as
  // "YYYY-MM-DD HH:MM:SS" (else 130040009 wrapping the reason); "id" is always projected
  // unless the list is grouped.
  [[nodiscard]] errors::Result<std::pair<std::int64_t, std::vector<entity::DriverInstruct>>> Query(
      const Context& ctx, const std::string& project, sqlstore::QueryOption q);
  // Query read page by page.
  [[nodiscard]] errors::Result<RecordList<entity::DriverInstruct>> QueryPages(const Context& ctx,
                                                                             const std::string& project,
                                                                             sqlstore::QueryOption q);

  const std::shared_ptr<redisdb::Client> RedisDB;       // not used by these operations
  const std::shared_ptr<apiclient::Client> GrpcClient;  // the platform, for the joins of the business layer
};

}  // namespace tavren::model
