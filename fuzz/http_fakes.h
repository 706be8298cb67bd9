// What the HTTP harness gives the service's object graph in place of its servers: a Redis
// that holds nothing, an SQL store in memory and a platform that answers every read with a
// small document made from the request.
//
// Thread safety: all three may be used from any thread (handlers started by one input may
// still run on the executor while the next input is served).
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "apiclient/client.h"
#include "service/redisdb/redisdb.h"
#include "service/sqlstore/sqlstore.h"

namespace tavren::fuzz {

// Every key is missing: reads find nothing, writes succeed and are forgotten. The token
// revocation list is therefore empty and the flow caches always miss.
class BlankRedis final : public redisdb::Client {
 public:
  errors::Result<std::optional<std::string>> Get(const Context&, const std::string&) override;
  errors::Result<std::optional<std::string>> HGet(const Context&, const std::string&, const std::string&) override;
  errors::Result<std::vector<std::optional<std::string>>> HMGet(const Context&, const std::string&,
                                                                const std::vector<std::string>& fields) override;
  errors::Result<long long> Del(const Context&, const std::vector<std::string>&) override;
  errors::Result<long long> HDel(const Context&, const std::string&, const std::vector<std::string>&) override;
  errors::Result<void> Set(const Context&, const std::string&, const std::string&, std::chrono::milliseconds) override;
  errors::Result<long long> HSet(const Context&, const std::string&, const redisdb::FieldValues& values) override;
  errors::Result<void> HMSet(const Context&, const std::string&, const redisdb::FieldValues&) override;
  errors::Result<bool> HSetNX(const Context&, const std::string&, const std::string&, const std::string&) override;
  errors::Result<bool> SetNX(const Context&, const std::string&, const std::string&,
                             std::chrono::milliseconds) override;
  errors::Result<std::map<std::string, std::string>> HGetAll(const Context&, const std::string&) override;
  errors::Result<long long> Exists(const Context&, const std::vector<std::string>&) override;
  errors::Result<redisdb::Reply> Do(const Context&, const redisdb::Args&) override;
  redisdb::Pipeliner Pipeline() override;
  redisdb::Pipeliner TxPipeline() override;
  errors::Error Close() override { return {}; }
};

// The store in memory, as SQLite would hold it for one input: rows by project and table,
// at most kRowsPerTable each (the oldest go). Projects and query options pass the real
// store's checks (CheckProject, BuildSelect) and fail as it fails; of a filter only plain
// equalities, `$ne` and `$in` are applied, and sorting and paging are not.
class MemoryStore final : public sqlstore::Client {
 public:
  static constexpr std::size_t kRowsPerTable = 32;

  // Forgets every row (between inputs, so that an input's outcome is its own).
  void Reset();

  sqlstore::DBType Type() const override { return sqlstore::DBType::kSQLite; }
  errors::Result<std::int64_t> Save(const Context& ctx, std::string_view project, const sqlstore::TableDef& def,
                                    const nlohmann::json& row) override;
  errors::Result<std::optional<nlohmann::json>> FindByID(const Context& ctx, std::string_view project,
                                                         const sqlstore::TableDef& def, std::string_view id) override;
  errors::Result<sqlstore::FindResult> FindFilter(const Context& ctx, std::string_view project,
                                                  const sqlstore::TableDef& def, const sqlstore::QueryOption& q,
                                                  bool records) override;
  // FindFilter's rows, handed out a page at a time.
  errors::Result<sqlstore::FindCursor> FindPages(const Context& ctx, std::string_view project,
                                                 const sqlstore::TableDef& def, const sqlstore::QueryOption& q,
                                                 bool records) override;
  errors::Result<std::int64_t> Count(const Context& ctx, std::string_view project, const sqlstore::TableDef& def,
                                     const sqlstore::QueryOption& q) override;
  errors::Result<std::int64_t> UpdateByID(const Context& ctx, std::string_view project,
                                          const sqlstore::TableDef& def, std::string_view id,
                                          const nlohmann::json& row) override;
  errors::Result<std::int64_t> ReplaceByID(const Context& ctx, std::string_view project,
                                           const sqlstore::TableDef& def, std::string_view id,
                                           const nlohmann::json& row) override;
  errors::Error DeleteByID(const Context& ctx, std::string_view project, const sqlstore::TableDef& def,
                           std::string_view id) override;

 private:
  using Rows = std::vector<nlohmann::json>;
  // The table's rows. REQUIRES: mu_ held.
  Rows& TableOf(std::string_view project, const sqlstore::TableDef& def);
  // The row with `id`, nullptr when none. REQUIRES: mu_ held.
  nlohmann::json* RowOf(Rows& rows, std::string_view id);

  std::mutex mu_;
  std::map<std::string, Rows> tables_;  // guarded by mu_: by "<project>/<table>"
};

// The platform's services as far as the service reads them: a table, record, user,
// department or system variable is {"id": <the id asked for>} (a user also has a "name"),
// lists are empty (so no flow is ever found and no record matches), an operation log entry
// gets an id, and the flow engine runs nothing. Arguments the real client refuses before
// calling are refused the same way.
class CannedPlatform final : public apiclient::Client {
 public:
  errors::Result<std::string> GetTableSchema(const Context&, const std::string&, const std::string& id,
                                             const apiclient::Decoder& result) override;
  errors::Result<std::string> QueryTableSchemaDeviceByDriverAndGroup(const Context&, const std::string&,
                                                                     const std::string&, const std::string& group,
                                                                     const apiclient::Decoder& result) override;
  errors::Result<std::string> QueryTableData(const Context&, const std::string&, const std::string& table,
                                             const nlohmann::json&, const apiclient::Decoder& result) override;
  errors::Result<std::string> QueryTableDataByTableId(const Context&, const std::string&, const std::string& table,
                                                      const nlohmann::json&, const apiclient::Decoder& result) override;
  errors::Result<std::string> GetTableData(const Context&, const std::string&, const std::string& table,
                                           const std::string& id, const apiclient::Decoder& result) override;
  errors::Result<std::string> UpdateTableData(const Context&, const std::string&, const std::string& table,
                                              const std::string& id, const nlohmann::json& data,
                                              const apiclient::Decoder& result) override;
  errors::Result<std::string> GetUser(const Context&, const std::string&, const std::string& id,
                                      const apiclient::Decoder& result) override;
  errors::Result<std::string> QueryUser(const Context&, const std::string&, const nlohmann::json&,
                                        const apiclient::Decoder& result) override;
  errors::Result<std::string> CreateLog(const Context&, const std::string&, const nlohmann::json& data,
                                        const apiclient::Decoder& result) override;
  errors::Result<std::string> GetDept(const Context&, const std::string&, const std::string& id,
                                      const apiclient::Decoder& result) override;
  errors::Result<std::string> GetSystemVariable(const Context&, const std::string&, const std::string& id,
                                                const apiclient::Decoder& result) override;
  errors::Result<std::int64_t> QueryFlow(const Context&, const std::string&, const nlohmann::json&,
                                         const apiclient::Decoder& result) override;
  errors::Result<std::string> UpdateFlow(const Context&, const std::string&, const std::string& id,
                                         const nlohmann::json& data, const apiclient::Decoder& result) override;
  errors::Result<apiclient::RunResult> Run(const Context&, const std::string&, const std::string&,
                                           const std::string&, const nlohmann::json&) override;
};

}  // namespace tavren::fuzz
