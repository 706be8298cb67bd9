// What the record models share: creating a record with a generated id, reading one that may
// be missing, and the time texts of list filters.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "internal/model/entity/store.h"
#include "service/context/context.h"
#include "service/errors/errors.h"
#include "service/ids/ids.h"
#include "service/sqlstore/sqlstore.h"

namespace tavren::model {

// Replaces every text inside the object under the filter's "time" key (for example the
// bounds under "$gte" and "$lt") by the local time it names, written as
// "YYYY-MM-DD HH:MM:SS"; other values, and a "time" that is not an object, stay as they
// are. A text of another form is a plain error naming it.
[[nodiscard]] errors::Error ConvertTimeFilter(nlohmann::json& filter);

// A numbered 400 error that carries `cause` and its text.
errors::Error Wrap400(int code, const errors::Error& cause);

// Saves `record`, first giving it a new ObjectID when it has no id. No record: `if_null`.
template <class R>
[[nodiscard]] errors::Error CreateRecord(sqlstore::Client& db, const Context& ctx, const std::string& project,
                                         R* record, const errors::Error& if_null) {
  if (record == nullptr) return if_null;
  if (record->ID.empty()) record->ID = ids::NewObjectID();
  auto saved = entity::SaveRecord(db, ctx, project, *record);
  return saved ? errors::Error{} : saved.error();
}

// The record with `id`; an empty record when none has it.
template <class R>
[[nodiscard]] errors::Result<R> GetRecord(sqlstore::Client& db, const Context& ctx, const std::string& project,
                                          const std::string& id) {
  auto found = entity::FindRecord<R>(db, ctx, project, id);
  if (!found) return errors::Fail(found.error());
  return found->value_or(R{});
}

// The records of a list query as (count, records).
template <class R>
[[nodiscard]] errors::Result<std::pair<std::int64_t, std::vector<R>>> QueryRecords(sqlstore::Client& db,
                                                                                   const Context& ctx,
                                                                                   const std::string& project,
                                                                                   const sqlstore::QueryOption& q) {
  auto found = entity::FindRecords<R>(db, ctx, project, q);
  if (!found) return errors::Fail(found.error());
  return std::make_pair(found->second, std::move(found->first));
}

// The operations by id that every record model offers, over the store `DB`.
template <class R>
class RecordModel {
 public:
  // Writes the record's set fields into the row `id` (the record takes that id). Returns
  // the rows affected.
  [[nodiscard]] errors::Result<std::int64_t> Update(const Context& ctx, const std::string& project,
                                                    const std::string& id, R record) {
    record.ID = id;
    return entity::UpdateRecord(*DB, ctx, project, id, record);
  }
  // Writes every column of the row `id` (the record takes that id); inserts the record when
  // there is none. Returns the rows affected.
  [[nodiscard]] errors::Result<std::int64_t> Replace(const Context& ctx, const std::string& project,
                                                     const std::string& id, R record) {
    record.ID = id;
    return entity::ReplaceRecord(*DB, ctx, project, id, record);
  }
  // Deletes the row `id`; none is no error.
  [[nodiscard]] errors::Error Delete(const Context& ctx, const std::string& project, const std::string& id) {
    return entity::DeleteRecord<R>(*DB, ctx, project, id);
  }
  // The record `id`; an empty record when none has it.
  [[nodiscard]] errors::Result<R> Get(const Context& ctx, const std::string& project, const std::string& id) {
    return GetRecord<R>(*DB, ctx, project, id);
  }

  const std::shared_ptr<sqlstore::Client> DB;

 protected:
  explicit RecordModel(std::shared_ptr<sqlstore::Client> db) : DB(std::move(db)) {}
};

// Adds "id" to the projection of a list that is not grouped, so that every record comes
// back with its id.
void ProjectID(sqlstore::QueryOption& q);

}  // namespace tavren::model
