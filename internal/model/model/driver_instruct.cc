/*
 * Stores and lists instruct records through the shared record helpers. A list passes two steps
 * before the database is asked, the time filter and then the projection, and Query only gathers
 * the pages that QueryPages produces.
 */
#include "internal/model/model/driver_instruct.h"

namespace tavren::model {

using R = entity::DriverInstruct;

DriverInstruct::DriverInstruct(std::shared_ptr<sqlstore::Client> db, std::shared_ptr<redisdb::Client> redis,
                               std::shared_ptr<apiclient::Client> grpc_client)
    : RecordModel(std::move(db)), RedisDB(std::move(redis)), GrpcClient(std::move(grpc_client)) {}

errors::Error DriverInstruct::Create(const Context& ctx, const std::string& project, R* record) {
  return CreateRecord(*DB, ctx, project, record, errors::New400Response(130040008, "数据为空"));
}

errors::Result<std::pair<std::int64_t, std::vector<R>>> DriverInstruct::Query(const Context& ctx,
                                                                              const std::string& project,
                                                                              sqlstore::QueryOption q) {
  return AllRecords(QueryPages(ctx, project, std::move(q)));
}

errors::Result<RecordList<R>> DriverInstruct::QueryPages(const Context& ctx, const std::string& project,
                                                         sqlstore::QueryOption q) {
  // A bad time text ends the call here, under a code of its own, so callers can tell it from a
  // failure of the query itself.
  if (auto e = ConvertTimeFilter(q.filter)) return errors::Fail(Wrap400(130040009, e));
  // Changes the local q, so it must come before the query is built from it.
  ProjectID(q);
  return QueryRecordPages<R>(*DB, ctx, project, q);
}

}  // namespace tavren::model
