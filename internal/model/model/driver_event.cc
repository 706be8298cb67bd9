/*
 * Stores and lists driver events through the shared record helpers, adding this table's own error
 * texts and the handling of time filters. Query is QueryPages with its pages gathered by
 * AllRecords, so both apply the same filter check and fail in the same way.
 */
#include "internal/model/model/driver_event.h"

namespace tavren::model {

using R = entity::DriverEvent;

DriverEvent::DriverEvent(std::shared_ptr<sqlstore::Client> db, std::shared_ptr<redisdb::Client> redis,
                         std::shared_ptr<apiclient::Client> grpc_client,
                         std::shared_ptr<apiclient::DataAquisitionClient> data_aquisition)
    : RecordModel(std::move(db)),
      RedisDB(std::move(redis)),
      GrpcClient(std::move(grpc_client)),
      DataAquisitionClient(std::move(data_aquisition)) {}

errors::Error DriverEvent::Create(const Context& ctx, const std::string& project, R* record) {
  return CreateRecord(*DB, ctx, project, record, errors::New400Response(130020008, "数据为空"));
}

errors::Result<std::pair<std::int64_t, std::vector<R>>> DriverEvent::Query(const Context& ctx,
                                                                           const std::string& project,
                                                                           sqlstore::QueryOption q) {
  return AllRecords(QueryPages(ctx, project, std::move(q)));
}

errors::Result<RecordList<R>> DriverEvent::QueryPages(const Context& ctx, const std::string& project,
                                                      sqlstore::QueryOption q) {
  // Comes before the query so that a malformed time is reported without asking the database. This
  // failure carries text only, unlike the numbered error that Create gives.
  if (auto e = ConvertTimeFilter(q.filter)) return errors::Fail(errors::Newf("时间范围字段格式错误:{}", e.Text()));
  return QueryRecordPages<R>(*DB, ctx, project, q);
}

}  // namespace tavren::model
