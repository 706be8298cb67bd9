/*
 * Keeps two kinds of record through the same helpers: the log entries and the relations. Log lists
 * have their time filter and projection prepared first and can be read page by page, while
 * relation lists go to the store exactly as asked.
 */
#include "internal/model/model/driver_instruct_log.h"

namespace tavren::model {

using R = entity::DriverInstructLog;

DriverInstructLog::DriverInstructLog(std::shared_ptr<sqlstore::Client> db, std::shared_ptr<redisdb::Client> redis)
    : RecordModel(std::move(db)), RedisDB(std::move(redis)) {}

errors::Error DriverInstructLog::Create(const Context& ctx, const std::string& project, R* record) {
  return CreateRecord(*DB, ctx, project, record, errors::New400Response(130050008, "数据为空"));
}

errors::Result<std::pair<std::int64_t, std::vector<R>>> DriverInstructLog::Query(const Context& ctx,
                                                                                 const std::string& project,
                                                                                 sqlstore::QueryOption q) {
  return AllRecords(QueryPages(ctx, project, std::move(q)));
}

errors::Result<RecordList<R>> DriverInstructLog::QueryPages(const Context& ctx, const std::string& project,
                                                            sqlstore::QueryOption q) {
  // Both this step and the next work on the q taken by value, so the caller's option stays as it
  // was.
  if (auto e = ConvertTimeFilter(q.filter)) return errors::Fail(Wrap400(130050009, e));
  ProjectID(q);
  return QueryRecordPages<R>(*DB, ctx, project, q);
}

errors::Error DriverInstructLog::CreateInstructLogRelation(const Context& ctx, const std::string& project,
                                                           entity::DriverInstructRelation* relation) {
  // Relations have their own code for a null pointer, distinct from the one for a missing log
  // entry.
  return CreateRecord(*DB, ctx, project, relation, errors::New400Response(130050010, "关系数据为空"));
}

errors::Result<std::pair<std::int64_t, std::vector<entity::DriverInstructRelation>>>
DriverInstructLog::QueryRelations(const Context& ctx, const std::string& project, const sqlstore::QueryOption& q) {
  // No time conversion and no added id happen here: the caller must supply stored-form values and
  // project each field it needs.
  return QueryRecords<entity::DriverInstructRelation>(*DB, ctx, project, q);
}

}  // namespace tavren::model
