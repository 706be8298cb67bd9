// Typed access to the SQL store for the stored records: each helper passes the record's
// table definition and converts rows, so models work with records only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "internal/model/entity/records.h"
#include "service/sqlstore/sqlstore.h"

namespace tavren::entity {

// Inserts the record (its set fields; unset time columns get the insertion time).
template <class R>
[[nodiscard]] errors::Result<std::int64_t> SaveRecord(sqlstore::Client& db, const Context& ctx,
                                                      std::string_view project, const R& record) {
  return db.Save(ctx, project, R::Table(), record.ToRow());
}

// The record with `id`; nullopt when there is none.
template <class R>
[[nodiscard]] errors::Result<std::optional<R>> FindRecord(sqlstore::Client& db, const Context& ctx,
                                                          std::string_view project, std::string_view id) {
  auto row = db.FindByID(ctx, project, R::Table(), id);
  if (!row) return errors::Fail(row.error());
  if (!row->has_value()) return std::optional<R>();
  return std::optional<R>(R::FromRow(std::move(**row)));
}

// The records chosen by the query option, and the count when it asks for one.
template <class R>
[[nodiscard]] errors::Result<std::pair<std::vector<R>, std::int64_t>> FindRecords(sqlstore::Client& db,
                                                                                 const Context& ctx,
                                                                                 std::string_view project,
                                                                                 const sqlstore::QueryOption& q) {
  auto found = db.FindRows(ctx, project, R::Table(), q);
  if (!found) return errors::Fail(found.error());
  std::vector<R> records;
  records.reserve(found->rows.size());
  for (auto& row : found->rows) records.push_back(R::FromRow(std::move(row)));
  return std::make_pair(std::move(records), found->count);
}

// The records of a list, read from the store a page at a time (sqlstore::RecordRowCursor).
template <class R>
class RecordPages {
 public:
  explicit RecordPages(std::unique_ptr<sqlstore::RecordRowCursor> rows) : rows_(std::move(rows)) {}
  // Up to `n` further records: fewer only at the end of the list.
  [[nodiscard]] errors::Result<std::vector<R>> Next(std::size_t n) {
    auto rows = rows_->Next(n);
    if (!rows) return errors::Fail(rows.error());
    std::vector<R> records;
    records.reserve(rows->size());
    for (auto& row : *rows) records.push_back(R::FromRow(std::move(row)));
    return records;
  }

 private:
  std::unique_ptr<sqlstore::RecordRowCursor> rows_;
};

// FindRecords read page by page: the records' pages and the count when the option asks
// for one.
template <class R>
[[nodiscard]] errors::Result<std::pair<RecordPages<R>, std::int64_t>> FindRecordPages(sqlstore::Client& db,
                                                                                     const Context& ctx,
                                                                                     std::string_view project,
                                                                                     const sqlstore::QueryOption& q) {
  auto found = db.FindRowPages(ctx, project, R::Table(), q);
  if (!found) return errors::Fail(found.error());
  return std::make_pair(RecordPages<R>(std::move(found->rows)), found->count);
}

// Writes the record's set fields into the row with `id`.
template <class R>
[[nodiscard]] errors::Result<std::int64_t> UpdateRecord(sqlstore::Client& db, const Context& ctx,
                                                        std::string_view project, std::string_view id,
                                                        const R& record) {
  return db.UpdateByID(ctx, project, R::Table(), id, record.ToRow());
}

// Writes every column of the row with `id` from the record; inserts it when there is none.
template <class R>
[[nodiscard]] errors::Result<std::int64_t> ReplaceRecord(sqlstore::Client& db, const Context& ctx,
                                                         std::string_view project, std::string_view id,
                                                         const R& record) {
  return db.ReplaceByID(ctx, project, R::Table(), id, record.ToRow());
}

template <class R>
[[nodiscard]] errors::Error DeleteRecord(sqlstore::Client& db, const Context& ctx, std::string_view project,
                                         std::string_view id) {
  return db.DeleteByID(ctx, project, R::Table(), id);
}

}  // namespace tavren::entity
