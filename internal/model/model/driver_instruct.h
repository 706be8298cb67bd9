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
#include "service/context/context.h"
#include "service/errors/errors.h"
#include "service/redisdb/redisdb.h"
#include "service/sqlstore/sqlstore.h"

namespace tavren::model {

class DriverInstruct {
 public:
  DriverInstruct(std::shared_ptr<sqlstore::Client> db, std::shared_ptr<redisdb::Client> redis,
                 std::shared_ptr<apiclient::Client> grpc_client);

  // Saves the record, giving it a new ObjectID when it has none (written back into
  // `record`). No record: 130040008 "数据为空".
  [[nodiscard]] errors::Error Create(const Context& ctx, const std::string& project, entity::DriverInstruct* record);
  // Writes the record's set fields into the row `id`. Returns the rows affected.
  [[nodiscard]] errors::Result<std::int64_t> Update(const Context& ctx, const std::string& project,
                                                    const std::string& id, entity::DriverInstruct record);
  // Writes every column of the row `id`; inserts the record when there is none.
  [[nodiscard]] errors::Result<std::int64_t> Replace(const Context& ctx, const std::string& project,
                                                     const std::string& id, entity::DriverInstruct record);
  [[nodiscard]] errors::Error Delete(const Context& ctx, const std::string& project, const std::string& id);
  // The record `id`; an empty record when none has it.
  [[nodiscard]] errors::Result<entity::DriverInstruct> Get(const Context& ctx, const std::string& project,
                                                           const std::string& id);
  // (count, records). Texts under the filter's "time" object must read as
  // "YYYY-MM-DD HH:MM:SS" (else 130040009 wrapping the reason); "id" is always projected
  // unless the list is grouped.
  [[nodiscard]] errors::Result<std::pair<std::int64_t, std::vector<entity::DriverInstruct>>> Query(
      const Context& ctx, const std::string& project, sqlstore::QueryOption q);

  const std::shared_ptr<sqlstore::Client> DB;
  const std::shared_ptr<redisdb::Client> RedisDB;       // not used by these operations
  const std::shared_ptr<apiclient::Client> GrpcClient;  // the platform, for the joins of the business layer
};

}  // namespace tavren::model
