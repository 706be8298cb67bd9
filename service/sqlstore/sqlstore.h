// The SQL store: the service's only way into its database.
//
// Every operation works on one project's table: on MySQL the table lives in a database
// named after the project, on PostgreSQL in a schema named after it, on SQLite in a
// database file of the project's own beside the main one (project "default": the main
// file; see projects.h). Databases, schemas, files, tables, indexes, comments and missing
// columns are created on demand from the record's `TableDef`; driver errors are
// classified by `CheckErr` and the operation is repaired and run once more where that
// helps. A project id the database cannot hold as a name is refused (400, code
// 100030001, the message naming the project).
//
// Thread safety: a Client is shared by every request and background task; each operation
// leases its own connection from the pool. Operations block: call them from the shared
// executor, never from an I/O thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/config/settings.h"
#include "service/context/context.h"
#include "service/errors/errors.h"
#include "service/sqlstore/query.h"
#include "service/sqlstore/row.h"
#include "service/sqlstore/table.h"
#include "service/timex/timex.h"

namespace tavren::sqlstore {

using DBConfig = config::DatabaseConfig;

// Classification errors (compared by identity after CheckErr, never shown).
extern const errors::Error& ErrDBNotExist;     // "db not exist"
extern const errors::Error& ErrTableNotExist;  // "table not exist"
extern const errors::Error& ErrUnknownColumn;  // "Unknown column"
extern const errors::Error& ErrCachePlan;      // "cached plan must not change result type"
extern const errors::Error& ErrLackColumn;     // "does not exist"
extern const errors::Error& ErrDBNil;          // "数据库为空"
extern const errors::Error& ErrNotArray;       // "格式非数组"
extern const errors::Error& ErrElementNotMap;  // "格式数组元素非对象"
extern const errors::Error& ErrOrder;          // "排序字段值格式不正确"

// Classifies a driver error by its text (see docs/sqlstore.md for the texts): one of
// ErrDBNotExist, ErrTableNotExist, ErrUnknownColumn, ErrCachePlan, or `err` unchanged.
errors::Error CheckErr(const errors::Error& err, std::string_view project);

// A list query's answer: `T` is nlohmann::json (records by the TableDef, or free-form
// documents) or Row (records' rows of texts).
template <class T>
struct Found {
  std::vector<T> rows;
  std::int64_t count = 0;  // filled when counting was asked for
};
using FindResult = Found<nlohmann::json>;

// The rows of a list, read from the database a page at a time: memory follows the page,
// not the list. A cursor holds a pooled connection until its last row has been read or it
// is destroyed (a cursor left before its end closes its connection, which the pool opens
// afresh). Read it from one task at a time.
template <class T>
class PageCursor {
 public:
  virtual ~PageCursor() = default;
  // Up to `n` further rows: fewer only when the list ends (an empty page when it has
  // ended). A failure ends the cursor.
  [[nodiscard]] virtual errors::Result<std::vector<T>> Next(std::size_t n) = 0;
};
using RowCursor = PageCursor<nlohmann::json>;
using RecordRowCursor = PageCursor<Row>;

// A list query whose rows are read page by page.
template <class T>
struct FoundPages {
  std::unique_ptr<PageCursor<T>> rows;  // never null
  std::int64_t count = 0;               // filled when counting was asked for
};
using FindCursor = FoundPages<nlohmann::json>;

class Client {
 public:
  virtual ~Client() = default;

  virtual DBType Type() const = 0;

  // Inserts `row`. Returns the rows affected.
  [[nodiscard]] virtual errors::Result<std::int64_t> Save(const Context& ctx, std::string_view project,
                                                          const TableDef& def, const nlohmann::json& row) = 0;
  // The row whose `id` equals `id`; nullopt when there is none. A missing database or table
  // answers 404 / 100030002.
  [[nodiscard]] virtual errors::Result<std::optional<nlohmann::json>> FindByID(const Context& ctx,
                                                                               std::string_view project,
                                                                               const TableDef& def,
                                                                               std::string_view id) = 0;
  // Rows chosen by the query option. `records`: the destination is a list of records of
  // `def` (projection and sort are limited to its columns) rather than free documents.
  [[nodiscard]] virtual errors::Result<FindResult> FindFilter(const Context& ctx, std::string_view project,
                                                              const TableDef& def, const QueryOption& q,
                                                              bool records = true) = 0;
  // FindFilter whose rows are read as the caller goes (RowCursor). The count, when asked
  // for, is taken before the first row. Cursors keep at most half the pool's connections
  // beyond their first page; a cursor that finds none left reads its remaining rows at
  // once instead (so a list never waits for another list to end).
  [[nodiscard]] virtual errors::Result<FindCursor> FindPages(const Context& ctx, std::string_view project,
                                                             const TableDef& def, const QueryOption& q,
                                                             bool records = true) = 0;
  // FindFilter and FindPages of records, each row as its texts (Row) rather than its JSON
  // form: what lists of records read. The defaults convert the JSON form (RowFromJson);
  // the databases' store reads the texts straight into the rows.
  [[nodiscard]] virtual errors::Result<Found<Row>> FindRows(const Context& ctx, std::string_view project,
                                                            const TableDef& def, const QueryOption& q);
  [[nodiscard]] virtual errors::Result<FoundPages<Row>> FindRowPages(const Context& ctx, std::string_view project,
                                                                     const TableDef& def, const QueryOption& q);
  // The number of rows matching the option's filter; with groupBy/groupFields, the number
  // of rows a listing of the option gives (one per group).
  [[nodiscard]] virtual errors::Result<std::int64_t> Count(const Context& ctx, std::string_view project,
                                                           const TableDef& def, const QueryOption& q) = 0;
  // Writes only the keys present in `row` into the row with `id`. Returns rows affected.
  [[nodiscard]] virtual errors::Result<std::int64_t> UpdateByID(const Context& ctx, std::string_view project,
                                                                const TableDef& def, std::string_view id,
                                                                const nlohmann::json& row) = 0;
  // Writes every column (absent keys as NULL, or the column's empty value when it may not
  // be NULL); inserts `row` when no row changed. Returns rows affected.
  [[nodiscard]] virtual errors::Result<std::int64_t> ReplaceByID(const Context& ctx, std::string_view project,
                                                                 const TableDef& def, std::string_view id,
                                                                 const nlohmann::json& row) = 0;
  // Deletes the rows with `id`; none is no error.
  [[nodiscard]] virtual errors::Error DeleteByID(const Context& ctx, std::string_view project, const TableDef& def,
                                                 std::string_view id) = 0;
};

// How long an operation waits for a pooled connection when every one is in use, unless
// its context ends sooner.
inline constexpr std::chrono::milliseconds kAcquireTimeout = std::chrono::seconds(30);

// Opens the database of `settings` ("unknown db" for another DBType; "gormdb db ping err:
// ..." when it does not answer). Returns the client and its clean-up, which closes the
// pool. `clock` gives "now" for relative time values in filters. An operation that finds
// every connection in use waits until its context ends (its error) or `acquire_timeout`
// passes (503, code 100030001, "数据库连接繁忙...").
[[nodiscard]] errors::Result<std::pair<std::shared_ptr<Client>, std::function<void()>>> NewDB(
    const DBConfig& settings, timex::Clock clock = timex::SystemClock(),
    std::chrono::milliseconds acquire_timeout = kAcquireTimeout);

}  // namespace tavren::sqlstore
